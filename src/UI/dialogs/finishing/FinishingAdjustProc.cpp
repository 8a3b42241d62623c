/*
 * Checks the perfect binder's adjustments against fixed ranges and shows pictures for the side on
 * which the book opens. The pictures are set when the dialog opens and again after each command
 * that changed a setting, from the record that the base class has by then updated.
 */
#include "UI/dialogs/finishing/FinishingAdjustProc.h"

#include "ids/FinishingDialogs.h"

namespace velmo {
namespace {

/// In 0.1 mm, or 0.01 in.
constexpr NumberRange kShift{-50, 50, 1};
// With two decimals this is -0.20 to 0.20 inch, beside -5.0 to 5.0 mm above.
constexpr NumberRange kShiftInches{-20, 20, 2};
// One decimal makes this -10.0 to 10.0 mm.
constexpr NumberRange kTrimAngle{-100, 100, 1};
// Two decimals make this -0.40 to 0.40 inch.
constexpr NumberRange kTrimAngleInches{-40, 40, 2};

// Each row gives field, metric range, message and inch range, in that order.
constexpr NumberCheck kAdjustmentChecks[] = {
    {control::ContentVertical, kShift, MessageId::ValueOutOfRange, kShiftInches},
    {control::CoverVertical, kShift, MessageId::ValueOutOfRange, kShiftInches},
    {control::CoverHorizontal, kShift, MessageId::ValueOutOfRange, kShiftInches},
    {control::TrimAngleTop, kTrimAngle, MessageId::ValueOutOfRange, kTrimAngleInches},
    {control::TrimAngleBottom, kTrimAngle, MessageId::ValueOutOfRange, kTrimAngleInches},
    {control::TrimAngleFore, kTrimAngle, MessageId::ValueOutOfRange, kTrimAngleInches},
    {control::TrimLocation, kShift, MessageId::ValueOutOfRange, kShiftInches},
};

/// A picture that shows the side on which the book opens.
struct AdjustmentPicture {
    ControlId control;
    IconId opensLeftOrTop;
    IconId opensRightOrBottom;
};

constexpr AdjustmentPicture kPictures[] = {
    {control::CoverPicture, icon::CoverShiftLeft, icon::CoverShiftRight},
    {control::TrimAnglePicture, icon::TrimAngleLeft, icon::TrimAngleRight},
    {control::TrimLocationPicture, icon::TrimLocationLeft, icon::TrimLocationRight},
};

}  // namespace

void FinishingAdjustProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    ShowPictures();
}

bool FinishingAdjustProc::OnCommand(const Command& command) {
    const bool changed = CmSvProc::OnCommand(command);
    // Any change redraws the pictures, as the opening side may be what changed.
    if (changed) ShowPictures();
    return changed;
}

bool FinishingAdjustProc::ValidateInput() {
    return CheckNumbers(kAdjustmentChecks);
}

void FinishingAdjustProc::ShowPictures() const {
    // Set outside the table, since this picture is the same for either side.
    SetIcon(control::ContentPicture, icon::ContentShift);
    // A book that opens at neither side, as a record of another program may say, has no picture of its side.
    const BookletOpening opening = settings().layout.booklet.opening;
    for (const auto& [control, leftOrTop, rightOrBottom] : kPictures) {
        SetIcon(control, opening == BookletOpening::LeftOrTop       ? leftOrTop
                         : opening == BookletOpening::RightOrBottom ? rightOrBottom
                                                                    : IconId::None);
    }
}

}  // namespace velmo
