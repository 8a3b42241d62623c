#pragma once

// How document pages are laid out on the sheet.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor CmSvRB_Orientation;
extern const ItemDescriptor CmSvCK_PaperCenter;
extern const ItemDescriptor CmSvPB_PageDefault;

}  // namespace velmo
