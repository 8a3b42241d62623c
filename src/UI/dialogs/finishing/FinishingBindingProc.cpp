#include "UI/dialogs/finishing/FinishingBindingProc.h"

#include "device/DeviceQueries.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"

namespace velmo {
namespace {

/// A cut in 0.1 mm, or in 0.01 in; entries are cut to that unit.
NumberCheck CutCheck(ControlId field, const AdjustLimits& limits, LengthUnit unit) {
    return {.field = field,
            .range = {limits.metric.min, limits.metric.max, 1},
            .message = MessageId::TrimWidthOutOfRange,
            .inches = NumberRange{limits.inches.min, limits.inches.max, 2},
            .unit = unit};
}

}  // namespace

void FinishingBindingProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    // A cover size that the device cannot print, or a paper type that nothing names, leaves no empty line.
    KeepGapsClosedAbove(control::FinishingAdjustmentButton);
    // A cut that a program left beyond what the binder takes is told as the dialog opens, in the field to correct.
    ValidateInput();
}

std::span<const SubDialogRow> FinishingBindingProc::GetSubDialogTable() const {
    static constexpr SubDialogRow kRows[] = {{control::FinishingAdjustmentButton, DialogId::FinishingAdjust}};
    return kRows;
}

bool FinishingBindingProc::ValidateInput() {
    // The binder's lengths have a unit of their own, which the record keeps.
    const LengthUnit unit =
        settings().pdl.finishing.output.has(OutputFlag::MetricUnits) ? LengthUnit::Millimetres : LengthUnit::Inches;
    const NumberCheck checks[] = {
        CutCheck(control::BookForeTrim, GetTrimmerAdjustLimits(device(), TrimAdjustment::BoundWidth), unit),
        CutCheck(control::BookTopBottomTrim, GetBindingAdjustLimits(TrimAdjustment::BoundWidth), unit),
    };
    return CheckNumbers(checks);
}

}  // namespace velmo
