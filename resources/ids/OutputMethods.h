/*
 * Numbers the name, tip and icon of each output method. The three sets are ordered differently, so
 * they must be matched by constant and not by a fixed distance.
 */
#pragma once

// What the device can be asked to do with a job.

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId MethodPrint{12807};
constexpr StringId MethodStore{12808};
constexpr StringId MethodInterrupt{12810};
constexpr StringId MethodSecured{12811};
constexpr StringId MethodEditAndPreview{12812};
constexpr StringId MethodPromote{12813};
constexpr StringId MethodHold{12814};
constexpr StringId MethodTimed{12823};

constexpr StringId MethodPrintTip{14010};
constexpr StringId MethodStoreTip{14011};
// Printing and storing together has a tip but no name or icon of its own.
constexpr StringId MethodPrintAndStoreTip{14012};
constexpr StringId MethodInterruptTip{14013};
constexpr StringId MethodSecuredTip{14014};
/// The same in the older wording of the printer's panel.
constexpr StringId MethodSecuredOlderTip{16267};
constexpr StringId MethodEditAndPreviewTip{14015};
constexpr StringId MethodPromoteTip{14016};
constexpr StringId MethodHoldTip{14017};
constexpr StringId MethodTimedTip{23102};
// A second tip for timed printing, beside MethodTimedTip.
constexpr StringId MethodTimedAtTip{23103};
constexpr StringId StapleFreeFiveSheetsTip{23771};
constexpr StringId StapleFreeTenSheetsTip{25415};
}  // namespace velmo::text

namespace velmo::icon {
constexpr IconId MethodPrint{43180};
// Hold comes second among the icons but seventh among the names: its distance is 43181 - 12814 =
// 30367, while that of MethodPrint is 30373.
constexpr IconId MethodHold{43181};
constexpr IconId MethodSecured{43182};
constexpr IconId MethodStore{43183};
constexpr IconId MethodInterrupt{43184};
constexpr IconId MethodPromote{43185};
constexpr IconId MethodTimed{43186};
constexpr IconId MethodEditAndPreview{43187};
}  // namespace velmo::icon
