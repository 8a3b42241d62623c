#pragma once

// Reading what a window draws, through its own painting into a bitmap of the tests.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Handles.h"
#include "base/Module.h"
#include "base/Windows.h"
#include "host/WindowDriver.h"
#include "support/ImportRedirect.h"

namespace velmo {

/// The client area of a window as the window paints it, at the moment this object is made.
class ClientPicture {
public:
    explicit ClientPicture(HWND window) {
        RECT client{};
        GetClientRect(window, &client);
        const WindowDc screen(window);
        canvas_.reset(CreateCompatibleDC(screen.get()));
        picture_.reset(CreateCompatibleBitmap(screen.get(), client.right, client.bottom));
        const ScopedSelection selected(canvas_.get(), picture_.get());
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas_.get()), PRF_CLIENT | PRF_ERASEBKGND);
    }

    /// Whether any pixel of `area`, in client coordinates, has the colour.
    bool HasColourIn(RECT area, COLORREF colour) const {
        const ScopedSelection selected(canvas_.get(), picture_.get());
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (GetPixel(canvas_.get(), x, y) == colour) return true;
            }
        }
        return false;
    }

    /// Whether any pixel of `area` has another colour: something is drawn on a ground of `ground`.
    bool HasOtherColourIn(RECT area, COLORREF ground) const {
        const ScopedSelection selected(canvas_.get(), picture_.get());
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (GetPixel(canvas_.get(), x, y) != ground) return true;
            }
        }
        return false;
    }

    /// How many pixels of `area` have the colour.
    int CountOf(RECT area, COLORREF colour) const {
        const ScopedSelection selected(canvas_.get(), picture_.get());
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) count += GetPixel(canvas_.get(), x, y) == colour ? 1 : 0;
        }
        return count;
    }

    /// The smallest rectangle that holds every pixel of `area` of another colour than `ground`; empty when none.
    RECT BoundsOfOtherColourIn(RECT area, COLORREF ground) const {
        const ScopedSelection selected(canvas_.get(), picture_.get());
        RECT bounds{area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (GetPixel(canvas_.get(), x, y) == ground) continue;
                bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                          std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
            }
        }
        return bounds.left < bounds.right ? bounds : RECT{};
    }

private:
    UniqueDc canvas_;
    UniqueBitmap picture_;
};

/// Whether any pixel of `area`, in the window's client coordinates, has the colour when the window paints itself.
inline bool PaintsColourIn(HWND window, RECT area, COLORREF colour) {
    return ClientPicture(window).HasColourIn(area, colour);
}

/// Whether `act`, run on the windows' thread, leaves `window` to be painted again, as a window does whose picture
/// has changed. What was to be painted before is painted first, and not counted.
inline bool LeavesToRepaint(WindowDriver& driver, HWND window, const std::function<void()>& act) {
    bool pending = false;
    driver.Perform([&] {
        UpdateWindow(window);
        act();
        RECT area{};
        pending = GetUpdateRect(window, &area, FALSE) != FALSE;
    });
    return pending;
}

/// The pixels that `paint` leaves on a white canvas of the size of `area`.
inline std::vector<COLORREF> PixelsPaintedBy(RECT area, const std::function<void(HDC)>& paint) {
    const WindowDc screen;
    const UniqueDc canvas(CreateCompatibleDC(screen.get()));
    const UniqueBitmap picture(CreateCompatibleBitmap(screen.get(), area.right, area.bottom));
    const ScopedSelection selected(canvas.get(), picture.get());
    PatBlt(canvas.get(), 0, 0, area.right, area.bottom, WHITENESS);
    paint(canvas.get());
    std::vector<COLORREF> pixels;
    for (int y = 0; y < area.bottom; ++y) {
        for (int x = 0; x < area.right; ++x) pixels.push_back(GetPixel(canvas.get(), x, y));
    }
    return pixels;
}

/// The pixels of entry `entry` of the owner-drawn combo box `list`, as `page` draws it into a white `area`.
inline std::vector<COLORREF> PixelsOfDrawnEntry(const Window& page, ControlId list, size_t entry, RECT area) {
    return PixelsPaintedBy(area, [&](HDC target) {
        DRAWITEMSTRUCT item{.CtlType = ODT_COMBOBOX,
                            .CtlID = std::to_underlying(list),
                            .itemID = static_cast<UINT>(entry),
                            .itemAction = ODA_DRAWENTIRE,
                            .hwndItem = page.control(list).handle(),
                            .hDC = target,
                            .rcItem = area};
        page.Send(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    });
}

/// The texts that the code linked into the test program draws (by `DrawTextW`) while `window` paints itself anew on
/// the windows' thread: what an owner-drawn control shows.
inline std::vector<std::wstring> TextsDrawnIn(WindowDriver& driver, HWND window) {
    static std::vector<std::wstring> texts;
    struct Drawing {
        static int WINAPI Draw(HDC dc, LPCWSTR text, int length, LPRECT area, UINT format) {
            texts.emplace_back(length < 0 ? std::wstring(text) : std::wstring(text, static_cast<size_t>(length)));
            static const auto real = reinterpret_cast<decltype(&DrawTextW)>(
                reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "DrawTextW")));
            return real(dc, text, length, area, format);
        }
    };
    texts.clear();
    const ImportRedirect drawing(ModuleHandle(), "DrawTextW", Drawing::Draw);
    driver.Perform([&] { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
    return texts;
}

}  // namespace velmo
