#pragma once

// Enlarging and reducing the page.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor CmSvCK_Scaling;
extern const ItemDescriptor PDLSvDGT_ScalingRatio;
extern const ItemDescriptor CmSvCK_PaperCenter;

}  // namespace velmo
