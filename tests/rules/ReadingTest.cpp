#include "TestRules.h"
#include "support/Threads.h"

namespace velmo::rules {
namespace {

using namespace std::string_literals;

// Options, properties, operators, abbreviations, no-propagate heads, element goals, constants, lists and numbers.
constexpr const char* kText = R"(
$local(ON) :- T(ON).
S(A3) :- T(ON), $local(ON), sreason(12).
X(ON) :- disable_element(S, [A4 | A3]).
$$(_) :- T(ON), disable_element(S, [A4]), sreason_element(S, A4, 13).
t(r) :: p(ON) :- a(1), b(2), _X == _X.
f(a * - b, ^a, (a + b) * c, - = x).
f(-3) :- g(-3, 7 mod -2, -7 / 2, 2 * 7 mod 4, ~(0), 2 < 3, \ 1, _X + 1 * 2).
U(ON) :- T(OFF), ?d, show, readonly, sreason(4).
$k(5) :- constant.  $k(6).  W(_V) :- $k(_V), $k(5), not $k(6), T(_).  $z(ON) :- Z(ON), T(ON).
f(12KB, 2MB, 'x y', '', {z}).  g([a, (b, c) | _T], ','(a, b)).
# the end)";

/// The program as the trace lists it, with every predicate and its dependants.
std::string ProgramOf(RuleHost& host) {
    host.trace.clear();
    QVX_setOption(host.handle, kHostOptions | kQvxTrace | kQvxDumpFunctors | kQvxDumpReferences);
    REQUIRE(host.Load("") == kQvxOk);
    QVX_setOption(host.handle, kHostOptions);
    return host.trace;
}

/// What the host shows of each setting after a pre-set of all.
std::string StatesOf(RuleHost& host) {
    host.PreSetAll();
    std::string states;
    for (const RuleHost::Setting& setting : host.settings) {
        states += setting.name + "=" + setting.text + (setting.enabled ? "" : " disabled") +
                  (setting.shown ? "" : " hidden") + (setting.readOnly ? " read-only" : "") + "\n";
    }
    return states;
}

KeptReading ReadingOf(const std::string& text, QvxResult expected = kQvxOk) {
    RuleHost host;
    KeptReading reading;
    CHECK(LoadRuleSourceKeepingReading(host.handle, text, reading) == expected);
    return reading;
}

/// Settings made in another order than the reading's own handle made them, one name more, and a constant.
void SetUpOtherwise(RuleHost& host) {
    host.AddSwitches({"Z", "T"});
    host.AddChoice("S", {"A4", "A3"});
    host.AddSwitches({"X", "U", "W"});
    const TaggedValue on = TaggedValue::OnOff(true);
    REQUIRE(QVX_SetConst(host.handle, "Z", &on) == kQvxOk);
    host["T"].text = "ON";
}

TEST_CASE("a handle loads a text from another handle's reading as it would have read it, without reading it") {
    const KeptReading reading = ReadingOf(kText);
    REQUIRE(reading);
    CHECK(ReadingText(*reading) == kText);

    RuleHost read;
    SetUpOtherwise(read);
    REQUIRE_MESSAGE(read.Load(kText) == kQvxOk, LastError(read).text);

    RuleHost loaded;
    SetUpOtherwise(loaded);
    const RuleLoadCounts before = CountRuleLoads();
    REQUIRE(LoadRuleReading(loaded.handle, *reading) == kQvxOk);
    CHECK(CountRuleLoads().read == before.read);
    CHECK(CountRuleLoads().fromReadings == before.fromReadings + 1);

    CHECK(ProgramOf(loaded) == ProgramOf(read));
    CHECK(CompiledImage(loaded) == CompiledImage(read));
    const std::string states = StatesOf(read);
    CHECK(states.contains("T=ON\nS=A3\nS@A4= disabled\nS@A3= disabled\n"));
    CHECK(StatesOf(loaded) == states);
    CHECK(loaded.Reason("S") == 12);
}

TEST_CASE("a clause that the handle refuses fails the load from a reading on the same line as reading it") {
    // Only a handle in which the setting is constant refuses its rule, after the clauses before it.
    const std::string text = "a.\nb.\n\nK(1) :- K(2).\nc.";
    const KeptReading reading = ReadingOf(text);
    REQUIRE(reading);

    const auto makeConstant = [](RuleHost& host) {
        host.Add("K", RuleHost::Kind::Numeric);
        const TaggedValue two = TaggedValue::Number(2);
        REQUIRE(QVX_SetConst(host.handle, "K", &two) == kQvxOk);
    };
    RuleHost read;
    makeConstant(read);
    RuleHost loaded;
    makeConstant(loaded);
    CHECK(read.Load(text) == kQvxNotLoaded);
    CHECK(LoadRuleReading(loaded.handle, *reading) == kQvxNotLoaded);
    CHECK(LastError(read).text.starts_with("%% 4 :"));
    CHECK(LastError(loaded).text == LastError(read).text);
    CHECK(ProgramOf(loaded) == ProgramOf(read));
}

TEST_CASE("no reading is given where another handle would not load the text alike") {
    CHECK(ReadingOf("a. ?- message(1). b.") == nullptr);
    CHECK(ReadingOf("a. b :- c d.", kQvxNotLoaded) == nullptr);
    CHECK(ReadingOf("a. 1 =:= 2 :- a.", kQvxNotLoaded) == nullptr);
    // What an unfinished clause at the end drops, a reading drops alike.
    CHECK(ReadingOf("a. b :- c") != nullptr);

    RuleHost compiled;
    REQUIRE(compiled.Load("a. b(1) :- a.") == kQvxOk);
    CHECK(ReadingOf(CompiledImage(compiled)) == nullptr);

    RuleHost tracing(kHostOptions | kQvxTrace);
    // Nor is one that the caller held before left in its place.
    KeptReading reading = ReadingOf("a.");
    REQUIRE(reading);
    CHECK(LoadRuleSourceKeepingReading(tracing.handle, "a.", reading) == kQvxOk);
    CHECK(reading == nullptr);

    // A query may declare operators for the texts after it.
    RuleHost queried;
    REQUIRE(queried.Load("?- op(700, xfy, and).") == kQvxOk);
    CHECK(LoadRuleSourceKeepingReading(queried.handle, "f(a and b).", reading) == kQvxOk);
    CHECK(reading == nullptr);
}

TEST_CASE("a handle that traces, or has run a query, reads the text of a reading") {
    const KeptReading reading = ReadingOf("f(a, b).");
    REQUIRE(reading);

    RuleHost tracing(kHostOptions | kQvxTrace);
    RuleLoadCounts before = CountRuleLoads();
    CHECK(LoadRuleReading(tracing.handle, *reading) == kQvxOk);
    CHECK(CountRuleLoads().read == before.read + 1);
    CHECK(CountRuleLoads().fromReadings == before.fromReadings);
    CHECK(tracing.trace.contains(" 1: f(a,b)."));

    RuleHost queried;
    REQUIRE(queried.Load("?- op(700, xfy, and).") == kQvxOk);
    before = CountRuleLoads();
    CHECK(LoadRuleReading(queried.handle, *reading) == kQvxOk);
    CHECK(CountRuleLoads().read == before.read + 1);
}

TEST_CASE("a handle that loads from a reading asks its own host about the platform, as reading the text does") {
    // Made in a handle with a platform option, under which the page-composition word never holds.
    constexpr const char* kRule = "S(W) :- Folverin, T(ON).";
    const KeptReading reading = ReadingOf(kRule);
    REQUIRE(reading);
    // Without a platform option the host's answer decides, and the test host composes pages.
    for (const bool fromReading : {false, true}) {
        CAPTURE(fromReading);
        RuleHost host(kQvxCheckMode);
        host.AddSwitches({"T"});
        host.AddChoice("S", {"V", "W"});
        host["T"].text = "ON";
        REQUIRE((fromReading ? LoadRuleReading(host.handle, *reading) : host.Load(kRule)) == kQvxOk);
        host.PreSetAll();
        CHECK(host["S"].text == "W");
    }
}

TEST_CASE("handles on two threads load from one reading at once, and each keeps its own state") {
    const KeptReading reading = ReadingOf(kText);
    REQUIRE(reading);
    RuleHost read;
    SetUpOtherwise(read);
    REQUIRE_MESSAGE(read.Load(kText) == kQvxOk, LastError(read).text);
    const std::string states = StatesOf(read);
    read.Change("T", "OFF");
    const std::string changed = StatesOf(read);
    REQUIRE(changed != states);

    constexpr size_t kThreads = 2, kRounds = 20;
    std::array<std::string, kThreads> before;
    std::array<std::string, kThreads> after;
    std::array<bool, kThreads> loaded{};
    test::RunOnThreads(kThreads, [&](size_t number) {
        loaded[number] = true;
        for (size_t round = 0; round < kRounds; ++round) {
            RuleHost host;
            SetUpOtherwise(host);
            loaded[number] = loaded[number] && LoadRuleReading(host.handle, *reading) == kQvxOk;
            before[number] = StatesOf(host);
            // Only the first thread changes a setting.
            if (number == 0) host.Change("T", "OFF");
            after[number] = StatesOf(host);
        }
    });
    for (size_t number = 0; number < kThreads; ++number) {
        CHECK(loaded[number]);
        CHECK(before[number] == states);
    }
    CHECK(after[0] == changed);
    CHECK(after[1] == states);
}

}  // namespace
}  // namespace velmo::rules
