#pragma once

// What exists once in each process that loads the driver, and the order in which it is set up and undone.

#include <cstddef>
#include <span>

namespace velmo {

/// One thing to set up, and how it is undone. Either may be missing. What is a static object goes by itself, after
/// the last of these.
struct StartUpStep {
    bool (*attach)();
    void (*detach)();
};

/// The module's own steps, in the order in which they are set up.
[[nodiscard]] std::span<const StartUpStep> ModuleStartUpSteps();

/// Sets up the steps in order from the first of them that is not yet done, and stops at one that fails. `done` counts
/// the steps done. False when one failed.
bool TakeStartUpSteps(std::span<const StartUpStep> steps, size_t& done);

/// Undoes the steps done, the last first, and just those: the loader follows a failed attach with a detach.
void UndoStartUpSteps(std::span<const StartUpStep> steps, size_t& done);

}  // namespace velmo
