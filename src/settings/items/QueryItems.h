#pragma once

// Items without a control or a value, through which the rules ask about the device and the settings record.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

// These give ON or OFF as their result: `action(Spec$DevOptFuncData, [DEVOPT_FUNCFLAG_BINDER], ON)`.
// QueryKeywords.cpp has the words of the first three.

/// Whether the device settings show an area.
extern const ItemDescriptor PCSvOnOff_DevOptFuncData;
/// Whether the device has a detail and, with a second word, that variant of it.
extern const ItemDescriptor PCSvOnOff_DocPropSettingData;
/// Whether the device has a feature.
extern const ItemDescriptor PCSvOnOff_FunctionQueryData;
/// [UseQMV], [UseESP]: whether the printer uses the access management or the encrypted secured print add-in.
extern const ItemDescriptor PCSvOnOff_AddinConfig;
/// Checks and corrects the colour matching of a job that uses a custom profile.
extern const ItemDescriptor PCSvOnOff_NonSvDevmodeSettings;
/// [NONSV_CLARVEX], [NONSV_ICM], [NONSV_SORAVIN], [NONSV_DEVICEORNONE]: colour settings that have no item;
/// [NONSV_RASTER]: the job is printed as raster graphics.
extern const ItemDescriptor PDLSvOnOff_NonSVDevModeCheck;

// These answer by succeeding or failing: `action(Device$ConfirmUserNamePrinting, [CONFIRMUSERNAMEON])`.

/// Whether the user is asked for a name with each job.
extern const ItemDescriptor PCSvNonGUI_ConfirmUserNamePrinting;
/// Whether the device offers nothing but tab paper, and the job is all on it.
extern const ItemDescriptor PCSvOnOff_IndexTab;
/// Always holds: PCL6 has no rule about the content of a paper type.
extern const ItemDescriptor PDLSv_NonGUICheckAvailablePaperType;

}  // namespace velmo
