#pragma once

#include <string_view>

#include "rules/Engine.h"

namespace velmo::rules {

/// Gives a new engine its built-in predicates, operators, abbreviations and prelude.
void SetUpInterpreter(Engine& engine);

/// Adds a rule text or an image to the program and runs the passes that follow a load. False, with nothing loaded, for
/// an image that has a stray byte in front. Raises an error for bad input; what came before it stays.
bool LoadSource(Engine& engine, std::string_view source);

/// Gives a clause whose head is "$$" a predicate of its own.
void RenameNoPropagateHead(Engine& engine, Clause& clause);

}  // namespace velmo::rules
