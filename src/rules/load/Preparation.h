#pragma once

#include "rules/Engine.h"

namespace velmo::rules {

/// Makes the user rules cheaper to run. Goals that several clauses of a predicate have in common are shared, a value
/// that is only tested with `member` is matched against a set, and conjunctions become and-groups, which do not go
/// back into a goal for another solution.
void PrepareProgram(Engine& engine);

}  // namespace velmo::rules
