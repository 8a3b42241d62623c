#pragma once

#include <string>
#include <vector>

#include "host/WindowDriver.h"

namespace velmo {

/// Describes each access key that two controls showing in `window` share, and each one marked in brackets ("(&W)")
/// rather than in the word. For a page, `window` is the sheet that holds it, whose tabs and buttons take keys too.
std::vector<std::wstring> FindAccessKeyFaults(const Window& window);

}  // namespace velmo
