#pragma once

#include <span>

#include "core/CoreContext.h"
#include "device/DeviceRecord.h"
#include "device/media/DeviceMediaRow.h"

namespace velmo {

/// The PCL6 layer's hooks, to hand to CreateCoreContext.
const CoreHookTable& GetPdlHookTable();

/// The device record inside options that a context of this layer made, which always have room for it.
DeviceRecord& DeviceRecordOf(DeviceOptionBlock& block);
const DeviceRecord& DeviceRecordOf(const DeviceOptionBlock& block);

/// The device record inside the context's own options; null without a data file.
DeviceRecord* FindDeviceRecord(CoreContext& core);

/// The media that the device has reported, read once and again whenever `device` says that the list was fetched anew.
/// Nothing when they cannot be read. The rows last until the next call. The context must be of this layer.
std::optional<std::span<const DeviceMediaRow>> GetBrandMediaTable(CoreContext& core, DeviceRecord& device);

}  // namespace velmo
