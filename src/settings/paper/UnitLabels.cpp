/*
 * Turns the units recorded for a device into ids of label texts. Inserters, cassettes and decks
 * are told by their feed options, finishers and stackers by the set of installed output trays,
 * whose bits are split into two halves so that each kind is judged without the other. Combinations
 * are matched as whole sets or pairs, so one that fits no case ends as the text for other units or
 * as StringId::None. The functions share no state, change nothing in the device record and can be
 * called in any order.
 */
#include "settings/paper/UnitLabels.h"

#include "ids/InputTray.h"
#include "ids/UnitLabels.h"

namespace velmo {
namespace {

// A row applies when both options are equal to the device's. None in a field therefore demands
// that the unit is absent; it is no wildcard.
struct OptionUnitPairLabel {
    FeedOption cassette;
    FeedOption deck;
    StringId label;
};

// A pair without a row has no label: Cassettes4 together with PaperDeck is not listed, so
// GetOptionUnitPairLabel answers StringId::None for it.
constexpr OptionUnitPairLabel kPairLabels[] = {
    {FeedOption::None, FeedOption::None, text::UnitsNone},
    {FeedOption::Cassettes1, FeedOption::None, text::UnitsCassettes1},
    {FeedOption::Cassettes2, FeedOption::None, text::UnitsCassettes2},
    {FeedOption::Cassettes3, FeedOption::None, text::UnitsCassettes3},
    {FeedOption::Cassettes4, FeedOption::None, text::UnitsCassettes4},
    {FeedOption::Pedestal1, FeedOption::None, text::UnitsPedestal1},
    {FeedOption::Pedestal2, FeedOption::None, text::UnitsPedestal2},
    {FeedOption::Pedestal3, FeedOption::None, text::UnitsPedestal3},
    {FeedOption::LargePedestal, FeedOption::None, text::UnitsLargePedestal},
    {FeedOption::None, FeedOption::PaperDeck, text::UnitsPaperDeck},
    {FeedOption::None, FeedOption::PaperDeckLite, text::UnitsPaperDeckLite},
    {FeedOption::None, FeedOption::PodDeck, text::UnitsPodDeck},
    {FeedOption::None, FeedOption::PodDecks2, text::UnitsPodDecks2},
    {FeedOption::None, FeedOption::PodDecks3, text::UnitsPodDecks3},
    {FeedOption::None, FeedOption::MultiDeck, text::UnitsMultiDeck},
    {FeedOption::None, FeedOption::MultiDeckPlusLite, text::UnitsMultiDeckPlusLite},
    {FeedOption::Cassettes1, FeedOption::PaperDeck, text::UnitsCassettes1AndDeck},
    {FeedOption::Cassettes2, FeedOption::PaperDeck, text::UnitsCassettes2AndDeck},
    {FeedOption::Cassettes3, FeedOption::PaperDeck, text::UnitsCassettes3AndDeck},
    {FeedOption::Pedestal1, FeedOption::PaperDeck, text::UnitsPedestal1AndDeck},
    {FeedOption::Pedestal2, FeedOption::PaperDeck, text::UnitsPedestal2AndDeck},
    {FeedOption::Pedestal3, FeedOption::PaperDeck, text::UnitsPedestal3AndDeck},
    {FeedOption::LargePedestal, FeedOption::PaperDeck, text::UnitsLargePedestalAndDeck},
};

using Trays = Flags<OutputTrayBit>;
using enum OutputTrayBit;

constexpr Trays kBodyTrays{Right, Inner, InnerUpper};
constexpr Trays kInnerFinisherTrays{InnerFinisher, InnerFinisherUpper};
constexpr Trays kFinisherTrays{FinisherUpper, FinisherLower,    SampleUpper,
                               SampleLower,   OldFinisherUpper, OldFinisherLower};
constexpr Trays kStackerA{StackerAStack, StackerASample};
constexpr Trays kStackerB{StackerBStack, StackerBSample};
constexpr Trays kOldStackerA{OldStackerAStack, OldStackerASample};
constexpr Trays kOldStackerB{OldStackerBStack, OldStackerBSample};

/// The finishers have the lower half of the tray bits, and the stackers the upper.
constexpr Trays kFinisherHalf = Trays::FromWord(0x0000FFFF);

// The tests go from the smaller sets of trays to the larger, and each relies on the earlier ones
// having returned. Right with FinisherUpper and FinisherLower, for example, fails the tests for
// body and inner finisher trays and is then named by the finisher test, as a booklet finisher if
// the device can saddle stitch.
StringId GetFinisherLabel(const DeviceRecord& device) {
    const Trays trays = device.installedTrays & kFinisherHalf;
    // Holds when no tray outside `allowed` is installed. Allowed trays may be missing, so an empty
    // set passes as well.
    const auto only = [trays](Trays allowed) { return allowed.hasAll(trays); };
    const bool stitches = device.finishing.has(Finishing::SaddleStitch);

    // No tray at all, or Right with at most one of the two inner trays, counts as no finisher.
    // Inner or InnerUpper without Right gives UnitsOther.
    if (only({Right, Inner}) || only({Right, InnerUpper})) {
        const bool plainBody = only(Right) || trays.has(Right);
        return plainBody ? text::UnitsNoFinisher : text::UnitsOther;
    }
    // Among the body trays, just the sets with both Inner and InnerUpper get this far.
    if (only(kBodyTrays)) return text::UnitsInnerTrays;
    // Right and InnerUpper may accompany either inner finisher tray, but Inner is accepted only
    // beside both of them and nothing else.
    if (only(kInnerFinisherTrays | Trays{Right, InnerUpper}) || trays == (kInnerFinisherTrays | Inner)) {
        return text::UnitsInnerFinisher;
    }
    if (only(kFinisherTrays | kBodyTrays)) return stitches ? text::UnitsBookletFinisher : text::UnitsStapleFinisher;
    // An exact match: the adapter with any further tray, or with FinisherUpper instead, ends as
    // UnitsOther.
    if (trays == Trays{DfdAdapter, FinisherLower}) {
        return stitches ? text::UnitsBookletFinisherAndAdapter : text::UnitsStapleFinisherAndAdapter;
    }
    return trays == DfdAdapter ? text::UnitsAdapter : text::UnitsOther;
}

// A stacker counts when both its stack and its sample tray are installed. One of the two alone, or
// a stacker of the old kind beside one of the other kind, gives UnitsOther.
StringId GetStackerLabel(const DeviceRecord& device) {
    Trays trays = device.installedTrays;
    trays.Clear(kFinisherHalf);
    if (trays.empty()) return text::UnitsNoFinisher;
    if (trays == kStackerA || trays == kStackerB || trays == kOldStackerA || trays == kOldStackerB) {
        return text::UnitsOneStacker;
    }
    const bool pair = trays == (kStackerA | kStackerB) || trays == (kOldStackerA | kOldStackerB);
    return pair ? text::UnitsTwoStackers : text::UnitsOther;
}

}  // namespace

StringId GetOptionUnitLabel(const DeviceRecord& device) {
    const FeedOption inserter = device.feed.inserter.option;
    // Must come before the next test, which would otherwise name the folder inserter and pass over
    // the other one.
    if (inserter != FeedOption::None && device.feed.folderInserter.option != FeedOption::None) return StringId::None;
    if (device.feed.folderInserter.isFitted()) return text::UnitsFolderInserter;

    switch (inserter) {
    case FeedOption::None: return text::FeedNoInserter;
    case FeedOption::Inserter:
    case FeedOption::OldInserter: return text::FeedInserter;
    case FeedOption::MultiInserter: return text::FeedMultiInserter;
    default: return StringId::None;
    }
}

StringId GetOptionUnitPairLabel(const DeviceRecord& device) {
    for (const auto& [cassette, deck, label] : kPairLabels) {
        if (cassette == device.feed.optionCassette.option && deck == device.feed.optionDeck.option) return label;
    }
    return StringId::None;
}

StringId GetInstalledUnitLabelId(const DeviceRecord& device, OutputUnit unit) {
    return unit == OutputUnit::Finisher ? GetFinisherLabel(device) : GetStackerLabel(device);
}

StringId GetInserterSourceNameId(const DeviceRecord& device, PaperSource source, bool perfectBinding) {
    const FeedOption inserter = device.feed.inserter.option;
    const bool onBinder = device.feed.binderInserter.isFitted();
    const bool old = inserter == FeedOption::OldInserter;
    const bool multi = inserter == FeedOption::MultiInserter;
    // Also the default when no other kind of inserter, nor one on the binder, is found.
    const bool usual = inserter == FeedOption::Inserter || (!old && !multi && !onBinder);
    // The old inserter's trays are numbered after those of the binder's inserter, unless the job
    // is perfect bound. With both fitted and no perfect binding, the binder's trays are named 2
    // and 3 and the old ones 4 and 5; with perfect binding the old ones take 2 and 3.
    const bool behindBinder = onBinder && !perfectBinding;
    const auto when = [](bool fitted, StringId name) { return fitted ? name : StringId::None; };

    switch (source) {
    case PaperSource::FolderInserter: return text::InserterTray1;
    case PaperSource::Inserter1: return when(usual, text::InserterTray2);
    case PaperSource::Inserter2: return when(usual, text::InserterTray3);
    case PaperSource::OldInserter1: return when(old, behindBinder ? text::InserterTray4 : text::InserterTray2);
    case PaperSource::OldInserter2: return when(old, behindBinder ? text::InserterTray5 : text::InserterTray3);
    case PaperSource::MultiInserter1: return when(multi, text::InserterTray2);
    case PaperSource::MultiInserter2: return when(multi, text::InserterTray3);
    case PaperSource::MultiInserter3: return when(multi, text::InserterTray4);
    case PaperSource::BinderInserter1: return when(!usual && !multi, text::InserterTray2);
    case PaperSource::BinderInserter2: return when(!usual && !multi, text::InserterTray3);
    default: return StringId::None;
    }
}

}  // namespace velmo
