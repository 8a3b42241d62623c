/*
 * Numbers the controls for what is printed around the page, the edging and the places of date,
 * names and page number, with the texts and icons of their choices. The edging styles have the
 * same names in velmo::text and velmo::icon, so code that opens both namespaces must still qualify
 * them.
 */
#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId LayoutPreview{8307};
constexpr ControlId EdgingLabel{8437};
constexpr ControlId Edging{8438};
constexpr ControlId DatePlace{8442};
constexpr ControlId UserNamePlace{8443};
constexpr ControlId PageNumberPlace{8444};
// These three labels are three above their controls, 8442 + 3 = 8445, while the document and
// computer name labels are one above theirs.
constexpr ControlId DatePlaceLabel{8445};
constexpr ControlId UserNamePlaceLabel{8446};
constexpr ControlId PageNumberPlaceLabel{8447};
constexpr ControlId FormatSettings{8791};
constexpr ControlId PrintTime{26686};
constexpr ControlId PageNumberOnBackSide{28118};
constexpr ControlId DocumentNamePlace{28119};
constexpr ControlId DocumentNamePlaceLabel{28120};
constexpr ControlId ComputerNamePlace{28121};
constexpr ControlId ComputerNamePlaceLabel{28122};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId NoEdging{4393};
constexpr StringId SolidEdging{4394};
constexpr StringId DashedEdging{4395};
constexpr StringId DottedEdging{4396};
constexpr StringId DashDotEdging{4397};
constexpr StringId DashDotDotEdging{4398};
constexpr StringId ShadedEdging{4399};
constexpr StringId RoundedEdging{4400};
constexpr StringId DoubleEdging{4401};
constexpr StringId CropMarkEdging{4402};
constexpr StringId CornerEdging{4403};
// Follows CornerEdging without a gap, so the edging run cannot grow at its end.
constexpr StringId NotPrinted{4404};
constexpr StringId PlaceTopLeft{4405};
constexpr StringId PlaceTopCentre{4406};
constexpr StringId PlaceTopRight{4407};
constexpr StringId PlaceBottomLeft{4408};
constexpr StringId PlaceBottomCentre{4409};
constexpr StringId PlaceBottomRight{4410};
}  // namespace velmo::text

namespace velmo::icon {
// The icons keep the order of the edging texts at a fixed distance of 38767: 4393 gives 43160 and
// 4403 gives 43170.
constexpr IconId NoEdging{43160};
constexpr IconId SolidEdging{43161};
constexpr IconId DashedEdging{43162};
constexpr IconId DottedEdging{43163};
constexpr IconId DashDotEdging{43164};
constexpr IconId DashDotDotEdging{43165};
constexpr IconId ShadedEdging{43166};
constexpr IconId RoundedEdging{43167};
constexpr IconId DoubleEdging{43168};
constexpr IconId CropMarkEdging{43169};
constexpr IconId CornerEdging{43170};
}  // namespace velmo::icon
