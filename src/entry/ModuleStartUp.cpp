#include "entry/ModuleStartUp.h"

#include <iterator>
#include <new>

#include "base/Module.h"
#include "base/Trace.h"
#include "context/window/ActivationContext.h"
#include "core/datafile/DriverDataFileCache.h"
#include "core/extension/ExtensionModule.h"
#include "core/resources/ResourceModuleCache.h"
#include "settings/conflict/RuleReadings.h"

namespace velmo {
namespace {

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

/// Without the list, each context loads the resource modules it needs, which is slower but loses nothing: the load
/// never fails for its want.
bool StartResourceModuleCache() {
    static_cast<void>(InitResourceModuleCache());
    return true;
}

constexpr StartUpStep kSteps[] = {
    {CreateHeap, DestroyModuleHeap},
    {StartTracing, UnregisterTraceProviders},
    {CreateLocks, nullptr},
    {InitDriverDataFileCache, FreeDriverDataFileCache},
    {InitExtensionModuleLock, DeleteExtensionModuleLock},
    {nullptr, ForgetRuleReadings},
    {StartResourceModuleCache, FreeResourceModuleCache},
    {nullptr, ReleaseModuleActivationContext},
};

}  // namespace

std::span<const StartUpStep> ModuleStartUpSteps() {
    return kSteps;
}

bool TakeStartUpSteps(std::span<const StartUpStep> steps, size_t& done) {
    for (; done < steps.size(); ++done) {
        if (const auto attach = steps[done].attach; attach && !attach()) return false;
    }
    return true;
}

void UndoStartUpSteps(std::span<const StartUpStep> steps, size_t& done) {
    while (done > 0) {
        if (const auto detach = steps[--done].detach) detach();
    }
}

}  // namespace velmo
