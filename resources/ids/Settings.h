#pragma once

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId DefaultSettings{14019};  // the favourite that a new settings record is named after
}  // namespace velmo::text
