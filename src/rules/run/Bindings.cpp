/*
 * Keeps all variables in one stack of slots, beside a trail of overwritten values from which Undo
 * restores an earlier state.
 */
#include "rules/run/Bindings.h"

#include "rules/support/Errors.h"

namespace velmo::rules {

VariableFrame Bindings::PushFrame(size_t count) {
    constexpr size_t kMaxSlots = 1 << 20;
    // Subtracting cannot wrap round, since slots_ never exceeds kMaxSlots, whereas adding a huge
    // count could.
    if (count > kMaxSlots - slots_.size()) RaiseIn("stack_allocate", ErrorCode::StackExhausted);

    const VariableFrame frame{static_cast<uint32_t>(slots_.size()), static_cast<uint32_t>(count)};
    // An unbound slot names itself, so that two chains can be seen to end in the same one.
    for (uint32_t i = 0; i < frame.count; ++i) slots_.emplace_back(kUnbound, VariableFrame{frame.first + i, 0});
    return frame;
}

void Bindings::Bind(TermRef variable, TermRef value) {
    if (!variable->is(TermKind::Variable) || !hasSlot(variable)) return;
    const size_t slot = variable.frame.first + variable->value;
    trail_.push_back({slot, slots_[slot]});
    slots_[slot] = value;
}

void Bindings::Undo(Mark mark) {
    if (mark.slots > slots_.size() || mark.trail > trail_.size()) RaiseIn("frame_copy", ErrorCode::FrameMismatch);
    // Newest first, so a slot bound twice gets its oldest value back, and before the erasing,
    // since entries may name slots beyond the mark.
    for (; trail_.size() > mark.trail; trail_.pop_back()) slots_[trail_.back().slot] = trail_.back().value;
    slots_.erase(slots_.begin() + mark.slots, slots_.end());
}

}  // namespace velmo::rules
