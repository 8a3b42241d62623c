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
    /// How often each function of the platform is called.
    std::map<std::string_view, double> platformCalls;
};

/// Runs `call` `rounds` times, and tells the time that `module` spends by itself from the time inside its calls of the
/// spooler, the registry, the loader, files, locales and windows. Memory, locks and text conversion count as its own.
CallCost MeasureCalls(HMODULE module, int rounds, const std::function<void()>& call);

/// Prints a cost under a heading.
void PrintCost(const char* title, const CallCost& cost);

}  // namespace velmo
