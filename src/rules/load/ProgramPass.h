#pragma once

#include "rules/Engine.h"

// The rewriting that waits until a whole text has been read.

namespace velmo::rules {

/// Settles the environment words, turns waits into dependencies and generates the rules of single options. Each rule
/// is processed once, even if that raises an error, so a bad rule does not stand in the way of later texts.
void PreprocessProgram(Engine& engine);

/// Replaces the goals about constants, in every rule, by their outcome.
void SubstituteConstants(Engine& engine);

}  // namespace velmo::rules
