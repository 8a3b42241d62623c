/*
 * Offers sixteen named colours in a combo box and translates between its rows and colour values.
 * One table serves for filling, selecting, reading and drawing, and the index of a list entry is
 * taken as the index of its table row. The list must therefore be filled once, stay unsorted and
 * hold nothing else. `DrawItem` paints a row from the table, by the item number in the drawing
 * request.
 */
#include "UI/controls/ColorCombo.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/Handles.h"
#include "context/DriverContext.h"
#include "context/window/Scaling.h"
#include "ids/TextColors.h"

namespace velmo {
namespace {

struct TextColorRow {
    StringId text;
    COLORREF color;
};

// The order here is the order of the list, and the first row doubles as the fallback for an
// unknown colour or no selection.
constexpr TextColorRow kColors[] = {
    {text::BlackColor, RGB(0, 0, 0)},        {text::GrayColor, RGB(128, 128, 128)},
    {text::SilverColor, RGB(192, 192, 192)}, {text::WhiteColor, RGB(255, 255, 255)},
    {text::RedColor, RGB(255, 0, 0)},        {text::GreenColor, RGB(0, 255, 0)},
    {text::BlueColor, RGB(0, 0, 255)},       {text::CyanColor, RGB(0, 255, 255)},
    {text::MagentaColor, RGB(255, 0, 255)},  {text::YellowColor, RGB(255, 255, 0)},
    {text::MaroonColor, RGB(128, 0, 0)},     {text::DarkGreenColor, RGB(0, 128, 0)},
    {text::NavyColor, RGB(0, 0, 128)},       {text::TealColor, RGB(0, 128, 128)},
    {text::PurpleColor, RGB(128, 0, 128)},   {text::OliveColor, RGB(128, 128, 0)},
};

/// Half way between the two, as a greyed control shows a colour.
COLORREF Halfway(COLORREF first, COLORREF second) {
    // Works channel by channel, in int, so the sum of two bytes cannot overflow: 128 and 240 give
    // 368 / 2 = 184.
    const auto mean = [](BYTE a, BYTE b) { return static_cast<BYTE>((a + b) / 2); };
    return RGB(mean(GetRValue(first), GetRValue(second)), mean(GetGValue(first), GetGValue(second)),
               mean(GetBValue(first), GetBValue(second)));
}

}  // namespace

StringId GetTextColorName(COLORREF color) {
    // Only an exact match counts; a colour that is one step off has no name.
    const auto* found = std::ranges::find(kColors, color, &TextColorRow::color);
    return found == std::end(kColors) ? StringId::None : found->text;
}

void ColorCombo::Fill(const DriverContext& context) const {
    const int height = ScaleByScreenDpiY(context, 20);
    // Item -1 is the field of the closed box, and item 0 stands for the rows of the list. Both
    // need the height, or the field and the rows would differ.
    SendMessageW(combo_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
    SendMessageW(combo_, CB_SETITEMHEIGHT, 0, height);
    for (const TextColorRow& row : kColors) {
        SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(context.text(row.text).c_str()));
    }
}

void ColorCombo::Select(COLORREF color) const {
    const auto row = std::ranges::find(kColors, color, &TextColorRow::color);
    // A colour outside the table selects black, so `selected` then returns black and not the
    // colour passed in.
    SendMessageW(combo_, CB_SETCURSEL, row == std::end(kColors) ? 0 : row - std::begin(kColors), 0);
}

COLORREF ColorCombo::selected() const {
    const auto row = SendMessageW(combo_, CB_GETCURSEL, 0, 0);
    // Without a selection the row is CB_ERR, which is negative, and the result is the first
    // colour.
    return row >= 0 && row < std::ssize(kColors) ? kColors[row].color : kColors[0].color;
}

void ColorCombo::DrawItem(const DriverContext& context, const DRAWITEMSTRUCT& draw) {
    // An empty combo box sends an item number of -1, which is huge as an unsigned value and stops
    // here, before it can index the table.
    if (draw.itemID >= std::size(kColors) || !(draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS))) return;
    const HDC dc = draw.hDC;
    const bool highlighted = (draw.itemState & (ODS_SELECTED | ODS_FOCUS)) != 0;
    const bool disabled = (draw.itemState & ODS_DISABLED) != 0;
    // The highlight takes precedence over the greyed look.
    const int ground = highlighted ? COLOR_HIGHLIGHT : disabled ? COLOR_BTNFACE : COLOR_WINDOW;
    const int ink = highlighted ? COLOR_HIGHLIGHTTEXT : disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
    FillRect(dc, &draw.rcItem, GetSysColorBrush(ground));

    // Before scaling, 14 wide and 16 high, which leaves 2 above and below in a row of 20.
    const RECT swatch{draw.rcItem.left + ScaleByDpiX(dc, 1), draw.rcItem.top + ScaleByDpiY(dc, 2),
                      draw.rcItem.left + ScaleByDpiX(dc, 15), draw.rcItem.top + ScaleByDpiY(dc, 18)};
    // A greyed list greys its swatch too, which would otherwise look as if it could still be chosen.
    const COLORREF color = kColors[draw.itemID].color;
    const UniqueBrush brush(CreateSolidBrush(disabled ? Halfway(color, GetSysColor(COLOR_BTNFACE)) : color));
    FillRect(dc, &swatch, brush.get());
    FrameRect(dc, &swatch, GetSysColorBrush(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));

    RECT label = draw.rcItem;
    // Before scaling, the text starts at 1 + 20 = 21, six to the right of the swatch.
    label.left = swatch.left + ScaleByDpiX(dc, 20);
    // Keeps the text from painting a box over the ground. The mode and the text colour are put
    // back below, as the device context belongs to the caller.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, GetSysColor(ink));
    const std::wstring name = context.text(kColors[draw.itemID].text);
    DrawTextW(dc, name.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    // The focus frame is drawn by inverting, so a second one on top would erase it; filling the
    // whole row first rules that out.
    if (draw.itemState & ODS_FOCUS) DrawFocusRect(dc, &draw.rcItem);
}

}  // namespace velmo
