/*
 * Scrolls the contents of a page that is too short for them, in steps of ten pixels. The
 * constructor works out the range and adds the bar. Each request, from the bar or from a caller,
 * ends in a relative step through ScrollBy, which alone moves the position.
 */
#include "UI/framework/PageScroller.h"

#include <algorithm>

namespace velmo {
namespace {

constexpr int kLineHeight = 10;

constexpr int LinesCovering(int pixels) {
    return (pixels + kLineHeight - 1) / kLineHeight;
}

}  // namespace

PageScroller::PageScroller(HWND page, int extraHeight) : page_(page) {
    // All three counts stay 0, so ScrollBy later clamps every step to 0 and does nothing.
    if (extraHeight == 0) return;

    RECT frame{};
    GetWindowRect(page, &frame);
    const int height = frame.bottom - frame.top;
    // The visible part is rounded down and the end up, so the last pixels stay reachable. A height
    // of 305 with 120 cut off gives 30 visible lines and an end of 43. The position then goes up
    // to 13, which is 130 pixels.
    visible_ = height / kLineHeight;
    end_ = LinesCovering(height + extraHeight);

    SetWindowLongW(page, GWL_STYLE, GetWindowLongW(page, GWL_STYLE) | WS_VSCROLL);
    // Windows caches the frame, so the new style takes effect only with SWP_FRAMECHANGED.
    SetWindowPos(page, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    const SCROLLINFO bar{.cbSize = sizeof(bar),
                         .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                         .nMax = end_,
                         .nPage = static_cast<UINT>(LinesCovering(height))};
    SetScrollInfo(page, SB_VERT, &bar, TRUE);
}

void PageScroller::ScrollPage(WORD code, int thumbPosition) {
    switch (code) {
    case SB_LINEUP: return ScrollBy(-1);
    case SB_LINEDOWN: return ScrollBy(1);
    case SB_PAGEUP: return ScrollBy(-visible_);
    case SB_PAGEDOWN: return ScrollBy(visible_);
    case SB_THUMBPOSITION:
    // The thumb reports an absolute line, while ScrollBy wants the distance from the present one.
    case SB_THUMBTRACK: return ScrollBy(thumbPosition - position_);
    default: return;
    }
}

void PageScroller::ScrollBy(int lines) {
    const int step = std::clamp(lines, -position_, end_ - visible_ - position_);
    if (step == 0) return;

    position_ += step;
    ScrollWindowEx(page_, 0, -step * kLineHeight, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    SetScrollPos(page_, SB_VERT, position_, TRUE);
    RedrawWindow(page_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

}  // namespace velmo
