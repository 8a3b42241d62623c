#pragma once

#include "core/CoreContext.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// Like CoreDeviceCapabilities, but from the device record wherever that knows better than the data file.
DWORD PdlDeviceCapabilities(CoreContext& core, WORD index, void* output);

/// The name under which the driver for this device is installed.
std::wstring_view GetDriverModelName(ProductClass productClass, const DeviceRecord& device);

}  // namespace velmo
