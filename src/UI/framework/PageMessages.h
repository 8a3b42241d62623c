#pragma once

// Window messages as the handlers of a page get them.

#include "base/ResourceIds.h"
#include "base/Windows.h"
#include "context/window/PageNotify.h"
#include "settings/pages/CmSvPage.h"

namespace velmo {

/// WM_COMMAND.
struct Command {
    ControlId control = ControlId::None;
    /// The control's notification, such as BN_CLICKED or CBN_SELCHANGE.
    WORD code = 0;
    /// Null for a key or a menu.
    HWND window = nullptr;

    bool is(ControlId id, WORD notification) const { return control == id && code == notification; }
};

/// WM_HSCROLL and WM_VSCROLL.
struct ScrollRequest {
    /// None and null for the window's own scroll bar.
    ControlId control = ControlId::None;
    HWND window = nullptr;
    /// One of the SB_ codes.
    WORD code = 0;
    /// Of the thumb, while it is dragged.
    int position = 0;
};

/// What a preview sends with `PageNotifyCode::PreviewChange`.
struct PreviewChangeBlock : PageNotifyBlock {
    PreviewNotification click;
};

}  // namespace velmo
