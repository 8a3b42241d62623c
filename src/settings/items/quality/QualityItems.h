#pragma once

// The items of the Quality page and its advanced settings that have behaviour of their own.

#include "settings/framework/Items.h"

namespace velmo {

extern const ItemDescriptor PDLSvLB_PrintImage;
extern const ItemDescriptor PCSvCB_Color;
extern const ItemDescriptor PCSvCK_ColorMode;
extern const ItemDescriptor CmSvCK_Catalog;

/// Answers [USER_1200dpi] and [FINE_1200dpi] by succeeding or failing.
extern const ItemDescriptor PCSvCB_Resolution;
extern const ItemDescriptor PCSvCB_ColorDepth;
extern const ItemDescriptor PCSvCB_MonoHalfToning;
/// [BLACKCONF] gives the keyword of the objective's own halftones.
extern const ItemDescriptor PCSvCB_ColorHalfToningObj;

extern const ItemDescriptor PCSvCB_TonerSave;
extern const ItemDescriptor PCSvCB_TonerVolumeForColor;
extern const ItemDescriptor PCSvCB_TonerDensityAdjust;

}  // namespace velmo
