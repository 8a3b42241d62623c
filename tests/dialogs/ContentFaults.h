#pragma once

#include <string>
#include <vector>

#include "host/WindowDriver.h"

namespace velmo {

/// Describes what a user would take for an unfinished page: nothing shown but its buttons, a list that offers nothing,
/// a picture frame without its picture, a group that frames nothing, a text that is empty or only a number.
std::vector<std::wstring> FindContentFaults(const Window& page);

}  // namespace velmo
