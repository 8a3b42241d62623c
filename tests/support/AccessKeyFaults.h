#pragma once

#include <string>
#include <vector>

#include "host/WindowDriver.h"

namespace velmo {

/// Describes each access key that two controls showing in `window` share, and each one marked in brackets ("(&W)")
/// rather than in the word. For a page, `window` is the sheet that holds it, whose tabs and buttons take keys too.
std::vector<std::wstring> FindAccessKeyFaults(const Window& window);

/// The same, in the window as it stands and in each state that one step of a user's reaches from there: a check box
/// of `page` ticked or cleared, another of its option buttons chosen, another entry of one of its drop-down lists
/// chosen. Each fault is told once, with the step that first shows it; the window is put back after each step.
std::vector<std::wstring> FindAccessKeyFaultsOfStates(WindowDriver& driver, const Window& frame, const Window& page);

}  // namespace velmo
