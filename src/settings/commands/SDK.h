#pragma once

#include <concepts>
#include <cstdint>
#include <optional>

#include "base/Handles.h"
#include "context/DriverContext.h"
#include "core/stores/DeviceOptionBlock.h"
#include "settings/commands/SdkCommand.h"
#include "settings/framework/Option.h"
#include "settings/groups/PDLSvConflict.h"

namespace velmo {

/// One settings command: a mode applied to a function, with the caller's buffer. It is what every handler is given.
struct SDK {
    DriverContext& context;
    SdkMode mode;
    SdkFunctionId function;
    SdkBuffer buffer;

    /// Offers the command to the gate, then to the command table, and last to the items that are bound to it.
    SdkResult Execute() const;

    WorkingSettingsRecord& settings() const { return context.settings(); }
    DeviceRecord& device() const { return context.device(); }
    bool has(FeatureId feature) const { return context.has(feature); }

    // Further commands. They pass the gate like any other.

    SdkResult RunNestedCommand(SdkMode nestedMode, SdkFunctionId nestedFunction, SdkBuffer nestedBuffer) const;
    SdkResult SetNested(SdkFunctionId nestedFunction, uint32_t value) const;

    /// The number that the nested command writes; empty when it fails.
    std::optional<uint32_t> GetNested(SdkFunctionId nestedFunction, SdkMode nestedMode = SdkMode::GetValue) const;

    // The setting items. A context may have none; nothing is then found, and nothing is committed.

    CmSvConflict* manager() const { return context.userData().conflict(); }

    template <class Item = CmSvItem>
    Item* Find(SettingId id) const {
        return manager() ? manager()->Find<Item>(id) : nullptr;
    }

    /// Unsupported when no item serves `bound`, Disabled when its control is, else Ok.
    SdkResult GetFunctionState(SdkFunctionId bound) const;

    /// Of the item of `setting`: Failed when there is none or it has no control, Unsupported when the device lacks
    /// it, Disabled when its control is hidden or disabled, else Ok.
    SdkResult GetControlState(SettingId setting) const;

    /// Stores the item and runs the rules for it.
    void Commit(CmSvItem& item) const;

    /// Selects the option of that record value and commits the item. False when there is no such item or option.
    bool SelectOptionByValue(SettingId id, RecordValue value) const;

    /// Lets all items take what was written into the record, and runs the rules for one of them.
    void ReloadAndCommit(SettingId id) const;

    /// Makes all items and their states anew from the records.
    void ReloadAllItems() const;

    /// Lets the rules take a change of the group's settings made behind its items: every item follows the working
    /// record, the group's are made anew from it, and the rules run again. No dialog is drawn.
    void RefreshRuleGroup(GroupId group) const;

    /// Changes the device record with `change` and writes the device options to the printer at once. A write that
    /// fails leaves them as they were, so that no later write stores the change that was refused.
    template <std::invocable<DeviceRecord&> Change>
    bool ChangeDeviceOptions(Change change) const {
        DeviceOptionBlock& options = context.deviceOptions();
        const DeviceOptionBlock before = options;
        change(device());
        if (context.core().StoreDeviceOptions(options)) return true;
        const LastErrorKeeper keepError;
        options = before;
        return false;
    }
};

}  // namespace velmo
