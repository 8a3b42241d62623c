#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "base/Handles.h"
#include "base/Windows.h"

namespace velmo {

/// A list view in report mode whose cells are plain texts. It does not own the window.
class ReportList {
public:
    explicit ReportList(HWND list) : list_(list) {}

    HWND window() const { return list_; }

    /// Adds `LVS_EX_` styles.
    void AddStyles(DWORD styles) const;

    /// The list destroys the icons with itself.
    void SetIcons(UniqueImageList icons) const;

    /// Adds columns that share the list's width, leaving room for a scroll bar: each is as wide as its heading needs,
    /// and what is left is shared equally.
    void AddEqualColumns(std::initializer_list<std::wstring_view> headings) const;
    /// Adds a column of names and one of values, which share the list's width beside a scroll bar half and half; the
    /// names take the odd pixel.
    void AddNameValueColumns(std::wstring_view names, std::wstring_view values) const;
    /// Appends a column `width` pixels wide.
    void AddColumn(std::wstring_view heading, int width) const;
    void SetHeading(int column, std::wstring_view heading) const;

    void Clear() const;
    void AddRow(std::initializer_list<std::wstring_view> cells, int icon = 0) const;
    void SetCell(int row, int column, std::wstring_view text) const;

    /// In the list's client area; empty while the row is scrolled out of it, wholly or in part.
    std::optional<RECT> VisibleCell(int row, int column) const;

    bool hasSelection() const { return ListView_GetSelectedCount(list_) != 0; }

    /// The first selected row; 0 when there is none.
    int selectedRow() const;

    /// Selects and focuses the row, and scrolls it into view.
    void SelectRow(int row) const;
    void Reveal(int row) const;

    bool isChecked(int row) const;
    void SetChecked(int row, bool checked) const;

    /// Lets a click anywhere on a row work its check box, which the list does only for a click on the box itself.
    void ToggleClickedRow(POINT click) const;

    /// The longest text of a cell that DrawRow reads.
    static constexpr size_t kLongestDrawnText = 256;

    /// Draws a row of an owner-drawn list: the row in the selection's colours, or greyed while the list is disabled,
    /// and each cell of at most `longestText` characters on one line, cut short with an ellipsis where it does not
    /// fit its column. An empty cell draws nothing. A `greyed` row has grey text whatever its colours.
    static void DrawRow(const DRAWITEMSTRUCT& draw, size_t longestText = kLongestDrawnText, bool greyed = false);

    /// The pictures of a check box of an owner-drawn row, in the order of their images.
    enum class CheckPicture { Clear, Ticked, TickedGreyed, ClearGreyed };

    /// Draws the check box of an owner-drawn row from `pictures`, in the room that the list leaves left of the row's
    /// text, and the focus rectangle of the row while the list has the focus.
    static void DrawCheckPicture(const DRAWITEMSTRUCT& draw, HIMAGELIST pictures, CheckPicture picture);

private:
    HWND list_;
};

}  // namespace velmo
