#include "UI/pages/PDLDYRKDetailProc.h"

#include <windowsx.h>

#include "UI/pages/RowTips.h"
#include "settings/ItemQueries.h"
#include "settings/conflict/CmSvConflict.h"
#include "settings/framework/CmSvMulti.h"

namespace velmo {

void PDLDYRKDetailProc::OnInitDialog() {
    PDLSvBsProc::OnInitDialog();
    tooltip().AddTool(
        {.kind = ToolKind::ListEntries, .control = control::DyrkJobOperation, .makeText = [this](HWND list, int entry) {
             return GetJobOperationRowTip(*manager(), SettingId::DyrkJobOperation, list, entry);
         }});
}

bool PDLDYRKDetailProc::OnCommand(const Command& command) {
    if (command.is(control::DyrkJobOperation, CBN_SELCHANGE) && operations_.SkipUnusableOutputMethod()) return true;

    const bool changed = PDLSvBsProc::OnCommand(command);
    if (manager() == nullptr) return changed;
    if (command.is(control::DyrkJobOperation, CBN_SELCHANGE) &&
        settings().pdl.job.savedOperation == JobOperation::Hold) {
        manager()->ReloadGroupFromRecord(window(), GroupId::DyrkJobOperation);
    }
    // The details dialog works on the settings itself; what it changes is not this page's to show.
    if (command.control == control::DyrkJobOperationDetails) operations_.OpenOutputMethodDialog();
    if (command.is(control::Ok, BN_CLICKED)) KeepChosenOperation();
    return changed;
}

void PDLDYRKDetailProc::KeepChosenOperation() {
    // The result list shows the operation that was chosen above it.
    const auto* chosen = manager()->Find<CmSvMulti>(SettingId::DyrkJobOperation);
    if (chosen != nullptr && manager()->Find<CmSvMulti>(SettingId::DyrkJobOperationResult) != nullptr) {
        manager()->SetMultiItemIndex(SettingId::DyrkJobOperationResult, chosen->currentIndex());
    }
    if (GetItemOptionValue(*manager(), SettingId::DyrkJobOperation) == RecordValue(JobOperation::Store)) {
        RuleOutMonoDistinction(*manager());
    }
}

void PDLDYRKDetailProc::HideHiddenControls() {
    operations_.RemoveHiddenMethods();
    PDLSvBsProc::HideHiddenControls();
}

bool PDLDYRKDetailProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control == control::DyrkJobOperation && operations_.DrawOutputMethodItem(draw)) return true;
    return PDLSvBsProc::OnDrawItem(control, draw);
}

}  // namespace velmo
