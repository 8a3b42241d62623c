#pragma once

#include "core/record/WorkingSettingsRecord.h"
#include "device/paper/PaperSizeFlags.h"

namespace velmo {

/// True when `paper` is a user-defined size that is to be judged as a standard one: the settings ask for that, and
/// their output size has a standard size's measures.
inline bool IsSpecialCustomSize(PaperCode paper, const WorkingSettingsRecord& settings) {
    const PaperExtent size = settings.page.outputPaper.extent;
    return settings.pdl.layout.flags.has(PdlLayoutFlag::CustomSizeAsStandard) &&
           (paper == PaperCode::Custom || IsUserFormCode(paper)) &&
           MatchesStandardSize(settings.productClass(), size.width, size.length);
}

}  // namespace velmo
