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
// The caption of the output method's details button for a secured and a stored job.
constexpr StringId SecuredDetailsButton{4786};
constexpr StringId StoreDetailsButton{4787};
}  // namespace velmo::text

namespace velmo::bitmap {
// The faces of the buttons of the pages, each a run: as it stands, pressed, with the focus, unavailable.
constexpr BitmapId AddFavouriteFace{6416};
constexpr BitmapId AddFavouriteFacePressed{6417};
constexpr BitmapId AddFavouriteFaceFocused{6418};
constexpr BitmapId AddFavouriteFaceDisabled{6419};
constexpr BitmapId AddFavouriteMask{6420};
constexpr BitmapId AddFavouriteMaskPressed{6421};
constexpr BitmapId AddFavouriteMaskFocused{6422};
constexpr BitmapId AddFavouriteMaskDisabled{6423};
constexpr BitmapId EditFavouriteFace{6424};
constexpr BitmapId EditFavouriteFacePressed{6425};
constexpr BitmapId EditFavouriteFaceFocused{6426};
constexpr BitmapId EditFavouriteFaceDisabled{6427};
constexpr BitmapId EditFavouriteMask{6428};
constexpr BitmapId EditFavouriteMaskPressed{6429};
constexpr BitmapId EditFavouriteMaskFocused{6430};
constexpr BitmapId EditFavouriteMaskDisabled{6431};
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
