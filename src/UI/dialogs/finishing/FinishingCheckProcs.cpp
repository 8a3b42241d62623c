#include "UI/dialogs/finishing/FinishingCheckProcs.h"

#include "ids/FinishingDialogs.h"

namespace velmo {

bool FinishingAutoEjectProc::ValidateInput() {
    // A count with a fraction is cut; a stack needs at least one copy.
    constexpr NumberCheck kStackCopies{control::StackCopies, {1, 9999}, MessageId::StackCopiesOutOfRange};
    const bool counted =
        context().has(FeatureId::CopyForStack) && settings().pdl.finishing.finisher.has(FinisherFlag::CopiesPerStack);
    return !counted || CheckNumber(kStackCopies).has_value();
}

}  // namespace velmo
