#pragma once

#include <string_view>

#include "rules/Qvx.h"

namespace velmo {

/// Loads a rule text into `engine`. Every binding of a printer loads the same texts, so the process keeps what reading
/// each of the last few texts gave, and an engine that loads one of them again takes that instead of reading it: the
/// engine's program, and all that it does, are those that reading would have given.
rules::QvxResult LoadRuleText(rules::QvxHandle* engine, std::string_view text);

/// Forgets the kept readings, as the process lets the driver go.
void ForgetRuleReadings();

}  // namespace velmo
