#pragma once

// The words for what a medium is made of, what it is for and how it looks. Each is StringId::None for an unknown
// number.

#include "base/ResourceIds.h"
#include "device/media/DeviceMediaRow.h"

namespace velmo {

StringId GetMaterialName(Material material);
StringId GetMediaKindName(MediaKind kind);
StringId GetMediaColorName(MediaColor color);

}  // namespace velmo
