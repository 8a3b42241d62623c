#pragma once

// Printing on one side or both, as a booklet or a book, and on mixed paper.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// The options of "Layout$Printing". No record holds this: it is worked out from the layout and the two-sided flags.
enum class PrintStyle { OneSided = 0, TwoSided = 1, Booklet = 2, BoundOneSided = 3, BoundTwoSided = 4 };

/// Makes `dmDuplex` turn the sheets about the record's binding edge.
void SetDuplexByBindingEdge(WorkingSettingsRecord& record);

extern const ItemDescriptor PCSvCB_Printing;
extern const ItemDescriptor PCSvCK_MixedPaperPrint;

}  // namespace velmo
