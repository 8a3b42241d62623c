#include "UI/dialogs/finishing/FinishingCheckProcs.h"

#include <algorithm>

#include "device/TextChecks.h"
#include "ids/FinishingDialogs.h"

namespace velmo {

bool FinishingAutoEjectProc::ValidateInput() {
    // A count with a fraction is cut; a stack needs at least one copy.
    constexpr NumberCheck kStackCopies{control::StackCopies, {1, 9999}, MessageId::StackCopiesOutOfRange};
    const bool counted =
        context().has(FeatureId::CopyForStack) && settings().pdl.finishing.finisher.has(FinisherFlag::CopiesPerStack);
    return !counted || CheckNumber(kStackCopies).has_value();
}

bool FinishingNumberingProc::ValidateInput() {
    constexpr NumberCheck kFirstNumber{
        control::FirstNumber, {1, 9999}, MessageId::StartNumberOutOfRange, std::nullopt, Rounding::Exact};
    // The copies are numbered from a count typed as digits alone: no sign, no decimal point.
    if (!IsAllDigits(GetText(control::FirstNumber))) {
        return RefuseField(control::FirstNumber, MessageId::StartNumberOutOfRange);
    }
    return CheckNumber(kFirstNumber).has_value();
}

namespace {

// Entries are cut toward zero to the unit of the check.
constexpr NumberCheck kShiftsPerSide[] = {
    {control::FrontShiftTop, {-50, 50}, MessageId::ShiftOutOfRange, NumberRange{-20, 20, 1}},
    {control::FrontShiftRight, {-50, 50}, MessageId::ShiftOutOfRange, NumberRange{-20, 20, 1}},
    {control::BackShiftTop, {-50, 50}, MessageId::ShiftOutOfRange, NumberRange{-20, 20, 1}},
    {control::BackShiftRight, {-50, 50}, MessageId::ShiftOutOfRange, NumberRange{-20, 20, 1}},
};
constexpr NumberCheck kFineShifts[] = {
    {control::CoarseShiftX, {-300, 300, 1}, MessageId::ShiftOutOfRange, NumberRange{-120, 120, 2}},
    {control::CoarseShiftY, {-300, 300, 1}, MessageId::ShiftOutOfRange, NumberRange{-120, 120, 2}},
};
constexpr NumberCheck kCoarseShifts[] = {
    {control::CoarseShiftX, {-30, 30}, MessageId::ShiftOutOfRange, NumberRange{-12, 12, 1}},
    {control::CoarseShiftY, {-30, 30}, MessageId::ShiftOutOfRange, NumberRange{-12, 12, 1}},
};

}  // namespace

bool FinishingDrawingShiftProc::ValidateInput() {
    if (!settings().pdl.finishing.output.has(OutputFlag::ShiftOrigin)) return true;
    std::span<const NumberCheck> checks = kCoarseShifts;
    if (context().has(FeatureId::PrintPositionPerSide)) {
        checks = kShiftsPerSide;
    } else if (context().has(FeatureId::FinePrintPosition)) {
        checks = kFineShifts;
    }
    const auto shown = [this](const NumberCheck& check) { return item(check.field) != nullptr; };
    // A dialog without the fields of the device's own layout shows those of each side, which keep their own range:
    // left unchecked, an entry beyond it would be cut back to the edge without a word.
    if (std::ranges::none_of(checks, shown)) checks = kShiftsPerSide;
    return std::ranges::all_of(
        checks, [&](const NumberCheck& check) { return !shown(check) || CheckNumber(check).has_value(); });
}

}  // namespace velmo
