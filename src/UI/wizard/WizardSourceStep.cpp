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
    int width;  // pixels
};

constexpr std::array<SourceColumn, 4> kColumns{{{text::InsertSourceHeading, 110},
                                                {text::HandoutSizeHeading, 90},
                                                {text::HandoutMediaHeading, 110},
                                                {text::HandoutLevelHeading, 70}}};

constexpr std::array<ControlId, 2> kLists{control::HandoutSources, control::CoverSources};

bool IsCoverList(ControlId list) {
    return list == control::CoverSources;
}

}  // namespace

void PCSimpleWizardSourceStepProc::OnInitDialog() {
    PCSimpleWizardBaseProc::OnInitDialog();
    for (const ControlId id : kLists) {
        const HWND list = item(id);
        if (!list) continue;
        ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
        for (size_t i = 0; i < kColumns.size(); ++i) {
            std::wstring title = context().text(kColumns[i].heading);
            LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = kColumns[i].width, .pszText = title.data()};
            ListView_InsertColumn(list, static_cast<int>(i), &column);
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
    for (size_t i = 0; i < choices.rows.size(); ++i) {
        const WizardSourceRow& row = choices.rows[i];
        blocked[i] = IsUnusable(row, i == 0);
        std::wstring name = row.sourceName;
        LVITEMW entry{.mask = LVIF_TEXT, .iItem = static_cast<int>(i), .pszText = name.data()};
        ListView_InsertItem(list, &entry);
        const std::array<const std::wstring*, 3> texts{&row.sizeName, &row.mediaName, &row.levelText};
        for (size_t column = 0; column < texts.size(); ++column) {
            ListView_SetItemText(list, static_cast<int>(i), static_cast<int>(column + 1),
                                 const_cast<wchar_t*>(texts[column]->c_str()));
        }
    }
    (cover ? choices.cover : choices.body) = chosen;
    if (chosen) {
        constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
        ListView_SetItemState(list, static_cast<int>(*chosen), kChosen, kChosen);
    }
}

void PCSimpleWizardSourceStepProc::ShowChoice() {
    const WizardSourceRow* row = sizeRow();
    const std::wstring name = row ? row->sizeName : context().text(text::ReportUnknown);
    SetText(control::HandoutPaperSize, FillPlaceholders(context().text(text::HandoutPaperSize), {name}));
    SetCanGoNext(canGoOn());
}

bool PCSimpleWizardSourceStepProc::OnNotify(const NMHDR& notification) {
    const auto list = static_cast<ControlId>(notification.idFrom);
    if (std::ranges::find(kLists, list) == kLists.end()) return PCSimpleWizardBaseProc::OnNotify(notification);
    if (notification.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(notification);
        if ((change.uNewState & LVIS_SELECTED) != 0 && change.iItem >= 0) {
            (IsCoverList(list) ? block().cover : block().body) = static_cast<size_t>(change.iItem);
            OnSourceChosen(list);
        }
    }
    return true;
}

bool PCSimpleWizardSourceStepProc::HasUsableSource() const {
    const WizardWorkBlock& choices = block();
    for (size_t i = 0; i < choices.rows.size(); ++i) {
        if (!choices.bodyBlocked[i]) return true;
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
    if (row->sizeCode == PaperCode::None) RunSubDialog(DialogId::WizardPaperSize);
    return row->sizeCode != PaperCode::None;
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
