#pragma once

#include "rules/Engine.h"

namespace velmo::rules {

/// Appends `term` to the trace as it is written, in the style that the options choose.
void PrintTerm(Engine& engine, const Term& term);

}  // namespace velmo::rules
