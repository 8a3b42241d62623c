#pragma once

#include <cstdint>

namespace velmo {

/// Why a device query failed, as the driver's own code; 0 when it was asked.
enum class DeviceQueryCode : int32_t {
    Done = 0,
    BadArgument = -1,
    NoAnswer = -2,
    /// The device keeps no file boxes.
    NoFileBoxes = -3,
    NoMemory = -11,
    NoSha256 = -13,
    /// The driver folder of the printer is unknown, so the device-information module cannot be found.
    NoDriverFolder = -21,
    /// The device-information module is not there or does not load.
    ModuleNotLoaded = -23,
    /// The module has no interface export, gave no interface, or did not start.
    NoModuleExport = -24,
    NoModuleInterface = -25,
    ModuleNotStarted = -26,
    /// Skipped, or failed before anything reached the device.
    NotAsked = -27,
};

/// How a device query ended: the driver's code, then what the device or its library said.
struct DeviceQueryStatus {
    DeviceQueryCode code = DeviceQueryCode::Done;
    int32_t libraryResult = 0;
    int32_t deviceError = 0;
};

}  // namespace velmo
