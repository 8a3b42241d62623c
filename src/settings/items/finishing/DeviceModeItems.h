#pragma once

// The device's advanced modes of the finishing details. Most hold a mode in the device's own numbering; some have no
// control of their own and are there for the rules and the other pages.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor PCSvCB_MetafileCB;
extern const ItemDescriptor PCSvCB_SpecialService;
extern const ItemDescriptor PCSvCB_SpecialServiceB;
extern const ItemDescriptor PCSvCB_SpecialServiceC;
extern const ItemDescriptor PCSvCB_DotThinningMode;
extern const ItemDescriptor PCSvCB_StillnessMode;
extern const ItemDescriptor PCSvCB_CurlPaperAdjust;
extern const ItemDescriptor PCSvCB_ShiftOriginCB;
extern const ItemDescriptor PCSvCB_PlainPaperMode;
extern const ItemDescriptor PCSvCB_SpecialPrintMode;
extern const ItemDescriptor PCSvCB_WrinkleEscape;
extern const ItemDescriptor PCSvCB_SpecialSettings1;
extern const ItemDescriptor PCSvCB_FormMode;
extern const ItemDescriptor PCSvCB_FullcolorFix;
extern const ItemDescriptor PCSvCB_DuplexCheck;
extern const ItemDescriptor PCSvOnOff_UserSetDuplexCheck;
extern const ItemDescriptor PCSvCB_Smooth;
extern const ItemDescriptor PCSvCB_SpImgProcessing;
extern const ItemDescriptor PCSvCB_SpImage;

}  // namespace velmo
