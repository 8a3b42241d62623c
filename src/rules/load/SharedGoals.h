#pragma once

#include "rules/Engine.h"

namespace velmo::rules {

/// Replaces the goals without variables that occur more than once in the rules of `predicate` by shared goals, and
/// likewise their repeated negations and pairs. Does nothing unless there are at least two such goals.
void BuildSharedNodes(Engine& engine, FunctorRecord& predicate);

}  // namespace velmo::rules
