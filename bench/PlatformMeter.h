#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Windows.h"

namespace velmo {

/// What one call of the driver costs. The times are medians, which other work on the machine hardly moves.
struct CallCost {
    double ownMilliseconds = 0;
    /// The tenth percentile of the time of its own: the rounds that other work on the machine did not interrupt, which
    /// the budgets are checked against.
    double fastOwnMilliseconds = 0;
    double platformMilliseconds = 0;
    /// The median of the whole call, and the tenth and ninetieth percentiles of it, which tell how noisy the run was.
    double totalMilliseconds = 0;
    double fastMilliseconds = 0;
    double slowMilliseconds = 0;
    /// How often each function of the platform is called.
    std::map<std::string_view, double> platformCalls;
    /// How many of those calls asked again what an earlier one of the same call had asked: the same value, key, file,
    /// module or level of the same printer.
    std::map<std::string_view, double> repeatedCalls;
    /// The mean time inside each function, all its calls of one round together.
    std::map<std::string_view, double> platformTimes;
    /// The time of its own in each round, in their order.
    std::vector<double> ownRounds;

    [[nodiscard]] double calls() const;
    [[nodiscard]] double repeats() const;
    /// The calls of one function of the platform; 0 when it was not called.
    [[nodiscard]] double callsOf(std::string_view function) const;
};

/// The same call of the floor driver, which only copies the record and answers fixed lists, measured in the same
/// rounds.
struct FloorCost {
    double totalMilliseconds = 0;
    double fastMilliseconds = 0;
    double slowMilliseconds = 0;
};

struct ComparedCost {
    CallCost driver;
    FloorCost floor;

    /// The driver's time over the floor's, both medians.
    [[nodiscard]] double ratio() const { return driver.totalMilliseconds / floor.totalMilliseconds; }
};

/// Leads the driver's imports to the meter while it lives, and measures spans of the driver's work: the calls of the
/// platform in each, and how many of them asked again what an earlier one of the same span had asked. Calls count on
/// every thread, so that a sheet that runs on a thread of its own is measured too.
class PlatformMeter {
public:
    explicit PlatformMeter(HMODULE module);
    PlatformMeter(const PlatformMeter&) = delete;
    PlatformMeter& operator=(const PlatformMeter&) = delete;
    ~PlatformMeter();

    /// Starts a span, which forgets what the spans before it asked.
    void Begin();
    /// What one span asked of the platform: its calls, and how many of them were repeats.
    struct SpanCalls {
        int calls = 0;
        int repeats = 0;
    };

    /// Ends the span, and keeps its times and calls with those of the other spans of `lane`: calls measured in turn in
    /// the same rounds keep their costs apart so.
    SpanCalls End(size_t lane = 0);
    /// `Begin`, `call` and `End`.
    void Round(const std::function<void()>& call, size_t lane = 0);

    /// The medians of the spans of `lane`, and their calls by function, each the mean of a span.
    [[nodiscard]] CallCost Cost(size_t lane = 0) const;

private:
    struct Redirects;
    struct Lane;

    std::unique_ptr<Redirects> redirects_;
    std::vector<Lane> lanes_;
    std::chrono::steady_clock::time_point start_;
};

/// Runs `call` `rounds` times, and tells the time that `module` spends by itself from the time inside its calls of the
/// spooler, the registry, the loader, files, locales, windows, the stack's bounds and the mapping of memory. The blocks
/// of its arena, locks and text conversion count as its own. `call` runs once before, unmeasured, to load what a
/// process loads once, after the meter is made: the meter's own memory comes from the arena that the driver's code in
/// the bench shares, and made between the two it took the arena's spare chunks from the first round, which then mapped
/// memory that no later round did (an export of a device type file 28 `VirtualAlloc` against 4).
CallCost MeasureCalls(HMODULE module, int rounds, const std::function<void()>& call);

/// The same for each of `calls`, one after the other in each round, so that all of them see the same load of the
/// machine: their costs in their order.
std::vector<CallCost> MeasureSideBySide(HMODULE module, int rounds, std::span<const std::function<void()>> calls);

/// The same, with `floorCall` run after each round of `call`, so that both see the same load of the machine.
ComparedCost MeasureAgainstFloor(HMODULE module, int rounds, const std::function<void()>& call,
                                 const std::function<void()>& floorCall);

/// The most calls of one function of the platform that a call may make, in the mean of its rounds.
struct CallBudget {
    std::string_view function;
    double most;
};

/// A line for each function that `cost` calls more often than `budget` allows, as "GetPrinterDataW: 10 calls, 9 at
/// most". A function that the budget does not name may not be called at all.
[[nodiscard]] std::vector<std::string> CallsBeyond(const CallCost& cost, std::span<const CallBudget> budget);

/// Fails a check for each function of the platform that `cost` calls a different number of times than `base` does, as
/// "VirtualAlloc: 8 calls against 0", but for `growing`, which `cost` must call `more` times more.
struct CallGrowth {
    std::string_view growing;
    double more = 0;
};
void CheckSameCalls(const CallCost& cost, const CallCost& base, CallGrowth growth = {});

/// Fails a check when `cost` counted no platform call, which a call that is measured at all makes, or when any of them
/// asked again what an earlier one had asked.
void CheckAskedOnce(const CallCost& cost);

/// Fails a check for each line of `CallsBeyond`, and as `CheckAskedOnce` does.
void CheckCalls(const CallCost& cost, std::span<const CallBudget> budget);

/// The middle one of the values, the higher of two in the middle.
double Median(std::vector<double> values);

/// Prints a cost under a heading: its times, then each platform function with its calls and, in brackets, repeats.
void PrintCost(const char* title, const CallCost& cost);
void PrintCost(const char* title, const ComparedCost& cost);

}  // namespace velmo
