#pragma once

#include "rules/Engine.h"

// Goals run depth first and give their first solution only. Just the conjunction goes back into the clauses of its
// first goal when the rest fails.

namespace velmo::rules {

/// Runs `goal`. A success keeps its bindings and is recorded in the query's result set; a failure keeps none. Raises an
/// error for what is not a goal.
CallResult pl_call(Engine& engine, TermRef goal, ResultSet results);

/// Runs `rest` after each solution of `first` in turn, until it succeeds. `routine` is named in errors.
CallResult pl_call_logical_and(Engine& engine, TermRef first, TermRef rest, ResultSet results, const char* routine);

/// Solves `goal` by its rules, even in check mode, and records the values that it binds. Succeeds whether or not the
/// goal does, unless its predicate is undefined or already propagated.
CallResult pl_apply(Engine& engine, TermRef goal, ResultSet results);

/// Runs the handler of the built-in predicate of `goal`.
CallResult CallHandler(Engine& engine, TermRef goal, ResultSet results);

}  // namespace velmo::rules
