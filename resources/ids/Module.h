/*
 * Numbers the RCDATA entry, not a string, for the module's language.
 */
#pragma once

#include "base/ResourceIds.h"

namespace velmo::rcdata {
constexpr DataId ModuleLanguage{4855};
}  // namespace velmo::rcdata
