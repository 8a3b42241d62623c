#pragma once

#include "core/PaperIds.h"
#include "device/media/MediaCapability.h"

namespace velmo {

class DriverContext;

/// False when the medium is one that the context knows, and it cannot take the finishing. A medium that is not known
/// asks nothing.
bool IsMediumCapable(const DriverContext& context, MediaChoice medium, FinishingCheck check);

/// False when the job chooses its paper by type, and that type is known not to take the finishing.
bool IsCurrentMediaCapable(const DriverContext& context, FinishingCheck check);

}  // namespace velmo
