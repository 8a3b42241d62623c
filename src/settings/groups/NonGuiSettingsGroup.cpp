/*
 * Fills one group with the settings that the driver keeps apart from its dialog pages, partly from
 * descriptors named here and partly from sets that three functions hand over. The builder table in
 * PDLSvConflict.cpp runs it third, with no device condition and without shared controls. It comes
 * before the groups of the pages, so those can link its items. The code here asks nothing about
 * the device, so each model goes through the same calls.
 */
#include "settings/groups/GroupBuilders.h"
#include "settings/items/MediaChecks.h"
#include "settings/items/NonGuiChoices.h"
#include "settings/items/NonGuiSwitches.h"
#include "settings/items/NonGuiValues.h"
#include "settings/items/PaperSizeChecks.h"
#include "settings/items/QueryItems.h"
#include "settings/items/TableItems.h"
#include "settings/items/finishing/OutputTrayItems.h"

namespace velmo {

void BuildNonGuiSettingsGroup(CmSvGroup& group) {
    group.Add(PDLSvMulti_CustomStaplePos, PDLSvMulti_BitMapPattern, PDLSvbOnOff_BinStack, PDLSvbOnOff_BinUserSeparate);
    group.Add(PCSvMulti_PaperSourceTable, PDLSvMulti_FormTable);
    group.Add(PCSvOnOff_IndexTab, PCSvOnOff_BookletNup, PDLSvOnOff_BindMarginInch, PDLSvOnOff_ResetShift,
              PDLSvOnOff_MultiBinder, PDLSvOnOff_DocPropFolverinSW, PDLSvMulti_OverlayChoice, PDLSvOnOff_StackerShift);
    group.Add(PCSvOnOff_AvailableMedia, PCSv_NonGUICheckMediaLibrary);

    group.Add(PCSv_NonGUICheckOutputTray, PCSvNonGUI_CheckPaperSizes, PCSvNonGUI_CheckOutputTray);
    group.Add(PCSv_NonSVCheckInsertList, PDLSv_NonGUICheckAvailablePaperType);

    group.Add(PDLSvOnOff_EMFSpool, PDLSvbOnOff_PCL6, PDLSvOnOff_RetainLastPagePrint, CmSvOnOff_AutoColor,
              CmSvMulti_GrphBitsPixel, CmSvMulti_GrphSurfaceBitsPixel, CmSvMulti_GrphPixelDepth, CmSvOnOff_JobDivide,
              CmSvMulti_DevCategory);
    // This set, like the two fetched below, is put together by its own function, so an item added
    // there joins the group without a change here.
    group.Add(WorkSharingSwitches());
    group.Add(CmSvNumeric_SDKVersion);
    group.Add(ApplicationSwitches());
    group.Add(JobSwitches());
    group.Add(CmSvMulti_SettingForApps, CmSvOnOff_LorqPrint, CmSvMulti_DocPropSpoolSetting, CmSvMulti_DispMode2,
              CmSvMulti_Permission2, CmSvOnOff_PermitSelect2, CmSvOnOff_PermitEdit2, CmSvNumeric_SecurityLevel2,
              CmSvString_loginname2, CmSvMulti_SheetType2);

    group.Add(PDLSvOnOff_NonSVDevModeCheck, PCSvOnOff_DocPropSettingData, PCSvOnOff_DevOptFuncData,
              PCSvOnOff_FunctionQueryData, PDLSvMulti_ColorDepthSDK, PCSvOnOff_AddinConfig,
              PCSvOnOff_NonSvDevmodeSettings, PCSvNonGUI_ConfirmUserNamePrinting);
}

}  // namespace velmo
