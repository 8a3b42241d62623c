#include "UI/wizard/WizardSourceStep.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "UI/dialogs/paper/PaperInformationRefresh.h"
#include "base/Placeholders.h"
#include "context/PDLUserData.h"
#include "ids/MediaLibrary.h"
#include "ids/PaperDialogs.h"
#include "ids/ReportDevice.h"
#include "ids/Wizard.h"

namespace velmo {
namespace {

/// A column that only some printers show.
enum class Optional { No, Media, State };

struct SourceColumn {
    StringId heading;
    int share;  // of the list's width, in units that the shown columns add up
    Optional shownFor = Optional::No;
};

constexpr std::array<SourceColumn, 5> kColumns{{{text::InsertSourceHeading, 3},
                                                {text::HandoutSizeHeading, 2},
                                                {text::HandoutMediaHeading, 3, Optional::Media},
                                                {text::HandoutLevelHeading, 2},
                                                {text::SourceStateColumn, 2, Optional::State}}};

constexpr std::array<ControlId, 2> kLists{control::HandoutSources, control::CoverSources};

bool IsCoverList(ControlId list) {
    return list == control::CoverSources;
}

// The first item of either list stands for no source of the user's choosing; each row of the block follows, one item
// lower.
int ItemOf(std::optional<size_t> row) {
    return row ? static_cast<int>(*row) + 1 : 0;
}

std::optional<size_t> RowOf(size_t item) {
    if (item == 0) return std::nullopt;
    return item - 1;
}

/// The first item names no source and has no columns, so its text runs across the row, in the colours that the list
/// gives its other items.
LRESULT DrawNoSourceItem(const NMLVCUSTOMDRAW& draw) {
    const HWND list = draw.nmcd.hdr.hwndFrom;
    const int at = static_cast<int>(draw.nmcd.dwItemSpec);
    RECT row{.left = LVIR_BOUNDS};
    RECT area{.left = LVIR_LABEL};
    if (!ListView_GetItemRect(list, at, &row, LVIR_BOUNDS) || !ListView_GetItemRect(list, at, &area, LVIR_LABEL)) {
        return CDRF_DODEFAULT;
    }
    area.right = row.right;
    const bool enabled = IsWindowEnabled(list) != FALSE;
    const bool focused = GetFocus() == list;
    const bool selected = ListView_GetItemState(list, at, LVIS_SELECTED) != 0;
    int ground = COLOR_WINDOW;
    int ink = COLOR_WINDOWTEXT;
    if (!enabled) {
        ground = COLOR_BTNFACE;
        ink = COLOR_GRAYTEXT;
    } else if (selected) {
        ground = focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE;
        ink = focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT;
    }
    const HDC target = draw.nmcd.hdc;
    FillRect(target, &area, GetSysColorBrush(ground));
    std::array<wchar_t, 256> text{};
    ListView_GetItemText(list, at, 0, text.data(), static_cast<int>(text.size()));
    constexpr int kInset = 2;
    RECT line{area.left + kInset, area.top, area.right - kInset, area.bottom};
    const COLORREF kept = SetTextColor(target, GetSysColor(ink));
    const int mode = SetBkMode(target, TRANSPARENT);
    DrawTextW(target, text.data(), -1, &line, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SetBkMode(target, mode);
    SetTextColor(target, kept);
    if (focused && ListView_GetItemState(list, at, LVIS_FOCUSED) != 0) DrawFocusRect(target, &area);
    return CDRF_SKIPDEFAULT;
}

/// The width that a column needs to show its heading whole.
int HeadingWidth(HWND list, int column) {
    std::array<wchar_t, 64> title{};
    LVCOLUMNW heading{.mask = LVCF_TEXT, .pszText = title.data(), .cchTextMax = static_cast<int>(title.size())};
    if (!ListView_GetColumn(list, column, &heading)) return 0;
    constexpr int kPadding = 12;  // the header's margins either side of its text
    return ListView_GetStringWidth(list, title.data()) + kPadding;
}

/// The sources are chosen by their names, so the first column takes the room that the longest name needs, up to half
/// the list's `width`, from what the columns after it have beyond their headings, in proportion.
void FitNameColumn(HWND list, int width) {
    const int given = ListView_GetColumnWidth(list, 0);
    ListView_SetColumnWidth(list, 0, LVSCW_AUTOSIZE);
    const int wanted = std::clamp(ListView_GetColumnWidth(list, 0), given, std::max(given, width / 2)) - given;
    ListView_SetColumnWidth(list, 0, given);
    const int columns = Header_GetItemCount(ListView_GetHeader(list));
    std::vector<int> spare;
    for (int column = 1; column < columns; ++column) {
        spare.push_back(std::max(0, ListView_GetColumnWidth(list, column) - HeadingWidth(list, column)));
    }
    const int spareTotal = std::accumulate(spare.begin(), spare.end(), 0);
    const int taken = std::min(wanted, spareTotal);
    if (taken <= 0) return;
    int left = taken;
    for (int column = 1; column < columns; ++column) {
        const int share = column + 1 == columns ? left : MulDiv(taken, spare[column - 1], spareTotal);
        ListView_SetColumnWidth(list, column, ListView_GetColumnWidth(list, column) - share);
        left -= share;
    }
    ListView_SetColumnWidth(list, 0, given + taken);
}

}  // namespace

void PCSimpleWizardSourceStepProc::OnInitDialog() {
    PCSimpleWizardBaseProc::OnInitDialog();
    // A printer that takes its media from its paper types alone shows no media of the sources.
    showsMedia_ = !device().isSfp() || context().has(FeatureId::SfpMediaLibrary);
    // Whether the device lets each source be used, where it says so.
    showsState_ = context().has(FeatureId::RestrictedInputTray);
    icons_.emplace(context());
    // A step opened on its own, not by its wizard, still shows the printer's sources.
    WizardWorkBlock& choices = block();
    if (choices.rows.empty()) choices.rows = BuildWizardPaperSourceRows(context());
    const auto shows = [this](const SourceColumn& column) {
        return column.shownFor == Optional::Media   ? showsMedia_
               : column.shownFor == Optional::State ? showsState_
                                                    : true;
    };
    int units = 0;
    for (const SourceColumn& column : kColumns) units += shows(column) ? column.share : 0;
    for (const ControlId id : kLists) {
        const HWND list = item(id);
        if (!list) continue;
        ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
        icons_->ReserveRoom(list);
        RECT client{};
        GetClientRect(list, &client);
        // Room for a vertical scroll bar, which would otherwise bring a horizontal one.
        const int width = client.right - GetSystemMetrics(SM_CXVSCROLL);
        const int unit = width / units;
        int at = 0;
        for (const SourceColumn& source : kColumns) {
            if (!shows(source)) continue;
            std::wstring title = context().text(source.heading);
            LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = unit * source.share, .pszText = title.data()};
            ListView_InsertColumn(list, at++, &column);
        }
        FillSources(id);
        FitNameColumn(list, width);
    }
    ShowChoice();
    SetFocus(item(control::HandoutSources));
}

void PCSimpleWizardSourceStepProc::FillSources(ControlId id) const {
    WizardWorkBlock& choices = block();
    const HWND list = item(id);
    if (!list) return;
    const bool cover = IsCoverList(id);
    auto& blocked = cover ? choices.coverBlocked : choices.bodyBlocked;
    // The list's own notifications while it is filled are no choice of the user's.
    const std::optional<size_t> chosen = cover ? choices.cover : choices.body;
    ListView_DeleteAllItems(list);
    // Highlighted while nothing is chosen, it must not read as a source that the printer would choose itself.
    std::wstring none = context().text(text::WizardSourcesNoneChosen);
    LVITEMW first{.mask = LVIF_TEXT, .iItem = ItemOf(std::nullopt), .pszText = none.data()};
    ListView_InsertItem(list, &first);
    // The library entries, which only a cover can come from, are listed after the printer's own sources: in either
    // list each row's item stands one below the row's place in the block.
    for (size_t i = 0; i < choices.rows.size(); ++i) {
        const WizardSourceRow& row = choices.rows[i];
        blocked[i] = !row.isLibraryEntry && (IsUnusable(row, i == 0) || (!cover && choices.differsFromCover(row)));
        if (row.isLibraryEntry && !cover) continue;
        std::wstring name = row.sourceName;
        const int at = ItemOf(i);
        LVITEMW entry{.mask = LVIF_TEXT, .iItem = at, .pszText = name.data()};
        ListView_InsertItem(list, &entry);
        int column = 1;
        for (const std::wstring* text : {&row.sizeName, &row.mediaName, &row.levelText, &row.stateText}) {
            if ((text == &row.mediaName && !showsMedia_) || (text == &row.stateText && !showsState_)) continue;
            ListView_SetItemText(list, at, column++, const_cast<wchar_t*>(text->c_str()));
        }
    }
    (cover ? choices.cover : choices.body) = chosen;
    SelectSource(id, chosen);
}

void PCSimpleWizardSourceStepProc::SelectSource(ControlId list, std::optional<size_t> row) const {
    constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
    ListView_SetItemState(item(list), ItemOf(row), kChosen, kChosen);
}

std::wstring PCSimpleWizardSourceStepProc::DescribeSize(const WizardSourceRow* row) const {
    const std::wstring name = row ? row->sizeName : context().text(text::ReportUnknown);
    return FillPlaceholders(context().text(text::HandoutPaperSize), {name});
}

void PCSimpleWizardSourceStepProc::ShowChoice() {
    SetText(control::HandoutPaperSize, DescribeSize(sizeRow()));
    SetCanGoNext(canGoOn());
}

bool PCSimpleWizardSourceStepProc::OnNotify(const NMHDR& notification) {
    const auto list = static_cast<ControlId>(notification.idFrom);
    if (std::ranges::find(kLists, list) == kLists.end()) return PCSimpleWizardBaseProc::OnNotify(notification);
    if (notification.code == NM_CUSTOMDRAW) {
        SetMessageResult(DrawSourceRow(reinterpret_cast<const NMLVCUSTOMDRAW&>(notification), IsCoverList(list)));
        return false;
    }
    if (notification.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(notification);
        if ((change.uNewState & LVIS_SELECTED) != 0 && change.iItem >= 0) {
            (IsCoverList(list) ? block().cover : block().body) = RowOf(static_cast<size_t>(change.iItem));
            OnSourceChosen(list);
        }
    }
    return true;
}

/// The rows that cannot carry the job are greyed. Before its name each source shows whether it holds one size only.
LRESULT PCSimpleWizardSourceStepProc::DrawSourceRow(const NMLVCUSTOMDRAW& draw, bool cover) const {
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    const WizardWorkBlock& choices = block();
    const std::optional<size_t> row = RowOf(draw.nmcd.dwItemSpec);
    if (!row) return draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT ? DrawNoSourceItem(draw) : CDRF_DODEFAULT;
    if (*row >= choices.rows.size()) return CDRF_DODEFAULT;
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_ITEMPREPAINT:
        if ((cover ? choices.coverBlocked : choices.bodyBlocked)[*row]) {
            const_cast<NMLVCUSTOMDRAW&>(draw).clrText = GetSysColor(COLOR_GRAYTEXT);
            return CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
        }
        return CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPOSTPAINT: {
        RECT place{.left = LVIR_ICON};
        if (icons_ && ListView_GetItemRect(draw.nmcd.hdr.hwndFrom, ItemOf(row), &place, LVIR_ICON)) {
            icons_->Draw(draw.nmcd.hdc, place, choices.rows[*row].sizeFixed);
        }
        return CDRF_DODEFAULT;
    }
    default: return CDRF_DODEFAULT;
    }
}

bool PCSimpleWizardSourceStepProc::HasUsableSource() const {
    const WizardWorkBlock& choices = block();
    for (size_t i = 0; i < choices.rows.size(); ++i) {
        if (!choices.rows[i].isLibraryEntry && !choices.bodyBlocked[i]) return true;
    }
    return false;
}

bool PCSimpleWizardSourceStepProc::ConfirmSource() const {
    WizardWorkBlock& choices = block();
    const WizardSourceRow* row = choices.bodyRow();
    if (!row) {
        ShowMessage(HasUsableSource() ? MessageId::WizardChooseSource : noSourceMessage());
        return false;
    }
    if (choices.isBodyBlocked()) return false;
    return row->sizeCode != PaperCode::None || AskOutputSize();
}

bool PCSimpleWizardSourceStepProc::AskOutputSize() const {
    block().sizeDialogAccepted = false;
    RunSubDialog(DialogId::WizardPaperSize);
    return block().sizeDialogAccepted;
}

void PCSimpleWizardSourceStepProc::FetchSources() {
    if (!RefreshPaperInformation(
            *this, context().has(FeatureId::MfpMediaLibrary) || context().has(FeatureId::SfpMediaLibrary))) {
        return;
    }
    WizardWorkBlock& choices = block();
    choices.rows = BuildWizardPaperSourceRows(context());
    // The rows may have changed under the choices.
    if (choices.body && *choices.body >= choices.rows.size()) choices.body.reset();
    if (choices.cover && *choices.cover >= choices.rows.size()) choices.cover.reset();
    for (const ControlId id : kLists) FillSources(id);
    ShowChoice();
}

}  // namespace velmo
