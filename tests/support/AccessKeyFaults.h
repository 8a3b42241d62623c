#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/WindowDriver.h"

namespace velmo {

/// Describes each access key that two controls showing in `window` share, and each one marked in brackets ("(&W)")
/// rather than in the word. For a page, `window` is the sheet that holds it, whose tabs and buttons take keys too.
std::vector<std::wstring> FindAccessKeyFaults(const Window& window);

/// The steps of a user's that lead from the window as it stands to each state that is looked at.
enum class StateSteps {
    /// A check box of the page ticked or cleared, another of its option buttons chosen, another entry of one of its
    /// drop-down lists chosen.
    Every,
    /// The ticks and the option buttons alone, for a check that costs too much to follow every entry of a list.
    Switches,
};

/// What `inspect` finds in the window as it stands and in each state that one of the `steps` reaches from there.
/// Each fault is told once, with the step that first shows it; the window is put back after each step.
std::vector<std::wstring> FindFaultsOfStates(WindowDriver& driver, const Window& page, StateSteps steps,
                                             const std::function<std::vector<std::wstring>()>& inspect);

/// `FindAccessKeyFaults` in every state that one step reaches.
std::vector<std::wstring> FindAccessKeyFaultsOfStates(WindowDriver& driver, const Window& frame, const Window& page);

/// The labels whose access key goes astray (`StrayAccessKeys`) and the faults of `FindAccessKeyFaults`, in the
/// window as it stands and in each state that a tick or an option button reaches, one a line; empty when every key is
/// sound.
std::wstring AccessKeyFaultsOfSwitches(WindowDriver& driver, const Window& frame, const Window& page);

}  // namespace velmo
