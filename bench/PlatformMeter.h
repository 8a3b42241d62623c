#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "base/Windows.h"

namespace velmo {

/// What one call of the driver costs. The times are medians, which other work on the machine hardly moves.
struct CallCost {
    double ownMilliseconds = 0;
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

    [[nodiscard]] double calls() const;
    [[nodiscard]] double repeats() const;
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

/// Runs `call` `rounds` times, and tells the time that `module` spends by itself from the time inside its calls of the
/// spooler, the registry, the loader, files, locales, windows and the stack's bounds. Memory, locks and text conversion
/// count as its own.
CallCost MeasureCalls(HMODULE module, int rounds, const std::function<void()>& call);

/// The same, with `floorCall` run after each round of `call`, so that both see the same load of the machine.
ComparedCost MeasureAgainstFloor(HMODULE module, int rounds, const std::function<void()>& call,
                                 const std::function<void()>& floorCall);

/// Prints a cost under a heading: its times, then each platform function with its calls and, in brackets, repeats.
void PrintCost(const char* title, const CallCost& cost);
void PrintCost(const char* title, const ComparedCost& cost);

}  // namespace velmo
