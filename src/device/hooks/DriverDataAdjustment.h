#pragma once

#include <cstdint>

#include "core/datafile/DriverDataRecord.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// Fits what the data file says of a whole family to one device: margins, resolutions, colour, the default font and the
/// limits of custom sizes. `data` must be a context's own copy.
void AdjustDriverDataForDevice(DriverDataRecord& data, const DeviceRecord& device);

/// A margin of the KRV classes in 0.1 mm. The usual ones come out as the round figures that the manuals give.
int32_t DotsToTenthsMm(uint16_t dots);

}  // namespace velmo
