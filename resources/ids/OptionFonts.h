/*
 * Numbers the controls for option fonts and font substitutions, with two texts. OptionFontLimit is
 * both a control, 8601, and a text, 4507.
 */
#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId OptionFontLimit{8601};
constexpr ControlId InstalledFontsLabel{8602};
constexpr ControlId InstalledFonts{8603};
constexpr ControlId AvailableFonts{8604};
constexpr ControlId RemoveOptionFont{8605};
constexpr ControlId AddOptionFont{8606};
constexpr ControlId AvailableFontsLabel{8607};
constexpr ControlId SubstitutionsLabel{8595};
constexpr ControlId Substitutions{8596};
constexpr ControlId SubstitutedFontLabel{8597};
constexpr ControlId SubstitutedFont{8598};
// The label comes after its control here, 8600 after 8599, the reverse of the pair above.
constexpr ControlId DeviceFontLabel{8600};
constexpr ControlId DeviceFont{8599};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId OptionFontLimit{4507};
constexpr StringId DownloadFont{4508};
}  // namespace velmo::text
