#pragma once

#include <cstdint>

#include "base/Bytes.h"
#include "core/ProductClass.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// Makes a current record of one that any version of the driver stored under `stamp`. What the user, the device or a
/// type file configured is kept; what follows from the category is taken afresh from the class defaults. The few bytes
/// that neither gives keep what `device` holds.
/// False, with `device` unchanged, when `stored` is shorter than the layout of its stamp.
[[nodiscard]] bool ConvertDeviceRecord(ProductClass productClass, uint32_t stamp, ByteView stored,
                                       DeviceRecord& device);

}  // namespace velmo
