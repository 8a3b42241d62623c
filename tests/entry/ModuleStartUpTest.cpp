#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "base/Module.h"
#include "base/Trace.h"
#include "context/window/ActivationContext.h"
#include "core/datafile/DriverDataFileCache.h"
#include "core/extension/ExtensionModule.h"
#include "core/resources/ResourceModuleCache.h"
#include "entry/ModuleStartUp.h"
#include "settings/conflict/RuleReadings.h"

namespace velmo {
namespace {

std::vector<std::string> steps;

template <char Name, bool Succeeds = true>
bool Attach() {
    steps.push_back(std::string("+") + Name);
    return Succeeds;
}

template <char Name>
void Detach() {
    steps.push_back(std::string("-") + Name);
}

TEST_CASE("the steps are set up in order as far as one that fails, and just those done are undone, the last first") {
    constexpr StartUpStep kSteps[] = {
        {Attach<'a'>, Detach<'a'>},        {nullptr, Detach<'b'>},     {Attach<'c'>, nullptr},
        {Attach<'d', false>, Detach<'d'>}, {Attach<'e'>, Detach<'e'>},
    };
    steps.clear();
    size_t done = 0;
    CHECK_FALSE(TakeStartUpSteps(kSteps, done));
    CHECK(done == 3);
    CHECK(steps == std::vector<std::string>{"+a", "+c", "+d"});

    steps.clear();
    UndoStartUpSteps(kSteps, done);
    CHECK(done == 0);
    CHECK(steps == std::vector<std::string>{"-b", "-a"});

    // A step that fails is not counted, so that a second try begins with it.
    steps.clear();
    done = 4;
    CHECK(TakeStartUpSteps(kSteps, done));
    CHECK(done == 5);
    CHECK(steps == std::vector<std::string>{"+e"});
    steps.clear();
    UndoStartUpSteps(kSteps, done);
    CHECK(steps == std::vector<std::string>{"-e", "-d", "-b", "-a"});
}

TEST_CASE("the module undoes what it set up in the opposite order: the activation context first, the heap last") {
    const auto module = ModuleStartUpSteps();
    const std::vector<void (*)()> undone = {DestroyModuleHeap,       UnregisterTraceProviders,      nullptr,
                                            FreeDriverDataFileCache, DeleteExtensionModuleLock,     ForgetRuleReadings,
                                            FreeResourceModuleCache, ReleaseModuleActivationContext};
    REQUIRE(module.size() == undone.size());
    for (size_t step = 0; step < module.size(); ++step) {
        CAPTURE(step);
        CHECK((module[step].detach == undone[step]));
    }
    CHECK((module.back().attach == nullptr));

    // The heap, the locks and the two caches can always be had, or the DLL would not load.
    for (const size_t step : {0, 2, 3, 6}) {
        CAPTURE(step);
        REQUIRE((module[step].attach != nullptr));
        CHECK(module[step].attach());
    }
    FreeResourceModuleCache();
    FreeDriverDataFileCache();

    // The extension lock exists from its step's attach to its detach.
    REQUIRE((module[4].attach != nullptr));
    CHECK(module[4].attach());
    CHECK(ExtensionModuleLock() != nullptr);
    module[4].detach();
    CHECK(ExtensionModuleLock() == nullptr);

    // The second step registers the trace providers, and its undoing lets them go.
    REQUIRE((module[1].attach != nullptr));
    CHECK(module[1].attach());
    for (const TraceControlRecord& record : detail::traceControl) CHECK(record.registration != 0);
    module[1].detach();
    for (const TraceControlRecord& record : detail::traceControl) CHECK(record.registration == 0);
}

}  // namespace
}  // namespace velmo
