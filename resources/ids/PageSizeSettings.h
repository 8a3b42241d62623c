#pragma once

// The paper sizes that a device takes.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId DevicePaperSizes{27946};
constexpr ControlId DevicePaperSizesLabel{27951};
constexpr ControlId MinLengthInchHint{27961};
constexpr ControlId MaxLengthInchHint{27962};
constexpr ControlId RangeUnitLabel{27970};
constexpr ControlId RangeInMillimetres{27971};
constexpr ControlId RangeInInches{27972};
constexpr ControlId LengthRangeGroup{27974};
constexpr ControlId MinLengthLabel{27975};
constexpr ControlId MinLength{27976};
constexpr ControlId MaxLength{27977};
constexpr ControlId MinLengthMetricHint{27978};
constexpr ControlId MaxLengthMetricHint{27979};
constexpr ControlId WidthRangeGroup{27980};
constexpr ControlId MinWidth{27981};
constexpr ControlId MaxWidth{27982};
constexpr ControlId MinWidthMetricHint{27983};
constexpr ControlId MaxWidthMetricHint{27984};
constexpr ControlId MinWidthInchHint{27985};
constexpr ControlId MaxWidthInchHint{27986};
constexpr ControlId MaxWidthLabel{27987};
constexpr ControlId MaxLengthLabel{27988};
constexpr ControlId MinWidthLabel{28112};
constexpr ControlId AddRegionalSizes{28113};
constexpr ControlId MinWidthSpin{28130};
constexpr ControlId MaxWidthSpin{28131};
constexpr ControlId MinLengthSpin{28132};
constexpr ControlId MaxLengthSpin{28133};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId MinWidthMetricHint{24068};
constexpr StringId MinWidthInchHint{24069};
constexpr StringId MaxWidthMetricHint{24083};
constexpr StringId MaxWidthInchHint{24084};
constexpr StringId MinLengthMetricHint{24085};
constexpr StringId MinLengthInchHint{24086};
constexpr StringId MaxLengthMetricHint{24087};
constexpr StringId MaxLengthInchHint{24088};
constexpr StringId DevicePaperSizesHeading{24670};
constexpr StringId CustomSizesEntry{24675};
}  // namespace velmo::text
