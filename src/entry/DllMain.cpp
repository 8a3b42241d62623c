// What exists once in each process that loads the driver.

#include <cstddef>
#include <iterator>
#include <new>

#include "base/Module.h"
#include "base/Trace.h"
#include "context/window/ActivationContext.h"
#include "core/datafile/DriverDataFileCache.h"
#include "core/resources/ResourceModuleCache.h"

namespace velmo {
namespace {

/// One thing to set up, and how it is undone. What is a static object goes by itself, after the last of these.
struct StartUpStep {
    bool (*attach)();
    void (*detach)();
};

/// Whoever first needs the heap tries again if it cannot be had now.
bool CreateHeap() {
    static_cast<void>(ModuleHeap());
    return true;
}

bool StartTracing() {
    RegisterTraceProviders();
    return true;
}

bool CreateLocks() {
    try {
        static_cast<void>(SettingsCoreLock());
        static_cast<void>(UpgradeLock());
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

constexpr StartUpStep kSteps[] = {
    {CreateHeap, DestroyModuleHeap},
    {StartTracing, UnregisterTraceProviders},
    {CreateLocks, nullptr},
    {InitDriverDataFileCache, FreeDriverDataFileCache},
    {InitResourceModuleCache, FreeResourceModuleCache},
    {nullptr, ReleaseModuleActivationContext},
};

/// The loader follows a failed attach with a detach, which undoes just the steps that were done.
constinit size_t stepsDone = 0;

bool Attach() {
    for (; stepsDone < std::size(kSteps); ++stepsDone) {
        if (const auto attach = kSteps[stepsDone].attach; attach && !attach()) return false;
    }
    return true;
}

void Detach() {
    while (stepsDone > 0) {
        if (const auto detach = kSteps[--stepsDone].detach) detach();
    }
}

}  // namespace
}  // namespace velmo

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) return velmo::Attach();
    if (reason == DLL_PROCESS_DETACH) velmo::Detach();
    return TRUE;
}
