#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "support/TestSettings.h"

namespace velmo {

/// A group of items that a user can reach: a page, or a dialog that the item `opener` opens while it is shown and
/// enabled.
struct WalkedGroup {
    GroupId group;
    std::optional<SettingId> opener;
};

/// Makes `steps` random changes to the reachable items of `changed`, each one that a user could make. After every
/// change it checks the promise of the rules for the shown items of the reachable groups of `watched`: no selected
/// option is hidden or disabled, the record holds what the control shows, and validation leaves that as it is. After
/// every eighth change and the last (every change in `./dev fuzz`) it checks that showing a page again, which runs all
/// rules afresh, leaves it too. Stops at the first broken promise, and reports the last changes, which include every
/// change since that was last checked.
/// Gives the number of changes made.
int WalkAtRandom(TestSettings& test, std::span<const WalkedGroup> changed, std::span<const WalkedGroup> watched,
                 int steps, uint32_t seed = 1);

/// The same for groups that are always reachable.
int WalkAtRandom(TestSettings& test, std::initializer_list<GroupId> changed, std::initializer_list<GroupId> watched,
                 int steps, uint32_t seed = 1);

}  // namespace velmo
