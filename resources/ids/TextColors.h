#pragma once

// The names of the colours that texts printed on the page can have.

#include "base/ResourceIds.h"

namespace velmo::text {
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
