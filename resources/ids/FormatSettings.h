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
constexpr StringId BlackColor{4417};
constexpr StringId GrayColor{4418};
constexpr StringId SilverColor{4419};
constexpr StringId WhiteColor{4420};
constexpr StringId RedColor{4421};
constexpr StringId GreenColor{4422};
constexpr StringId BlueColor{4423};
constexpr StringId CyanColor{4424};
constexpr StringId MagentaColor{4425};
constexpr StringId YellowColor{4426};
constexpr StringId MaroonColor{4427};
constexpr StringId DarkGreenColor{4428};
constexpr StringId NavyColor{4429};
constexpr StringId TealColor{4430};
constexpr StringId PurpleColor{4431};
constexpr StringId OliveColor{4432};
}  // namespace velmo::text
