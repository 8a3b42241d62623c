#pragma once

// What the pages of Printing Preferences have in common, besides the controls of SettingPages.h.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId StripRule{8198};
constexpr ControlId Preview{8302};
constexpr ControlId FavouritesLabel{8309};
constexpr ControlId Favourites{8310};
constexpr ControlId Copies{8324};
constexpr ControlId ScalingRatio{8333};
constexpr ControlId FinishingMethod{26733};
constexpr ControlId Language{27806};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId StatusMonitorTip{4747};
constexpr StringId FolverinButtonTip{4749};
}  // namespace velmo::text
