#pragma once

// Resting the pointer on a control as a user would. The system's pointer goes there too, and the windows' thread is
// given the time to take what the system then says of it, so that the control ends as the pointer leaves it.

#include "base/Windows.h"
#include "host/WindowDriver.h"

namespace velmo {

/// Rests the pointer on `point` of the client area of `control`, with no button down.
inline void RestPointer(WindowDriver& driver, const Window& control, POINT point) {
    POINT onScreen = point;
    ClientToScreen(control.handle(), &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    control.Send(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    // The moves that the system makes of the pointer's new place come a moment later.
    Sleep(30);
    driver.Perform([] {});
}

}  // namespace velmo
