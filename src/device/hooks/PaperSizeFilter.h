#pragma once

#include "core/CoreContext.h"

namespace velmo {

/// The core's paper list cut down to what the device prints, with the names that users see and the device's abilities.
/// A4 is always in it. Empty when the list or the device record cannot be had.
PaperSizeList FilterPaperSizeTable(CoreContext& core);

}  // namespace velmo
