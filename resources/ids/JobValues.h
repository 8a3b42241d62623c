#pragma once

// Texts that the job-operation values hand to the programs that ask for them.

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId ColorAdjustmentSummaryTitle{4860};
constexpr StringId ColorAdjustmentSummary{4861};
constexpr StringId ColorAdjustmentSummaryHint{4862};
constexpr StringId ColorAdjustmentObjectsLead{4863};  // followed by the kinds of object, such as "Images"
constexpr StringId ColorAdjustmentSummaryShort{4864};
constexpr StringId ColorAdjustmentObjectsSeparator{4866};
constexpr StringId JobValuesSource{14053};
}  // namespace velmo::text
