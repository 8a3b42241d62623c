/*
 * Numbers the controls for using or creating an overlay, and the texts that describe an overlay
 * file. OverlayFiles is a control, 8457, and also a text, 4412.
 */
#pragma once

// The overlay page, in the page options.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId OverlayNone{8449};
constexpr ControlId OverlayUse{8450};
constexpr ControlId OverlayCreate{8451};
constexpr ControlId OverlayFileLabel{8456};
constexpr ControlId OverlayFiles{8457};
constexpr ControlId BrowseOverlay{8458};
constexpr ControlId OverlayFileInfoLabel{8459};
constexpr ControlId OverlayFileInfo{8460};
constexpr ControlId OverlayCommentLabel{8462};
constexpr ControlId OverlayComment{8463};
constexpr ControlId OverlayFormNameLabel{8464};
constexpr ControlId OverlayFormName{8465};
constexpr ControlId OverlaySizeGroup{8466};
constexpr ControlId OverlayFitted{8467};
constexpr ControlId OverlayOwnSize{8468};
constexpr ControlId OverlayNote{8470};
}  // namespace velmo::control

namespace velmo::text {
// Directly follows PlaceBottomRight, 4410, in LayoutOptions.h.
constexpr StringId NoOverlayFiles{4411};
constexpr StringId OverlayFiles{4412};
constexpr StringId OverlayFileTitle{4433};
constexpr StringId OverlayFileFolder{4434};
constexpr StringId OverlayFilePaper{4435};
constexpr StringId OverlayFileOrientation{4436};
// Portrait and landscape are values for OverlayFileOrientation, whereas the four texts before them
// name what is described.
constexpr StringId OverlayPortrait{4437};
constexpr StringId OverlayLandscape{4438};
}  // namespace velmo::text
