#pragma once

#include "core/datafile/DriverDataRecord.h"
#include "device/DeviceRecord.h"
#include "devinfo/DeviceInformationRecord.h"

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

/// The regions of the context's resources and device.
[[nodiscard]] DevicePaperRegions PaperRegionsOf(const DriverContext& context);

/// The driver's paper code of a paper size as the device numbers it; PaperCode::None for one that the driver does not
/// know or does not offer.
PaperCode MapDevicePaperSize(uint32_t deviceCode, DevicePaperRegions regions);
/// The same with the regions of the context's resources and device.
PaperCode MapDevicePaperSize(const DriverContext& context, uint32_t deviceCode);

/// Switches the record's paper sizes to those that the device reports: its own list of the media that it supports,
/// else the one of its media answers. The sizes that are not hidden go off, and each that the device reports comes
/// on. A device that reports no sizes leaves them as its type set them.
void ApplyPaperSizesAndMedia(const DeviceInformationRecord& answers, const MediaInformationRecord& media,
                             DevicePaperRegions regions, DeviceRecord& device);

/// Switches one reported size on; Oficio and Foolscap are printed as custom sizes, which bring the long bond along.
void ApplyPaperSizeUnit(DeviceRecord& device, PaperCode code);

}  // namespace velmo
