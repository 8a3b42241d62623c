#pragma once

// Items without a control through which the rules ask what the media of the device and of the job can take. Both
// answer by succeeding or failing.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// [Finishing]: whether some medium that the device can use, or that the job's pages use, takes the finishing.
/// [CHECKALL] asks the same of every finishing that the settings choose at once; [OHPCASSETTE], [UNSUPPORT_OHP] and
/// [INTERLEAF] ask about transparencies and interleaf sheets.
extern const ItemDescriptor PCSvOnOff_AvailableMedia;

/// [Page, Check]: whether the medium of one kind of page takes the paper size of the job (CHK_PAPERTYPE), of the
/// perfect-bound body (CHK_PAPERTYPE_BIND), or a finishing; some checks ask what kind of medium it is. [Page,
/// CHK_REVERSE] gives ON or OFF, for a medium of the device's library, as its result and always succeeds.
extern const ItemDescriptor PCSv_NonGUICheckMediaLibrary;

}  // namespace velmo
