#include <doctest/doctest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "InstructionCount.h"
#include "settings/conflict/RuleReadings.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/ruletext/CmSvCnfRuleMng.h"
#include "support/RuleExports.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

using test::RuleHost;

/// The shortest of several runs, in microseconds: other programs only ever add to the time.
double BestTime(int runs, auto&& prepare, auto&& work) {
    auto best = std::chrono::steady_clock::duration::max();
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return std::chrono::duration<double, std::micro>(best).count();
}

std::string SettingName(int index) {
    return "Group$Setting" + std::to_string(index);
}

/// Four rules per setting. The settings form chains of four, in which each follows the one before it.
std::string ChainRules(int settings) {
    std::string text;
    for (int i = 0; i < settings; ++i) {
        const std::string self = SettingName(i);
        const std::string before = SettingName(i % 4 == 0 ? i : i - 1);
        text += self + "(_) :- " + before + "(NEVER), " + self + "(ON), hide.\n";
        text += self + "(_) :- (" + before + "(RARE) | " + before + "(ODD)), readonly.\n";
        text += self + "(ON) :- " + before + "(ON), disable, sreason(" + std::to_string(i) + ").\n";
        text += self + "(OFF) :- not " + before + "(ON).\n";
    }
    return text;
}

struct Chains : RuleHost {
    Chains(const test::RuleApi& api, int count) : RuleHost(rules::kQvxCheckMode | rules::kQvxWin2k, api) {
        for (int i = 0; i < count; ++i) Add(SettingName(i), Kind::OnOff, "OFF");
    }
};

/// What one check costs among `settings`: its time, the best of several runs, in microseconds, and the instructions
/// that it runs, which the load of the machine does not change.
struct CheckCost {
    double microseconds = 0;
    uint64_t instructions = 0;
};

CheckCost MeasureCheck(const test::RuleApi& api, int settings) {
    constexpr int kRounds = 500;
    Chains host(api, settings);
    REQUIRE(host.Load(ChainRules(settings)) == rules::kQvxOk);
    host.PreSetAll();

    RuleHost::Setting& first = host.settings[48];
    const double time = BestTime(
        20, [] {},
        [&] {
            for (int i = 0; i < kRounds; ++i) host.Change(first, i % 2 ? "ON" : "OFF");
        });
    const uint64_t instructions = CountInstructions([&] {
        host.Change(first, "OFF");
        host.Change(first, "ON");
    });
    REQUIRE(host.settings[51].text == "ON");
    return {time / kRounds, instructions / 2};
}

TEST_CASE("rule engine: loading 2,000 rules over 500 settings") {
    const test::RuleExports exports;
    const std::string text = ChainRules(500);
    std::optional<Chains> host;
    const double load =
        BestTime(10, [&] { host.emplace(exports.api(), 500); }, [&] { REQUIRE(host->Load(text) == rules::kQvxOk); });
    const double preSet = BestTime(10, [] {}, [&] { host->PreSetAll(); });
    const test::RuleApi api = exports.api();
    const double start = BestTime(10, [] {}, [&] { const Chains empty(api, 0); });
    std::printf("rule engine: start and finish %.0f us, load %.1f ms, pre-set %.1f ms\n", start, load / 1000,
                preSet / 1000);
    CHECK(load < 20'000);
}

TEST_CASE("rule engine: a check that touches four settings") {
    const test::RuleExports exports;
    const CheckCost among100 = MeasureCheck(exports.api(), 100);
    const CheckCost among2000 = MeasureCheck(exports.api(), 2000);
    std::printf("rule engine: check %.1f us among 100 settings, %.1f us among 2,000; %llu and %llu instructions\n",
                among100.microseconds, among2000.microseconds, static_cast<unsigned long long>(among100.instructions),
                static_cast<unsigned long long>(among2000.instructions));
    CHECK(among2000.microseconds < 20);
    // A check follows the rules of the settings that it touches, whatever the number of the others. Fewer
    // instructions than these are a check that did not run.
    constexpr uint64_t kLeastCheckInstructions = 200;
    CHECK(among100.instructions >= kLeastCheckInstructions);
    CHECK(among2000.instructions < 2 * among100.instructions);
}

/// Loading the driver's rules from an earlier binding's reading, in instructions: the count and a fifth more. Reading
/// them again costs three times as many.
constexpr uint64_t kReusedLoadInstructions = 21'000'000;

TEST_CASE("rule engine: a second binding of the same printer") {
    const TestPrinter printer;
    const std::string text(CmSvCnfRuleMng(*MakeTestContext(printer)).GetMainRules());
    REQUIRE(!text.empty());

    // The rule text alone, into an engine that knows none of the settings.
    std::optional<RuleHost> host;
    const auto load = [&] { REQUIRE(LoadRuleText(host->handle, text) == rules::kQvxOk); };
    const auto textsRead = [](auto&& work) {
        const uint64_t before = rules::CountRuleLoads().read;
        work();
        return rules::CountRuleLoads().read - before;
    };
    const auto firstLoad = [&] {
        ForgetRuleReadings();
        host.emplace();
    };
    const double readTime = BestTime(10, firstLoad, load);
    const double reusedTime = BestTime(10, [&] { host.emplace(); }, load);
    // Counting a reading too would take another ten minutes.
    uint64_t read = 0;
    host.emplace();
    const uint64_t instructions = CountInstructions([&] { read = textsRead(load); });
    CHECK(read == 0);

    // A whole binding: its items, the rules and their first run over all the settings.
    std::unique_ptr<DriverContext> context;
    const auto bind = [&] {
        PDLSvConflict manager(*context, Audience::Dialogs);
        REQUIRE(manager.BuildControls());
    };
    const double firstBinding = BestTime(
        5,
        [&] {
            ForgetRuleReadings();
            context = MakeTestContext(printer, kPlainRequest);
        },
        bind);
    const double secondBinding = BestTime(5, [&] { context = MakeTestContext(printer, kPlainRequest); }, bind);
    ForgetRuleReadings();
    for (const uint64_t expected : {1, 0}) {
        context = MakeTestContext(printer, kPlainRequest);
        CHECK(textsRead(bind) == expected);
    }

    std::printf(
        "rule engine: the driver's rules read in %.1f ms, loaded from an earlier reading in %.1f ms and %.2f "
        "million instructions; a first binding %.1f ms, a second %.1f ms\n",
        readTime / 1000, reusedTime / 1000, static_cast<double>(instructions) / 1e6, firstBinding / 1000,
        secondBinding / 1000);
    CHECK(instructions < kReusedLoadInstructions);
    // Fewer than this loaded nothing.
    constexpr uint64_t kLeastLoadInstructions = 1'000'000;
    CHECK(instructions >= kLeastLoadInstructions);
}

}  // namespace
}  // namespace velmo
