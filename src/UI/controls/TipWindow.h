#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Handles.h"
#include "base/Text.h"
#include "context/window/VisualStyle.h"

namespace velmo {

/// Pixels between what a tip is about and the tip below it.
constexpr int kGapBelowTool = 2;

/// Draws what a tip has to say into `area`, over the background, with the owner's font and the tip's text colour.
using TipPainter = std::function<void(HDC target, RECT area)>;

/// Puts a tip away as the program goes to the background, which its maker is not told of when that is a page.
using TipDismisser = std::function<void()>;

/// A tip that paints its content itself, as those of the preview do.
struct PreviewTipBlock {
    HWND owner;
    RECT frame;  // in screen coordinates
    TipPainter paint;
    TipDismisser dismiss;
};

/// A pop-up in the look of a tooltip, which shows for as long as this object lives and never takes the focus.
class TipWindow {
public:
    /// A text at the screen position `corner`. Every tip is moved as far as it takes to be on the screen.
    TipWindow(HWND owner, POINT corner, std::wstring text, TipDismisser dismiss = {});

    explicit TipWindow(PreviewTipBlock block);

    TipWindow(const TipWindow&) = delete;
    TipWindow& operator=(const TipWindow&) = delete;
    ~TipWindow();

    /// Null when the system could not make it.
    HWND window() const { return window_.get(); }

    /// The size of the tip that shows `text` in the font of `owner`.
    static SIZE MeasureTipText(HWND owner, std::wstring_view text);

    /// Draws `text` into the `area` that a painter is given, broken into lines as `MeasureTipText` measured it.
    static void DrawTipText(HDC target, RECT area, std::wstring_view text);

private:
    static LRESULT CALLBACK TooltipWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Create(const RECT& frame);
    void ApplyTheme();
    void Paint() const;

    HWND owner_;
    ZStringView className_;
    TipPainter paint_;
    TipDismisser dismiss_;
    std::optional<VisualStyle> style_;
    UniqueWindow window_;
};

/// `frame`, moved so that it lies within `screen`. One that is too large keeps its top left corner in.
RECT FitToVirtualScreen(RECT frame, const RECT& screen);

/// The rectangle that covers all monitors.
RECT GetVirtualScreen();

}  // namespace velmo
