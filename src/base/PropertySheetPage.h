#pragma once

#include <cstddef>

#include "base/Windows.h"

namespace velmo {

/// A page structure in the form of common controls 6, which the headers lack: the older form followed by a wizard
/// header bitmap. The driver hands its pages over in this size, and add-ins hand theirs to the driver in it. A host
/// steps through an array of pages by their size, so the pages of an array are of this type, never bare
/// `PROPSHEETPAGEW`.
struct PropSheetPageRecord {
    PROPSHEETPAGEW page;
    /// Shown at the top of a wizard page; property-sheet pages leave it empty.
    HBITMAP header;
};
static_assert(sizeof(PROPSHEETPAGEW) == 96 && offsetof(PROPSHEETPAGEW, hActCtx) == 88);
static_assert(offsetof(PropSheetPageRecord, header) == 96 && sizeof(PropSheetPageRecord) == 104);

}  // namespace velmo
