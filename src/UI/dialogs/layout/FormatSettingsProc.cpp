#include "UI/dialogs/layout/FormatSettingsProc.h"

#include <algorithm>
#include <iterator>

#include "base/Handles.h"
#include "base/Text.h"
#include "context/window/Scaling.h"
#include "ids/FormatSettings.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr int32_t kSmallestSize = 1;
constexpr int32_t kLargestSize = 72;  // points

struct FontStyleRow {
    StringId text;
    int32_t weight;
    uint8_t italic;
};

constexpr FontStyleRow kStyles[] = {
    {text::RegularStyle, FW_NORMAL, 0},
    {text::ItalicStyle, FW_NORMAL, 1},
    {text::BoldStyle, FW_BOLD, 0},
    {text::BoldItalicStyle, FW_BOLD, 1},
};

struct TextColorRow {
    StringId text;
    COLORREF color;
};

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

constexpr ControlId kFormatControls[] = {control::FontFaceLabel, control::FontFace,      control::FontStyleLabel,
                                         control::FontStyle,     control::FontSizeLabel, control::FontSize,
                                         control::FontSizeSpin,  control::FontSizeUnit,  control::TextColorLabel,
                                         control::TextColor};

/// The row of the table that `matches`, else the first.
template <typename Row, size_t kCount, typename Test>
int IndexOf(const Row (&rows)[kCount], Test matches) {
    const auto row = std::ranges::find_if(rows, matches);
    return row == std::end(rows) ? 0 : static_cast<int>(row - std::begin(rows));
}

/// The size as typed; empty when the field holds no number.
std::optional<int32_t> TypedSize(std::wstring_view text) {
    if (text.empty()) return std::nullopt;
    const bool negative = text.front() == L'-';
    const std::wstring_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || !std::ranges::all_of(digits, [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
        return std::nullopt;
    }
    int64_t size = 0;
    for (const wchar_t digit : digits) size = std::min<int64_t>(size * 10 + (digit - L'0'), kLargestSize + 1);
    return static_cast<int32_t>(negative && size != 0 ? kLargestSize + 1 : size);
}

/// What a typed size is stored as: nothing or 0 is the smallest, too large or negative the largest.
int32_t StoredSize(std::optional<int32_t> typed) {
    if (!typed || *typed < kSmallestSize) return kSmallestSize;
    return std::min(*typed, kLargestSize);
}

}  // namespace

void FormatSettingsProc::OnInitDialog() {
    for (const CmFontList::Family& family : context().userData().utility().fontList().families()) {
        Send(control::FontFace, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::wstring(family.face()).c_str()));
    }
    for (const FontStyleRow& row : kStyles) {
        Send(control::FontStyle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(context().text(row.text).c_str()));
    }
    Send(control::FontSizeSpin, UDM_SETRANGE32, kSmallestSize, kLargestSize);
    Send(control::FontSize, EM_LIMITTEXT, 2);

    const int height = ScaleByScreenDpiY(context(), 20);
    Send(control::TextColor, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
    Send(control::TextColor, CB_SETITEMHEIGHT, 0, height);
    for (const TextColorRow& row : kColors) {
        Send(control::TextColor, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(context().text(row.text).c_str()));
    }
    Show(settings().layout.annotations);

    const bool editable = !context().userData().isReadOnly();
    for (const ControlId control : kFormatControls) Enable(control, editable);
    Enable(control::RestoreDefaults, editable);
}

void FormatSettingsProc::Show(const AnnotationSettings& annotations) const {
    ShowFontFace(annotations);
    const FontSettings& font = annotations.font;
    Send(control::FontStyle, CB_SETCURSEL, IndexOf(kStyles, [&](const FontStyleRow& row) {
             return row.weight == font.weight && row.italic == font.italic;
         }));
    SetText(control::FontSize, std::to_wstring(font.height));
    Send(control::TextColor, CB_SETCURSEL,
         IndexOf(kColors, [&](const TextColorRow& row) { return row.color == annotations.color; }));
}

/// A typeface that is not installed gives way to the default one, then to the list's own default, then to the first.
void FormatSettingsProc::ShowFontFace(const AnnotationSettings& annotations) const {
    const std::wstring faces[] = {std::wstring(FieldText(annotations.font.faceName)),
                                  std::wstring(FieldText(context().defaultSettings().layout.annotations.font.faceName)),
                                  context().userData().utility().fontList().defaultFace()};
    for (const std::wstring& face : faces) {
        const auto index = Send(control::FontFace, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(face.c_str()));
        if (!face.empty() && index != CB_ERR) return void(Send(control::FontFace, CB_SETCURSEL, index));
    }
    Send(control::FontFace, CB_SETCURSEL, 0);
}

bool FormatSettingsProc::OnCommand(const Command& command) {
    switch (command.control) {
    case control::Ok: Store(); break;
    case control::RestoreDefaults: Show(context().defaultSettings().layout.annotations); return false;
    case control::FontSize:
        if (command.code == EN_KILLFOCUS || command.code == EN_CHANGE) KeepSizeInRange(command.code == EN_KILLFOCUS);
        return false;
    default: break;
    }
    return CmProc::OnCommand(command);
}

/// Corrects the field as the user types, but leaves an empty one alone until it is left.
void FormatSettingsProc::KeepSizeInRange(bool leaving) const {
    const auto typed = TypedSize(GetText(control::FontSize));
    if (!typed && !leaving) return;
    const int32_t size = StoredSize(typed);
    if (typed != size) SetText(control::FontSize, std::to_wstring(size));
}

void FormatSettingsProc::Store() const {
    AnnotationSettings& annotations = settings().layout.annotations;
    FontSettings& font = annotations.font;
    const auto face = Send(control::FontFace, CB_GETCURSEL);
    if (face != CB_ERR) {
        std::wstring name(static_cast<size_t>(std::max<LRESULT>(Send(control::FontFace, CB_GETLBTEXTLEN, face), 0)),
                          L'\0');
        Send(control::FontFace, CB_GETLBTEXT, face, reinterpret_cast<LPARAM>(name.data()));
        SetFieldText(font.faceName, FieldText(name));
    }
    const auto style = Send(control::FontStyle, CB_GETCURSEL);
    const FontStyleRow& row = kStyles[style >= 0 && style < std::ssize(kStyles) ? style : 0];
    font.weight = row.weight;
    font.italic = row.italic;
    font.height = StoredSize(TypedSize(GetText(control::FontSize)));
    const auto color = Send(control::TextColor, CB_GETCURSEL);
    annotations.color = kColors[color >= 0 && color < std::ssize(kColors) ? color : 0].color;
}

bool FormatSettingsProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::TextColor) return false;
    if (draw.itemID >= std::size(kColors) || !(draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS))) {
        return true;
    }
    const HDC dc = draw.hDC;
    const bool highlighted = (draw.itemState & (ODS_SELECTED | ODS_FOCUS)) != 0;
    const bool disabled = (draw.itemState & ODS_DISABLED) != 0;
    const int ground = highlighted ? COLOR_HIGHLIGHT : disabled ? COLOR_BTNFACE : COLOR_WINDOW;
    const int ink = highlighted ? COLOR_HIGHLIGHTTEXT : disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
    FillRect(dc, &draw.rcItem, GetSysColorBrush(ground));

    const RECT swatch{draw.rcItem.left + ScaleByDpiX(dc, 1), draw.rcItem.top + ScaleByDpiY(dc, 2),
                      draw.rcItem.left + ScaleByDpiX(dc, 15), draw.rcItem.top + ScaleByDpiY(dc, 18)};
    const UniqueBrush brush(CreateSolidBrush(kColors[draw.itemID].color));
    FillRect(dc, &swatch, brush.get());
    FrameRect(dc, &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));

    RECT label = draw.rcItem;
    label.left = swatch.left + ScaleByDpiX(dc, 20);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, GetSysColor(ink));
    const std::wstring name = context().text(kColors[draw.itemID].text);
    DrawTextW(dc, name.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    if (draw.itemState & ODS_FOCUS) DrawFocusRect(dc, &draw.rcItem);
    return true;
}

}  // namespace velmo
