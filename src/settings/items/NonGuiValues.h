#pragma once

// Choices, numbers and texts without a control, which the rules and the settings commands see.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor CmSvMulti_DevCategory;
extern const ItemDescriptor CmSvMulti_GrphBitsPixel;
extern const ItemDescriptor CmSvMulti_GrphSurfaceBitsPixel;
extern const ItemDescriptor CmSvMulti_GrphPixelDepth;
extern const ItemDescriptor CmSvMulti_DocPropSpoolSetting;
extern const ItemDescriptor CmSvMulti_DispMode2;
extern const ItemDescriptor CmSvMulti_Permission2;
extern const ItemDescriptor CmSvMulti_SheetType2;
extern const ItemDescriptor CmSvMulti_SettingForApps;
extern const ItemDescriptor CmSvNumeric_SDKVersion;
extern const ItemDescriptor CmSvNumeric_SecurityLevel2;
extern const ItemDescriptor CmSvString_loginname2;

}  // namespace velmo
