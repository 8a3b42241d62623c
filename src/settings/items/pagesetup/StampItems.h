#pragma once

// The watermark that is printed across the pages.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor CmSvCK_Stamp;
extern const ItemDescriptor PCSvCB_StampSelect;
extern const ItemDescriptor CmSvPB_EditStamp;

}  // namespace velmo
