#pragma once

#include "rules/Engine.h"

// What happens to a rule as soon as it has been read: its special words become calls of built-in predicates.

namespace velmo::rules {

enum class RuleOrigin { Text, Image };

/// Checks the rule and rewrites its state words, its reasons and its constant arithmetic. Notes in the rule what is
/// left for PreprocessProgram. The word `constant` makes the head's predicate a constant.
void PreprocessRule(Engine& engine, Clause& rule);

/// Which kinds of special word the rule's body holds. In an image, those that PreprocessRule handles are done with.
ClauseFlags preprocessor_check(Engine& engine, const Clause& rule, RuleOrigin origin);

/// Marks `head` as reason-bearing if `body` gives a reason explicitly, and raises an error for an explicit state or
/// reason goal that names another predicate.
void gui_header_check_sub(Engine& engine, const FunctorRecord& head, const Term& body);

/// `body` with its state and reason words turned into goals about the predicate of `head`.
const Term& replace_enable(Engine& engine, const Term& head, const Term& body);

/// `body` without the goals, and the alternatives, that `true` and `fail` make pointless.
const Term& SimplifyBody(Engine& engine, const Term& body);

}  // namespace velmo::rules
