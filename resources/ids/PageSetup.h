#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId OrientationLabel{8327};
constexpr ControlId Portrait{8328};
constexpr ControlId Landscape{8329};
constexpr ControlId OrientationPicture{8347};
constexpr ControlId PaperCenter{8869};
}  // namespace velmo::control
