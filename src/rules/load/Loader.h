#pragma once

#include <string_view>

#include "rules/Engine.h"
#include "rules/load/RuleReading.h"

namespace velmo::rules {

/// Gives a new engine its built-in predicates, operators, abbreviations and prelude.
void SetUpInterpreter(Engine& engine);

/// Adds a rule text or an image to the program and runs the passes that follow a load. False, with nothing loaded, for
/// an image that has a stray byte in front. Raises an error for bad input; what came before it stays. A text that the
/// handle reads as a fresh one would has what reading it asks written down in `recorder`, if there is one.
bool LoadSource(Engine& engine, std::string_view source, ReadingRecorder* recorder = nullptr);

/// As LoadSource for the text of `reading`, which is not read again.
void LoadReading(Engine& engine, const RuleReading& reading);

/// True when the handle reads texts as any freshly started one does, so that a reading may be taken from it or given
/// to it: it has run no query, which might have declared operators, and it does not trace, which shows the reading.
bool ReadsAsStarted(const Engine& engine);

/// Gives a clause whose head is "$$" a predicate of its own.
void RenameNoPropagateHead(Engine& engine, Clause& clause);

}  // namespace velmo::rules
