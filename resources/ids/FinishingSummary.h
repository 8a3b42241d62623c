#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId FinishingSummary{26846};
constexpr ControlId FinishingSummaryLabel{26848};
constexpr ControlId BindingPaperTypeLabel{26853};
constexpr ControlId BindingPaperType{26854};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId ColumnName{4763};
constexpr StringId ColumnSetting{4764};

// The summary of a bound book on the Finishing page. A label is used as far as its colon.
constexpr StringId SummaryOpening{4695};
constexpr StringId SummaryCover{13680};
constexpr StringId SummaryCoverSize{13681};
constexpr StringId SummaryPaperSource{13682};
constexpr StringId SummaryCoverPrinting{13683};
constexpr StringId SummaryFrontCover{13684};
constexpr StringId SummaryBackCover{13685};
constexpr StringId SummaryBodySize{13686};
constexpr StringId SummaryFinishedSize{13687};
constexpr StringId SummaryContentShift{13691};
constexpr StringId SummaryCoverShift{13692};
constexpr StringId SummaryTrimAngle{13693};
constexpr StringId SummaryTrimShift{13694};
constexpr StringId SummaryVerticalShift{13695};
constexpr StringId SummaryHorizontalShift{13696};
constexpr StringId SummaryTopAngle{13697};
constexpr StringId SummaryBottomAngle{13698};
constexpr StringId SummaryForeAngle{13699};
constexpr StringId SummaryForeTrim{13953};
constexpr StringId SummaryTopBottomTrim{13954};
constexpr StringId SummaryCutBy{13955};
constexpr StringId SummaryLengthMillimetres{13674};
constexpr StringId SummaryLengthInches{13675};
constexpr StringId SummaryNegativeLengthMillimetres{13676};
constexpr StringId SummaryNegativeLengthInches{13677};
constexpr StringId CoverLeftBlank{12839};
constexpr StringId CoverPrinted{12840};
constexpr StringId CoverPrintedOutside{12935};
constexpr StringId CoverPrintedInside{12936};
constexpr StringId CoverPrintedBoth{12937};
constexpr StringId CoverBlank{14117};
}  // namespace velmo::text
