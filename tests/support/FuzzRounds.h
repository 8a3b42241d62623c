#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace velmo::test {

/// True in `./dev fuzz`, whose mutation runs take as long as they need.
inline bool IsLongFuzzRun() {
    return std::getenv("QTRX_LONG_FUZZ") != nullptr;
}

/// How many rounds a mutation run makes: `shortRun` in `./dev test`, `longRun` in `./dev fuzz`.
inline int FuzzRounds(int shortRun, int longRun) {
    return IsLongFuzzRun() ? longRun : shortRun;
}

/// The first seed of a run of random walks: `usual`, or the number in `QTRX_FUZZ_SEED`, so that a failed run can be
/// made again from the seed that its report names.
inline uint32_t FirstSeed(uint32_t usual) {
    const char* chosen = std::getenv("QTRX_FUZZ_SEED");
    if (chosen == nullptr || *chosen == '\0') return usual;
    try {
        return static_cast<uint32_t>(std::stoul(chosen));
    } catch (const std::exception&) {
        return usual;
    }
}

}  // namespace velmo::test
