#pragma once

#include <cstdlib>

namespace velmo::test {

/// How many rounds a mutation run makes: `shortRun` in `./dev test`, `longRun` in `./dev fuzz`.
inline int FuzzRounds(int shortRun, int longRun) {
    return std::getenv("QTRX_LONG_FUZZ") ? longRun : shortRun;
}

}  // namespace velmo::test
