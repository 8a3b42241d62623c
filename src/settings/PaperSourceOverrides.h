#pragma once

// Whether the job's finishing or media force it onto one paper source, which settings that would feed it from
// elsewhere must then leave alone.

#include "context/DriverContext.h"

namespace velmo {

/// The source that the job's finishing (its flags, orientation and staple position) forces; `PaperSource::None`
/// where it forces none.
PaperSource GetPaperSourceOverrideByFinishing(const DriverContext& context);

/// The same for the job's media, by its finishing flags and the orientation of its sheets: several pages per sheet
/// in twos, sixes or eights turn the sheet.
PaperSource GetPaperSourceOverrideByMedia(const DriverContext& context);

/// True when either forces a source.
bool HasPaperSourceOverride(const DriverContext& context);

}  // namespace velmo
