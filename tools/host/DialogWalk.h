#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/WindowDriver.h"

namespace velmo {

/// Is shown each page and dialog while it is open. `path` says how it was reached: page titles and button labels
/// with "/" between them.
using DialogVisitor = std::function<void(const Window& dialog, const std::wstring& path)>;

/// Turns to each page of the dialog on top. A dialog without pages is its own only page.
void WalkPages(WindowDriver& driver, const DialogVisitor& visit);

/// `WalkPages`, which also presses every button that promises a dialog by ending in "...", walks what opens, and
/// cancels it. Throws `HostError` when a dialog cannot be cancelled.
void WalkDialogs(WindowDriver& driver, const DialogVisitor& visit);

/// Runs one step of a walk, the turn to a page or the press of a button that `step` makes, which `path` names; the
/// step is done when `step` returns.
using StepRunner = std::function<void(const std::wstring& path, const std::function<void()>& step)>;

/// `WalkDialogs`, with each turn to a page and each press of a button run by `run`.
void WalkDialogSteps(WindowDriver& driver, const DialogVisitor& visit, const StepRunner& run);

/// Works the dialog on top as a restless user would, for `actions` steps that `seed` chooses: turns its pages,
/// clicks buttons and boxes, chooses entries, types into fields, drags sliders, and answers now and then what has
/// opened above it, with OK or Cancel. The dialog it began on is never answered; what opens in another program's
/// dialogs (a file chooser) is cancelled. Ends with only that dialog open, and returns the steps taken, fewer when
/// the dialog closed itself. Throws `HostError` when the windows stop responding or a dialog cannot be cancelled.
int WalkAtRandom(WindowDriver& driver, uint32_t seed, int actions);

}  // namespace velmo
