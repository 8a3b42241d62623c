#include "UI/controls/ReportList.h"

#include <algorithm>
#include <array>
#include <string>

namespace velmo {
namespace {

void DrawCell(const DRAWITEMSTRUCT& draw, int column, RECT cell) {
    constexpr int kPadding = 4;
    std::array<wchar_t, 256> text{};
    ListView_GetItemText(draw.hwndItem, draw.itemID, column, text.data(), static_cast<int>(text.size()));
    InflateRect(&cell, -kPadding, 0);
    DrawTextW(draw.hDC, text.data(), -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

}  // namespace

void ReportList::AddStyles(DWORD styles) const {
    ListView_SetExtendedListViewStyleEx(list_, styles, styles);
}

void ReportList::SetIcons(UniqueImageList icons) const {
    if (list_ != nullptr) ListView_SetImageList(list_, icons.release(), LVSIL_SMALL);
}

void ReportList::AddEqualColumns(std::initializer_list<std::wstring_view> headings) const {
    RECT client{};
    GetClientRect(list_, &client);
    const int width = (client.right - GetSystemMetrics(SM_CXVSCROLL)) / static_cast<int>(headings.size());
    int index = 0;
    for (const std::wstring_view heading : headings) {
        std::wstring text(heading);
        const LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = width, .pszText = text.data()};
        ListView_InsertColumn(list_, index++, &column);
    }
}

void ReportList::Clear() const {
    ListView_DeleteAllItems(list_);
}

void ReportList::AddRow(std::initializer_list<std::wstring_view> cells, int icon) const {
    const LVITEMW item{.mask = LVIF_IMAGE, .iItem = ListView_GetItemCount(list_), .iImage = icon};
    const int row = ListView_InsertItem(list_, &item);
    int column = 0;
    for (const std::wstring_view cell : cells) SetCell(row, column++, cell);
}

void ReportList::SetCell(int row, int column, std::wstring_view text) const {
    std::wstring terminated(text);
    ListView_SetItemText(list_, row, column, terminated.data());
}

std::optional<RECT> ReportList::VisibleCell(int row, int column) const {
    RECT cell{.left = LVIR_BOUNDS, .top = column};
    RECT client{};
    if (!SendMessageW(list_, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell)) ||
        !GetClientRect(list_, &client)) {
        return std::nullopt;
    }
    if (row < ListView_GetTopIndex(list_) || cell.bottom > client.bottom) return std::nullopt;
    return cell;
}

int ReportList::selectedRow() const {
    return std::max(ListView_GetNextItem(list_, -1, LVNI_SELECTED), 0);
}

void ReportList::SelectRow(int row) const {
    ListView_SetItemState(list_, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Reveal(row);
}

void ReportList::Reveal(int row) const {
    ListView_EnsureVisible(list_, row, FALSE);
}

bool ReportList::isChecked(int row) const {
    return ListView_GetCheckState(list_, row) == 1;
}

void ReportList::SetChecked(int row, bool checked) const {
    ListView_SetCheckState(list_, row, checked);
}

void ReportList::ToggleClickedRow(POINT click) const {
    LVHITTESTINFO hit{.pt = click};
    const int row = ListView_HitTest(list_, &hit);
    if (row >= 0 && (hit.flags & LVHT_ONITEM) != LVHT_ONITEMSTATEICON) SetChecked(row, !isChecked(row));
}

void DrawReportRow(const DRAWITEMSTRUCT& draw) {
    const bool enabled = IsWindowEnabled(draw.hwndItem);
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    const int background = !enabled ? COLOR_BTNFACE : selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    const int foreground = !enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;

    FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(background));
    const int oldMode = SetBkMode(draw.hDC, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(draw.hDC, GetSysColor(foreground));
    RECT cell = draw.rcItem;
    cell.right = cell.left;
    const int columns = Header_GetItemCount(ListView_GetHeader(draw.hwndItem));
    for (int column = 0; column < columns; ++column) {
        cell.left = cell.right;
        cell.right += ListView_GetColumnWidth(draw.hwndItem, column);
        DrawCell(draw, column, cell);
    }
    SetTextColor(draw.hDC, oldColour);
    SetBkMode(draw.hDC, oldMode);

    if ((draw.itemState & ODS_FOCUS) != 0 && GetFocus() == draw.hwndItem) DrawFocusRect(draw.hDC, &draw.rcItem);
}

}  // namespace velmo
