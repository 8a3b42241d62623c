#include "PlatformMeter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <list>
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

struct Import {
    std::string_view name;
    AnyFunction* original = nullptr;
    int calls = 0;
};

constexpr size_t kMostImports = 600;
std::array<Import, kMostImports> imports;
Clock::duration platformTime;

template <size_t Index>
Word Timed(Word a, Word b, Word c, Word d, Word e, Word f, Word g, Word h, Word i, Word j, Word k, Word l) {
    const auto start = Clock::now();
    const Word result = imports[Index].original(a, b, c, d, e, f, g, h, i, j, k, l);
    platformTime += Clock::now() - start;
    ++imports[Index].calls;
    return result;
}

constexpr auto kTimedFunctions = []<size_t... Index>(std::index_sequence<Index...>) {
    return std::array<AnyFunction*, kMostImports>{Timed<Index>...};
}(std::make_index_sequence<kMostImports>());

bool IsPlatformCall(const ModuleImport& import) {
    constexpr std::string_view kKernelTopics[] = {"Library", "File", "Resource", "Locale", "UILanguage", "CloseHandle"};
    if (import.function.empty() || EqualsIgnoringCase(import.library, "msvcrt.dll")) return false;
    return !EqualsIgnoringCase(import.library, "kernel32.dll") ||
           std::ranges::any_of(kKernelTopics, [&](std::string_view topic) { return import.function.contains(topic); });
}

double MedianMilliseconds(std::vector<Clock::duration>& times) {
    std::ranges::sort(times);
    return std::chrono::duration<double, std::milli>(times[times.size() / 2]).count();
}

}  // namespace

CallCost MeasureCalls(HMODULE module, int rounds, const std::function<void()>& call) {
    call();

    std::list<ImportRedirect> redirects;
    for (const ModuleImport& import : ListImports(module)) {
        if (!IsPlatformCall(import)) continue;
        const size_t index = redirects.size();
        imports.at(index) = {import.function, reinterpret_cast<AnyFunction*>(LoadAt<Word>(import.slot).value())};
        redirects.emplace_back(module, std::string(import.function).c_str(), kTimedFunctions[index]);
    }

    std::vector<Clock::duration> ownTimes;
    std::vector<Clock::duration> platformTimes;
    for (int round = 0; round < rounds; ++round) {
        platformTime = {};
        const auto start = Clock::now();
        call();
        ownTimes.push_back(Clock::now() - start - platformTime);
        platformTimes.push_back(platformTime);
    }

    CallCost cost{MedianMilliseconds(ownTimes), MedianMilliseconds(platformTimes)};
    for (const Import& import : std::span(imports).first(redirects.size())) {
        if (import.calls != 0) cost.platformCalls[import.name] = static_cast<double>(import.calls) / rounds;
    }
    return cost;
}

void PrintCost(const char* title, const CallCost& cost) {
    double total = 0;
    for (const auto& [name, calls] : cost.platformCalls) total += calls;
    std::printf("%s: %.3f ms of its own, %.3f ms in %g platform calls\n", title, cost.ownMilliseconds,
                cost.platformMilliseconds, total);
    for (const auto& [name, calls] : cost.platformCalls) std::printf("  %5g %s\n", calls, std::string(name).c_str());
}

}  // namespace velmo
