// The keys of the paper feed: which units and options a type offers.

#include <array>
#include <cstddef>
#include <vector>

#include "base/UiMemory.h"
#include "device/source/FeedUnits.h"
#include "devicetype/typefile/keys/KeyFamilies.h"

namespace velmo::typekeys {
namespace {

/// A unit that is simply fitted or not is hidden as a whole word.
enum class UnitKind : uint8_t { Options, Single };

// Ties a unit of the feed to its word in the keys. The unit is a pointer to a member of FeedUnits,
// which UnitOffset turns into a place in the record.
struct UnitWord {
    FeedUnitField unit;
    std::wstring_view word;
    UnitKind kind;
};

// The position in this table is also the index into UnitOptionWords, so both are walked with the
// same number. A unit needs a row here before an option of it may carry a file word, because the
// lookups below use the row that they find without a further test.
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
// Stops the build when a unit is added to one list and not to the other. It compares the counts,
// not the entries.
static_assert(std::size(kUnitWords) == std::size(kFeedUnitFields));

// A pointer to a member cannot be given to offsetof, so the offset is worked out from the unit's
// position in kFeedUnitFields. The unit at position 2 lies two FeedUnit sizes past the start of
// feed. This needs kFeedUnitFields to list the units in the order in which FeedUnits lays them
// out, with nothing between them.
size_t UnitOffset(FeedUnitField unit) {
    const auto index = static_cast<size_t>(std::ranges::find(kFeedUnitFields, unit) - std::begin(kFeedUnitFields));
    return offsetof(DeviceRecord, feed) + sizeof(FeedUnit) * index;
}

// The hide flags of a unit are one four-byte word that holds the unit's own kHidden bit and a bit
// for each option that can be hidden; the mask says which of them a key touches.
RecordField HideFlagBit(FeedUnitField unit, uint32_t mask) {
    return {static_cast<uint16_t>(UnitOffset(unit) + offsetof(FeedUnit, hideFlags)), 4, mask};
}

// Leads the keys of this family, behind the prefix that AddSetting adds. It is built at start-up,
// so AddPaperSourceKeys must not run while another file's globals are being initialized.
const std::wstring kDetails = L"paper-source-settings.paper-source-details.";

void AddUnitStatusKeys(KeyList& keys) {
    for (const UnitWord& unit : kUnitWords) {
        RecordField hidden = HideFlagBit(unit.unit, FeedUnit::kHidden);
        // A unit with options shares the word with their hide bits, so its key may touch kHidden
        // alone. A Single unit has no options to hide one by one, so its key stores kHidden as the
        // value of the field.
        if (unit.kind == UnitKind::Single) {
            hidden.store = RecordField::Store::Value;
            hidden.value = FeedUnit::kHidden;
        }
        AddSetting(keys, kDetails + std::wstring(unit.word) + L".status", SwitchKey{hidden, kHideShow});
    }
    // Options are hidden one by one with a key below their unit's word, such as
    // "option-deck.pod-deck.status". An option without a file word cannot be named in a file and
    // gets no key.
    for (const FeedOptionInfo& option : FeedOptionTable()) {
        if (option.fileWord.empty()) continue;
        const auto unit = std::ranges::find(kUnitWords, option.unit, &UnitWord::unit);
        // The option's bit from UnitMaskOf lies in the same word as the unit's kHidden, so hiding
        // one option leaves the other options and the unit itself as they are.
        AddSetting(keys, kDetails + std::wstring(unit->word) + L"." + std::wstring(option.fileWord) + L".status",
                   SwitchKey{HideFlagBit(option.unit, std::to_underlying(UnitMaskOf(option.option))), kHideShow});
    }
}

/// A unit of several options is one of them; the others are fitted or not.
constexpr ChoiceWord kFittedWords[] = {{L"on", std::to_underlying(FeedOption::Fitted)},
                                       {L"off", std::to_underlying(FeedOption::None)}};

/// The words of the options of each unit, in the order of kUnitWords.
const std::array<std::vector<ChoiceWord>, std::size(kUnitWords)>& UnitOptionWords() {
    // Built at the first call and kept, because AddUnitValueKeys hands out spans that point into
    // these vectors. A table local to the call would leave those spans dangling.
    static const auto words = MadeForProcess([] {
        std::array<std::vector<ChoiceWord>, std::size(kUnitWords)> units;
        for (const FeedOptionInfo& option : FeedOptionTable()) {
            if (option.fileWord.empty()) continue;
            const auto unit = std::ranges::find(kUnitWords, option.unit, &UnitWord::unit);
            // The distance from the start of kUnitWords is the unit's index there, the same index
            // that AddUnitValueKeys reads with. Within a unit the words keep the order of
            // FeedOptionTable.
            units[unit - std::begin(kUnitWords)].push_back({option.fileWord, std::to_underlying(option.option)});
        }
        return units;
    });
    return words;
}

// Adds one key per unit that says what is fitted. A unit with options takes one of their words, so
// "option-deck.value" may be "pod-deck"; a Single unit takes "on" or "off".
void AddUnitValueKeys(KeyList& keys) {
    for (size_t index = 0; index < std::size(kUnitWords); ++index) {
        const UnitWord& unit = kUnitWords[index];
        // The element type is spelled out in the first branch because the array and the vector
        // must meet in one span type. Both outlive the call, the array as a constant and the
        // vectors through the static table.
        const std::span<const ChoiceWord> words =
            unit.kind == UnitKind::Single ? std::span<const ChoiceWord>(kFittedWords) : UnitOptionWords()[index];
        // The whole four-byte option field is written, since a unit holds one option at a time and
        // not a set of bits.
        const RecordField value{static_cast<uint16_t>(UnitOffset(unit.unit) + offsetof(FeedUnit, option)), 4};
        AddSetting(keys, kDetails + std::wstring(unit.word) + L".value", ChoiceKey{value, words});
    }
}

// For the paths whose source is not told apart by an option of the unit, such as "auto" and
// "stack-bypass".
constexpr UnitMask kAnyUnit = UnitMask::Any;

// One paper source as the keys name it. The same source can stand under several options:
// "basic-tray.cassettex1.cassette1" and "basic-tray.cassettex2.cassette1" are both BaseCassette1,
// and the unit mask keeps what they can take apart. A new row therefore needs the mask of the
// option that its path names, or kAnyUnit where the option makes no difference.
struct SourcePath {
    std::wstring_view path;
    UnitMask unit;
    DeviceSource source;
    DeviceSource alsoSource = DeviceSource::None;  // the two drawers of one attachment take the same paper
};

using enum DeviceSource;

// clang-format off
constexpr SourcePath kSourcePaths[] = {
    {L"auto", kAnyUnit, Auto},
    {L"basic-tray.cassettex1.cassette1", UnitMaskOf(FeedOption::BaseCassettes1), BaseCassette1},
    {L"basic-tray.cassettex2.cassette1", UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette1},
    {L"basic-tray.cassettex2.cassette2", UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette2},
    {L"basic-tray.cassettex3.cassette1", UnitMaskOf(FeedOption::BaseCassettes3), BaseCassette1},
    {L"basic-tray.cassettex3.cassette2", UnitMaskOf(FeedOption::BaseCassettes3), BaseCassette2},
    {L"basic-tray.cassettex3.cassette3", UnitMaskOf(FeedOption::BaseCassettes3), BaseCassette3},
    {L"basic-tray.deckx1.deck1", UnitMaskOf(FeedOption::BaseDecks1), BaseDeck1},
    {L"basic-tray.deckx2-and-cassettex2.cassette1", UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseCassette1},
    {L"basic-tray.deckx2-and-cassettex2.cassette2", UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseCassette2},
    {L"basic-tray.deckx2-and-cassettex2.deck1", UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseDeck1},
    {L"basic-tray.deckx2-and-cassettex2.deck2", UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseDeck2},
    {L"basic-tray.deckx2.deck1", UnitMaskOf(FeedOption::BaseDecks2), BaseDeck1},
    {L"basic-tray.deckx2.deck2", UnitMaskOf(FeedOption::BaseDecks2), BaseDeck2},
    {L"envelope-attachment.on-drawer1", kAnyUnit, EnvelopeDrawer1},
    {L"envelope-attachment.on-drawer2", kAnyUnit, EnvelopeDrawer2},
    {L"envelope-attachment.on-drawer23", kAnyUnit, EnvelopeDrawer3, EnvelopeDrawer2},
    {L"envelope-attachment.on-drawer3", kAnyUnit, EnvelopeDrawer3},
    {L"envelope-feeder", kAnyUnit, EnvelopeFeeder},
    {L"inserter.inserter.inserter1", kAnyUnit, Inserter1},
    {L"inserter.inserter.inserter2", kAnyUnit, Inserter2},
    {L"inserter.multi-inserter.inserter1", kAnyUnit, MultiInserter1},
    {L"inserter.multi-inserter.inserter2", kAnyUnit, MultiInserter2},
    {L"inserter.multi-inserter.inserter3", kAnyUnit, MultiInserter3},
    {L"inserter.old-inserter.inserter1", kAnyUnit, OldInserter1},
    {L"inserter.old-inserter.inserter2", kAnyUnit, OldInserter2},
    {L"inserter.pb-inserter.inserter1", kAnyUnit, BinderInserter1},
    {L"inserter.pb-inserter.inserter2", kAnyUnit, BinderInserter2},
    {L"inserter.pf-inserter.inserter1", kAnyUnit, FolderInserter},
    {L"option-cassette.cassettex1.cassette1", UnitMaskOf(FeedOption::Cassettes1), OptionCassette1},
    {L"option-cassette.cassettex2.cassette1", UnitMaskOf(FeedOption::Cassettes2), OptionCassette1},
    {L"option-cassette.cassettex2.cassette2", UnitMaskOf(FeedOption::Cassettes2), OptionCassette2},
    {L"option-cassette.cassettex3.cassette1", UnitMaskOf(FeedOption::Cassettes3), OptionCassette1},
    {L"option-cassette.cassettex3.cassette2", UnitMaskOf(FeedOption::Cassettes3), OptionCassette2},
    {L"option-cassette.cassettex3.cassette3", UnitMaskOf(FeedOption::Cassettes3), OptionCassette3},
    {L"option-cassette.cassettex4.cassette1", UnitMaskOf(FeedOption::Cassettes4), OptionCassette1},
    {L"option-cassette.cassettex4.cassette2", UnitMaskOf(FeedOption::Cassettes4), OptionCassette2},
    {L"option-cassette.cassettex4.cassette3", UnitMaskOf(FeedOption::Cassettes4), OptionCassette3},
    {L"option-cassette.cassettex4.cassette4", UnitMaskOf(FeedOption::Cassettes4), OptionCassette4},
    {L"option-cassette.pedestal-large.cassette1", UnitMaskOf(FeedOption::LargePedestal), OptionCassette1},
    {L"option-cassette.pedestalx1.cassette1", UnitMaskOf(FeedOption::Pedestal1), OptionCassette1},
    {L"option-cassette.pedestalx2.cassette1", UnitMaskOf(FeedOption::Pedestal2), OptionCassette1},
    {L"option-cassette.pedestalx2.cassette2", UnitMaskOf(FeedOption::Pedestal2), OptionCassette2},
    {L"option-cassette.pedestalx3.cassette1", UnitMaskOf(FeedOption::Pedestal3), OptionCassette1},
    {L"option-cassette.pedestalx3.cassette2", UnitMaskOf(FeedOption::Pedestal3), OptionCassette2},
    {L"option-cassette.pedestalx3.cassette3", UnitMaskOf(FeedOption::Pedestal3), OptionCassette3},
    {L"option-deck.multi-deck-plus-lite.deck1", UnitMaskOf(FeedOption::MultiDeckPlusLite), OptionDeck1},
    {L"option-deck.multi-deck-plus-lite.deck2", UnitMaskOf(FeedOption::MultiDeckPlusLite), OptionDeck2},
    {L"option-deck.multi-deck-plus-lite.deck3", UnitMaskOf(FeedOption::MultiDeckPlusLite), OptionDeck3},
    {L"option-deck.multi-deck-plus-lite.deck4", UnitMaskOf(FeedOption::MultiDeckPlusLite), OptionDeck4},
    {L"option-deck.multi-deck.deck1", UnitMaskOf(FeedOption::MultiDeck), OptionDeck1},
    {L"option-deck.multi-deck.deck2", UnitMaskOf(FeedOption::MultiDeck), OptionDeck2},
    {L"option-deck.multi-deck.deck3", UnitMaskOf(FeedOption::MultiDeck), OptionDeck3},
    {L"option-deck.multi-deck.deck4", UnitMaskOf(FeedOption::MultiDeck), OptionDeck4},
    {L"option-deck.multi-deck.deck5", UnitMaskOf(FeedOption::MultiDeck), OptionDeck5},
    {L"option-deck.multi-deck.deck6", UnitMaskOf(FeedOption::MultiDeck), OptionDeck6},
    {L"option-deck.paper-deck-lite.deck1", UnitMaskOf(FeedOption::PaperDeckLite), OptionDeck1},
    {L"option-deck.paper-deck.deck1", UnitMaskOf(FeedOption::PaperDeck), OptionDeck1},
    {L"option-deck.pod-deck.deck1", UnitMaskOf(FeedOption::PodDeck), OptionDeck1},
    {L"option-deck.pod-deck.deck2", UnitMaskOf(FeedOption::PodDeck), OptionDeck2},
    {L"option-deck.pod-deck.deck3", UnitMaskOf(FeedOption::PodDeck), OptionDeck3},
    {L"option-deck.pod-deckx2.deck1", UnitMaskOf(FeedOption::PodDecks2), OptionDeck1},
    {L"option-deck.pod-deckx2.deck2", UnitMaskOf(FeedOption::PodDecks2), OptionDeck2},
    {L"option-deck.pod-deckx2.deck3", UnitMaskOf(FeedOption::PodDecks2), OptionDeck3},
    {L"option-deck.pod-deckx2.deck4", UnitMaskOf(FeedOption::PodDecks2), OptionDeck4},
    {L"option-deck.pod-deckx2.deck5", UnitMaskOf(FeedOption::PodDecks2), OptionDeck5},
    {L"option-deck.pod-deckx2.deck6", UnitMaskOf(FeedOption::PodDecks2), OptionDeck6},
    {L"option-deck.pod-deckx3.deck1", UnitMaskOf(FeedOption::PodDecks3), OptionDeck1},
    {L"option-deck.pod-deckx3.deck2", UnitMaskOf(FeedOption::PodDecks3), OptionDeck2},
    {L"option-deck.pod-deckx3.deck3", UnitMaskOf(FeedOption::PodDecks3), OptionDeck3},
    {L"option-deck.pod-deckx3.deck4", UnitMaskOf(FeedOption::PodDecks3), OptionDeck4},
    {L"option-deck.pod-deckx3.deck5", UnitMaskOf(FeedOption::PodDecks3), OptionDeck5},
    {L"option-deck.pod-deckx3.deck6", UnitMaskOf(FeedOption::PodDecks3), OptionDeck6},
    {L"option-deck.pod-deckx3.deck7", UnitMaskOf(FeedOption::PodDecks3), OptionDeck7},
    {L"option-deck.pod-deckx3.deck8", UnitMaskOf(FeedOption::PodDecks3), OptionDeck8},
    {L"option-deck.pod-deckx3.deck9", UnitMaskOf(FeedOption::PodDecks3), OptionDeck9},
    {L"stack-bypass", kAnyUnit, StackBypass},
};
// clang-format on

void AddSourceAbilityKeys(KeyList& keys) {
    for (const SourcePath& path : kSourcePaths) {
        // The path "stack-bypass" gives keys that go on with "paper-source-ability.stack-bypass"
        // and end in "support-paper-size.value" or "support-paper-type.value".
        const std::wstring key = kDetails + L"paper-source-ability." + std::wstring(path.path);
        // Sizes and media of a source are two keys with the same mask and sources. Where
        // alsoSource is set, as for "envelope-attachment.on-drawer23", one key names both
        // EnvelopeDrawer3 and EnvelopeDrawer2; elsewhere it stays None.
        AddSetting(keys, key + L".support-paper-size.value",
                   SourceWordsKey{path.unit, path.source, SourceWordsKey::Words::Sizes, path.alsoSource});
        AddSetting(keys, key + L".support-paper-type.value",
                   SourceWordsKey{path.unit, path.source, SourceWordsKey::Words::Media, path.alsoSource});
    }
}

}  // namespace

// Status keys come first, then the fitted options, then what each source takes. The three groups
// append to the list and do not read it, so none depends on another having run.
void AddPaperSourceKeys(KeyList& keys) {
    AddUnitStatusKeys(keys);
    AddUnitValueKeys(keys);
    AddSourceAbilityKeys(keys);
}

}  // namespace velmo::typekeys
