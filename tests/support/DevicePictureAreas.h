#pragma once

#include <doctest/doctest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "UI/preview/DevicePicture.h"
#include "base/Handles.h"
#include "support/TestDialog.h"

// Reading the device picture as a control draws it: where its areas lie, and the colours they are drawn in.
namespace velmo {

inline constexpr COLORREF kSubject = RGB(0x2B, 0x6C, 0xB0);
inline constexpr COLORREF kDevice = RGB(0xE2, 0xE8, 0xF0);
inline constexpr COLORREF kPaper = RGB(0xFF, 0xFF, 0xFF);
inline constexpr COLORREF kOutline = RGB(0x4A, 0x55, 0x68);

/// The areas as the preview in `control` lays them out for `settings`, with the text of its dialog's font.
inline std::vector<DeviceArea> AreasOf(const Window& control, const DriverContext& context,
                                       const WorkingSettingsRecord& settings) {
    const WindowDc screen(control.handle());
    const auto font = reinterpret_cast<HFONT>(SendMessageW(GetParent(control.handle()), WM_GETFONT, 0, 0));
    const ScopedSelection selection(screen.get(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    RECT client{};
    GetClientRect(control.handle(), &client);
    return LayOutDevicePicture(context, settings, client, metrics.tmHeight);
}

inline const DeviceArea& PartArea(const std::vector<DeviceArea>& areas, DevicePart part) {
    const auto found = std::ranges::find(areas, std::optional{part}, &DeviceArea::part);
    REQUIRE(found != areas.end());
    return *found;
}

/// The colour of the pixel of the picture, as the control draws it when asked.
inline COLORREF PixelOf(HWND control, POINT point) {
    RECT client{};
    GetClientRect(control, &client);
    const WindowDc screen(control);
    const UniqueDc canvas(CreateCompatibleDC(screen.get()));
    const UniqueBitmap picture(CreateCompatibleBitmap(screen.get(), client.right, client.bottom));
    const ScopedSelection selected(canvas.get(), picture.get());
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.get()), PRF_CLIENT);
    return GetPixel(canvas.get(), point.x, point.y);
}

inline COLORREF PixelOf(const Window& control, POINT point) {
    return PixelOf(control.handle(), point);
}

/// The colour that the area is filled with, inside its frame and beside its text.
inline COLORREF GroundOf(const Window& control, const DeviceArea& area) {
    return PixelOf(control, {area.rect.left + 1, area.rect.top + 1});
}

}  // namespace velmo
