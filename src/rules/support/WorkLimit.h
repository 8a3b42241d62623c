#pragma once

#include <cstdint>

#include "rules/support/ScopedValue.h"

namespace velmo::rules {

/// Turns a rule that nests too deeply or never ends into an error, before it overflows the caller's stack or hangs the
/// caller. Every recursion, and every loop whose length the input does not bound, calls Step.
class WorkLimit {
public:
    /// Starts the allowance of one exported call, measuring the stack from here.
    void Start();

    /// Gives the solving of one goal an allowance of its own, so that the limit does not depend on how many settings a
    /// change reaches.
    [[nodiscard]] ScopedValue<int64_t> AllowGoal() { return {stepsLeft_, kStepsPerGoal}; }

    void Step() {
        if (--stepsLeft_ < 0 || StackPosition() < stackFloor_) Exceeded();
    }

    /// Takes `steps` at once: the work of a step that was done before, in another handle, and is taken from there.
    void Spend(int64_t steps) {
        stepsLeft_ -= steps;
        if (stepsLeft_ < 0) Exceeded();
    }

    int64_t stepsLeft() const { return stepsLeft_; }

private:
    static constexpr int64_t kStepsPerCall = 50'000'000;
    static constexpr int64_t kStepsPerGoal = 1'000'000;

    static uintptr_t StackPosition() { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)); }
    [[noreturn]] void Exceeded() const;

    int64_t stepsLeft_ = 0;
    uintptr_t stackFloor_ = 0;
};

}  // namespace velmo::rules
