/*
 * Paints an owner-drawn button with an icon beside its label. `Attach` prepares the icon and the
 * theme, and `Draw` uses them for each paint. The face and the text are each tried in the theme
 * first and fall back to the classic look separately, so one may be themed when the other is not.
 */
#include "context/window/ThemedIconButton.h"

#include <vsstyle.h>

#include <string>

#include "context/window/Scaling.h"
#include "core/resources/ResourceLoader.h"

namespace velmo {
namespace {

constexpr int kIconSize = 24;  // pixels at 96 dpi
constexpr int kIconGap = 4;    // pixels between the icon and the text
constexpr int kMostLabelCharacters = 256;

/// A disabled text is engraved: a light copy below and right of a shadowed one.
void DrawClassicText(HDC dc, const std::wstring& label, RECT area, bool disabled) {
    // Takes the rectangle by value because `DrawTextW` wants one that it may write to.
    const auto draw = [&](RECT place) {
        DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &place, DT_CENTER | DT_SINGLELINE);
    };
    if (disabled) {
        SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
        RECT engraved = area;
        OffsetRect(&engraved, 1, 1);
        // The light copy goes first so that the shadowed text lies on top of it.
        draw(engraved);
        SetTextColor(dc, GetSysColor(COLOR_3DSHADOW));
    } else {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    }
    draw(area);
}

}  // namespace

void DrawClassicButtonFace(HDC dc, RECT area, bool pressed, bool focused) {
    if (focused) {
        FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // Shrinks the face by a pixel on each side, or the fill below would cover the black frame.
        InflateRect(&area, -1, -1);
    }
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    if (pressed) {
        FrameRect(dc, &area, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        DrawFrameControl(dc, &area, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
    }
}

void ThemedIconButton::Attach(HWND button, const ResourceLoader& resources, IconId icon) {
    // For a missing button the members stay as they are. `Draw` copes with both being empty: it
    // then shows a classic button without an icon.
    if (button == nullptr) return;
    const WindowDc screen(button);
    icon_ = resources.LoadResourceImage(icon, ScaleByDpi(screen.get(), {kIconSize, kIconSize}));
    style_ = std::make_unique<VisualStyle>(button, L"Button");
}

void ThemedIconButton::Draw(const DRAWITEMSTRUCT& draw) const {
    const HDC dc = draw.hDC;
    const bool pressed = (draw.itemState & ODS_SELECTED) != 0;
    const bool disabled = (draw.itemState & ODS_DISABLED) != 0;
    const bool focused = (draw.itemState & ODS_FOCUS) != 0;
    SetBkMode(dc, TRANSPARENT);

    // The order decides when several flags are set: a focused button that is pressed is drawn as
    // pressed, and a disabled one never as defaulted.
    const int state = pressed ? PBS_PRESSED : disabled ? PBS_DISABLED : focused ? PBS_DEFAULTED : PBS_NORMAL;
    if (!style_ || !style_->DrawBackground(dc, BP_PUSHBUTTON, state, draw.rcItem)) {
        DrawClassicButtonFace(dc, draw.rcItem, pressed, focused);
    }

    std::wstring label(kMostLabelCharacters, L'\0');
    // The limit includes the terminating null, so at most 255 characters are kept. Without a text
    // the label becomes empty.
    label.resize(static_cast<size_t>(GetWindowTextW(draw.hwndItem, label.data(), kMostLabelCharacters)));
    RECT measured{};
    // DT_CALCRECT draws nothing and only sets the rectangle to the size of the text, in the font
    // now selected.
    DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &measured, DT_CALCRECT | DT_SINGLELINE | DT_CENTER);
    const int textWidth = measured.right - measured.left;
    const int textHeight = measured.bottom - measured.top;

    // The icon and the text side by side, the pair centred, and moved down and right while pressed.
    RECT client{};
    GetClientRect(draw.hwndItem, &client);
    const SIZE iconSize = ScaleByDpi(dc, {kIconSize, kIconSize});
    const int shift = pressed ? 1 : 0;
    // At 96 dpi, in a client area 200 wide with a text of 60, the icon starts at (200 - 60 - 24 -
    // 4) / 2 = 56 and the text at 56 + 24 + 4 = 84. The text ends at 144, which leaves 56 on the
    // right too.
    const int iconLeft = draw.rcItem.left + (client.right - textWidth - iconSize.cx - kIconGap) / 2 + shift;
    const int iconTop = draw.rcItem.top + (client.bottom - iconSize.cy) / 2 + shift;
    const int textLeft = iconLeft + iconSize.cx + kIconGap;
    const int textTop = draw.rcItem.top + (client.bottom - textHeight) / 2 + shift;
    const RECT text{textLeft, textTop, textLeft + textWidth, textTop + textHeight};

    if (icon_) {
        DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon_.get()), 0, iconLeft, iconTop, iconSize.cx,
                   iconSize.cy, DST_ICON | (disabled ? DSS_DISABLED : 0));
    }
    // The text has no pressed state of its own; the shift by one pixel already shows it.
    const int textState = disabled ? PBS_DISABLED : PBS_NORMAL;
    if (style_ && style_->DrawText(dc, BP_PUSHBUTTON, textState, label, DT_CENTER | DT_VCENTER | DT_SINGLELINE, text)) {
        return;
    }
    DrawClassicText(dc, label, text, disabled);
}

}  // namespace velmo
