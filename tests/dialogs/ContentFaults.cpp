#include "dialogs/ContentFaults.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <ranges>
#include <utility>
#include <vector>

#include "base/Handles.h"
#include "dialogs/LayoutFaults.h"
#include "ids/DeviceSettings.h"

namespace velmo {
namespace {

std::wstring NameOf(const Window& control) {
    return Format(L"%d \"%s\"", control.id(), control.text().c_str());
}

DWORD StaticType(const Window& control) {
    return control.style() & SS_TYPEMASK;
}

bool IsPicture(const Window& control) {
    const DWORD type = StaticType(control);
    return control.hasClass(WC_STATICW) && (type == SS_ICON || type == SS_BITMAP || type == SS_ENHMETAFILE);
}

bool IsList(const Window& control) {
    return control.hasClass(WC_COMBOBOXW) || control.hasClass(WC_LISTBOXW) || control.hasClass(WC_LISTVIEWW);
}

bool IsDrawnBox(const Window& control) {
    return control.hasClass(WC_STATICW) && StaticType(control) == SS_OWNERDRAW;
}

bool IsLabel(const Window& control) {
    const DWORD type = StaticType(control);
    return control.hasClass(WC_STATICW) && (type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP);
}

/// A control whose own text is what the user reads: a label, or a button that draws its caption itself.
bool ShowsText(const Window& control) {
    if (control.hasClass(WC_STATICW)) return IsLabel(control);
    if (!control.hasClass(WC_BUTTONW)) return false;
    const DWORD style = control.style();
    return (style & BS_TYPEMASK) != BS_OWNERDRAW && (style & BS_TYPEMASK) != BS_GROUPBOX &&
           !(style & (BS_ICON | BS_BITMAP));
}

/// Whether the control, painted as it is now, shows more than its ground: a label without text that a page draws on
/// is a picture, and a drawn box that paints one colour shows nothing.
bool DrawsSomething(const Window& control) {
    RECT area{};
    GetClientRect(control.handle(), &area);
    if (area.right <= 0 || area.bottom <= 0) return true;
    const WindowDc screen;
    const UniqueDc memory(CreateCompatibleDC(screen.get()));
    const UniqueBitmap picture(CreateCompatibleBitmap(screen.get(), area.right, area.bottom));
    {
        const ScopedSelection selection(memory.get(), picture.get());
        control.Send(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT | PRF_ERASEBKGND);
    }
    BITMAPINFO format{};
    format.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                        .biWidth = area.right,
                        .biHeight = -area.bottom,
                        .biPlanes = 1,
                        .biBitCount = 32,
                        .biCompression = BI_RGB};
    std::vector<uint32_t> pixels(static_cast<size_t>(area.right) * static_cast<size_t>(area.bottom));
    if (GetDIBits(memory.get(), picture.get(), 0, static_cast<UINT>(area.bottom), pixels.data(), &format,
                  DIB_RGB_COLORS) == 0) {
        return true;
    }
    return std::ranges::any_of(pixels, [&](uint32_t pixel) { return pixel != pixels.front(); });
}

/// A long number, or a word joined with `$` or `_` as in a key or an id, means that a name was never looked up.
/// Short numbers are values and tile numbers.
bool IsBareId(std::wstring_view text) {
    constexpr size_t kShortestId = 4;
    const bool number =
        text.size() >= kShortestId && std::ranges::all_of(text, [](wchar_t each) { return std::iswdigit(each) != 0; });
    const bool key = text.find_first_of(L"$_") != std::wstring_view::npos && text.find(L' ') == std::wstring_view::npos;
    return !text.empty() && (number || key);
}

/// Words that, followed by a number or a letter alone, name a choice by its code: "Type 1", "Method 2", "Special
/// service A". Devices number their trays and papers ("Tray 2", "Plain 1"), and their own modes, patterns and
/// smoothing levels ("Mode 3", "Pattern 2", "Smooth 1"), which are names a user reads on the device itself.
bool IsCodeWord(std::wstring_view word) {
    constexpr std::wstring_view kWords[] = {L"type", L"method", L"list", L"setting", L"service", L"variant"};
    return std::ranges::any_of(kWords, [&](std::wstring_view each) { return EqualsIgnoringCase(each, word); });
}

/// The words of a text, each a view into it.
std::vector<std::wstring_view> WordsOf(std::wstring_view text) {
    std::vector<std::wstring_view> words;
    size_t start = 0;
    while (start < text.size()) {
        if (!std::iswalnum(text[start]) && text[start] != L'+' && text[start] != L'-') {
            ++start;
            continue;
        }
        size_t end = start + 1;
        while (end < text.size() && std::iswalnum(text[end])) ++end;
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

/// Whether only a blank stands between two words of one text: "as As" repeats a word, "Wingdings<Tab>Wingdings" are
/// two columns.
bool FollowsDirectly(std::wstring_view first, std::wstring_view second) {
    return second.data() == first.data() + first.size() + 1 && first.data()[first.size()] == L' ';
}

bool IsCode(std::wstring_view word) {
    const bool number = std::ranges::all_of(word, [](wchar_t each) { return std::iswdigit(each) != 0; });
    return number || (word.size() == 1 && std::iswupper(word.front()));
}

bool IsNumber(std::wstring_view text) {
    if (!text.empty() && (text.front() == L'+' || text.front() == L'-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](wchar_t each) { return std::iswdigit(each) != 0; });
}

}  // namespace

std::optional<std::wstring> FindWordFault(std::wstring_view text) {
    const std::vector<std::wstring_view> words = WordsOf(text);
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        if (IsCodeWord(words[i]) && IsCode(words[i + 1]))
            return Format(L"\"%.*s\" names a choice by a code", static_cast<int>(text.size()), text.data());
        if (EqualsIgnoringCase(words[i], words[i + 1]) && FollowsDirectly(words[i], words[i + 1]) &&
            !IsNumber(words[i]))
            return Format(L"\"%.*s\" has a word twice", static_cast<int>(text.size()), text.data());
    }
    return std::nullopt;
}

namespace {

std::optional<std::wstring> TextFault(const Window& control) {
    if (!ShowsText(control)) return std::nullopt;
    const std::wstring text = control.text();
    const bool blank = text.find_first_not_of(L" \t\r\n") == std::wstring::npos;
    if (blank && !(IsLabel(control) && DrawsSomething(control))) return Format(L"%d has no text", control.id());
    if (IsBareId(text)) return NameOf(control) + L" shows an id, not words";
    if (auto fault = FindWordFault(text)) return Format(L"%d ", control.id()) + *fault;
    return std::nullopt;
}

/// An item of a tree view as a user reads it, whether items hang below it, and whether it is of the first level.
struct TreeEntry {
    std::wstring text;
    bool heads;
    bool top;
};

/// The items of a tree view, at every depth.
std::vector<TreeEntry> TreeEntries(const Window& tree) {
    std::vector<TreeEntry> entries;
    const auto next = [&](UINT relation, HTREEITEM item) {
        return reinterpret_cast<HTREEITEM>(tree.Send(TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
    };
    std::vector<std::pair<HTREEITEM, bool>> pending{{next(TVGN_ROOT, nullptr), true}};
    while (!pending.empty()) {
        auto [item, top] = pending.back();
        pending.pop_back();
        for (; item != nullptr; item = next(TVGN_NEXT, item)) {
            std::array<wchar_t, 512> buffer{};
            TVITEMW entry{.mask = TVIF_TEXT, .hItem = item, .pszText = buffer.data(), .cchTextMax = buffer.size()};
            tree.Send(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&entry));
            const HTREEITEM child = next(TVGN_CHILD, item);
            entries.push_back({buffer.data(), child != nullptr, top});
            pending.emplace_back(child, false);
        }
    }
    return entries;
}

/// The lines of a text that a field shows to be read.
std::vector<std::wstring_view> LinesOf(std::wstring_view text) {
    std::vector<std::wstring_view> lines;
    for (const auto line : text | std::views::split(L'\n')) {
        std::wstring_view each(line.begin(), line.end());
        if (!each.empty() && each.back() == L'\r') each.remove_suffix(1);
        lines.push_back(each);
    }
    return lines;
}

size_t IndentOf(std::wstring_view line) {
    return std::min(line.find_first_not_of(L' '), line.size());
}

/// A line or item without a value: it heads what hangs below it.
bool IsHeading(std::wstring_view text) {
    return text.find(L':') == std::wstring_view::npos || text.back() == L':';
}

std::wstring HeadingFault(std::wstring_view heading) {
    return L"the heading \"" + std::wstring(heading) + L"\" has nothing under it";
}

/// The headings of a field's lines that have no line indented below them.
std::vector<std::wstring> EmptyHeadings(std::wstring_view text) {
    std::vector<std::wstring_view> lines = LinesOf(text);
    std::erase_if(lines,
                  [](std::wstring_view line) { return line.find_first_not_of(L' ') == std::wstring_view::npos; });
    std::vector<std::wstring> faults;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::wstring_view line = lines[i].substr(IndentOf(lines[i]));
        const bool headsSome = i + 1 < lines.size() && IndentOf(lines[i + 1]) > IndentOf(lines[i]);
        if (IsHeading(line) && !headsSome) faults.push_back(HeadingFault(line));
    }
    return faults;
}

/// Words of a name whose value is a count or a number a user gives: "Copies: 3", "First copy number: 1".
bool CountsSomething(std::wstring_view name) {
    constexpr std::wstring_view kWords[] = {L"copies", L"copy", L"number", L"sheets", L"sheet",
                                            L"pages",  L"page", L"sets",   L"count",  L"stack"};
    return std::ranges::any_of(WordsOf(name), [&](std::wstring_view word) {
        return std::ranges::any_of(kWords, [&](std::wstring_view each) { return EqualsIgnoringCase(each, word); });
    });
}

/// "Halftones: 2": a choice shown by its number, as a name that was never looked up leaves it.
std::optional<std::wstring> FindBareValue(std::wstring_view line) {
    const size_t separator = line.find(L": ");
    if (separator == std::wstring_view::npos) return std::nullopt;
    const std::wstring_view name = line.substr(IndentOf(line), separator - IndentOf(line));
    std::wstring_view value = line.substr(separator + 2);
    while (!value.empty() && value.back() == L' ') value.remove_suffix(1);
    if (!IsNumber(value) || CountsSomething(name)) return std::nullopt;
    return Format(L"\"%.*s\", a value as a bare number", static_cast<int>(line.size() - IndentOf(line)),
                  line.data() + IndentOf(line));
}

bool IsReadingField(const Window& control) {
    return control.hasClass(WC_EDITW) && (control.style() & ES_MULTILINE) && (control.style() & ES_READONLY);
}

/// The rows of a summary: the items of a tree, or the lines of a field for reading.
std::vector<std::wstring> SummaryRows(const Window& control) {
    std::vector<std::wstring> rows;
    if (control.hasClass(WC_TREEVIEWW)) {
        for (TreeEntry& entry : TreeEntries(control)) rows.push_back(std::move(entry.text));
    } else if (IsReadingField(control)) {
        for (const std::wstring_view line : LinesOf(control.text())) rows.emplace_back(line);
    }
    return rows;
}

std::vector<std::wstring> SummaryHeadingFaults(const Window& control) {
    if (IsReadingField(control)) return EmptyHeadings(control.text());
    std::vector<std::wstring> faults;
    if (!control.hasClass(WC_TREEVIEWW)) return faults;
    for (const TreeEntry& entry : TreeEntries(control)) {
        // A name and its value read as one item, as a heading does: the first level alone holds headings only.
        if (entry.top && !entry.heads) faults.push_back(HeadingFault(entry.text));
    }
    return faults;
}

/// The headings of a list's columns, where it shows them.
std::vector<std::wstring> ColumnHeadings(const Window& list) {
    if (!list.hasClass(WC_LISTVIEWW) || (list.style() & LVS_TYPEMASK) != LVS_REPORT ||
        (list.style() & LVS_NOCOLUMNHEADER)) {
        return {};
    }
    const auto header = reinterpret_cast<HWND>(list.Send(LVM_GETHEADER));
    std::vector<std::wstring> headings;
    for (int index = 0; index < static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)); ++index) {
        std::array<wchar_t, 256> buffer{};
        HDITEMW item{.mask = HDI_TEXT, .pszText = buffer.data(), .cchTextMax = buffer.size()};
        SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        headings.emplace_back(buffer.data());
    }
    return headings;
}

void AddEntryFaults(const Window& control, std::vector<std::wstring>& faults) {
    const auto add = [&](const std::wstring& fault) { faults.push_back(Format(L"%d shows ", control.id()) + fault); };
    if (IsList(control)) {
        for (const std::wstring& entry : control.items()) {
            if (auto fault = FindWordFault(entry)) add(*fault);
        }
        for (const std::wstring& heading : ColumnHeadings(control)) {
            if (heading.find_first_not_of(L' ') == std::wstring::npos)
                faults.push_back(Format(L"%d has a column without a heading", control.id()));
        }
    }
    for (const std::wstring& row : SummaryRows(control)) {
        if (auto fault = FindWordFault(row)) add(*fault);
        if (auto fault = FindBareValue(row)) add(*fault);
    }
    for (const std::wstring& fault : SummaryHeadingFaults(control))
        faults.push_back(Format(L"%d: ", control.id()) + fault);
}

bool IsDropList(const Window& control) {
    return control.hasClass(WC_COMBOBOXW) && (control.style() & 0x3) == CBS_DROPDOWNLIST;
}

/// What is wrong with a list: one that is on offers nothing, or a drop-down list, on or off, shows no choice in its
/// field. A list that is off may be empty: nothing has been kept yet, or the printer has nothing of the kind.
std::optional<std::wstring> ListFault(const Window& control) {
    if (!IsList(control)) return std::nullopt;
    // The one exception: the list of the output trays that a device type offers. For a type that offers none it stays
    // empty and on, under its own label, as the dialog is made to show it; ticking nothing there stores nothing.
    const bool mayBeEmpty = control.id() == std::to_underlying(control::OutputOptions);
    if (control.enabled() && control.items().empty() && !mayBeEmpty)
        return Format(L"%d is a list with nothing to choose", control.id());
    if (IsDropList(control) && control.selection() < 0)
        return Format(L"%d is a drop-down list that shows no choice", control.id());
    return std::nullopt;
}

/// The fields that an up-down control steps, which hold a number.
std::vector<HWND> NumberFields(const std::vector<Window>& shown) {
    std::vector<HWND> fields;
    for (const Window& control : shown) {
        if (control.hasClass(UPDOWN_CLASSW)) fields.push_back(reinterpret_cast<HWND>(control.Send(UDM_GETBUDDY)));
    }
    return fields;
}

bool LacksPicture(const Window& control) {
    const DWORD type = StaticType(control);
    const UINT kind = type == SS_ICON ? IMAGE_ICON : type == SS_BITMAP ? IMAGE_BITMAP : IMAGE_ENHMETAFILE;
    return control.Send(STM_GETIMAGE, kind) == 0;
}

RECT ScreenArea(const Window& control) {
    RECT area{};
    GetWindowRect(control.handle(), &area);
    return area;
}

/// Whether some other control that shows lies inside the frame.
bool FramesSomething(const Window& frame, const std::vector<Window>& shown) {
    const RECT outer = ScreenArea(frame);
    return std::ranges::any_of(shown, [&](const Window& control) {
        if (control.handle() == frame.handle()) return false;
        const RECT inner = ScreenArea(control);
        RECT both{};
        UnionRect(&both, &outer, &inner);
        return EqualRect(&both, &outer) != FALSE;
    });
}

}  // namespace

std::vector<std::wstring> FindContentFaults(const Window& page) {
    std::vector<std::wstring> faults;
    std::vector<Window> shown;
    for (const Window& control : page.controls()) {
        if (GetParent(control.handle()) == page.handle() && control.visible()) shown.push_back(control);
    }
    const std::vector<HWND> numberFields = NumberFields(shown);
    bool onlyButtons = true;
    for (const Window& control : shown) {
        onlyButtons = onlyButtons && control.isPushButton();

        if (auto fault = ListFault(control)) faults.push_back(std::move(*fault));
        if (std::ranges::count(numberFields, control.handle()) != 0 && control.text().empty())
            faults.push_back(Format(L"%d is a number field that is empty", control.id()));
        if (IsPicture(control) && LacksPicture(control))
            faults.push_back(Format(L"%d is a picture frame without a picture", control.id()));
        if (IsDrawnBox(control) && !DrawsSomething(control))
            faults.push_back(Format(L"%d is a drawn picture that shows nothing", control.id()));
        if (IsGroupBox(control) && !FramesSomething(control, shown))
            faults.push_back(NameOf(control) + L" frames nothing that shows");
        if (auto fault = TextFault(control)) faults.push_back(std::move(*fault));
        AddEntryFaults(control, faults);
    }
    if (onlyButtons) faults.emplace_back(L"it shows nothing but its buttons");
    return faults;
}

}  // namespace velmo
