#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId Help{8196};
}  // namespace velmo::control

namespace velmo::text {
// The titles of the driver's own property sheets
constexpr StringId PageOptionsTitle{4757};
constexpr StringId EditFavouriteTitle{4758};
constexpr StringId FontsTitle{4760};
constexpr StringId GraySettingsTitle{4761};
constexpr StringId ViewSettingsTitle{4762};
constexpr StringId ColorSettingsTitle{14046};
constexpr StringId ClarvexTitle{15539};
constexpr StringId DensityTitle{18316};
constexpr StringId BookletTitle{23541};
constexpr StringId DevicePropertiesTitle{24000};
constexpr StringId LanguageSettingsButton{24002};
// A length by its whole part and its fraction: of tenths, and of hundredths.
constexpr StringId MeasureTenths{13840};
constexpr StringId MeasureHundredths{13842};
}  // namespace velmo::text

namespace velmo::icon {
constexpr IconId Information{6729};
constexpr IconId InformationLit{6730};
}  // namespace velmo::icon
