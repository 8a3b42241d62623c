#include "UI/dialogs/paper/PaperSourceInfoProc.h"

#include "UI/dialogs/paper/PaperInformationRefresh.h"
#include "UI/wizard/EnvelopeWizard.h"
#include "UI/wizard/WizardChain.h"
#include "context/window/Scaling.h"
#include "device/source/PaperSourceInfoList.h"
#include "ids/Help.h"
#include "ids/MailBox.h"
#include "ids/MediaLibrary.h"
#include "ids/PaperDialogs.h"
#include "ids/PaperSource.h"
#include "ids/ReportDevice.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"

namespace velmo {
namespace {

/// The list holds at most as many sources as a device has.
constexpr size_t kMostSources = 16;
constexpr int kListMargin = 20;      // pixels at 96 dpi
constexpr int kSizeTextIndent = 24;  // pixels at 96 dpi, from the left of the size column: room for its picture

}  // namespace

SourceListColumns SourceListColumnsOf(const DriverContext& context) {
    return {.media = !context.device().isSfp() || context.has(FeatureId::SfpMediaLibrary),
            .state = context.has(FeatureId::RestrictedInputTray)};
}

void AddSourceListColumns(const DriverContext& context, HWND list, SourceListColumns columns, int margin) {
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    RECT client{};
    GetClientRect(list, &client);
    const int width = client.right - margin;
    const int unit = width / (columns.media ? 10 : 7);

    struct Column {
        StringId title;
        int width;
    };
    std::vector<Column> shown = {{text::InsertSourceHeading, columns.state ? 2 * unit : 3 * unit},
                                 {text::HandoutSizeHeading, 2 * unit}};
    if (columns.media) shown.push_back({text::HandoutMediaHeading, columns.state ? 15 * unit / 6 : 3 * unit});
    shown.push_back({text::HandoutLevelHeading, 2 * unit});
    if (columns.state) shown.push_back({text::SourceStateColumn, 10 * unit / 6});
    for (size_t i = 0; i < shown.size(); ++i) {
        std::wstring title = context.text(shown[i].title);
        const LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = shown[i].width, .pszText = title.data()};
        ListView_InsertColumn(list, static_cast<int>(i), &column);
    }
}

std::vector<WizardSourceRow> FillSourceList(DriverContext& context, HWND list, SourceListColumns columns) {
    ListView_DeleteAllItems(list);
    std::vector<WizardSourceRow> rows = BuildWizardPaperSourceRows(context);
    if (rows.size() > kMostSources) rows.resize(kMostSources);

    for (size_t i = 0; i < rows.size(); ++i) {
        const WizardSourceRow& row = rows[i];
        std::wstring name = row.sourceName;
        const LVITEMW entry{.mask = LVIF_TEXT | LVIF_PARAM,
                            .iItem = static_cast<int>(i),
                            .pszText = name.data(),
                            .lParam = static_cast<LPARAM>(i)};
        const int index = ListView_InsertItem(list, &entry);

        std::vector<std::wstring> cells{row.sizeName};
        if (columns.media) cells.push_back(row.mediaName);
        cells.push_back(row.levelText);
        if (columns.state) cells.push_back(row.stateText);
        for (size_t column = 0; column < cells.size(); ++column) {
            ListView_SetItemText(list, index, static_cast<int>(column + 1), cells[column].data());
        }
    }
    return rows;
}

bool DrawSourceSizeCell(const NMLVCUSTOMDRAW& draw, const SourceSizeIcons& icons, bool fixed, std::wstring_view size,
                        bool greyed) {
    const HWND list = draw.nmcd.hdr.hwndFrom;
    const int row = static_cast<int>(draw.nmcd.dwItemSpec);
    RECT cell{};
    if (!icons || !ListView_GetSubItemRect(list, row, 1, LVIR_BOUNDS, &cell)) return false;

    const HDC dc = draw.nmcd.hdc;
    const bool enabled = IsWindowEnabled(list) != FALSE;
    // As the list draws the rest of the row: a selection is highlighted while the list has the focus, else grey.
    const bool selected = ListView_GetItemState(list, row, LVIS_SELECTED) != 0;
    const bool highlighted = enabled && selected && GetFocus() == list;
    FillRect(dc, &cell,
             GetSysColorBrush(!enabled || selected ? (highlighted ? COLOR_HIGHLIGHT : COLOR_BTNFACE) : COLOR_WINDOW));
    icons.Draw(dc, cell, fixed);

    RECT text = cell;
    text.left += ScaleByDpiX(dc, kSizeTextIndent);
    const int mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF colour = SetTextColor(dc, GetSysColor(!enabled || greyed ? COLOR_GRAYTEXT
                                                         : highlighted      ? COLOR_HIGHLIGHTTEXT
                                                                            : COLOR_WINDOWTEXT));
    DrawTextW(dc, size.data(), static_cast<int>(size.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SetTextColor(dc, colour);
    SetBkMode(dc, mode);
    return true;
}

void PCPaperSourceInfoProc::OnInitDialog() {
    CmProc::OnInitDialog();
    if (choosesSource()) {
        EnvelopeWorkBlock& envelope = GetEnvelopeWorkBlock(context());
        if (envelope.fromStartPage) SetHelpTopic(text::WizardStepsHelp);
        envelope.next = kWizardCancelled;
    }
    refreshButton_.Attach(item(control::SourceRefresh), context().resources(), icon::MailboxRefresh);
    icons_.emplace(context());
    icons_->MatchRowHeight(item(control::SourceList));
    AddSourceListColumns(context(), item(control::SourceList), SourceListColumnsOf(context()),
                         ScaleByScreenDpiX(context(), kListMargin));
    FillInfoSourceList();
    SetFocus(item(control::Cancel));
    if (context().userData().isReadOnly()) {
        Enable(control::SourceRefresh, false);
        if (choosesSource()) {
            Enable(control::SourceListLabel, false);
            Enable(control::SourceList, false);
        }
    }
    if (!choosesSource()) return;
    UpdateInfoOkButton();
    if (IsWindowEnabled(item(control::SourceList))) {
        SetFocus(item(control::SourceList));
    } else if (IsWindowEnabled(item(control::Ok))) {
        SetFocus(item(control::Ok));
    }
}

void PCPaperSourceInfoProc::FillInfoSourceList() {
    const HWND list = item(control::SourceList);
    rows_ = FillSourceList(context(), list, SourceListColumnsOf(context()));
    blocked_.assign(rows_.size(), false);
    int selected = 0;
    if (choosesSource()) {
        const EnvelopeWorkBlock& envelope = GetEnvelopeWorkBlock(context());
        for (size_t i = 0; i < rows_.size(); ++i) {
            blocked_[i] = !IsPaperSizeFeedableFromSource(context(), rows_[i].sourceId, envelope.paperCode);
            if (rows_[i].sourceId == envelope.sourceId) selected = static_cast<int>(i);
        }
    }
    if (!rows_.empty()) {
        ListView_SetItemState(list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(list, selected, FALSE);
    }
}

int PCPaperSourceInfoProc::selectedRow() const {
    return ListView_GetNextItem(item(control::SourceList), -1, LVNI_SELECTED);
}

bool PCPaperSourceInfoProc::isBlocked(int row) const {
    return row < 0 || static_cast<size_t>(row) >= blocked_.size() || blocked_[static_cast<size_t>(row)];
}

void PCPaperSourceInfoProc::UpdateInfoOkButton() const {
    if (choosesSource()) Enable(control::Ok, !isBlocked(selectedRow()));
}

/// A source that cannot feed the envelope is shown greyed. The size column shows before its text whether the source
/// holds one size only.
LRESULT PCPaperSourceInfoProc::OnCustomDraw(const NMLVCUSTOMDRAW& draw) const {
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYSUBITEMDRAW;
    if (draw.nmcd.dwDrawStage != (CDDS_SUBITEM | CDDS_ITEMPREPAINT)) return CDRF_DODEFAULT;
    const auto row = static_cast<int>(draw.nmcd.dwItemSpec);
    const bool greyed = choosesSource() && isBlocked(row);
    if (draw.iSubItem == 1 && icons_ && static_cast<size_t>(row) < rows_.size()) {
        const WizardSourceRow& source = rows_[static_cast<size_t>(row)];
        if (DrawSourceSizeCell(draw, *icons_, source.sizeFixed, source.sizeName, greyed)) return CDRF_SKIPDEFAULT;
    }
    if (!greyed) return CDRF_DODEFAULT;
    const_cast<NMLVCUSTOMDRAW&>(draw).clrText = GetSysColor(COLOR_GRAYTEXT);
    return CDRF_NEWFONT;
}

bool PCPaperSourceInfoProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::SourceRefresh) return CmProc::OnDrawItem(control, draw);
    refreshButton_.Draw(draw);
    return true;
}

bool PCPaperSourceInfoProc::OnNotify(const NMHDR& notification) {
    if (static_cast<ControlId>(notification.idFrom) == control::SourceList) {
        if (notification.code == NM_CUSTOMDRAW) {
            SetMessageResult(OnCustomDraw(reinterpret_cast<const NMLVCUSTOMDRAW&>(notification)));
            return true;
        }
        if (notification.code == LVN_ITEMCHANGED) UpdateInfoOkButton();
    }
    return CmProc::OnNotify(notification);
}

bool PCPaperSourceInfoProc::OnCommand(const Command& command) {
    if (command.is(control::SourceRefresh, BN_CLICKED)) Refresh();
    return CmProc::OnCommand(command);
}

bool PCPaperSourceInfoProc::ValidateInput() {
    if (!choosesSource() || context().userData().isReadOnly()) return true;
    const int row = selectedRow();
    if (isBlocked(row)) return false;
    GetEnvelopeWorkBlock(context()).sourceId = rows_[static_cast<size_t>(row)].sourceId;
    return true;
}

void PCPaperSourceInfoProc::Refresh() {
    RefreshPaperInformation(*this,
                            context().has(FeatureId::MfpMediaLibrary) || context().has(FeatureId::SfpMediaLibrary));
    FillInfoSourceList();
    UpdateInfoOkButton();
}

void PCPaperSourceInfoProc::DisableLockedControls() {
    CmProc::DisableLockedControls();
    // The customization's set-up has no device to ask.
    if (context().printer().isPseudo()) Enable(control::SourceRefresh, false);
}

}  // namespace velmo
