#pragma once

#include "rules/Engine.h"

// A goal such as disable_element(S, [E]) does not run. The option gets a rule of its own instead, for the predicate
// S@E, with the conditions of the rule that held the goal:
//
//     X(_) :- A(ON), disable_element(S, [E]).     gives     'S@E'(_) :- S(_), A(ON), enable('S@E', 1, OFF).

namespace velmo::rules {

/// Adds a rule for every option that an element goal of `rule` names. Asks the host for the options of a setting when a
/// goal names all of them.
void GenerateElementRules(Engine& engine, const Clause& rule);

/// Generates the rules without which the option rule `rule` could neither hold nor be undone.
void CompleteElementRule(Engine& engine, const Clause& rule);

/// `body` with `true` in place of its element goals.
const Term& RemoveElementGoals(Engine& engine, const Term& body);

}  // namespace velmo::rules
