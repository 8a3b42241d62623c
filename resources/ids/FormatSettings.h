#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId FontFaceLabel{8792};
constexpr ControlId FontFace{8793};
constexpr ControlId FontStyleLabel{8794};
constexpr ControlId FontStyle{8795};
constexpr ControlId FontSizeLabel{8796};
constexpr ControlId FontSize{8797};
constexpr ControlId FontSizeSpin{8798};
constexpr ControlId FontSizeUnit{8799};
constexpr ControlId TextColorLabel{8800};
constexpr ControlId TextColor{8801};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId RegularStyle{4413};
constexpr StringId ItalicStyle{4414};
constexpr StringId BoldStyle{4415};
constexpr StringId BoldItalicStyle{4416};
}  // namespace velmo::text
