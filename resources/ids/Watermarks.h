#pragma once

// The built-in watermarks; a record keeps at most 31 characters of each text.

#include "base/ResourceIds.h"

namespace velmo::text {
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
