#include "PlatformMeter.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "support/ImportRedirect.h"
#include "support/ModuleImage.h"

namespace velmo {
namespace {

using Clock = std::chrono::steady_clock;
using Word = ULONG_PTR;

/// On x86-64 the caller removes the arguments, so this type can pass on any function of up to twelve integers.
using AnyFunction = Word(Word, Word, Word, Word, Word, Word, Word, Word, Word, Word, Word, Word);

/// What an argument adds to the description of a question, by which a repeated one is told.
enum class Shown : uint8_t { Nothing, Number, Dword, Text, Presence };

/// The functions that ask for something by name, number or level. A call that asks what an earlier call of the same
/// round asked is a repeat. Handles of printers are left out, so that the same value read through a second handle
/// counts too; a size or a buffer's presence is shown, so that asking for a size and then reading is no repeat.
struct Question {
    std::string_view function;
    std::array<Shown, 6> arguments;
};

using enum Shown;
constexpr Question kQuestions[] = {
    {"GetPrinterDataW", {Nothing, Text, Nothing, Nothing, Dword}},
    {"GetPrinterDataExW", {Nothing, Text, Text, Nothing, Nothing, Dword}},
    {"GetPrinterW", {Nothing, Dword, Nothing, Dword}},
    {"GetPrinterDriverW", {Nothing, Text, Dword, Nothing, Dword}},
    {"EnumFormsW", {Nothing, Dword, Nothing, Dword}},
    {"GetFormW", {Nothing, Text, Dword, Nothing, Dword}},
    {"OpenPrinterW", {Text}},
    {"RegOpenKeyExW", {Number, Text}},
    {"RegCreateKeyExW", {Number, Text}},
    {"RegQueryValueExW", {Number, Text, Nothing, Nothing, Presence}},
    {"RegEnumValueW", {Number, Dword}},
    {"CreateFileW", {Text}},
    {"GetFileAttributesW", {Text}},
    {"FindFirstFileW", {Text}},
    {"GetFileVersionInfoSizeW", {Text}},
    {"GetFileVersionInfoW", {Text}},
    {"LoadLibraryExW", {Text}},
    {"LoadLibraryW", {Text}},
    {"GetPrivateProfileStringW", {Text, Text, Nothing, Nothing, Nothing, Text}},
    {"GetPrivateProfileIntW", {Text, Text, Nothing, Text}},
    {"GetLocaleInfoW", {Dword, Dword, Nothing, Dword}},
    {"GetUserPreferredUILanguages", {Dword, Nothing, Presence}},
    {"RegOpenCurrentUser", {Dword}},
    {"GetUserNameW", {Presence}},
    {"GetUserNameExW", {Dword, Presence}},
    {"GetTokenInformation", {Nothing, Dword, Presence}},
    {"SHGetFolderPathW", {Nothing, Dword, Nothing, Dword}},
    {"GetSystemDirectoryW", {Presence}},
    {"GetDriveTypeW", {Text}},
    {"EnumFontFamiliesW", {Nothing, Text}},
    // What the screen offers a sheet's or a dialog's templates: the monitors and the height of their font.
    {"EnumDisplayMonitors", {}},
    {"GetMonitorInfoW", {Number}},
    {"GetTextMetricsW", {}},
};

struct Import {
    std::string_view name;
    AnyFunction* original = nullptr;
    const Question* question = nullptr;
    int calls = 0;
    int repeats = 0;
    Clock::duration time{};
};

constexpr size_t kMostImports = 600;
std::array<Import, kMostImports> imports;
Clock::duration platformTime;
Clock::duration meterTime;
std::set<std::string> questionsAsked;

/// Whether each question and each call is printed, as the bench's environment asks: read once, since the time of
/// reading it would be the meter's inside every call.
struct Printed {
    bool questions = std::getenv("QTRX_BENCH_QUESTIONS") != nullptr;
    bool calls = std::getenv("QTRX_BENCH_CALLS") != nullptr;
};

const Printed& printed() {
    static const Printed flags;
    return flags;
}

void Describe(std::string& key, Shown shown, Word argument) {
    key += '|';
    if (shown == Dword) {
        key += std::to_string(static_cast<DWORD>(argument));
    } else if (shown == Number || (shown == Text && argument < 0x10000)) {
        key += std::to_string(argument);
    } else if (shown == Presence) {
        key += argument != 0 ? "buffer" : "none";
    } else if (shown == Text) {
        key += WideToMultiByte(reinterpret_cast<const wchar_t*>(argument), CP_UTF8);
    }
}

/// Counts the call as a repeat when the same question was asked before in this round.
void Remember(Import& import, const std::array<Word, 6>& arguments) {
    std::string key(import.name);
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (import.question->arguments[i] != Nothing) Describe(key, import.question->arguments[i], arguments[i]);
    }
    if (printed().questions) std::printf("    asks %s\n", key.c_str());
    if (!questionsAsked.insert(std::move(key)).second) ++import.repeats;
}

template <size_t Index>
Word Timed(Word a, Word b, Word c, Word d, Word e, Word f, Word g, Word h, Word i, Word j, Word k, Word l) {
    Import& import = imports[Index];
    // Counted as it is made, so that a span sees a call that has not yet returned, such as the modal loop of a
    // dialog or a sheet that stays open past the span's end.
    ++import.calls;
    const auto start = Clock::now();
    const Word result = import.original(a, b, c, d, e, f, g, h, i, j, k, l);
    const auto end = Clock::now();
    platformTime += end - start;
    import.time += end - start;
    if (printed().calls) std::printf("    calls %s\n", std::string(import.name).c_str());
    if (import.question) {
        const DWORD error = GetLastError();
        Remember(import, {a, b, c, d, e, f});
        SetLastError(error);
    }
    // The counting is the meter's work, not the driver's.
    meterTime += Clock::now() - end;
    return result;
}

constexpr auto kTimedFunctions = []<size_t... Index>(std::index_sequence<Index...>) {
    return std::array<AnyFunction*, kMostImports>{Timed<Index>...};
}(std::make_index_sequence<kMostImports>());

bool IsPlatformCall(const ModuleImport& import) {
    constexpr std::string_view kKernelTopics[] = {"Library",    "File",        "Resource",   "Locale",
                                                  "UILanguage", "CloseHandle", "StackLimits"};
    // The arena's mapping of memory, whose work is the system's, so that neither the instructions nor the own time
    // see it: a call that maps memory afresh shows in its calls by name. By their names, since the unwinding of an
    // exception, `RtlVirtualUnwind`, is the runtime's work.
    constexpr std::string_view kMapping[] = {"VirtualAlloc", "VirtualFree", "VirtualProtect", "VirtualQuery"};
    if (import.function.empty() || EqualsIgnoringCase(import.library, "msvcrt.dll")) return false;
    return !EqualsIgnoringCase(import.library, "kernel32.dll") ||
           std::ranges::find(kMapping, import.function) != std::end(kMapping) ||
           std::ranges::any_of(kKernelTopics, [&](std::string_view topic) { return import.function.contains(topic); });
}

/// The function that the import's slot leads to. A library that the driver loads on its first call of one of its
/// functions is loaded now, so that the meter stands between the driver and the function from the first call on.
Word Resolve(const ModuleImport& import) {
    if (!import.delayed) return LoadAt<Word>(import.slot).value();
    const HMODULE library = LoadLibraryA(std::string(import.library).c_str());
    const FARPROC function = library ? GetProcAddress(library, std::string(import.function).c_str()) : nullptr;
    REQUIRE(reinterpret_cast<Word>(function) != 0);
    return reinterpret_cast<Word>(function);
}

const Question* FindQuestion(std::string_view function) {
    const auto found = std::ranges::find(kQuestions, function, &Question::function);
    return found != std::end(kQuestions) ? found : nullptr;
}

double Milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

/// The median and the tenth and ninetieth percentiles.
std::array<double, 3> Spread(std::vector<Clock::duration> times) {
    std::ranges::sort(times);
    const auto at = [&](size_t percent) { return Milliseconds(times[(times.size() - 1) * percent / 100]); };
    return {at(50), at(10), at(90)};
}

}  // namespace

struct PlatformMeter::Redirects {
    std::list<ImportRedirect> list;
};

/// The spans of one call, and what the imports counted in them.
struct PlatformMeter::Lane {
    std::vector<Clock::duration> ownTimes;
    std::vector<Clock::duration> platformTimes;
    std::vector<Clock::duration> totalTimes;
    std::vector<Import> imports;
    int rounds = 0;
};

namespace {

/// What the imports counted before a span began, to be taken from what they count at its end.
std::array<Import, kMostImports> countsAtBegin;

}  // namespace

PlatformMeter::PlatformMeter(HMODULE module) : redirects_(std::make_unique<Redirects>()) {
    for (const ModuleImport& import : ListImports(module)) {
        if (!IsPlatformCall(import)) continue;
        const size_t index = redirects_->list.size();
        imports.at(index) = {import.function, reinterpret_cast<AnyFunction*>(Resolve(import)),
                             FindQuestion(import.function)};
        redirects_->list.emplace_back(module, std::string(import.function).c_str(), kTimedFunctions[index]);
    }
}

PlatformMeter::~PlatformMeter() = default;

void PlatformMeter::Begin() {
    if (printed().questions) std::printf("    a span begins\n");
    platformTime = {};
    meterTime = {};
    questionsAsked.clear();
    countsAtBegin = imports;
    start_ = Clock::now();
}

PlatformMeter::SpanCalls PlatformMeter::End(size_t lane) {
    const auto own = Clock::now() - start_ - platformTime - meterTime;
    if (lane >= lanes_.size()) lanes_.resize(lane + 1);
    Lane& spans = lanes_[lane];
    spans.ownTimes.push_back(own);
    spans.platformTimes.push_back(platformTime);
    spans.totalTimes.push_back(own + platformTime);
    ++spans.rounds;
    const size_t count = redirects_->list.size();
    spans.imports.resize(count);
    SpanCalls span;
    for (size_t i = 0; i < count; ++i) {
        spans.imports[i].name = imports[i].name;
        spans.imports[i].calls += imports[i].calls - countsAtBegin[i].calls;
        spans.imports[i].repeats += imports[i].repeats - countsAtBegin[i].repeats;
        spans.imports[i].time += imports[i].time - countsAtBegin[i].time;
        span.calls += imports[i].calls - countsAtBegin[i].calls;
        span.repeats += imports[i].repeats - countsAtBegin[i].repeats;
    }
    return span;
}

void PlatformMeter::Round(const std::function<void()>& call, size_t lane) {
    Begin();
    call();
    End(lane);
}

CallCost PlatformMeter::Cost(size_t lane) const {
    CallCost cost;
    if (lane >= lanes_.size()) return cost;
    const Lane& spans = lanes_[lane];
    cost.ownMilliseconds = Spread(spans.ownTimes)[0];
    cost.fastOwnMilliseconds = Spread(spans.ownTimes)[1];
    cost.platformMilliseconds = Spread(spans.platformTimes)[0];
    const auto [median, fast, slow] = Spread(spans.totalTimes);
    cost.totalMilliseconds = median;
    cost.fastMilliseconds = fast;
    cost.slowMilliseconds = slow;
    for (const Clock::duration own : spans.ownTimes) cost.ownRounds.push_back(Milliseconds(own));
    for (const Import& import : spans.imports) {
        const double rounds = spans.rounds;
        if (import.calls != 0) cost.platformCalls[import.name] = import.calls / rounds;
        if (import.calls != 0) cost.platformTimes[import.name] = Milliseconds(import.time) / rounds;
        if (import.repeats != 0) cost.repeatedCalls[import.name] = import.repeats / rounds;
    }
    return cost;
}

double CallCost::calls() const {
    return std::accumulate(platformCalls.begin(), platformCalls.end(), 0.0,
                           [](double sum, const auto& entry) { return sum + entry.second; });
}

double CallCost::callsOf(std::string_view function) const {
    const auto found = platformCalls.find(function);
    return found == platformCalls.end() ? 0.0 : found->second;
}

double CallCost::repeats() const {
    return std::accumulate(repeatedCalls.begin(), repeatedCalls.end(), 0.0,
                           [](double sum, const auto& entry) { return sum + entry.second; });
}

CallCost MeasureCalls(HMODULE module, int rounds, const std::function<void()>& call) {
    PlatformMeter meter(module);
    call();
    for (int round = 0; round < rounds; ++round) meter.Round(call);
    return meter.Cost();
}

std::vector<CallCost> MeasureSideBySide(HMODULE module, int rounds, std::span<const std::function<void()>> calls) {
    PlatformMeter meter(module);
    for (const auto& call : calls) call();
    for (int round = 0; round < rounds; ++round) {
        for (size_t lane = 0; lane < calls.size(); ++lane) meter.Round(calls[lane], lane);
    }
    std::vector<CallCost> costs;
    for (size_t lane = 0; lane < calls.size(); ++lane) costs.push_back(meter.Cost(lane));
    return costs;
}

ComparedCost MeasureAgainstFloor(HMODULE module, int rounds, const std::function<void()>& call,
                                 const std::function<void()>& floorCall) {
    PlatformMeter meter(module);
    call();
    floorCall();
    std::vector<Clock::duration> floorTimes;
    for (int round = 0; round < rounds; ++round) {
        meter.Round(call);
        const auto start = Clock::now();
        floorCall();
        floorTimes.push_back(Clock::now() - start);
    }
    const auto [median, fast, slow] = Spread(floorTimes);
    return {meter.Cost(), {median, fast, slow}};
}

std::vector<std::string> CallsBeyond(const CallCost& cost, std::span<const CallBudget> budget) {
    std::vector<std::string> beyond;
    for (const auto& [name, calls] : cost.platformCalls) {
        const auto allowed = std::ranges::find(budget, name, &CallBudget::function);
        const double most = allowed == budget.end() ? 0 : allowed->most;
        if (calls > most) {
            char line[160];
            std::snprintf(line, sizeof(line), "%s: %g calls, %g at most", std::string(name).c_str(), calls, most);
            beyond.emplace_back(line);
        }
    }
    return beyond;
}

void CheckSameCalls(const CallCost& cost, const CallCost& base, CallGrowth growth) {
    std::set<std::string_view> functions;
    for (const auto& [name, calls] : cost.platformCalls) functions.insert(name);
    for (const auto& [name, calls] : base.platformCalls) functions.insert(name);
    if (!growth.growing.empty()) functions.insert(growth.growing);
    for (const std::string_view name : functions) {
        const double more = name == growth.growing ? growth.more : 0;
        if (cost.callsOf(name) == base.callsOf(name) + more) continue;
        FAIL_CHECK(std::string(name) << ": " << cost.callsOf(name) << " calls against " << base.callsOf(name)
                                     << (more == 0 ? "" : " and " + std::to_string(static_cast<int>(more)) + " more"));
    }
}

void CheckAskedOnce(const CallCost& cost) {
    CHECK(cost.calls() > 0);
    CHECK(cost.repeats() == 0);
}

void CheckCalls(const CallCost& cost, std::span<const CallBudget> budget) {
    for (const std::string& beyond : CallsBeyond(cost, budget)) FAIL_CHECK(beyond);
    CheckAskedOnce(cost);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void PrintCost(const char* title, const CallCost& cost) {
    std::printf(
        "%s: %.3f ms (%.3f to %.3f): %.3f ms of its own (%.3f in the fastest tenth), %.3f ms in %g platform calls, %g "
        "of "
        "them repeats\n",
        title, cost.totalMilliseconds, cost.fastMilliseconds, cost.slowMilliseconds, cost.ownMilliseconds,
        cost.fastOwnMilliseconds, cost.platformMilliseconds, cost.calls(), cost.repeats());
    for (const auto& [name, calls] : cost.platformCalls) {
        const auto repeated = cost.repeatedCalls.find(name);
        const double milliseconds = cost.platformTimes.at(name);
        if (repeated == cost.repeatedCalls.end()) {
            std::printf("  %7g %-28s %.3f ms\n", calls, std::string(name).c_str(), milliseconds);
        } else {
            std::printf("  %7g %-28s %.3f ms, %g repeated\n", calls, std::string(name).c_str(), milliseconds,
                        repeated->second);
        }
    }
}

void PrintCost(const char* title, const ComparedCost& cost) {
    PrintCost(title, cost.driver);
    std::printf("  floor: %.3f ms (%.3f to %.3f); the driver takes %.2f times as long\n", cost.floor.totalMilliseconds,
                cost.floor.fastMilliseconds, cost.floor.slowMilliseconds, cost.ratio());
}

}  // namespace velmo
