#pragma once

#include <string>
#include <vector>

#include "host/WindowDriver.h"

namespace velmo {

/// Describes each visible control of `page` that overlaps another, leaves the page, or is too small for its label, and
/// each hidden one that leaves a hole in its group: a line on which nothing else of the group shows.
std::vector<std::wstring> FindLayoutFaults(const Window& page);

/// Describes the room that hidden controls, or a template made for more, leave empty in `page`: a group that ends far
/// below what shows in it beside no group as tall, a line of a group whose controls could stand in the holes of the
/// next line, and a band across the page between controls that show with nothing but hidden controls in it.
std::vector<std::wstring> FindEmptyRoom(const Window& page);

/// A group box, which frames the controls that lie inside it.
bool IsGroupBox(const Window& control);

}  // namespace velmo
