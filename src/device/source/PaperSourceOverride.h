#pragma once

#include <cstdint>

#include "core/PaperIds.h"
#include "core/ProductClass.h"

namespace velmo {

/// The source that a product class must feed a job from, whatever the user chose, for the finishing flags, the
/// orientation and the staple position of the job; `PaperSource::None` where it may come from any. The driver of
/// this printer language forces no source.
PaperSource GetPaperSourceOverride(ProductClass productClass, uint32_t finishingFlags, uint16_t orientation,
                                   uint32_t staplePosition);

}  // namespace velmo
