#pragma once

// The built-in watermarks; a record keeps at most 31 characters of each text.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId WatermarkPreview{8496};
constexpr ControlId WatermarkListLabel{8512};
constexpr ControlId WatermarkList{8513};
constexpr ControlId AddWatermark{8514};
constexpr ControlId DeleteWatermark{8515};
constexpr ControlId WatermarkTextLabel{8516};
constexpr ControlId WatermarkText{8517};
constexpr ControlId WatermarkFontLabel{8518};
constexpr ControlId WatermarkFont{8519};
constexpr ControlId WatermarkSizeLabel{8520};
constexpr ControlId WatermarkSize{8521};
constexpr ControlId WatermarkSizeSpin{8522};
constexpr ControlId WatermarkBold{8523};
constexpr ControlId WatermarkItalic{8524};
constexpr ControlId WatermarkColorLabel{8525};
constexpr ControlId WatermarkColor{8526};
constexpr ControlId WatermarkPositionGroup{8530};
constexpr ControlId WatermarkDiagonalUp{8531};
constexpr ControlId WatermarkDiagonalDown{8532};
constexpr ControlId WatermarkFreeAngle{8533};
constexpr ControlId WatermarkAngle{8534};
constexpr ControlId WatermarkAngleSpin{8535};
constexpr ControlId WatermarkAngleUnit{8536};
constexpr ControlId WatermarkNameLabel{8537};
constexpr ControlId WatermarkName{8538};
constexpr ControlId WatermarkXLabel{8539};
constexpr ControlId WatermarkX{8540};
constexpr ControlId WatermarkXSpin{8541};
constexpr ControlId WatermarkYLabel{8542};
constexpr ControlId WatermarkY{8543};
constexpr ControlId WatermarkYSpin{8544};
constexpr ControlId WatermarkStyleGroup{8547};
constexpr ControlId WatermarkNoFrame{8548};
constexpr ControlId WatermarkSquareFrame{8549};
constexpr ControlId WatermarkRoundFrame{8550};
constexpr ControlId WatermarkOnTop{8551};
constexpr ControlId WatermarkBehind{8552};
constexpr ControlId WatermarkFirstPageOnly{8553};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId WatermarkNameTakenMessage{47101};
constexpr StringId ConfirmDeleteWatermarkMessage{47102};
constexpr StringId TooManyWatermarksMessage{47103};
constexpr StringId WatermarksNotSavedMessage{47104};
constexpr StringId NewWatermarkName{47110};
constexpr StringId WatermarkFontFace{4459};
constexpr StringId WatermarkConfidentialName{12815};
constexpr StringId WatermarkCopy{12816};
constexpr StringId WatermarkDraft{12817};
constexpr StringId WatermarkFileCopy{12818};
constexpr StringId WatermarkFinal{12819};
constexpr StringId DefaultStampName{14048};
constexpr StringId DefaultStampFontFace{14050};
constexpr StringId AnnotationFontFace{4811};
constexpr StringId WatermarkConfidential{14049};
}  // namespace velmo::text
