#pragma once

#include "device/media/MediaCapability.h"

namespace velmo {

class DriverContext;

/// False when the job chooses its paper by type, and that type is known not to take the finishing.
bool IsCurrentMediaCapable(const DriverContext& context, FinishingCheck check);

}  // namespace velmo
