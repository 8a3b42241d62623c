/*
 * Counts the paper sources that the fitted feed units add up to, and clears units that cannot go
 * together. BuildPaperSourceTableFromUnits changes the record in place, settling the base first,
 * then the deck and then the envelope attachment, because each check reads what the earlier ones
 * left. The counting functions only read the record, so their results reflect those removals only
 * when called afterwards. Device types with counted drawers take their number from `drawers`
 * instead of the units.
 */
#include "device/source/FeedUnitRules.h"

#include "device/source/PaperSourceList.h"
#include "device/source/PaperSourceTable.h"

namespace velmo {
namespace {

using enum FeedOption;

// Tests from the highest flag down, so the largest one set wins: Two and Four together give 4.
// With none of them set the device still has one drawer.
size_t CountedDrawers(Flags<DrawerOption> drawers) {
    if (drawers.has(DrawerOption::FiveOrMore)) return 5;
    if (drawers.has(DrawerOption::Four)) return 4;
    if (drawers.has(DrawerOption::Three)) return 3;
    return drawers.has(DrawerOption::Two) ? 2 : 1;
}

size_t CountBaseDrawers(const DeviceRecord& device) {
    return HasCountedDrawersOnly(device) ? CountedDrawers(device.drawers)
                                         : FittedSources(device.feed, &FeedUnits::basicTray).size();
}

void FitOptionsToBase(FeedUnits& feed) {
    FeedOption& cassette = feed.optionCassette.option;
    switch (feed.basicTray.option) {
    case BaseCassettes2:
        // Two base cassettes keep a cassette unit or pedestal with one or two drawers, and the
        // large pedestal.
        if (cassette == Cassettes3 || cassette == Pedestal3 || cassette == Cassettes4) cassette = None;
        break;
    case BaseCassettes3:
    case BaseCassettes4:
    case BaseDecks1:
    case BaseDecks2:
    case BaseDecks2Cassettes1:
    case BaseDecks2Cassettes2: cassette = None; break;
    case NoBaseTray:
        cassette = None;
        feed.optionDeck.option = None;
        feed.envelopeAttachment.option = None;
        // Without a base tray the bypass is set as fitted whatever the record said, while
        // cassette, deck and envelope attachment are cleared.
        feed.stackBypass.option = Fitted;
        break;
    default: break;
    }
}

bool DeckFits(const FeedUnits& feed) {
    const FeedOption base = feed.basicTray.option;
    switch (feed.optionDeck.option) {
    // Needs the cassette option as FitOptionsToBase leaves it. With BaseDecks1 and Cassettes4 the
    // cassettes are cleared first, so the paper deck stays; tested earlier, it would be lost.
    case PaperDeck: return feed.optionCassette.option != Cassettes4;
    case PodDeck:
    case PodDecks2: return base == BaseDecks1 || base == BaseDecks2;
    case PodDecks3: return base == BaseDecks1;
    default: return true;
    }
}

void RemoveUnless(FeedUnit& unit, bool fits) {
    if (unit.isFitted() && !fits) unit.option = None;
}

}  // namespace

bool HasCountedDrawersOnly(const DeviceRecord& device) {
    return device.shown.has(ShownFlagId::DrawerCount) && !device.shown.has(ShownFlagId::PaperSourceDetails);
}

bool HasBypassAndNonPodDeck(const DeviceRecord& device) {
    return device.feed.stackBypass.option != None && !IsPodDeck(device.feed.optionDeck.option);
}

size_t CountInstalledPaperSources(const DeviceRecord& device) {
    constexpr size_t kAutomaticSelection = 1;
    const bool envelopeFeeder = device.feed.envelopeFeeder.isFitted() && !HasCountedDrawersOnly(device);
    // The bools add 0 or 1. A usable bypass, no envelope feeder and BaseCassettes2 give 1 + 1 + 0
    // + 2 = 4.
    return kAutomaticSelection + HasBypassAndNonPodDeck(device) + envelopeFeeder + CountBaseDrawers(device);
}

size_t CountOptionPaperSources(const DeviceRecord& device) {
    // Counted drawers are already covered in full by CountBaseDrawers, so a number here would
    // count them twice in CountDrawers.
    if (HasCountedDrawersOnly(device)) return 0;
    return FittedSources(device.feed, &FeedUnits::optionCassette).size() +
           FittedSources(device.feed, &FeedUnits::optionDeck).size();
}

size_t CountDrawers(const DeviceRecord& device) {
    return CountBaseDrawers(device) + CountOptionPaperSources(device);
}

bool IsExtendedPaperUnitSet(const DeviceRecord& device) {
    const FeedOption attachment = device.feed.envelopeAttachment.option;
    const FeedOption base = device.feed.basicTray.option;
    const FeedOption cassette = device.feed.optionCassette.option;
    // Comes before the test of the base, so a device without an attachment passes on any base.
    if (attachment == None) return true;
    if (base != BaseCassettes1 && base != BaseCassettes2) return false;

    // The large pedestal takes no attachment, so it does not count as a drawer here.
    const bool addsDrawer = cassette != None && cassette != LargePedestal;
    // Cassettes1 and Pedestal1 add a single drawer. EnvelopeOnDrawer3 on BaseCassettes1 therefore
    // fails with Cassettes1, which makes two drawers, and passes with Cassettes2, which makes
    // three.
    const bool addsTwoDrawers = addsDrawer && cassette != Cassettes1 && cassette != Pedestal1;
    switch (attachment) {
    case EnvelopeOnDrawer2: return base == BaseCassettes2 || addsDrawer;
    case EnvelopeOnDrawer3:
    case EnvelopeOnDrawers2And3: return base == BaseCassettes2 ? addsDrawer : addsTwoDrawers;
    default: return true;
    }
}

void BuildPaperSourceTableFromUnits(DeviceRecord& device) {
    // Fills words 0 and 1, the only ones that bits in the size table refer to; the other two stay
    // zero.
    constexpr PaperSizeSet kAllSizes{{0xFFFFFFFF, 0xFFFFFFFF}};
    AddPaperSourceEntry(device, UnitMask::Any, DeviceSource::Auto, kAllSizes, MediaSet::All());
    if (device.productClass == ProductClass::Zepl) {
        AddSourcePaperType(device, UnitMask::Any, DeviceSource::StackBypass, MediaId::Transparency);
    }

    FeedUnits& feed = device.feed;
    FitOptionsToBase(feed);
    if (!DeckFits(feed)) feed.optionDeck.option = None;
    if (!IsExtendedPaperUnitSet(device)) feed.envelopeAttachment.option = None;
    RemoveUnless(feed.sheetsToInsert, feed.inserter.option == OldInserter);
    RemoveUnless(feed.binderInserter, device.finishing.has(Finishing::PerfectBinding));
    RemoveUnless(feed.folderInserter, feed.inserter.option == None);
}

bool IsInserterSourceAvailable(const DeviceRecord& device, PaperSource source, InserterUse use, bool perfectBinding) {
    if (GetInserterDeviceSource(device, source) == DeviceSource::None) return false;

    const FeedUnits& feed = device.feed;
    // Relies on Sheets, FrontCover and BackCover having consecutive values, with None outside the
    // range.
    const bool wanted = use >= InserterUse::Sheets && use <= InserterUse::BackCover;
    switch (source) {
    case PaperSource::Inserter1:
    case PaperSource::Inserter2: return perfectBinding || wanted;
    case PaperSource::OldInserter1:
    case PaperSource::OldInserter2:
        // A front cover needs only the tray itself; sheets and back covers also need the
        // sheetsToInsert unit, unless the job has perfect binding.
        return perfectBinding || use == InserterUse::FrontCover || (wanted && feed.sheetsToInsert.isFitted());
    case PaperSource::BinderInserter1:
    case PaperSource::BinderInserter2:
        // `use` plays no part for the binder's trays, and another fitted inserter of the newer
        // kinds rules them out.
        return perfectBinding && (feed.inserter.option == None || feed.inserter.option == OldInserter);
    default: return wanted;
    }
}

bool IsInserterSourceInstalled(const DeviceRecord& device, PaperSource source) {
    if (GetInserterDeviceSource(device, source) == DeviceSource::None) return false;
    const bool onBinder = source == PaperSource::BinderInserter1 || source == PaperSource::BinderInserter2;
    const FeedOption inserter = device.feed.inserter.option;
    return !onBinder || (inserter != Inserter && inserter != MultiInserter);
}

}  // namespace velmo
