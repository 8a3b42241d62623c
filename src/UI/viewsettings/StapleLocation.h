#pragma once

#include "base/ResourceIds.h"
#include "core/record/SettingValues.h"

namespace velmo {

/// The name of a staple position on a page of that effective orientation (as dmOrientation); none for a position
/// without one.
StringId GetStapleLocationStringId(StaplePosition position, short effectiveOrientation);

}  // namespace velmo
