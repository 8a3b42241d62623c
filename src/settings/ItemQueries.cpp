/*
 * Lets other code read and change the choices of setting items through the settings manager, and
 * answers some questions that combine several items with the device record. Items are looked up
 * anew on each call, and a missing one leads to a defined answer such as false, empty or Unknown.
 * Changes go through SelectAndStore, which either commits them with the rules or writes them
 * straight to the record.
 */
#include "settings/ItemQueries.h"

#include <algorithm>
#include <ranges>

#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceList.h"
#include "device/source/PaperSourceTable.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

// Null for an item that is missing, has no control or is shown as a list view. The result can be
// changed even though the manager is const, which SelectItemOptionByValue relies on.
CmSvMulti* FindOptionList(const CmSvConflict& manager, SettingId id) {
    auto* item = manager.Find<CmSvMulti>(id);
    return item && item->hasControl() && item->controlType() != ControlType::ListView ? item : nullptr;
}

bool SelectAndStore(CmSvMulti& item, RecordValue value, RunRules rules) {
    // Searching from the end makes the last of several equal values win: of rows with the values
    // 1, 2, 2, a search for 2 takes the third.
    const auto rows = item.options() | std::views::reverse;
    const auto row = std::ranges::find(rows, value, &OptionRow::value);
    if (row == rows.end()) return false;
    // Compares rows, not values. If the row is already current, nothing is saved, redrawn or
    // stored and no rules run, yet the call counts as a success.
    if (&*row == &item.current()) return true;

    // Has to come before Select, while the old option is still the current one.
    item.SaveOriginal(Original::Current);
    item.Select(&*row);
    item.MarkForRedraw();
    if (rules == RunRules::Yes) {
        item.manager().CommitItemChange(item);
    } else {
        item.StoreToRecord(item.context().settings());
    }
    return true;
}

// A missing item does not count as switched off, so it cannot lock the settings in
// GetSettingsLockState.
bool IsSwitchedOff(const CmSvConflict& manager, SettingId id) {
    const auto* item = manager.Find<CmSvOnOff>(id);
    return item && !item->value();
}

}  // namespace

std::optional<RecordValue> GetItemOptionValue(const CmSvConflict& manager, SettingId id) {
    const CmSvMulti* item = FindOptionList(manager, id);
    return item && item->hasValue() ? std::optional(item->current().value) : std::nullopt;
}

bool IsOptionSelected(const CmSvConflict& manager, SettingId id, std::string_view keyword) {
    const auto* item = manager.Find<CmSvMulti>(id);
    return item && item->current().keyword == keyword;
}

bool SelectItemOptionByValue(CmSvConflict& manager, SettingId id, RecordValue value, RunRules rules,
                             ControlState state) {
    CmSvItem* item = manager.FindItem(id);
    if (!item || !item->hasControl()) return false;

    CmSvMulti* list = FindOptionList(manager, id);
    const bool found = list && SelectAndStore(*list, value, rules);
    // The state is applied after the selection, so it has the last word over what the rules may
    // have done to this control.
    if (state.enabled) item->SetEnabled(*state.enabled);
    if (state.visible) item->SetVisible(*state.visible);
    return found;
}

void RuleOutMonoDistinction(CmSvConflict& manager) {
    if (!manager.context().device().enabled.has(FlagId::MonoDistinctionMode)) return;
    SelectItemOptionByValue(manager, SettingId::MonoDistinctionMode, MonoDistinction::Off, RunRules::Yes,
                            {.enabled = false});
}

bool GetSettingsLockState(const CmSvConflict& manager) {
    const auto* permission = manager.Find<CmSvMulti>(SettingId::Permission);
    // A permission below full locks the settings in every sheet mode; the two permit switches
    // count in SheetMode::Device alone.
    if (permission && permission->current().value != PermissionLevel::Full) return true;
    return manager.context().sheetMode() == SheetMode::Device &&
           (IsSwitchedOff(manager, SettingId::PermitEdit) || IsSwitchedOff(manager, SettingId::PermitSelect));
}

PrintedSides MixedPaperSides(const CmSvConflict& manager) {
    const auto* sides = manager.Find<CmSvMulti>(SettingId::PrintingSides);
    if (!sides || !sides->hasValue() || !manager.context().device().enabled.has(FlagId::MixedPaperA4A5)) {
        return PrintedSides::Unknown;
    }
    // Every keyword other than "TWOSIDED" counts as one side.
    return sides->current().keyword == "TWOSIDED" ? PrintedSides::Two : PrintedSides::One;
}

std::vector<MediaId> FindFeedableTabPapers(const CmSvConflict& manager) {
    const DeviceRecord& device = manager.context().device();
    const auto* kinds = manager.Find<CmSvMulti>(SettingId::IndexPaperType);
    const auto* sources = manager.Find<CmSvMulti>(SettingId::InsertSheetSource);
    std::vector<MediaId> tabs;
    if (!kinds || !sources) return tabs;

    // Inserters and ordinary sources are checked by different functions, so the kind of source has
    // to be settled first. A source that is not offered cannot make a tab paper feedable.
    const auto canFeed = [&](MediaId media) {
        return std::ranges::any_of(sources->options(), [&](const OptionRow& row) {
            const auto source = row.value.as<PaperSource>();
            return row.offered() && (IsInserterSource(source) ? IsMediaAllowedInInserter(device, source, media)
                                                              : IsMediaAllowedInSource(device, source, media));
        });
    };
    for (const OptionRow& kind : kinds->options()) {
        const MediaId tab = TabPaperOfKind(kind.value.as<uint32_t>());
        if (GetPaperTypeValue(device, tab) && canFeed(tab)) tabs.push_back(tab);
    }
    return tabs;
}

bool IsDeviceBookletChosen(const CmSvConflict& manager) {
    const DriverContext& context = manager.context();
    return IsSourceKind2Allowed(context.device(), context.deviceOptions().spoolMode(), context.settings().pdl) &&
           IsOptionSelected(manager, SettingId::PrintingSides, "BOOKLET") &&
           IsOptionSelected(manager, SettingId::BookletPrintingProcess, "INDEVICE");
}

}  // namespace velmo
