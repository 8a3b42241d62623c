/*
 * Fills, draws and corrects lists in which some options cannot be chosen. Filling stores a pointer
 * to each listed row as its entry's item data, and the list box correction reads usability back
 * through it, while the combo box correction asks a test from its caller. Both corrections share
 * one neighbour search. Drawing is separate: it takes the look of an entry from its caller and
 * paints background, picture and text in that order, because each step depends on the one before.
 */
#include "context/window/OptionLists.h"

#include <optional>

#include "context/DriverContext.h"
#include "context/window/Scaling.h"

namespace velmo {
namespace {

/// In pixels at 96 dpi: the picture's distance from the entry's corner, and the text's from its left edge.
struct PictureLayout {
    int margin;
    int textIndent;
};
constexpr PictureLayout kNarrowPicture{.margin = 2, .textIndent = 24};
constexpr PictureLayout kWidePicture{.margin = 1, .textIndent = 41};
constexpr int kPlainTextIndent = 2;

int Ask(HWND window, UINT message, int entry = 0) {
    return static_cast<int>(SendMessageW(window, message, entry, 0));
}

// Null when the entry does not exist and also when it carries no data, so callers need a single
// test.
const ListOptionRow* RowAt(HWND list, int entry) {
    const LRESULT data = SendMessageW(list, LB_GETITEMDATA, entry, 0);
    return data == LB_ERR ? nullptr : reinterpret_cast<const ListOptionRow*>(data);
}

std::wstring GetEntryText(const DRAWITEMSTRUCT& item) {
    const bool isList = item.CtlType == ODT_LISTBOX;
    const int entry = static_cast<int>(item.itemID);
    const int length = Ask(item.hwndItem, isList ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, entry);
    if (length <= 0) return {};
    std::wstring text(length, L'\0');
    SendMessageW(item.hwndItem, isList ? LB_GETTEXT : CB_GETLBTEXT, entry, reinterpret_cast<LPARAM>(text.data()));
    // Windows may report a length greater than that of the text, so the string is cut to the size
    // that `FieldText` finds.
    text.resize(FieldText(text).size());
    return text;
}

void DrawBackground(const DRAWITEMSTRUCT& item) {
    int background = COLOR_WINDOW;
    // Selection and focus take precedence over the disabled look. The text colour set here stays
    // in the device context for the text that is drawn later.
    if ((item.itemState & (ODS_SELECTED | ODS_FOCUS)) != 0) {
        background = COLOR_HIGHLIGHT;
        SetTextColor(item.hDC, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if ((item.itemState & ODS_DISABLED) != 0) {
        background = COLOR_BTNFACE;
        SetTextColor(item.hDC, GetSysColor(COLOR_GRAYTEXT));
    }
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(background));
}

/// Returns how far the text has to be indented.
int DrawPicture(DriverContext& context, const DRAWITEMSTRUCT& item, const SettingComboEntry& entry) {
    const bool greyed = !entry.usable || (item.itemState & ODS_DISABLED) != 0;
    const PictureLayout layout = entry.widePicture ? kWidePicture : kNarrowPicture;
    const int x = item.rcItem.left + layout.margin;
    const int y = item.rcItem.top + layout.margin;

    if (const auto* icons = std::get_if<OptionPicture<IconId>>(&entry.picture)) {
        // Without a disabled icon, the normal one is drawn even for a greyed entry.
        const IconId icon = greyed && icons->disabled != IconId::None ? icons->disabled : icons->normal;
        // In MM_TEXT one unit is one pixel, which matches the pixel sizes from `GetSystemMetrics`.
        // The old mode is put back before the text is drawn.
        const int oldMapMode = SetMapMode(item.hDC, MM_TEXT);
        if (entry.widePicture) {
            DrawIcon(item.hDC, x, y, context.resources().LoadResourceIcon(icon));
        } else {
            const SIZE size{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
            const UniqueIcon picture = context.resources().LoadResourceImage(icon, size);
            // Small icons are centred vertically and ignore `y`: in an entry from 100 to 124, a
            // 16-pixel icon starts at (100 + 124 - 16) / 2 = 104.
            const int top = (item.rcItem.top + item.rcItem.bottom - size.cy) / 2;
            DrawIconEx(item.hDC, x, top, picture.get(), size.cx, size.cy, 0, nullptr, DI_NORMAL);
        }
        SetMapMode(item.hDC, oldMapMode);
        // The icons come in the system's sizes, which grow with the screen's resolution.
        return ScaleByDpiX(item.hDC, layout.textIndent);
    }
    if (const auto* bitmaps = std::get_if<OptionPicture<MaskedBitmap>>(&entry.picture)) {
        const bool useDisabled = greyed && bitmaps->disabled.image != BitmapId::None;
        DrawMaskedBitmap(context, item.hDC, Placement::Scaled(x, y), useDisabled ? bitmaps->disabled : bitmaps->normal);
        return ScaleByDpiX(item.hDC, layout.textIndent);
    }
    return kPlainTextIndent;
}

}  // namespace

// Searches from `selected` to one end of the list, then from `selected` to the other, without
// testing `selected` itself. With 5 entries, a move from 1 to 2 tries 3, 4, 1, 0. When `previous`
// equals `selected`, the search goes toward the start first.
std::optional<int> FindUsableNeighbour(int count, int previous, int selected, const EntryTest& isUsable) {
    const int onward = previous < selected ? 1 : -1;
    for (const int step : {onward, -onward}) {
        for (int entry = selected + step; entry >= 0 && entry < count; entry += step) {
            if (isUsable(entry)) return entry;
        }
    }
    return std::nullopt;
}

void FillComboFromOptionTable(DriverContext& context, HWND combo, int64_t current, std::span<ListOptionRow> rows) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    // The rows are taken by reference because the address of each one becomes item data.
    for (ListOptionRow& row : rows) {
        if (!row.shown) continue;
        if (row.text.empty()) row.text = context.text(row.label);
        // The answer is the index at which the entry was placed, which in a sorted combo box need
        // not be the last.
        const LRESULT entry = SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.text.c_str()));
        // CB_ERR and CB_ERRSPACE are both negative. Such a row is left out and the others are
        // still added.
        if (entry < 0) continue;
        SendMessageW(combo, CB_SETITEMDATA, entry, reinterpret_cast<LPARAM>(&row));
        // If several rows have the value `current`, the last one listed stays selected. If none
        // has it, nothing is selected after the reset.
        if (row.value == current) SendMessageW(combo, CB_SETCURSEL, entry, 0);
    }
}

// Does not check whether the selected row is usable, so it is to be called only when that row is
// not.
bool SkipDisabledListSelection(HWND list, int64_t previousValue) {
    const int count = Ask(list, LB_GETCOUNT);
    const int selected = Ask(list, LB_GETCURSEL);
    // If no row has the previous value, this ends at `count`, beyond any selection, and the search
    // goes toward the start first.
    int previous = 0;
    for (; previous < count; ++previous) {
        if (const ListOptionRow* row = RowAt(list, previous); row != nullptr && row->value == previousValue) break;
    }

    const auto usable = FindUsableNeighbour(count, previous, selected, [list](int entry) {
        const ListOptionRow* row = RowAt(list, entry);
        return row != nullptr && row->usable;
    });
    // With no usable row, an existing selection stays where it is. Without a selection, `selected`
    // is -1 and the upward search begins at entry 0.
    if (usable || selected == LB_ERR) SendMessageW(list, LB_SETCURSEL, usable.value_or(0), 0);
    return usable.has_value();
}

bool SkipDisabledComboSelection(HWND combo, int currentEntry, const EntryTest& isUsable) {
    const int selected = Ask(combo, CB_GETCURSEL);
    // False covers both a combo box without a selection and a selection that may stay.
    if (selected == CB_ERR || isUsable(selected)) return false;

    const auto usable = FindUsableNeighbour(Ask(combo, CB_GETCOUNT), currentEntry, selected, isUsable);
    SendMessageW(combo, CB_SETCURSEL, usable.value_or(currentEntry), 0);
    return !usable;
}

bool DrawSettingComboItem(DriverContext& context, const DRAWITEMSTRUCT& item, const SettingComboEntry& entry) {
    // Windows sends the item ID -1 when there is no entry to draw, as in an empty list.
    if (static_cast<int>(item.itemID) == CB_ERR || (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)) == 0)
        return false;

    const COLORREF oldTextColour = GetTextColor(item.hDC);
    const int oldBackgroundMode = SetBkMode(item.hDC, TRANSPARENT);
    DrawBackground(item);

    RECT textArea = item.rcItem;
    textArea.left += DrawPicture(context, item, entry);
    // Comes after `DrawBackground`, which may have set the highlight colour, so that an unusable
    // entry stays grey even while selected.
    if (!entry.usable) SetTextColor(item.hDC, GetSysColor(COLOR_GRAYTEXT));
    // The view need not end in a null character, but `DrawTextW` is given -1 and looks for one,
    // hence the copy.
    const std::wstring text = entry.text.empty() ? GetEntryText(item) : std::wstring(entry.text);
    DrawTextW(item.hDC, text.c_str(), -1, &textArea, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

    if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(item.hDC, &item.rcItem);
    // The device context belongs to the control, so its colour and mode are handed back as they
    // came.
    SetTextColor(item.hDC, oldTextColour);
    SetBkMode(item.hDC, oldBackgroundMode);
    return true;
}

}  // namespace velmo
