#pragma once

#include <cstdlib>

namespace velmo::test {

/// True in `./dev fuzz`, whose mutation runs take as long as they need.
inline bool IsLongFuzzRun() {
    return std::getenv("QTRX_LONG_FUZZ") != nullptr;
}

/// How many rounds a mutation run makes: `shortRun` in `./dev test`, `longRun` in `./dev fuzz`.
inline int FuzzRounds(int shortRun, int longRun) {
    return IsLongFuzzRun() ? longRun : shortRun;
}

}  // namespace velmo::test
