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

/// Another program's window, brought to the front as a user does with Alt+Tab or a click on it, once the windows'
/// thread has taken the change. As it goes, `back` is brought to the front again.
class AnotherProgramInFront {
public:
    AnotherProgramInFront(WindowDriver& driver, HWND back)
        : back_(back),
          window_(CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200,
                                  nullptr, nullptr, nullptr, nullptr)) {
        brought_ = SetForegroundWindow(window_) != FALSE;
        driver.Perform([] {});
    }
    AnotherProgramInFront(const AnotherProgramInFront&) = delete;
    AnotherProgramInFront& operator=(const AnotherProgramInFront&) = delete;
    ~AnotherProgramInFront() {
        DestroyWindow(window_);
        SetForegroundWindow(back_);
    }

    /// Whether the system let it come to the front.
    bool brought() const { return brought_; }

private:
    HWND back_;
    HWND window_;
    bool brought_ = false;
};

}  // namespace velmo
