#pragma once

#include <memory>
#include <optional>

#include "base/CrashGuard.h"
#include "base/Handles.h"
#include "base/Printer.h"
#include "context/DriverContext.h"

namespace velmo {

/// Runs the work of an export under the crash guard, and hands it a `Resources` in which to keep what it opens and
/// makes. That is released afterwards, even after a fault, under a guard of its own and without touching the thread's
/// last error.
template <typename Resources, typename Result, typename Work>
Result RunExport(const wchar_t* name, Result crashResult, Work work) {
    std::optional<Resources> resources;
    const Result result = Guarded(name, crashResult, [&] { return work(resources.emplace()); });
    const LastErrorKeeper keepError;
    RunGuarded(name, [&] { resources.reset(); });
    return result;
}

/// The resources of most exports. The printer stays open until the context is gone.
struct CallResources {
    OpenedPrinter printer;
    std::unique_ptr<DriverContext> context;
};

}  // namespace velmo
