#pragma once

// Punching and perforating.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor PCSvCB_Punch;
extern const ItemDescriptor PCSvCB_Perforation;

}  // namespace velmo
