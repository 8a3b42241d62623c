#pragma once

// Finding the rules and their version in a rule file, without the engine and without an XML parser.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

/// The version of a rule set that does not state one.
inline constexpr uint32_t kUnstatedRuleVersion = 100;

/// The number in the clause "CommonRuleVersion(n)." or "CommonRuleVersion(n) :- true.".
uint32_t ParseRuleVersion(std::string_view text);

struct EnvelopedRules {
    std::optional<std::string> text;
    uint32_t version = kUnstatedRuleVersion;
};

/// Takes the rules out of `<size>N</size><rule>...</rule>`: at most N bytes of the last rule element, without bytes
/// outside ASCII. There is no text when the envelope is malformed. The version is read from the rule element's content
/// as the file has it, from its first byte inside ASCII on, even when that byte then spoils the envelope.
EnvelopedRules ParseXmlRules(std::string_view envelope);

}  // namespace velmo
