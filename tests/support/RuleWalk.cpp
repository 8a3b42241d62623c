#include "support/RuleWalk.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>

#include "core/record/RecordMerge.h"
#include "support/FuzzRounds.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// An item with a value, and the item that opens its dialog.
struct WalkedItem {
    CmSvItem* item;
    const CmSvItem* opener;

    bool reachable() const { return !opener || (opener->visible() && opener->enabled()); }
};

std::vector<WalkedItem> SettingsOf(CmSvConflict& manager, std::span<const WalkedGroup> groups) {
    std::vector<WalkedItem> items;
    for (const WalkedGroup& walked : groups) {
        const CmSvGroup* group = manager.FindGroup(walked.group);
        REQUIRE(group);
        const CmSvItem* opener = walked.opener ? manager.FindItem(*walked.opener) : nullptr;
        REQUIRE((opener != nullptr || !walked.opener));
        for (CmSvItem* item : group->items()) {
            const ControlType type = item->controlType();
            if (type != ControlType::None && type != ControlType::PushButton && type != ControlType::ListView)
                items.push_back({item, opener});
        }
    }
    return items;
}

std::vector<WalkedGroup> AlwaysReachable(std::initializer_list<GroupId> groups) {
    std::vector<WalkedGroup> walked;
    for (const GroupId group : groups) walked.push_back({group, std::nullopt});
    return walked;
}

/// False when the item stays as it is.
bool ChangeAtRandom(CmSvItem& item, std::mt19937& random) {
    if (!item.visible() || !item.enabled() || item.readOnly() || !item.hasValue()) return false;
    CmSvConflict& manager = item.manager();
    if (auto* box = dynamic_cast<CmSvOnOff*>(&item)) return SwitchAndCommit(*box, !box->value());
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

/// True when `record` holds a value of the choice that none of its options stands for, such as a staple position
/// of a job that was never stapled. The control shows the option that the value will become once it matters.
bool HoldsNoOption(const CmSvMulti& choice, const WorkingSettingsRecord& record) {
    const RecordBinding& binding = choice.descriptor().binding;
    return binding.canRead() && choice.findByValue(binding.Read(choice.context(), record)) == nullptr;
}

/// Empty when the promise holds. Showing a page again is checked only when `showAgain` is set.
std::string FindBrokenPromise(TestSettings& test, std::span<const WalkedItem> watched, bool showAgain) {
    const auto validated = std::make_unique<WorkingSettingsRecord>(test.settings());
    if (!NormalizeSettingsRecord(test.context().core(), *validated)) return "the settings are refused";

    std::vector<CmSvItem*> items;
    for (const WalkedItem& walked : watched) {
        if (walked.reachable() && walked.item->visible() && walked.item->hasValue()) items.push_back(walked.item);
    }
    for (CmSvItem* item : items) {
        const std::string shown = std::string(item->key()) + " shows " + item->GetValueText();
        const auto* choice = dynamic_cast<CmSvMulti*>(item);
        if (choice && !(choice->current().shown && (choice->current().enabled || !item->enabled()))) {
            return shown + ", which is not offered";
        }

        // A value without an option may stay so, or become the shown one when it matters.
        const bool unheld = choice && HoldsNoOption(*choice, test.settings());
        if (unheld && HoldsNoOption(*choice, *validated)) continue;
        if (!unheld && !item->MatchesRecord(test.settings())) return shown + ", which the record does not hold";
        if (!item->MatchesRecord(*validated)) return shown + ", which validation changes";
    }
    if (!showAgain) return {};

    // The rules have settled: running them all again, as a page does when it is shown, moves nothing that is shown.
    const auto settled = std::make_unique<WorkingSettingsRecord>(test.settings());
    test.manager().ReloadAllFromRecord();
    for (CmSvItem* item : items) {
        const auto* choice = dynamic_cast<CmSvMulti*>(item);
        if (choice && HoldsNoOption(*choice, *settled)) continue;
        if (!item->MatchesRecord(*settled)) {
            return std::string(item->key()) + " becomes " + item->GetValueText() + " when the page is shown again";
        }
    }
    return {};
}

}  // namespace

int WalkAtRandom(TestSettings& test, std::span<const WalkedGroup> changed, std::span<const WalkedGroup> watched,
                 int steps, uint32_t seed) {
    constexpr size_t kReportedChanges = 12;
    constexpr int kTriesPerStep = 200;
    // Running every rule again, as showing a page does, costs as much as fifty changes and their validation; the long
    // runs take that time. The changes since the last showing are all among those reported.
    const int changesPerShowing = test::FuzzRounds(8, 1);
    const CmSvConflict::Silence silence(test.manager());
    const auto candidates = SettingsOf(test.manager(), changed);
    const auto shown = SettingsOf(test.manager(), watched);
    std::mt19937 random(seed);
    std::deque<std::string> changes;

    std::string broken = FindBrokenPromise(test, shown, true);
    int taken = 0;
    for (int tries = 0; broken.empty() && taken < steps && tries < steps * kTriesPerStep; ++tries) {
        const WalkedItem& candidate = candidates[random() % candidates.size()];
        CmSvItem& item = *candidate.item;
        if (!candidate.reachable() || !ChangeAtRandom(item, random)) continue;
        ++taken;
        changes.push_back(std::string(item.key()) + "=" + item.GetValueText());
        if (changes.size() > kReportedChanges) changes.pop_front();
        broken = FindBrokenPromise(test, shown, taken % changesPerShowing == 0 || taken == steps);
    }

    std::string history;
    for (const std::string& change : changes) history += " " + change;
    INFO("after " << taken << " changes, ending with" << history);
    CHECK(broken == "");
    if (broken.empty()) CHECK(taken == steps);
    return taken;
}

int WalkAtRandom(TestSettings& test, std::initializer_list<GroupId> changed, std::initializer_list<GroupId> watched,
                 int steps, uint32_t seed) {
    return WalkAtRandom(test, AlwaysReachable(changed), AlwaysReachable(watched), steps, seed);
}

}  // namespace velmo
