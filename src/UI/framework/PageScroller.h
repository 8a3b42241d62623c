#pragma once

#include "base/Windows.h"

namespace velmo {

/// Scrolls a page that was made shorter than its template to fit the screen. Any other page it leaves alone.
class PageScroller {
public:
    /// Gives the page a scroll bar when `extraHeight`, the pixels that were cut off, is not 0.
    PageScroller(HWND page, int extraHeight);

    /// Follows the page's own scroll bar. `code` is one of the SB_ codes.
    void ScrollPage(WORD code, int thumbPosition);

    /// Downward for a positive number of lines, and no further than the first or the last line.
    void ScrollBy(int lines);

private:
    HWND page_;
    // In lines
    int visible_ = 0;
    int end_ = 0;
    int position_ = 0;
};

}  // namespace velmo
