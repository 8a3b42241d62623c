#pragma once

// The controls of the Paper Source page that decide how paper is chosen, its check boxes and its buttons.

#include <cstddef>
#include <cstdint>

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

class CmSvConflict;

/// The value of `SdkFunctionId::PaperSelection`. Only the sources that belong to the mode are read or written.
struct PaperSelectionValue {
    uint32_t mode;
    PaperSource firstPage;  // or the cover
    PaperSource secondPage;
    PaperSource otherPages;  // or all of them
    PaperSource lastPage;
    PaperSource interleaf;
};
static_assert(offsetof(PaperSelectionValue, interleaf) == 12 && sizeof(PaperSelectionValue) == 16);

/// After a command switched the paper selection: the paper types of the working record become those that the device
/// keeps for the new selection, as the next call's merge would make them, so that the record handed back is the one
/// kept. The items follow.
void FitMediaToSelection(CmSvConflict& items);

extern const ItemDescriptor PCSvCB_PaperSelection;
extern const ItemDescriptor PCSvRB_PaperMethod;

extern const ItemDescriptor CmSvCK_InterLeafPrint;
extern const ItemDescriptor PCSvCK_Manual2Sided;
extern const ItemDescriptor PCSvCK_CarbonCopy;
extern const ItemDescriptor PCSvCK_RestrictedInputTray;

/// Restore Defaults in two forms. The second also resets the paper settings that no item shows.
extern const ItemDescriptor CmSvPB_PaperDefault;
extern const ItemDescriptor PCSvPB_PaperDefault;

}  // namespace velmo
