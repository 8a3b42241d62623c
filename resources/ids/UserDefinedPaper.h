#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId CustomSizeRadio{8854};
constexpr ControlId PredefinedSizeRadio{8855};
constexpr ControlId PaperListLabel{8490};
constexpr ControlId PaperList{8491};
constexpr ControlId PaperNameLabel{8488};
constexpr ControlId PaperName{8489};
constexpr ControlId PaperWidthLabel{8483};
constexpr ControlId PaperWidth{8484};
constexpr ControlId PaperWidthSpin{8873};
constexpr ControlId PaperLengthLabel{8480};
constexpr ControlId PaperLength{8481};
constexpr ControlId PaperLengthSpin{8874};
constexpr ControlId PaperWidthRangeMetric{8485};
constexpr ControlId PaperLengthRangeMetric{8482};
constexpr ControlId PaperWidthRangeInches{8494};
constexpr ControlId PaperLengthRangeInches{8495};
constexpr ControlId PredefinedSizeLabel{8857};
constexpr ControlId PredefinedSize{8856};
constexpr ControlId PredefinedWidthLabel{8861};
constexpr ControlId PredefinedWidth{8858};
constexpr ControlId PredefinedLengthLabel{8865};
constexpr ControlId PredefinedLength{8862};
constexpr ControlId PredefinedWidthRangeMetric{8859};
constexpr ControlId PredefinedLengthRangeMetric{8863};
constexpr ControlId PredefinedWidthRangeInches{8860};
constexpr ControlId PredefinedLengthRangeInches{8864};
constexpr ControlId PaperUnitLabel{8476};
constexpr ControlId PaperInMillimetres{8477};
constexpr ControlId PaperInInches{8478};
constexpr ControlId SavePaper{8492};
constexpr ControlId DeletePaper{8493};
constexpr ControlId CustomSizeAsStandard{8875};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId SizeRangeMetric{4388};
constexpr StringId SizeRangeInches{4389};
constexpr StringId NewPaperName{4390};
constexpr StringId PaperNameHeading{4391};
constexpr StringId PaperSizeHeading{4392};
constexpr StringId PaperMeasureMetric{4771};
constexpr StringId PaperMeasureInches{4772};
constexpr StringId PaperExtentMetric{4782};
constexpr StringId PaperExtentInches{4783};
constexpr StringId GovernmentLetterName{4837};
constexpr StringId GovernmentLegalName{4838};
constexpr StringId OficioName{4839};
constexpr StringId ArgentinaOficioName{4840};
constexpr StringId BrazilOficioName{4841};
constexpr StringId EcuadorOficioName{4842};
constexpr StringId MexicoOficioName{4843};
constexpr StringId ArgentinaLetterName{4844};
constexpr StringId AustralianFoolscapName{4845};
constexpr StringId Size8KName{4846};
constexpr StringId Size16KName{4847};
constexpr StringId F4aName{4848};
constexpr StringId IndianLegalName{4849};
constexpr StringId FoolscapName{4836};
}  // namespace velmo::text

namespace velmo::icon {
/// The mark of the papers of the list, beside each paper of the device and the user-defined size.
constexpr IconId PaperListIcon{6412};
}  // namespace velmo::icon
