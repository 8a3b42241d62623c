#pragma once

// The media library, and the paper sources with what the device last reported about them.

#include "base/ResourceIds.h"

namespace velmo::control {
// The media library
constexpr ControlId MediaListLabel{24699};
constexpr ControlId MediaList{24700};
constexpr ControlId MediaRefresh{24701};

// The paper sources as the device reported them
constexpr ControlId SourceListLabel{8581};
constexpr ControlId SourceList{8591};
constexpr ControlId SourceRefresh{24933};

// Setting up the paper sources
constexpr ControlId SourceName{8586};
constexpr ControlId FixedSize{8588};
constexpr ControlId MediaWeightsLabel{27750};
constexpr ControlId MediaWeights{27751};
constexpr ControlId WeightEditor{28023};
constexpr ControlId OnlyLoadedPaper{27635};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId MediaNameColumn{13270};
constexpr StringId MediaOriginColumn{13271};
constexpr StringId MediaWeightColumn{13272};
constexpr StringId MediaMaterialColumn{13274};
constexpr StringId MediaKindColumn{13275};
constexpr StringId MediaKindAndUseColumn{13276};
constexpr StringId MediaColourColumn{13273};
constexpr StringId MediaFromDriver{13278};
constexpr StringId MediaFromDevice{13279};
constexpr StringId MediaKindPlain{13286};
constexpr StringId MediaColourOtherFilm{13300};
constexpr StringId WeightUnit{13311};
constexpr StringId NoValue{13846};
constexpr StringId SourceStateColumn{25713};
constexpr StringId WeightMediaColumn{22083};
constexpr StringId WeightLowestColumn{22084};
constexpr StringId WeightHighestColumn{22085};
}  // namespace velmo::text
