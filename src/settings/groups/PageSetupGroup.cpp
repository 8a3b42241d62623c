/*
 * Puts the items of the page setup page into their group in one call, with no test of the device;
 * the builder table runs it with shared controls, after the capability, common and non-GUI groups.
 */
#include "settings/groups/GroupBuilders.h"
#include "settings/items/pagesetup/PageLayoutItems.h"
#include "settings/items/pagesetup/PaperSizeItems.h"
#include "settings/items/pagesetup/ScalingItems.h"
#include "settings/items/pagesetup/StampItems.h"

namespace velmo {

void BuildPageSetupGroup(CmSvGroup& group) {
    group.Add(PDLSvDGT_ScalingRatio, PCSvCB_Layout, CmSvCK_Scaling, PCSvCB_PageSize, PCSvCB_OutPutSize,
              PCSvPB_PosterDetails, PCSvCB_StampSelect, CmSvPB_PageOptions, CmSvPB_EditStamp, CmSvPB_CustomPaper,
              CmSvCK_Stamp, CmSvRB_Orientation, CmSvCB_PageOrder, PCSvDGT_Copy, CmSvPB_PageDefault, PCSvCk_1in1Priority,
              CmSvCK_PaperCenter, PCSvPB_Envelope);
}

}  // namespace velmo
