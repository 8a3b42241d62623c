#pragma once

#include "base/ResourceIds.h"
#include "base/Windows.h"
#include "context/PageParameters.h"

namespace velmo {

/// Opens the address that the text `topic` holds, once the user has agreed to go online. Does nothing for no topic, and
/// while that question is already being asked.
void ShowOnlineHelp(const DriverContext& context, HWND owner, StringId topic);

/// While it lives, the dialog or sheet of a page has no context-help button in its title bar: no control has help of
/// its own. Printer Properties keeps the button, for the system's pages.
class ContextHelpRemoval {
public:
    ContextHelpRemoval(HWND page, const PageParameters& parameters);
    ContextHelpRemoval(const ContextHelpRemoval&) = delete;
    ContextHelpRemoval& operator=(const ContextHelpRemoval&) = delete;
    ~ContextHelpRemoval();

private:
    /// Null unless it was this object that took the button off.
    HWND frame_ = nullptr;
};

}  // namespace velmo
