#pragma once

// Resting the pointer on a control as a user would, by the moves that the control is sent.

#include <functional>

#include "base/Windows.h"
#include "host/WindowDriver.h"

namespace velmo {

/// Rests the pointer on `point` of the client area of `control`, with no button down, and lets the windows' thread
/// take what else it was sent.
inline void RestPointer(WindowDriver& driver, const Window& control, POINT point) {
    control.Send(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    Sleep(20);
    driver.Perform([] {});
}

/// Rests the pointer on `point` until `shown` holds, ten times at most, each rest a little longer. The system moves
/// the pointer of its own too, to where the pointer of the tests' screen lies, which may be off the control, and on
/// a busy machine it may do so more than once: a pointer that a user rests on the control again shows what the
/// first rest would have shown.
inline bool RestPointerUntil(WindowDriver& driver, const Window& control, POINT point,
                             const std::function<bool()>& shown) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        RestPointer(driver, control, point);
        if (shown()) return true;
        Sleep(10 * attempt);
    }
    return false;
}

}  // namespace velmo
