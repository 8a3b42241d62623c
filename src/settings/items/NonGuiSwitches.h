#pragma once

// Switches without a control: single bits of the settings record, and facts about the caller and the user.

#include <span>

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor PDLSvbOnOff_BinStack;
extern const ItemDescriptor PDLSvbOnOff_BinUserSeparate;
extern const ItemDescriptor PDLSvbOnOff_PCL6;
extern const ItemDescriptor PCSvOnOff_BookletNup;
extern const ItemDescriptor PDLSvOnOff_BindMarginInch;
extern const ItemDescriptor PDLSvOnOff_ResetShift;
extern const ItemDescriptor PDLSvOnOff_StackerShift;
extern const ItemDescriptor PDLSvOnOff_RetainLastPagePrint;
extern const ItemDescriptor PDLSvOnOff_MultiBinder;
extern const ItemDescriptor PDLSvOnOff_DocPropFolverinSW;
extern const ItemDescriptor PDLSvOnOff_EMFSpool;
extern const ItemDescriptor CmSvOnOff_AutoColor;
extern const ItemDescriptor CmSvOnOff_JobDivide;
extern const ItemDescriptor CmSvOnOff_LorqPrint;
extern const ItemDescriptor CmSvOnOff_PermitSelect2;
extern const ItemDescriptor CmSvOnOff_PermitEdit2;

/// Has no value of its own: it passes the commands for the colour depth on to the list that shows it.
extern const ItemDescriptor PDLSvMulti_ColorDepthSDK;

/// "Layout$Pc..." and their like: which work is done on the computer, and which by the device.
std::span<const ItemDescriptor> WorkSharingSwitches();

/// "AppInfo$...": how the calling program has to be treated.
std::span<const ItemDescriptor> ApplicationSwitches();

/// "DocProp$...": how the job as a whole is handled.
std::span<const ItemDescriptor> JobSwitches();

}  // namespace velmo
