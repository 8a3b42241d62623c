#pragma once

// Choices without a control whose value is worked out from several fields of the settings record.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// Always OFF: no PCL6 device restricts the staple positions of custom sizes.
extern const ItemDescriptor PDLSvMulti_CustomStaplePos;

/// Which way round the pictures of the mixed paper patterns are drawn.
extern const ItemDescriptor PDLSvMulti_BitMapPattern;

/// Whether a form is used or made, and where it is kept. [CHECKVALUE] has it follow the record, and fails when it
/// does so already; [CHECKCOLOR] holds when the form in use needs colour.
extern const ItemDescriptor PDLSvMulti_OverlayChoice;

}  // namespace velmo
