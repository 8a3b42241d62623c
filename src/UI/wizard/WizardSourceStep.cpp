#include "UI/wizard/WizardSourceStep.h"

#include <array>

#include "base/Placeholders.h"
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

}  // namespace

void PCSimpleWizardSourceStepProc::OnInitDialog() {
    PCSimpleWizardBaseProc::OnInitDialog();
    const HWND list = item(control::HandoutSources);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    for (size_t i = 0; i < kColumns.size(); ++i) {
        std::wstring title = context().text(kColumns[i].heading);
        LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = kColumns[i].width, .pszText = title.data()};
        ListView_InsertColumn(list, static_cast<int>(i), &column);
    }
    FillSources();
    ShowChoice();
    SetFocus(list);
}

void PCSimpleWizardSourceStepProc::FillSources() const {
    WizardWorkBlock& choices = block();
    const HWND list = item(control::HandoutSources);
    ListView_DeleteAllItems(list);
    for (size_t i = 0; i < choices.rows.size(); ++i) {
        const WizardSourceRow& row = choices.rows[i];
        choices.bodyBlocked[i] = IsUnusable(row, i == 0);
        std::wstring name = row.sourceName;
        LVITEMW entry{.mask = LVIF_TEXT, .iItem = static_cast<int>(i), .pszText = name.data()};
        ListView_InsertItem(list, &entry);
        const std::array<const std::wstring*, 3> texts{&row.sizeName, &row.mediaName, &row.levelText};
        for (size_t column = 0; column < texts.size(); ++column) {
            ListView_SetItemText(list, static_cast<int>(i), static_cast<int>(column + 1),
                                 const_cast<wchar_t*>(texts[column]->c_str()));
        }
    }
    if (choices.body) {
        constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
        ListView_SetItemState(list, static_cast<int>(*choices.body), kChosen, kChosen);
    }
}

/// The size of the chosen source, and whether the wizard can go on with it.
void PCSimpleWizardSourceStepProc::ShowChoice() {
    const WizardSourceRow* row = block().bodyRow();
    const std::wstring name = row ? row->sizeName : context().text(text::ReportUnknown);
    SetText(control::HandoutPaperSize, FillPlaceholders(context().text(text::HandoutPaperSize), {name}));
    SetCanGoNext(!block().isBodyBlocked());
}

bool PCSimpleWizardSourceStepProc::OnNotify(const NMHDR& notification) {
    if (notification.idFrom != std::to_underlying(control::HandoutSources)) {
        return PCSimpleWizardBaseProc::OnNotify(notification);
    }
    if (notification.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(notification);
        if ((change.uNewState & LVIS_SELECTED) != 0 && change.iItem >= 0) {
            block().body = static_cast<size_t>(change.iItem);
            ShowChoice();
        }
    }
    return true;
}

bool PCSimpleWizardSourceStepProc::ConfirmSource() const {
    WizardWorkBlock& choices = block();
    const WizardSourceRow* row = choices.bodyRow();
    if (!row) {
        bool usable = false;
        for (size_t i = 0; i < choices.rows.size(); ++i) usable = usable || !choices.bodyBlocked[i];
        ShowMessage(usable ? MessageId::WizardChooseSource : noSourceMessage());
        return false;
    }
    if (choices.isBodyBlocked()) return false;
    if (row->sizeCode == PaperCode::None) RunSubDialog(DialogId::WizardPaperSize);
    return row->sizeCode != PaperCode::None;
}

}  // namespace velmo
