/*
 * Damages a small rule file at random, round after round, and hands each guarded copy to both
 * parsers of rule text.
 */
#include <doctest/doctest.h>

#include "settings/ruletext/RuleEnvelope.h"
#include "support/FuzzRounds.h"
#include "support/Mutation.h"

namespace velmo::test {
namespace {

TEST_CASE("a damaged rule file is never read past its end") {
    constexpr std::string_view kEnvelope =
        "<?xml version='1.0'?><!-- c --><![CDATA[x]]><rules a='1'><size>64</size>"
        "<rule># c\na(b) :- c. CommonRuleVersion (120) :- true.</rule></rules>";

    std::mt19937 random(1);
    for (int round = FuzzRounds(2'000, 200'000); round > 0; --round) {
        const GuardedBytes damaged(Mutate(BytesAt(kEnvelope.data(), kEnvelope.size()), random));
        const std::string_view text = AsChars(damaged.bytes());
        ParseRuleVersion(text);
        // A file that yields no text counts as size 0 and passes; text longer than the damaged
        // file fails.
        REQUIRE(ParseXmlRules(text).text.value_or("").size() <= text.size());
    }
}

}  // namespace
}  // namespace velmo::test
