#include "UI/dialogs/layout/FormatSettingsProc.h"

#include <algorithm>
#include <iterator>

#include "UI/controls/ColorCombo.h"
#include "base/Text.h"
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

/// A record whose byte at 516 of the PCL6 section has its top bit set keeps its format as it is; the defaults can
/// still be looked at.
bool IsFormatFixed(const WorkingSettingsRecord& record) {
    return static_cast<int8_t>(std::to_underlying(record.pdl.finishing.creepSetting)) < 0;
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

    ColorCombo(item(control::TextColor)).Fill(context());
    Show(settings().layout.annotations);

    const bool editable = !context().userData().isReadOnly();
    for (const ControlId control : kFormatControls) Enable(control, editable);
    Enable(control::RestoreDefaults, editable);
    if (IsFormatFixed(settings())) {
        for (const ControlId control : kFormatControls) Enable(control, false);
    }
}

void FormatSettingsProc::Show(const AnnotationSettings& annotations) const {
    ShowFontFace(annotations);
    const FontSettings& font = annotations.font;
    Send(control::FontStyle, CB_SETCURSEL, IndexOf(kStyles, [&](const FontStyleRow& row) {
             return row.weight == font.weight && row.italic == font.italic;
         }));
    SetText(control::FontSize, std::to_wstring(font.height));
    ColorCombo(item(control::TextColor)).Select(annotations.color);
}

/// A typeface that is not installed gives way to the default one, then to the list's own default, then to the first.
void FormatSettingsProc::ShowFontFace(const AnnotationSettings& annotations) const {
    CmFontList& fonts = context().userData().utility().fontList();
    const std::wstring faces[] = {std::wstring(FieldText(annotations.font.faceName)),
                                  std::wstring(FieldText(context().defaultSettings().layout.annotations.font.faceName)),
                                  fonts.defaultFace()};
    for (const std::wstring& face : faces) {
        // The list box matches without regard to case; the font list knows the exact names.
        if (face.empty() || fonts.FindByFace(face) == nullptr) continue;
        const auto index = Send(control::FontFace, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(face.c_str()));
        if (index != CB_ERR) return void(Send(control::FontFace, CB_SETCURSEL, index));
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
    annotations.color = ColorCombo(item(control::TextColor)).selected();
}

bool FormatSettingsProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::TextColor) return false;
    ColorCombo::DrawItem(context(), draw);
    return true;
}

}  // namespace velmo
