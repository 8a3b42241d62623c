#pragma once

// What the rules can learn from the driver data. Old rule sets are given it as facts; newer ones ask for it.

#include <string>

#include "settings/SettingId.h"
#include "settings/framework/RuleAction.h"

namespace velmo {

struct DriverDataRecord;

/// One line "$Name(value) :- true." for each capability, and for each entry of a list.
std::string BuildInitialRules(const DriverDataRecord& data);

/// Answers a question to the capability item `item`. Whatever is malformed or unknown is false. Only the questions that
/// give a value write `result`.
bool AnswerCapabilityQuestion(const DriverDataRecord& data, SettingId item, const RuleAction& question,
                              TaggedValue& result);

}  // namespace velmo
