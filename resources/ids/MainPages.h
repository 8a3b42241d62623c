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

namespace velmo::bitmap {
// The faces of two buttons of the pages, each a run: as it stands, pressed, with the focus, unavailable.
constexpr BitmapId StatusMonitorFace{16898};
constexpr BitmapId StatusMonitorFacePressed{16899};
constexpr BitmapId StatusMonitorFaceFocused{16900};
constexpr BitmapId StatusMonitorFaceDisabled{16901};
constexpr BitmapId StatusMonitorMask{16902};
constexpr BitmapId StatusMonitorMaskPressed{16903};
constexpr BitmapId StatusMonitorMaskFocused{16904};
constexpr BitmapId StatusMonitorMaskDisabled{16905};
constexpr BitmapId JobOperationDetailsFace{16978};
constexpr BitmapId JobOperationDetailsFacePressed{16979};
constexpr BitmapId JobOperationDetailsFaceFocused{16980};
constexpr BitmapId JobOperationDetailsFaceDisabled{16981};
}  // namespace velmo::bitmap
