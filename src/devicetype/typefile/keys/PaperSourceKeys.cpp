// The keys of the paper feed: which units and options a type offers.

#include <cstddef>

#include "device/source/FeedUnits.h"
#include "devicetype/typefile/keys/KeyFamilies.h"

namespace velmo::typekeys {
namespace {

/// A unit that is simply fitted or not is hidden as a whole word.
enum class UnitKind : uint8_t { Options, Single };

struct UnitWord {
    FeedUnitField unit;
    std::wstring_view word;
    UnitKind kind;
};

constexpr UnitWord kUnitWords[] = {
    {&FeedUnits::basicTray, L"basic-tray", UnitKind::Options},
    {&FeedUnits::optionCassette, L"option-cassette", UnitKind::Options},
    {&FeedUnits::optionDeck, L"option-deck", UnitKind::Options},
    {&FeedUnits::inserter, L"inserter", UnitKind::Options},
    {&FeedUnits::binderInserter, L"inserter-on-perfect-binder", UnitKind::Single},
    {&FeedUnits::folderInserter, L"inserter-on-folder", UnitKind::Single},
    {&FeedUnits::stackBypass, L"stack-bypass", UnitKind::Single},
    {&FeedUnits::sheetsToInsert, L"sheets-to-insert", UnitKind::Single},
    {&FeedUnits::envelopeFeeder, L"envelope-feeder", UnitKind::Single},
    {&FeedUnits::envelopeAttachment, L"envelope-attachment", UnitKind::Options},
};
static_assert(std::size(kUnitWords) == std::size(kFeedUnitFields));

size_t UnitOffset(FeedUnitField unit) {
    const auto index = static_cast<size_t>(std::ranges::find(kFeedUnitFields, unit) - std::begin(kFeedUnitFields));
    return offsetof(DeviceRecord, feed) + sizeof(FeedUnit) * index;
}

RecordField HideFlagBit(FeedUnitField unit, uint32_t mask) {
    return {static_cast<uint16_t>(UnitOffset(unit) + offsetof(FeedUnit, hideFlags)), 4, mask};
}

const std::wstring kDetails = L"paper-source-settings.paper-source-details.";

void AddUnitStatusKeys(KeyList& keys) {
    for (const UnitWord& unit : kUnitWords) {
        RecordField hidden = HideFlagBit(unit.unit, FeedUnit::kHidden);
        if (unit.kind == UnitKind::Single) {
            hidden.store = RecordField::Store::Value;
            hidden.value = FeedUnit::kHidden;
        }
        AddSetting(keys, kDetails + std::wstring(unit.word) + L".status", SwitchKey{hidden, kHideShow});
    }
    for (const FeedOptionInfo& option : FeedOptionTable()) {
        if (option.fileWord.empty()) continue;
        const auto unit = std::ranges::find(kUnitWords, option.unit, &UnitWord::unit);
        AddSetting(keys, kDetails + std::wstring(unit->word) + L"." + std::wstring(option.fileWord) + L".status",
                   SwitchKey{HideFlagBit(option.unit, std::to_underlying(UnitMaskOf(option.option))), kHideShow});
    }
}

}  // namespace

void AddPaperSourceKeys(KeyList& keys) {
    AddUnitStatusKeys(keys);
}

}  // namespace velmo::typekeys
