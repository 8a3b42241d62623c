#pragma once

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

}  // namespace velmo
