#include "settings/conflict/CmSvGroup.h"

#include <algorithm>
#include <ranges>

#include "ids/SettingPages.h"
#include "settings/conflict/CmSvConflict.h"

namespace velmo {
namespace {

// The details dialog edits many settings through one combo box and one edit field, and lends them to each in turn.
bool IsDetailsValueControl(ControlId control) {
    return control == control::DetailsValueList || control == control::DetailsValueText;
}

template <class Items, class Test>
CmSvItem* FirstOf(const Items& items, Test test) {
    const auto item = std::ranges::find_if(items, [&](const CmSvItem* candidate) { return test(*candidate); });
    return item == items.end() ? nullptr : *item;
}

}  // namespace

DriverContext& CmSvGroup::context() const {
    return manager_.context();
}

CmSvItem& CmSvGroup::AddItem(const ItemDescriptor& descriptor) {
    CmSvItem& item = manager_.CreateItem(descriptor);
    Join(item);
    return item;
}

void CmSvGroup::Add(std::span<const ItemDescriptor> descriptors) {
    for (const ItemDescriptor& descriptor : descriptors) AddItem(descriptor);
}

void CmSvGroup::Link(std::initializer_list<SettingId> ids) {
    for (const SettingId id : ids) {
        if (CmSvItem* item = manager_.FindItem(id)) Join(*item);
    }
}

void CmSvGroup::Join(CmSvItem& item) {
    if (FindItem(item.id())) return;
    itemsById_.insert(std::ranges::lower_bound(itemsById_, item.id(), {}, &CmSvItem::id), &item);
    if (item.hasControl() && !manager_.withoutDialogs()) controls_.push_back(&item);
    manager_.PrepareItem(*this, item);
}

CmSvItem* CmSvGroup::FindItem(SettingId id) const {
    const auto item = std::ranges::lower_bound(itemsById_, id, {}, &CmSvItem::id);
    return item != itemsById_.end() && (*item)->id() == id ? *item : nullptr;
}

CmSvItem* CmSvGroup::FindControl(ControlId control) const {
    if (control == ControlId::None) return nullptr;
    if (IsDetailsValueControl(control)) {
        return FirstOf(std::views::reverse(itemsById_),
                       [](const CmSvItem& item) { return IsDetailsValueControl(item.controlId()); });
    }
    return FirstOf(controls_, [&](const CmSvItem& item) { return item.ownsControl(control); });
}

CmSvItem* CmSvGroup::FindSpin(ControlId spin) const {
    return FirstOf(controls_, [&](const CmSvItem& item) {
        return item.controlType() == ControlType::Digit && item.descriptor().number.spin == spin;
    });
}

}  // namespace velmo
