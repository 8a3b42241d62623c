#pragma once

#include <cstdint>
#include <functional>

namespace velmo {

/// The instructions that the calling thread runs in `call`, counted one by one with the processor's trap flag: those
/// of the driver and of the platform's modules in the process, but not those inside the system's calls, nor those of
/// other threads and processes. Unlike a time, the count is the same at any load of the machine; each instruction
/// costs some 10 µs to count, so that a call of ten million takes minutes.
uint64_t CountInstructions(const std::function<void()>& call);

}  // namespace velmo
