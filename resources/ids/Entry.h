#pragma once

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId DecimalSeparator{4770};
constexpr StringId PageSetupTitle{14040};
constexpr StringId FinishingTitle{14041};
constexpr StringId PaperSourceTitle{14042};
constexpr StringId QualityTitle{14043};
constexpr StringId DeviceSettingsTitle{14044};
constexpr StringId BasicSettingsTitle{23500};
constexpr StringId SimpleWizardTitle{23700};
constexpr StringId GenericModelName{25036};
constexpr StringId TessaroModelName{25248};
}  // namespace velmo::text

namespace velmo::rcdata {
constexpr DataId MeasurementSystem{7441};
}  // namespace velmo::rcdata
