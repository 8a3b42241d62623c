#pragma once

#include <string_view>

#include "core/resources/ResourceLoader.h"

namespace velmo {

/// What users see for a name of the driver data: the resource string when the name is a number (empty when there is
/// no string of that number), else the name itself.
std::wstring_view TextOfEntryName(const ResourceLoader& resources, std::wstring_view name);

}  // namespace velmo
