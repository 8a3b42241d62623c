/*
 * Declares the functions that fill a CmSvGroup in place, so that a caller needs neither the item
 * classes nor their descriptors. The builders for fold details, the input tray and inserted sheets
 * keep both in an unnamed namespace of their source file and hand the descriptors to group.Add,
 * which leaves these functions as the way in. Nothing is returned, so a caller learns what was
 * added only from the group. The order of the declarations has no effect on the order in which the
 * builders run.
 */
#pragma once

// Each builder adds the items of one page or dialog to its group. BuildControls runs them in a fixed order.

#include "settings/conflict/CmSvGroup.h"

namespace velmo {

void BuildCapabilityGroup(CmSvGroup& group);
void BuildCommonControlsGroup(CmSvGroup& group);
void BuildNonGuiSettingsGroup(CmSvGroup& group);
void BuildPageSetupGroup(CmSvGroup& group);
void BuildFinishingGroup(CmSvGroup& group);
void BuildBasicSettingsGroup(CmSvGroup& group);
void BuildPaperSourceGroup(CmSvGroup& group);
void BuildQualityGroup(CmSvGroup& group);
void BuildDeviceSettingsGroup(CmSvGroup& group);
void BuildPosterDetailsGroup(CmSvGroup& group);
void BuildFinishingDetailsGroup(CmSvGroup& group);
void BuildInputTrayGroup(CmSvGroup& group);
void BuildMailBoxSettingsGroup(CmSvGroup& group);
void BuildJobOwnerNameGroup(CmSvGroup& group);
void BuildMixedPaperGroup(CmSvGroup& group);
void BuildAutoEjectGroup(CmSvGroup& group);
void BuildNumberingGroup(CmSvGroup& group);
void BuildDrawingShiftGroup(CmSvGroup& group);
void BuildPageRotateDetailGroup(CmSvGroup& group);
// The field for the panel width is not added here but by BuildSaddleFoldMicroAdjustGroup, from the
// same source file.
void BuildFoldDetailsGroup(CmSvGroup& group);
void BuildCreaseDetailsGroup(CmSvGroup& group);
// Its OK, Cancel and defaults buttons use the same control ids as those of the fold details, so
// the setting ids tell them apart.
void BuildSaddleFoldMicroAdjustGroup(CmSvGroup& group);
void BuildLayoutOptionsGroup(CmSvGroup& group);
void BuildGutterGroup(CmSvGroup& group);
void BuildFinishingAdjustGroup(CmSvGroup& group);
void BuildStapleGroup(CmSvGroup& group);
void BuildBookletOptionsGroup(CmSvGroup& group);
void BuildTabPaperDetailsGroup(CmSvGroup& group);
void BuildFrontAndBackCoverGroup(CmSvGroup& group);
// Defined in InsertSheetGroup.cpp.
void BuildInsertingSheetGroup(CmSvGroup& group);
void BuildDeviceFunctionGroup(CmSvGroup& group);
void BuildTabPositionGroup(CmSvGroup& group);
void BuildPaperTypeGroup(CmSvGroup& group);
void BuildQualityDetailsGroup(CmSvGroup& group);
void BuildTrappingGroup(CmSvGroup& group);
void BuildBannerGroup(CmSvGroup& group);
void BuildFinishingBindingGroup(CmSvGroup& group);
void BuildClarvexSetGroup(CmSvGroup& group);
void BuildFineAdjustCyanGroup(CmSvGroup& group);
void BuildFineAdjustMagentaGroup(CmSvGroup& group);
void BuildFineAdjustYellowGroup(CmSvGroup& group);
void BuildFineAdjustBlackGroup(CmSvGroup& group);
void BuildTonerDensityGroup(CmSvGroup& group);
void BuildBookletCoverGroup(CmSvGroup& group);
void BuildQualityModeGroup(CmSvGroup& group);
void BuildDyrkJobOperationGroup(CmSvGroup& group);
void BuildSimpleWizardStartGroup(CmSvGroup& group);
void BuildWizardStapleGroup(CmSvGroup& group);
void BuildWizardHandoutGroup(CmSvGroup& group);
void BuildWizardHandoutPaperSourceGroup(CmSvGroup& group);
void BuildWizardPaperSizeGroup(CmSvGroup& group);
void BuildWizardBookletGroup(CmSvGroup& group);
void BuildWizardBookletPaperSourceGroup(CmSvGroup& group);
void BuildWizardBookletOthersGroup(CmSvGroup& group);

}  // namespace velmo
