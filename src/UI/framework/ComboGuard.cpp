#include "UI/framework/ComboGuard.h"

#include "context/window/Controls.h"

namespace velmo {

ComboGuard::Pass::Pass(ComboGuard& guard, const Command& command) : guard_(guard) {
    if (GetControlClassKind(command.window) != ControlClassKind::ComboBox) return;

    const auto remember = [&] { guard.selection_ = SendMessageW(command.window, CB_GETCURSEL, 0, 0); };
    const auto restore = [&] { SendMessageW(command.window, CB_SETCURSEL, guard.selection_, 0); };
    switch (command.code) {
    case CBN_SELCHANGE:
        admitted_ = isChange_ = !guard.changing_;
        admitted_ ? remember() : restore();
        guard.changing_ = true;
        break;
    case CBN_DROPDOWN: remember(); break;
    case CBN_CLOSEUP:
        restore();
        admitted_ = !guard.changing_;
        break;
    case CBN_SELENDOK:
        if (!guard.changing_) remember();
        break;
    case CBN_SELENDCANCEL:
        if (guard.changing_) remember();
        break;
    default: break;
    }
}

ComboGuard::Pass::~Pass() {
    if (isChange_) guard_.changing_ = false;
}

}  // namespace velmo
