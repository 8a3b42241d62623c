#include "settings/commands/CmSvSDK.h"

#include <algorithm>
#include <vector>

#include "settings/groups/PDLSvConflict.h"

namespace velmo {
namespace {

/// A function that is switched on by a bit of the finishing method's value.
struct Dependent {
    SdkFunctionId function;
    uint32_t bit;
};

constexpr Dependent kDependents[] = {
    {SdkFunctionId::Rotate, 0x10000},
    {SdkFunctionId::Punch, 0x20000},
    {SdkFunctionId::Fold, 0x40000},
};

constexpr uint32_t kOff = 0;
constexpr uint32_t kOn = 1;

/// Of two failures the lower number tells more.
SdkResult Worse(SdkResult a, SdkResult b) {
    return a == SdkResult::Ok || b == SdkResult::Ok ? std::max(a, b) : std::min(a, b);
}

// The posters of 2x2, 3x3 and 4x4 sheets. The poster of 1x2 sheets is left to the rules.
bool IsPosterLayout(uint32_t sdkValue) {
    constexpr uint32_t kFirstPoster = 20;
    constexpr uint32_t kLastPoster = 22;
    return sdkValue >= kFirstPoster && sdkValue <= kLastPoster;
}

bool AllowsPoster(const WorkingSettingsRecord& settings) {
    return !settings.page.flags.has(PageFlag::TwoSided) && settings.source.selection == PaperSelection::AllPages;
}

// The dependents go off first, since they may be what forbids the new method.
SdkResult ChangeWithDependents(CmSvConflict& manager, SdkMode mode, SdkFunctionId function, SdkBuffer buffer) {
    std::vector<Dependent> present;
    for (const Dependent& dependent : kDependents) {
        uint32_t value = kOff;
        const SdkResult read = manager.RunCommand(SdkMode::GetValue, dependent.function, SdkBuffer::Of(value));
        if (value == kOn) manager.SdkSetValue(dependent.function, kOff);
        if (mode == SdkMode::SetValue || read != SdkResult::Unsupported) present.push_back(dependent);
    }

    SdkResult result = manager.RunCommand(mode, function, buffer);
    if (result != SdkResult::Ok) return result;

    for (const Dependent& dependent : present) {
        if (mode == SdkMode::SetDefault) {
            result = Worse(result, manager.RunCommand(mode, dependent.function, buffer));
        } else if (buffer.Read().value_or(0) & dependent.bit) {
            result = Worse(result, manager.SdkSetValue(dependent.function, kOn));
        }
    }
    return result;
}

}  // namespace

SdkResult CmSvSDK::Execute(SdkMode mode, SdkFunctionId function, SdkBuffer buffer) const {
    CmSvConflict* manager = context_.userData().conflict();
    if (!manager) return SdkResult::Unsupported;

    if (function == SdkFunctionId::FinishingMethod && (mode == SdkMode::SetValue || mode == SdkMode::SetDefault)) {
        return SetValueWithDependents(mode, function, buffer);
    }
    if (function == SdkFunctionId::PageLayout && mode == SdkMode::SetValue) {
        const auto layout = buffer.Read();
        if (!layout) return SdkResult::Failed;
        if (IsPosterLayout(*layout) && !AllowsPoster(context_.settings())) return SdkResult::Disabled;
    }
    return manager->RunCommand(mode, function, buffer);
}

SdkResult CmSvSDK::SetValueWithDependents(SdkMode mode, SdkFunctionId function, SdkBuffer buffer) const {
    CmSvConflict* manager = context_.userData().conflict();
    if (!manager || (mode != SdkMode::SetValue && mode != SdkMode::SetDefault)) return SdkResult::Unsupported;

    CmSvConflict::Checkpoint checkpoint(*manager);
    const SdkResult result = ChangeWithDependents(*manager, mode, function, buffer);
    if (result != SdkResult::Ok) checkpoint.RollBack();
    return result;
}

}  // namespace velmo
