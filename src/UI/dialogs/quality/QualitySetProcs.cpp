/*
 * Gives three quality dialogs their own behaviour on top of the base class: a number check, a
 * closed-up layout and buttons exempt from a lock.
 */
#include "UI/dialogs/quality/QualitySetProcs.h"

#include "UI/controls/NumberCheck.h"
#include "ids/PageFramework.h"
#include "ids/QualityDetails.h"
#include "ids/SettingPages.h"

namespace velmo {

bool ThresholdSetProc::ValidateInput() {
    constexpr NumberCheck kThreshold{.field = control::Threshold,
                                     .range = {.minimum = 0, .maximum = 3000},
                                     .message = MessageId::ThresholdOutOfRange,
                                     .rounding = Rounding::Exact};
    // The threshold is checked first; if it fails, the base class's validation is skipped.
    return CheckNumber(kThreshold).has_value() && CmSvProc::ValidateInput();
}

void TrappingSetProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    KeepGapsClosedAbove(control::RestoreDefaults);
}

void ColorDetailsClarvexProc::DisableLockedControls() {
    DisableLockedControlsNamedBy(UiFunctionId::ClarvexColorDetails);
    // Must follow the lock, which could otherwise disable these buttons again.
    for (const ControlId button : {control::Ok, control::Cancel, control::Help}) Enable(button, true);
}

}  // namespace velmo
