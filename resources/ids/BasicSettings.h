#pragma once

// The Basic Settings page, which shows the most used settings of the other pages.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId BasicOneOnOnePriority{27817};
constexpr ControlId QualityModeButton{28206};
constexpr ControlId QualityModeLabel{28208};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId WizardTabTip{25890};  // shown over the tab of the Wizard page
}  // namespace velmo::text

namespace velmo::icon {
constexpr IconId MonochromeMode{22500};
constexpr IconId ColorMode{22501};
constexpr IconId AutoColorMode{22502};
constexpr IconId MonochromeModeGrey{22503};
constexpr IconId ColorModeGrey{22504};
constexpr IconId AutoColorModeGrey{22505};
constexpr IconId MethodOff{22506};
constexpr IconId MethodCollate{22507};
constexpr IconId MethodGroup{22508};
constexpr IconId MethodStaple{22509};
constexpr IconId MethodStapleGroup{22510};
constexpr IconId MethodOffGrey{22511};
constexpr IconId MethodCollateGrey{22512};
constexpr IconId MethodGroupGrey{22513};
constexpr IconId MethodStapleGrey{22514};
constexpr IconId MethodStapleGroupGrey{22515};
constexpr IconId MethodStapleFree{22516};
constexpr IconId MethodStapleFreeGroup{22517};
constexpr IconId MethodStapleFreeGrey{22518};
constexpr IconId MethodStapleFreeGroupGrey{22519};
}  // namespace velmo::icon
