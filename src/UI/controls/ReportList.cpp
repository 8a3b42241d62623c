#include "UI/controls/ReportList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Handles.h"
#include "context/window/Bitmaps.h"
#include "context/window/Scaling.h"

namespace velmo {
namespace {

/// The list's own check boxes are drawn for 96 dpi; on a larger screen they would be small and their rows touch.
void ScaleCheckBoxes(HWND list) {
    constexpr int kSide = 16;  // of the list's own boxes
    const WindowDc screen(list);
    const int side = MulDiv(kSide, GetDeviceCaps(screen.get(), LOGPIXELSY), USER_DEFAULT_SCREEN_DPI);
    if (side <= kSide) return;
    UniqueImageList boxes(ImageList_Create(side, side, ILC_COLOR32 | ILC_MASK, 2, 0));
    const UniqueDc canvas(CreateCompatibleDC(screen.get()));
    if (!boxes || !canvas) return;
    for (const UINT state : {UINT{DFCS_BUTTONCHECK}, UINT{DFCS_BUTTONCHECK | DFCS_CHECKED}}) {
        const UniqueBitmap picture(CreateCompatibleBitmap(screen.get(), side, side));
        {
            const ScopedSelection selected(canvas.get(), picture.get());
            RECT area{0, 0, side, side};
            FillRect(canvas.get(), &area, GetSysColorBrush(COLOR_WINDOW));
            InflateRect(&area, -side / 8, -side / 8);
            DrawFrameControl(canvas.get(), &area, DFC_BUTTON, state);
        }
        ImageList_AddMasked(boxes.get(), picture.get(), GetSysColor(COLOR_WINDOW));
    }
    // The list owns its state images, and gives back the ones it drew itself.
    const UniqueImageList own(ListView_SetImageList(list, boxes.release(), LVSIL_STATE));
}

}  // namespace

void ReportList::AddStyles(DWORD styles) const {
    ListView_SetExtendedListViewStyleEx(list_, styles, styles);
    if (styles & LVS_EX_CHECKBOXES) ScaleCheckBoxes(list_);
}

void ReportList::SetIcons(UniqueImageList icons) const {
    if (list_ != nullptr) ListView_SetImageList(list_, icons.release(), LVSIL_SMALL);
}

void ReportList::AddEqualColumns(std::initializer_list<std::wstring_view> headings) const {
    // A heading's text has the header's margins on either side.
    constexpr int kHeadingMargins = 16;
    RECT client{};
    GetClientRect(list_, &client);
    const int count = static_cast<int>(headings.size());
    std::vector<int> widths;
    int needed = 0;
    for (const std::wstring_view heading : headings) {
        const std::wstring text(heading);
        widths.push_back(ListView_GetStringWidth(list_, text.c_str()) + kHeadingMargins);
        needed += widths.back();
    }
    const int spare = std::max(0, static_cast<int>(client.right) - GetSystemMetrics(SM_CXVSCROLL) - needed);
    int index = 0;
    for (const std::wstring_view heading : headings) {
        std::wstring text(heading);
        const LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH,
                               .cx = widths[static_cast<size_t>(index)] + spare / count,
                               .pszText = text.data()};
        ListView_InsertColumn(list_, index++, &column);
    }
}

void ReportList::AddNameValueColumns(std::wstring_view names, std::wstring_view values) const {
    RECT client{};
    GetClientRect(list_, &client);
    const int room = client.right - GetSystemMetrics(SM_CXVSCROLL);
    const int nameWidth = (room + 1) / 2;
    AddColumn(names, nameWidth);
    AddColumn(values, room - nameWidth);
}

void ReportList::AddColumn(std::wstring_view heading, int width) const {
    std::wstring text(heading);
    const LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = width, .pszText = text.data()};
    ListView_InsertColumn(list_, Header_GetItemCount(ListView_GetHeader(list_)), &column);
}

void ReportList::SetHeading(int index, std::wstring_view heading) const {
    std::wstring text(heading);
    const LVCOLUMNW column{.mask = LVCF_TEXT, .pszText = text.data()};
    ListView_SetColumn(list_, index, &column);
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

void ReportList::DrawRow(const DRAWITEMSTRUCT& draw, size_t longestText, bool greyed) {
    const HWND list = draw.hwndItem;
    const int row = static_cast<int>(draw.itemID);
    const bool enabled = IsWindowEnabled(list) != FALSE;
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    const int background = !enabled ? COLOR_BTNFACE : selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(background));
    const COLORREF text = !enabled || greyed ? GetSysColor(COLOR_GRAYTEXT)
                          : selected         ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                             : ListView_GetTextColor(list);
    const COLORREF previousColor = SetTextColor(draw.hDC, text);
    const int previousMode = SetBkMode(draw.hDC, TRANSPARENT);

    wchar_t cell[kLongestDrawnText + 1];
    const int capacity = static_cast<int>(std::min(longestText, kLongestDrawnText) + 1);
    const auto drawCell = [&](int column, RECT area) {
        cell[0] = L'\0';
        ListView_GetItemText(list, row, column, cell, capacity);
        if (cell[0] == L'\0') return;
        DrawTextW(draw.hDC, cell, -1, &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    };
    RECT label{.left = LVIR_LABEL};
    ListView_GetItemRect(list, row, &label, LVIR_LABEL);
    drawCell(0, label);
    RECT area = label;
    LVCOLUMNW column{.mask = LVCF_WIDTH};
    for (int index = 1; ListView_GetColumn(list, index, &column); ++index) {
        area.left = area.right;
        area.right = area.left + column.cx;
        drawCell(index, area);
    }

    SetBkMode(draw.hDC, previousMode);
    SetTextColor(draw.hDC, previousColor);
}

void ReportList::DrawCheckPicture(const DRAWITEMSTRUCT& draw, HIMAGELIST pictures, CheckPicture picture) {
    const HWND list = draw.hwndItem;
    const int row = static_cast<int>(draw.itemID);
    RECT label{.left = LVIR_LABEL};
    ListView_GetItemRect(list, row, &label, LVIR_LABEL);
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(pictures, &width, &height);
    const int scaled = ScaleByDpiX(draw.hDC, width);
    const int left = draw.rcItem.left + (label.left - draw.rcItem.left - scaled) / 2;
    const int top = draw.rcItem.top + (draw.rcItem.bottom - draw.rcItem.top - ScaleByDpiY(draw.hDC, height)) / 2;
    DrawImageListIconScaled(pictures, static_cast<int>(picture), draw.hDC, left, top);
    if ((draw.itemState & ODS_FOCUS) != 0 && GetFocus() == list) DrawFocusRect(draw.hDC, &draw.rcItem);
}

}  // namespace velmo
