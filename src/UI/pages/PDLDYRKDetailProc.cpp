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
    if (command.is(control::Ok, BN_CLICKED) && manager() != nullptr) {
        // The result list shows the operation that was chosen above it.
        const auto* chosen = manager()->Find<CmSvMulti>(SettingId::DyrkJobOperation);
        if (chosen != nullptr && manager()->Find<CmSvMulti>(SettingId::DyrkJobOperationResult) != nullptr) {
            manager()->SetMultiItemIndex(SettingId::DyrkJobOperationResult, chosen->currentIndex());
        }
        if (GetItemOptionValue(*manager(), SettingId::DyrkJobOperation) == RecordValue(JobOperation::Store)) {
            RuleOutMonoDistinction(*manager());
        }
    }

    const bool changed = PDLSvBsProc::OnCommand(command);
    if (command.is(control::DyrkJobOperation, CBN_SELCHANGE) && manager() != nullptr &&
        settings().pdl.job.savedOperation == JobOperation::Hold) {
        manager()->ReloadGroupFromRecord(window(), GroupId::DyrkJobOperation);
    }
    if (command.control == control::DyrkJobOperationDetails && command.code == BN_CLICKED) {
        return operations_.OpenOutputMethodDialog() || changed;
    }
    return changed;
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
