#pragma once

// Controls of the finishing pages that only show what was chosen elsewhere. Their pages fill them.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor PCSvLV_FinishingSetting;
extern const ItemDescriptor PCSvTXT_SelectType;

}  // namespace velmo
