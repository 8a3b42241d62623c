#include "support/RuleWalk.h"

#include <doctest/doctest.h>

#include <deque>
#include <memory>
#include <random>

#include "core/record/RecordMerge.h"

namespace velmo {
namespace {

std::vector<CmSvItem*> SettingsOf(CmSvConflict& manager, std::initializer_list<GroupId> groups) {
    std::vector<CmSvItem*> items;
    for (const GroupId id : groups) {
        const CmSvGroup* group = manager.FindGroup(id);
        REQUIRE(group);
        for (CmSvItem* item : group->items()) {
            const ControlType type = item->controlType();
            if (type != ControlType::None && type != ControlType::PushButton && type != ControlType::ListView)
                items.push_back(item);
        }
    }
    return items;
}

/// False when the item stays as it is.
bool ChangeAtRandom(CmSvItem& item, std::mt19937& random) {
    if (!item.visible() || !item.enabled() || item.readOnly() || !item.hasValue()) return false;
    CmSvConflict& manager = item.manager();
    if (const auto* box = dynamic_cast<CmSvOnOff*>(&item)) return manager.SetOnOffItemValue(item.id(), !box->value());
    if (const auto* field = dynamic_cast<CmSvNumeric*>(&item)) {
        return manager.SetNumericItemValue(item.id(),
                                           std::uniform_int_distribution(field->minimum(), field->maximum())(random));
    }
    const auto* choice = dynamic_cast<CmSvMulti*>(&item);
    if (!choice) return false;

    // The first row is usually "none" or "automatic", without which a long walk would hardly ever be.
    const size_t index = random() % 4 == 0 ? 0 : random() % choice->options().size();
    return choice->options()[index].offered() && manager.SetMultiItemIndex(item.id(), index);
}

/// Empty when the promise holds.
std::string FindBrokenPromise(TestSettings& test, std::span<CmSvItem* const> items) {
    const auto validated = std::make_unique<WorkingSettingsRecord>(test.settings());
    if (!NormalizeSettingsRecord(test.context().core(), *validated)) return "the settings are refused";

    for (CmSvItem* item : items) {
        if (!item->visible() || !item->hasValue()) continue;
        const std::string shown = std::string(item->key()) + " shows " + item->GetValueText();
        const auto* choice = dynamic_cast<CmSvMulti*>(item);
        if (choice && !(choice->current().shown && (choice->current().enabled || !item->enabled()))) {
            return shown + ", which is not offered";
        }
        if (!item->MatchesRecord(test.settings())) return shown + ", which the record does not hold";
        if (!item->MatchesRecord(*validated)) return shown + ", which validation changes";
    }
    return {};
}

}  // namespace

void WalkAtRandom(TestSettings& test, std::initializer_list<GroupId> changed, std::initializer_list<GroupId> watched,
                  int steps, uint32_t seed) {
    constexpr size_t kReportedChanges = 12;
    constexpr int kTriesPerStep = 200;
    const CmSvConflict::Silence silence(test.manager());
    const auto candidates = SettingsOf(test.manager(), changed);
    const auto shown = SettingsOf(test.manager(), watched);
    std::mt19937 random(seed);
    std::deque<std::string> changes;

    std::string broken = FindBrokenPromise(test, shown);
    int taken = 0;
    for (int tries = 0; broken.empty() && taken < steps && tries < steps * kTriesPerStep; ++tries) {
        CmSvItem& item = *candidates[random() % candidates.size()];
        if (!ChangeAtRandom(item, random)) continue;
        ++taken;
        changes.push_back(std::string(item.key()) + "=" + item.GetValueText());
        if (changes.size() > kReportedChanges) changes.pop_front();
        broken = FindBrokenPromise(test, shown);
    }

    std::string history;
    for (const std::string& change : changes) history += " " + change;
    INFO("after " << taken << " changes, ending with" << history);
    CHECK(broken == "");
    if (broken.empty()) CHECK(taken == steps);
}

}  // namespace velmo
