#pragma once

// Two items without a control, whose actions answer by succeeding or failing.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// Takes the keyword of a paper size and one of:
///
/// - a paper type: whether the size comes in it;
/// - MEDIALIBRARY: whether it comes in the paper of every page of the job;
/// - ADJUSTPAPERTYPE: gives an envelope or a postcard its paper type, and takes that from any other size. This changes
///   the record, not the items that show the paper type.
///
/// [HAGAKI, SPECIALPAPERTYPE] and [ENVELOPE, SPECIALPAPERTYPE] ask whether the job is on postcards or envelopes.
extern const ItemDescriptor PCSvNonGUI_CheckPaperSizes;

/// [PRINTON] asks whether any inserted sheet is printed on. [UPDATE_INSERTLIST, Finishing] moves the inserted sheets
/// off the inserter that cannot be used with that finishing, and fails even so.
extern const ItemDescriptor PCSv_NonSVCheckInsertList;

}  // namespace velmo
