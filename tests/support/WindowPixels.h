#pragma once

// Reading what a window draws, through its own painting into a bitmap of the tests.

#include "base/Handles.h"
#include "base/Windows.h"

namespace velmo {

/// Whether any pixel of `area`, in the window's client coordinates, has the colour when the window paints itself.
inline bool PaintsColourIn(HWND window, RECT area, COLORREF colour) {
    RECT client{};
    GetClientRect(window, &client);
    const WindowDc screen(window);
    const UniqueDc canvas(CreateCompatibleDC(screen.get()));
    const UniqueBitmap picture(CreateCompatibleBitmap(screen.get(), client.right, client.bottom));
    const ScopedSelection selected(canvas.get(), picture.get());
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.get()), PRF_CLIENT | PRF_ERASEBKGND);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (GetPixel(canvas.get(), x, y) == colour) return true;
        }
    }
    return false;
}

}  // namespace velmo
