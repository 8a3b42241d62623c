/*
 * Numbers the controls and strings for choosing the colour matching method, its kind, the profiles
 * and the gamma. The strings are scattered over several ranges, so a list of them needs a table of
 * ids rather than a first id and an index.
 */
#pragma once

// The colour matching page of the colour settings.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId GammaLabel{8630};
constexpr ControlId Gamma{8631};
constexpr ControlId MatchingMethodLabel{8636};
constexpr ControlId MatchingMethod{8638};
constexpr ControlId MatchingKindLabel{8639};
constexpr ControlId MatchingKind{8640};
constexpr ControlId MonitorProfileLabel{8641};
constexpr ControlId MonitorProfile{8642};
constexpr ControlId TrueCmsKindLabel{8651};
constexpr ControlId TrueCmsKind{8652};
constexpr ControlId TrueCmsProfileLabel{8653};
constexpr ControlId TrueCmsProfile{8654};
constexpr ControlId ApplicationMatching{8802};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId UseColorMatching{4503};
constexpr StringId NoColorMatching{15524};
constexpr StringId TrueCmsMatching{23764};
constexpr StringId TrueCmsStandard{23765};
constexpr StringId PrinterMatching{4504};
constexpr StringId DriverMatching{13029};
constexpr StringId DeviceProfileMatching{23642};
constexpr StringId MatchingOffByDriver{13043};
constexpr StringId MatchingOffByPrinter{13044};
// The gammas are an exception, with four values in a row: Gamma18 is 7437 + 2 = 7439.
constexpr StringId Gamma10{7437};
constexpr StringId Gamma14{7438};
constexpr StringId Gamma18{7439};
constexpr StringId Gamma22{7440};
constexpr StringId TrueCmsGeneral{23767};
constexpr StringId TrueCmsPerceptual{23768};
constexpr StringId TrueCmsSpecialRed{23792};
// Not a run in this order: perceptual is 15694 and saturation 15695, but colorimetric is 15692 and
// absolute 15691, and 15693 is none of them.
constexpr StringId PrinterPerceptual{15694};
constexpr StringId PrinterSaturation{15695};
constexpr StringId PrinterColorimetric{15692};
constexpr StringId PrinterAbsoluteColorimetric{15691};
constexpr StringId GeneralMatchingPhoto{15258};
constexpr StringId DownloadedProfile{23793};
}  // namespace velmo::text
