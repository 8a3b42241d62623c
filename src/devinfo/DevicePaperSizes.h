#pragma once

#include "core/datafile/DriverDataRecord.h"
#include "device/DeviceRecord.h"

namespace velmo {

class DriverContext;

/// Fits the device's paper sizes to the driver: hides those that its data file lacks, switches on those that every
/// device of the size class takes, and switches off those that are too large for it.
void ApplyDevicePaperSizeList(const DriverDataRecord& driverData, DeviceRecord& device);

/// Which of the device's regional paper sizes this driver offers.
struct DevicePaperRegions {
    bool overseas = false;  // the sizes of the overseas resources, such as 11 x 17 and the Chinese envelopes
    bool japanese = false;  // the Japanese sizes and envelopes
};

/// The driver's paper code of a paper size as the device numbers it; PaperCode::None for one that the driver does not
/// know or does not offer.
PaperCode MapDevicePaperSize(uint32_t deviceCode, DevicePaperRegions regions);
/// The same with the regions of the context's resources and device.
PaperCode MapDevicePaperSize(const DriverContext& context, uint32_t deviceCode);

}  // namespace velmo
