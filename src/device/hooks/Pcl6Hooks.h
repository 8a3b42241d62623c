#pragma once

#include "core/CoreContext.h"

namespace velmo {

struct DeviceRecord;

/// The PCL6 layer's hooks, to hand to CreateCoreContext.
const CoreHookTable& GetPdlHookTable();

/// The device record inside a PCL6 printer's device options.
DeviceRecord& DeviceRecordOf(DeviceOptionBlock& block);
const DeviceRecord& DeviceRecordOf(const DeviceOptionBlock& block);

/// The device record inside the context's own options; null without a data file.
DeviceRecord* FindDeviceRecord(CoreContext& core);

}  // namespace velmo
