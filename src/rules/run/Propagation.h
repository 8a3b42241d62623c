#pragma once

#include "rules/Engine.h"

namespace velmo::rules {

/// Commits the result set of the running query, then re-evaluates what depends on the values that changed, and what
/// depends on that. Each predicate is settled once, as far as possible after those that it reads or waits for.
void Propagate(Engine& engine);

}  // namespace velmo::rules
