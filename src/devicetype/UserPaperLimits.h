#pragma once

// Keeping a device's range of user-defined paper sensible. Lengths are in 0.1 mm.

#include <cstdint>

#include "base/Flags.h"
#include "core/paper/PaperSizeList.h"
#include "device/DeviceRecord.h"

namespace velmo {

class DriverContext;

/// How far each end of a device's `UserPaperRange` may be moved.
struct CustomPaperSizeLimits {
    PaperExtent lowestMinimum;
    PaperExtent highestMinimum;
    PaperExtent lowestMaximum;
    PaperExtent highestMaximum;
};

CustomPaperSizeLimits GetCustomPaperSizeLimits(const DeviceRecord& device);

/// Brings each end of the device's range within its limits.
void ClampUserPaperRange(DeviceRecord& device);

enum class UserPaperEnd : uint32_t { MinWidth = 0x1, MaxWidth = 0x2, MinLength = 0x4, MaxLength = 0x8 };

/// When the paper sizes of the context's device have changed since this was last asked, widens its range of
/// user-defined paper to include them all. Answers the ends that moved.
Flags<UserPaperEnd> UpdateCustomPaperLimits(DriverContext& context);

}  // namespace velmo
