#pragma once

#include <cstdint>

#include "base/Windows.h"

namespace velmo {

/// The private message by which a page hears from its preview and from the message service. Its `lParam` points to a
/// `PageNotifyBlock`.
inline constexpr UINT kPageNotifyMessage = WM_USER + 2000;

enum class PageNotifyCode : uint32_t {
    /// The user clicked in the preview. The block is a `PreviewChangeBlock`.
    PreviewChange = 0,
    PreviewRequest = 100,
    BeforeMessageBox = 200,
    /// Between the colour adjustment page and its sample map.
    ColorSample = 201,
};

/// A code that has more to tell has a struct derived from this one.
struct PageNotifyBlock {
    /// Null and 0 when the sender is no control.
    HWND sender = nullptr;
    UINT_PTR senderId = 0;
    PageNotifyCode code{};
};

/// Returns when the page has dealt with it.
inline void NotifyPage(HWND page, const PageNotifyBlock& block) {
    SendMessageW(page, kPageNotifyMessage, 0, reinterpret_cast<LPARAM>(&block));
}

}  // namespace velmo
