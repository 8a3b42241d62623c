#pragma once

#include "rules/Engine.h"

// The values that the running query has read or bound, and what it has to tell the host.

namespace velmo::rules {

/// The query ?- P(_X), or ?- Base(_Y) :: P(_X) for a property.
const Term& ValueQueryOf(Engine& engine, FunctorRecord& predicate);

/// The value that a goal sees: the one bound earlier in `results`, else the current one. A local predicate that has
/// none yet gets it from its rules.
const Term* ValueInQuery(Engine& engine, FunctorRecord& predicate, ResultSet results);
const Term* CellValueInQuery(Engine& engine, FunctorRecord& property, Name& row, ResultSet results);

/// Records the value that the successful `goal` gave its predicate, and enters the predicate in the result set.
void bound_last_query(Engine& engine, TermRef goal);

/// Takes away the reasons of the changed settings that the query gave none.
void ResetReasons(Engine& engine);

/// Tells the host the state of every control whose rules have run.
void NotifyGuiStates(Engine& engine);

}  // namespace velmo::rules
