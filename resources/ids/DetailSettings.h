#pragma once

// The dialogs that edit many settings through one list. SettingPages.h has their two value controls.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId DetailsList{8838};
constexpr ControlId DetailsValueLabel{8839};
constexpr ControlId DetailsButton{8842};
}  // namespace velmo::control
