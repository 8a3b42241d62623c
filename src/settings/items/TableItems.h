#pragma once

// The printer's forms and paper sources as tables for the rules. Their rows are those of the last initialization; a
// cell is worked out each time it is asked for.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor PDLSvMulti_FormTable;
extern const ItemDescriptor PCSvMulti_PaperSourceTable;

}  // namespace velmo
