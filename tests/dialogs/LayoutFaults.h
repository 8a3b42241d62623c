#pragma once

#include <string>
#include <vector>

#include "host/WindowDriver.h"

namespace velmo {

/// Describes each visible control of `page` that overlaps another, leaves the page, or is too small for its label.
std::vector<std::wstring> FindLayoutFaults(const Window& page);

}  // namespace velmo
