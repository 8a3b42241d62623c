#pragma once

#include "rules/program/Program.h"

namespace velmo::rules {

/// Makes the records of the built-in predicates and of the standard atoms, with their handlers and system clauses.
void RegisterBuiltins(Symbols& symbols, Program& program);

}  // namespace velmo::rules
