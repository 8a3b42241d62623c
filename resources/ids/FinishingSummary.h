#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId FinishingSummary{26846};
constexpr ControlId FinishingSummaryLabel{26848};
constexpr ControlId BindingPaperTypeLabel{26853};
constexpr ControlId BindingPaperType{26854};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId ColumnName{4763};
constexpr StringId ColumnSetting{4764};
}  // namespace velmo::text
