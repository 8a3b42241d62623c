#pragma once

#include <cstdint>

#include "base/Windows.h"

namespace velmo {

/// Counts the instructions that one thread runs inside one module's code, and none of those that it runs in the
/// platform's modules, however often it goes from one to the other: the driver's own work in an opening of a sheet,
/// apart from Wine's making and painting of its windows, which is most of it. The module's code is made not
/// executable while the thread is outside it, so that entering it faults; from there each instruction is counted with
/// the processor's trap flag, until the thread leaves the module again. Each instruction costs some 10 µs to count,
/// each passage between the module and the platform some more.
class OwnInstructionCount {
public:
    explicit OwnInstructionCount(HMODULE module);
    OwnInstructionCount(const OwnInstructionCount&) = delete;
    OwnInstructionCount& operator=(const OwnInstructionCount&) = delete;
    ~OwnInstructionCount();

    /// Counts from now on what the calling thread runs inside the module.
    void Start();
    /// Ends the count, on any thread, and answers it. The counted thread must be waiting outside the module, as a
    /// sheet waits for the user.
    uint64_t Stop();
    /// How often another thread entered the module while it was counted: its instructions count as none, and the
    /// count may have missed some of the counted thread's.
    [[nodiscard]] uint64_t othersEntering() const;
};

}  // namespace velmo
