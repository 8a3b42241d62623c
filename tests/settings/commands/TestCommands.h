#pragma once

#include <doctest/doctest.h>

#include <algorithm>
#include <vector>

#include "settings/commands/CommandTable.h"
#include "settings/commands/RunSdkCommand.h"
#include "settings/commands/SDK.h"
#include "settings/commands/SupportedFunctions.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {

using Fn = SdkFunctionId;

/// Settings commands as a calling program sends them, through the gate and the command table.
class TestCommands : public TestSettings {
public:
    explicit TestCommands(std::optional<DeviceModel> model = std::nullopt, const std::vector<std::wstring>& files = {})
        : TestSettings(model, Audience::WithoutDialogs, files) {}

    /// Makes the items and the gate anew, for the device as the test has changed it. There are then no rules.
    void Refit() {
        Rebuild();
        ForgetSupportedFunctions(context());
    }

    /// From now on a function of the command table reaches its handler even when the printer does not offer it.
    void SkipGate() { skipsGate_ = true; }

    SdkResult Run(SdkMode mode, Fn function, SdkBuffer buffer = {}) const {
        const CommandRow* row = skipsGate_ ? FindCommand(function) : nullptr;
        return row ? row->run({context(), mode, function, buffer}) : RunSdkCommand(context(), mode, function, buffer);
    }

    template <class Value = uint32_t>
    SdkResult Set(Fn function, std::type_identity_t<Value> value) const {
        return Run(SdkMode::SetValue, function, SdkBuffer::Of(value));
    }

    SdkResult Reset(Fn function) const { return Run(SdkMode::SetDefault, function); }

    /// Empty when the command fails.
    template <class Value = uint32_t>
    std::optional<Value> Get(Fn function, SdkMode mode = SdkMode::GetValue) const {
        Value value{};
        return Run(mode, function, SdkBuffer::Of(value)) == SdkResult::Ok ? std::optional(value) : std::nullopt;
    }

    /// Empty when the command fails.
    template <class Entry = uint32_t>
    std::vector<Entry> List(Fn function) const {
        std::vector<Entry> entries(Get(function, SdkMode::OptionCount).value_or(0));
        if (Run(SdkMode::OptionList, function, SdkBuffer(entries.data())) != SdkResult::Ok) entries.clear();
        return entries;
    }

    bool offers(Fn function) const { return std::ranges::count(List<Fn>(Fn::SupportedFunctions), function) != 0; }

private:
    bool skipsGate_ = false;
};

}  // namespace velmo
