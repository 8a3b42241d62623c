#include "rules/support/WorkLimit.h"

#include <algorithm>

#include "rules/Platform.h"
#include "rules/support/Errors.h"

namespace velmo::rules {

void WorkLimit::Start() {
    constexpr size_t kMostStack = 512 * 1024;

    // The other half is for the host's callbacks and for throwing the error.
    stackFloor_ = StackPosition() - std::min(FreeStackBytes() / 2, kMostStack);
    stepsLeft_ = kStepsPerCall;
}

void WorkLimit::Exceeded() const {
    if (stepsLeft_ < 0) RaiseIn("pl_call", ErrorCode::NodeOverflow);
    RaiseIn("stack_allocate", ErrorCode::StackExhausted);
}

}  // namespace velmo::rules
