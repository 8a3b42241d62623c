/*
 * Copies a window's pixels, frame included, into a bitmap with GDI and has GDI+ encode that as
 * PNG.
 */
#include "host/Picture.h"

#include "base/Handles.h"
#include "host/HostError.h"

// clang-format off
#include <gdiplus.h>
// clang-format on

namespace velmo {
namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

UniqueBitmap Capture(HWND window) {
    // Screen coordinates, of which just the size is used: the window's own device context starts
    // at the frame's top left corner.
    RECT frame{};
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HDC source = GetWindowDC(window);
    const ScopeExit release{[&] { ReleaseDC(window, source); }};
    // Made to match `source`, because a new memory context would yield a monochrome bitmap.
    UniqueBitmap picture(CreateCompatibleBitmap(source, width, height));
    const UniqueDc canvas(CreateCompatibleDC(source));
    const ScopedSelection selected(canvas.get(), picture.get());
    Require(BitBlt(canvas.get(), 0, 0, width, height, source, 0, 0, SRCCOPY), L"copy the window");
    return picture;
}

}  // namespace

void SaveWindowPicture(HWND window, ZStringView path) {
    const UniqueBitmap picture = Capture(window);
    const Gdiplus::GdiplusStartupInput options;
    ULONG_PTR session = 0;
    Require(Gdiplus::GdiplusStartup(&session, &options, nullptr) == Gdiplus::Ok, L"start GDI+");
    const ScopeExit shutDown{[&] { Gdiplus::GdiplusShutdown(session); }};
    // The temporary `Bitmap` is destroyed at the end of this statement, before `shutDown` ends the
    // session it depends on.
    Require(Gdiplus::Bitmap(picture.get(), nullptr).Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok,
            L"write " + std::wstring(path));
}

}  // namespace velmo
