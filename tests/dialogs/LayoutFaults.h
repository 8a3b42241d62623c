#pragma once

#include <string>
#include <vector>

#include "host/WindowDriver.h"

namespace velmo {

/// Describes each visible control of `page` that overlaps another, leaves the page, or is too small for its label, and
/// each hidden one that leaves a hole in its group: a line on which nothing else of the group shows.
std::vector<std::wstring> FindLayoutFaults(const Window& page);

/// A group box, which frames the controls that lie inside it.
bool IsGroupBox(const Window& control);

}  // namespace velmo
