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
/// goal does, unless its predicate is undefined or already propagated. With `evaluating`, as while a local value is
/// worked out, the local predicates that its rules call run their own rules too instead of reading their values.
CallResult pl_apply(Engine& engine, TermRef goal, ResultSet results, bool evaluating = false);

/// Unifies `goal` with the fact `fact`, a structure of the same functor, and then adds the predicates that the fact
/// names to `results`, as for a solved clause.
CallResult ResolveFact(Engine& engine, TermRef goal, TermRef fact, ResultSet results);

/// Runs the handler of the built-in predicate of `goal`.
CallResult CallHandler(Engine& engine, TermRef goal, ResultSet results);

}  // namespace velmo::rules
