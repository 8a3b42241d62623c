#pragma once

// The time of a timed print, the sources of carbon copies and the document name of a job.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId TimedPrintTimeLabel{28124};
constexpr ControlId TimedPrintTime{28125};
constexpr ControlId TimedPrintNow{28127};
constexpr ControlId CarbonCopySources{28128};
constexpr ControlId CarbonCopyJobSourceLabel{28136};
constexpr ControlId CarbonCopyJobSource{28137};
constexpr ControlId CarbonCopySourcesLabel{28138};
constexpr ControlId DocumentNameNote{24846};
constexpr ControlId JobDocumentName{24847};
constexpr ControlId DocumentNameLabel{24848};
constexpr ControlId DocumentNameLimit{24850};
}  // namespace velmo::control

namespace velmo::bitmap {
// The check boxes of the carbon copies' sources, 11 pixels each: clear, ticked, ticked and greyed, clear and greyed.
constexpr BitmapId CarbonCopyChecks{21045};
}  // namespace velmo::bitmap
