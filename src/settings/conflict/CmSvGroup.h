#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <vector>

#include "base/ResourceIds.h"
#include "base/Windows.h"
#include "settings/GroupId.h"
#include "settings/SettingId.h"

namespace velmo {

class CmSvConflict;
class CmSvItem;
class DriverContext;
struct ItemDescriptor;

/// Whether a group's page also carries the controls of `GroupId::SharedControls`.
enum class SharedControls : bool { Without, With };

/// The items of one page or dialog. The conflict manager owns the items and the groups; an item may be in several.
class CmSvGroup {
public:
    CmSvGroup(CmSvConflict& manager, GroupId id, SharedControls shared) : manager_(manager), id_(id), shared_(shared) {}

    GroupId id() const { return id_; }
    bool includesSharedControls() const { return shared_ == SharedControls::With; }
    CmSvConflict& manager() const { return manager_; }
    DriverContext& context() const;

    /// The dialog that the group's controls were last written in; null before that.
    HWND dialog() const { return dialog_; }

    /// Makes the item, registers it with the rules, initializes it and loads it from the working record. When an item
    /// of that id exists already, it is that one which joins the group.
    CmSvItem& AddItem(const ItemDescriptor& descriptor);

    /// `AddItem` for each, in order. The descriptors must be constants.
    template <std::same_as<ItemDescriptor>... Descriptors>
    void Add(const Descriptors&... descriptors) {
        (AddItem(descriptors), ...);
    }
    void Add(std::span<const ItemDescriptor> descriptors);

    /// Lets items of groups that were built earlier join this one too. An id without an item is skipped.
    void Link(std::initializer_list<SettingId> ids);

    /// The groups that are reset to their defaults after this one, in order.
    void SetLinkedGroups(std::initializer_list<GroupId> groups) { linkedGroups_ = groups; }
    std::span<const GroupId> linkedGroups() const { return linkedGroups_; }

    /// In order of setting id.
    std::span<CmSvItem* const> items() const { return itemsById_; }

    /// Each gives null when there is no such item. Of several with the same control, the one added first is found.
    CmSvItem* FindItem(SettingId id) const;
    CmSvItem* FindControl(ControlId control) const;
    CmSvItem* FindSpin(ControlId spin) const;

private:
    friend class CmSvConflict;

    void Join(CmSvItem& item);

    CmSvConflict& manager_;
    GroupId id_;
    SharedControls shared_;
    std::vector<GroupId> linkedGroups_;
    std::vector<CmSvItem*> itemsById_;
    std::vector<CmSvItem*> controls_;   // in the order in which they were added
    std::vector<uint32_t> elementIds_;  // ascending
    HWND dialog_ = nullptr;
};

}  // namespace velmo
