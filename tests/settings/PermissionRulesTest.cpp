// What a user who may not change settings is left with.

#include <doctest/doctest.h>

#include <set>
#include <string>

#include "settings/ItemQueries.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// The items that describe the device, which only an administrator changes, in Printer Properties.
std::set<const CmSvItem*> DeviceItems(TestSettings& test) {
    // The pointers belong to the manager, so the set is of use only while the test's settings
    // live. It is compared with the items by address.
    std::set<const CmSvItem*> items;
    for (const GroupId id :
         {GroupId::DeviceSettings, GroupId::DeviceFunction, GroupId::InputTray, GroupId::JobOwnerName}) {
        // A group that is not found adds nothing, so one list of groups serves both models.
        if (CmSvGroup* group = test.manager().FindGroup(id)) items.insert(group->items().begin(), group->items().end());
    }
    return items;
}

TEST_CASE("a user who may only choose favourites can change no setting of the document, in any dialog") {
    for (const auto model : {DeviceModel::Colour, DeviceModel::Mono}) {
        TestSettings test(model);
        // The values are chosen while the user still has full rights. The last check of the loop
        // then shows that locking keeps BOOKLET and does not reset it.
        test.Select(SettingId::PrintingSides, "BOOKLET");
        test.Select(SettingId::FinishingMethod, "STAPLE");
        test.context().userData().SetPermissionLevel(PermissionLevel::SelectOnly);
        test.Reload();

        const std::set<const CmSvItem*> device = DeviceItems(test);
        for (const auto& item : test.manager().items()) {
            // Buttons open their dialogs, which show the settings all the same.
            if (!item->hasControl() || item->controlType() == ControlType::PushButton) continue;
            if (!item->visible() || device.contains(item.get())) continue;
            INFO(std::string(item->key()));
            CHECK_FALSE(item->enabled());
        }
        CHECK(test.value(SettingId::PrintingSides) == "BOOKLET");
    }
}

TEST_CASE("the settings count as locked for a user without full rights") {
    TestSettings test;
    CHECK_FALSE(GetSettingsLockState(test.manager()));
    for (const auto level : {PermissionLevel::SelectOnly, PermissionLevel::Locked}) {
        test.context().userData().SetPermissionLevel(level);
        test.Reload();
        CHECK(GetSettingsLockState(test.manager()));
    }
    // Going back to Full has to unlock the settings, so the state must follow the present level
    // and not remember an earlier lock.
    test.context().userData().SetPermissionLevel(PermissionLevel::Full);
    test.Reload();
    CHECK_FALSE(GetSettingsLockState(test.manager()));
}

}  // namespace
}  // namespace velmo
