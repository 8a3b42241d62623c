#pragma once

#include "core/datafile/DriverDataRecord.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// Fits the device's paper sizes to the driver: hides those that its data file lacks, switches on those that every
/// device of the size class takes, and switches off those that are too large for it.
void ApplyDevicePaperSizeList(const DriverDataRecord& driverData, DeviceRecord& device);

}  // namespace velmo
