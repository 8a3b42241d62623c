#pragma once

// What the rows of the device types are written in. Only they include it.

#include "devicetype/tables/Details.h"
#include "devicetype/tables/Media.h"
#include "devicetype/tables/Sizes.h"

namespace velmo::types {
using enum FlagId;
}
