#include "settings/groups/GroupBuilders.h"
#include "settings/items/NonGuiValues.h"

namespace velmo {

void BuildNonGuiSettingsGroup(CmSvGroup& group) {
    // TODO(BuildNonGuiSettingsGroup): the switches, the tables and the items that answer questions.
    group.Add(CmSvMulti_DevCategory, CmSvMulti_GrphBitsPixel, CmSvMulti_GrphSurfaceBitsPixel, CmSvMulti_GrphPixelDepth,
              CmSvMulti_DocPropSpoolSetting, CmSvMulti_DispMode2, CmSvMulti_Permission2, CmSvMulti_SheetType2,
              CmSvMulti_SettingForApps, CmSvNumeric_SDKVersion, CmSvNumeric_SecurityLevel2, CmSvString_loginname2);
}

}  // namespace velmo
