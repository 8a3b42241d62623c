/*
 * Fills two separate groups, the common controls and the DYRK job operation, with items that come
 * ready-made from SharedItems.h.
 */
#include "settings/groups/GroupBuilders.h"
#include "settings/items/SharedItems.h"

namespace velmo {

void BuildCommonControlsGroup(CmSvGroup& group) {
    group.Add(PCSvCB_JobOperation, PCSvPB_StatusMonitor, PCSvPB_JobOperationsDetailSetting, CmSvPB_AddProfile2,
              CmSvPB_EditProfile2, CmSvPB_ViewSettings2, CmSvCK_FolverinLock2);
}

void BuildDyrkJobOperationGroup(CmSvGroup& group) {
    group.Add(PCSvCB_DYRKJobOperation, PCSvCB_DYRKJobOperationResult, PCSvPB_DYRKJobOperationsDetailSetting);
}

}  // namespace velmo
