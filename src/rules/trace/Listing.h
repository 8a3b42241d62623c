#pragma once

#include "rules/Engine.h"

// What the trace shows besides single steps. The callers test whether the trace is on.

namespace velmo::rules {

/// The banner, the user and the generated clauses, and the dumps that the options ask for.
void ListProgram(Engine& engine);

void PrintQueryOutcome(Engine& engine, const Term& query, bool succeeded);
void PrintQueryBindings(Engine& engine, TermSpan variables, VariableFrame frame);

/// The value that has just been committed; for a property, the cells that were written.
void PrintCommittedValue(Engine& engine, const FunctorRecord& predicate);

}  // namespace velmo::rules
