#include "UI/wizard/WizardSourceStep.h"

#include <array>

#include "UI/dialogs/paper/PaperInformationRefresh.h"
#include "base/Placeholders.h"
#include "context/PDLUserData.h"
#include "ids/MediaLibrary.h"
#include "ids/PaperDialogs.h"
#include "ids/ReportDevice.h"
#include "ids/Wizard.h"

namespace velmo {
namespace {

struct SourceColumn {
    StringId heading;
    int share;  // of the list's width, in units that the shown columns add up
    bool isMedia = false;
};

constexpr std::array<SourceColumn, 4> kColumns{{{text::InsertSourceHeading, 3},
                                                {text::HandoutSizeHeading, 2},
                                                {text::HandoutMediaHeading, 3, true},
                                                {text::HandoutLevelHeading, 2}}};

constexpr std::array<ControlId, 2> kLists{control::HandoutSources, control::CoverSources};

bool IsCoverList(ControlId list) {
    return list == control::CoverSources;
}

}  // namespace

void PCSimpleWizardSourceStepProc::OnInitDialog() {
    PCSimpleWizardBaseProc::OnInitDialog();
    // A printer that takes its media from its paper types alone shows no media of the sources.
    showsMedia_ = !device().isSfp() || context().has(FeatureId::SfpMediaLibrary);
    icons_.emplace(context());
    // A step opened on its own, not by its wizard, still shows the printer's sources.
    WizardWorkBlock& choices = block();
    if (choices.rows.empty()) choices.rows = BuildWizardPaperSourceRows(context());
    int units = 0;
    for (const SourceColumn& column : kColumns) units += showsMedia_ || !column.isMedia ? column.share : 0;
    for (const ControlId id : kLists) {
        const HWND list = item(id);
        if (!list) continue;
        ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
        icons_->ReserveRoom(list);
        RECT client{};
        GetClientRect(list, &client);
        // Room for a vertical scroll bar, which would otherwise bring a horizontal one.
        const int unit = (client.right - GetSystemMetrics(SM_CXVSCROLL)) / units;
        int at = 0;
        for (const SourceColumn& source : kColumns) {
            if (source.isMedia && !showsMedia_) continue;
            std::wstring title = context().text(source.heading);
            LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = unit * source.share, .pszText = title.data()};
            ListView_InsertColumn(list, at++, &column);
        }
        FillSources(id);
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
    // The library entries, which only a cover can come from, are listed after the printer's own sources: the items of
    // either list stand at the places of their rows.
    for (size_t i = 0; i < choices.rows.size(); ++i) {
        const WizardSourceRow& row = choices.rows[i];
        blocked[i] = !row.isLibraryEntry && IsUnusable(row, i == 0);
        if (row.isLibraryEntry && !cover) continue;
        std::wstring name = row.sourceName;
        LVITEMW entry{.mask = LVIF_TEXT, .iItem = static_cast<int>(i), .pszText = name.data()};
        ListView_InsertItem(list, &entry);
        int column = 1;
        for (const std::wstring* text : {&row.sizeName, &row.mediaName, &row.levelText}) {
            if (text == &row.mediaName && !showsMedia_) continue;
            ListView_SetItemText(list, static_cast<int>(i), column++, const_cast<wchar_t*>(text->c_str()));
        }
    }
    (cover ? choices.cover : choices.body) = chosen;
    if (chosen) {
        constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
        ListView_SetItemState(list, static_cast<int>(*chosen), kChosen, kChosen);
    }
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
            (IsCoverList(list) ? block().cover : block().body) = static_cast<size_t>(change.iItem);
            OnSourceChosen(list);
        }
    }
    return true;
}

/// The rows that cannot carry the job are greyed. Before its name each source shows whether it holds one size only.
LRESULT PCSimpleWizardSourceStepProc::DrawSourceRow(const NMLVCUSTOMDRAW& draw, bool cover) const {
    const WizardWorkBlock& choices = block();
    const size_t row = draw.nmcd.dwItemSpec;
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        if (row < choices.rows.size() && (cover ? choices.coverBlocked : choices.bodyBlocked)[row]) {
            const_cast<NMLVCUSTOMDRAW&>(draw).clrText = GetSysColor(COLOR_GRAYTEXT);
            return CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
        }
        return CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPOSTPAINT: {
        RECT place{.left = LVIR_ICON};
        if (row < choices.rows.size() && icons_ &&
            ListView_GetItemRect(draw.nmcd.hdr.hwndFrom, static_cast<int>(row), &place, LVIR_ICON)) {
            icons_->Draw(draw.nmcd.hdc, place, choices.rows[row].sizeFixed);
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
