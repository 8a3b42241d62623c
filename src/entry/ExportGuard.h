#pragma once

#include <memory>
#include <optional>

#include "base/CrashGuard.h"
#include "base/Handles.h"
#include "base/Printer.h"
#include "base/UiMemory.h"
#include "context/DriverContext.h"

namespace velmo {

/// Whether an export's work leaves anything behind that outlasts the call, which a fault then must not take away.
enum class CallState {
    /// What the work makes is released with its `Resources`, or lives in the process's caches.
    OwnedByCall,
    /// The work changes objects that live on after it, such as a sheet's pages.
    Lasting,
};

/// Runs the work of an export under the crash guard, and hands it a `Resources` in which to keep what it opens and
/// makes. That is released afterwards, even after a fault, under a guard of its own and without touching the thread's
/// last error. After a fault in work that owns all it makes, whatever else it had allocated is given back too, so that
/// a caller who keeps making the driver fault does not make its process grow.
template <typename Resources, typename Result, typename Work>
Result RunExport(const wchar_t* name, Result crashResult, Work work, CallState state = CallState::OwnedByCall) {
    CallMemory memory;
    std::optional<Resources> resources;
    Result result = crashResult;
    const bool ended = RunGuarded(name, [&] { result = work(resources.emplace()); });
    const LastErrorKeeper keepError;
    RunGuarded(name, [&] { resources.reset(); });
    if (!ended && state == CallState::OwnedByCall) memory.ReleaseAll();
    return ended ? result : crashResult;
}

/// The resources of most exports. The printer stays open until the context is gone.
struct CallResources {
    OpenedPrinter printer;
    std::unique_ptr<DriverContext> context;
};

}  // namespace velmo
