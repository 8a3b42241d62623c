/*
 * Pairs the paper sources of the settings with the device sources behind them, in the order
 * offered, and searches the pairs in both directions. Drawer numbers depend on the fitted units,
 * so the lookups that use the list build it afresh from the device record and keep no state. Trays
 * for covers stay out of the list; FindDeviceSource finds them in the inserter table instead. A
 * fixed table converts sources to and from stored positions.
 */
#include "device/source/PaperSourceList.h"

#include <algorithm>

namespace velmo {
namespace {

// A unit holds one option at a time, so rows for different kinds of `inserter` never match
// together, while the rows of one inserter's trays match as a group.
struct InserterTray {
    PaperSource source;
    DeviceSource deviceSource;
    FeedUnitField unit;
    FeedOption option;

    bool isFitted(const FeedUnits& feed) const { return (feed.*unit).option == option; }
};

constexpr InserterTray kInserterTrays[] = {
    {PaperSource::Inserter1, DeviceSource::Inserter1, &FeedUnits::inserter, FeedOption::Inserter},
    {PaperSource::Inserter2, DeviceSource::Inserter2, &FeedUnits::inserter, FeedOption::Inserter},
    {PaperSource::OldInserter1, DeviceSource::OldInserter1, &FeedUnits::inserter, FeedOption::OldInserter},
    {PaperSource::OldInserter2, DeviceSource::OldInserter2, &FeedUnits::inserter, FeedOption::OldInserter},
    {PaperSource::MultiInserter1, DeviceSource::MultiInserter1, &FeedUnits::inserter, FeedOption::MultiInserter},
    {PaperSource::MultiInserter2, DeviceSource::MultiInserter2, &FeedUnits::inserter, FeedOption::MultiInserter},
    {PaperSource::MultiInserter3, DeviceSource::MultiInserter3, &FeedUnits::inserter, FeedOption::MultiInserter},
    {PaperSource::BinderInserter1, DeviceSource::BinderInserter1, &FeedUnits::binderInserter, FeedOption::Fitted},
    {PaperSource::BinderInserter2, DeviceSource::BinderInserter2, &FeedUnits::binderInserter, FeedOption::Fitted},
    {PaperSource::FolderInserter, DeviceSource::FolderInserter, &FeedUnits::folderInserter, FeedOption::Fitted},
};

// Positions are stored. Append only.
constexpr PaperSource kSourceIdTable[] = {
    PaperSource::Drawer1,         PaperSource::Drawer2,        PaperSource::Drawer3,
    PaperSource::Drawer4,         PaperSource::Drawer5,        PaperSource::Drawer6,
    PaperSource::Drawer7,         PaperSource::Drawer8,        PaperSource::Drawer9,
    PaperSource::Drawer10,        PaperSource::Inserter1,      PaperSource::Inserter2,
    PaperSource::OldInserter1,    PaperSource::OldInserter2,   PaperSource::MultiInserter1,
    PaperSource::MultiInserter2,  PaperSource::MultiInserter3, PaperSource::BinderInserter1,
    PaperSource::BinderInserter2, PaperSource::StackBypass,    PaperSource::FolderInserter,
};

/// The PCL6 and PostScript drivers know a two-cassette option only under a base of one or two cassettes.
bool ListsOptionCassettes(ProductClass productClass, const FeedUnits& feed) {
    if (!IsPcl6Class(productClass) && !IsPs3Class(productClass)) return true;
    const FeedOption option = feed.optionCassette.option;
    const FeedOption base = feed.basicTray.option;
    // Cassettes2 over BaseCassettes3 gives false: its cassettes get no drawer number, and a deck
    // below them takes the next one.
    return (option != FeedOption::Cassettes2 && option != FeedOption::Pedestal2) ||
           base == FeedOption::BaseCassettes1 || base == FeedOption::BaseCassettes2;
}

// One counter runs across the units, so the calls below must keep their order. With two sources in
// the base, no option cassette and one source in the deck, the deck is Drawer3.
void AddDrawers(PaperSourceList& list, ProductClass productClass, const FeedUnits& feed) {
    size_t drawer = 0;
    const auto add = [&](FeedUnitField unit) {
        for (const DeviceSource source : FittedSources(feed, unit)) {
            if (drawer < std::size(kDrawerSources)) list.Add(kDrawerSources[drawer++], source);
        }
    };
    add(&FeedUnits::basicTray);
    if (ListsOptionCassettes(productClass, feed)) add(&FeedUnits::optionCassette);
    add(&FeedUnits::optionDeck);
}

/// The old inserter and the binder's are for covers, and are not listed.
void AddInserters(PaperSourceList& list, const FeedUnits& feed) {
    for (const InserterTray& tray : kInserterTrays) {
        // The trays skipped here still resolve through GetInserterDeviceSource.
        const bool coversOnly = tray.option == FeedOption::OldInserter || tray.unit == &FeedUnits::binderInserter;
        if (tray.isFitted(feed) && !coversOnly) list.Add(tray.source, tray.deviceSource);
    }
}

bool IsKnownClass(ProductClass c) {
    return IsKrvClass(c) || IsPcl6Class(c) || IsPs3Class(c) || c == ProductClass::Zepl;
}

}  // namespace

// The order of the calls also decides what is lost after 16 rows: with automatic selection, bypass
// and envelope feeder listed, 13 rows remain for drawers and inserters.
PaperSourceList BuildPaperSourceList(ProductClass productClass, const DeviceRecord& device) {
    PaperSourceList list;
    list.Add(PaperSource::Auto, DeviceSource::Auto);
    if (device.feed.stackBypass.isFitted()) list.Add(PaperSource::StackBypass, DeviceSource::StackBypass);
    if (device.feed.envelopeFeeder.isFitted()) list.Add(PaperSource::EnvelopeFeeder, DeviceSource::EnvelopeFeeder);
    AddDrawers(list, productClass, device.feed);
    if (IsPs3Class(productClass)) AddInserters(list, device.feed);
    return list;
}

// `productClass` need not be the record's own class; it decides whether option cassettes and
// inserters are in the list searched.
PaperSource GetPaperSourceEntryForClass(ProductClass productClass, const DeviceRecord& device, DeviceSource source) {
    const PaperSourceList list = BuildPaperSourceList(productClass, device);
    for (const SourcePair& row : list.rows()) {
        if (row.deviceSource == source) return row.source;
    }
    return PaperSource::None;
}

DeviceSource GetPaperSourceEntry(const DeviceRecord& device, PaperSource source) {
    // BuildPaperSourceList accepts any class, so without this check an unknown one would still get
    // automatic selection and drawers.
    if (!IsKnownClass(device.productClass)) return DeviceSource::None;
    const PaperSourceList list = BuildPaperSourceList(device.productClass, device);
    for (const SourcePair& row : list.rows()) {
        if (row.source == source) return row.deviceSource;
    }
    return DeviceSource::None;
}

// Searches the table, not the list, and so also finds the trays for covers and the inserters of
// classes other than PostScript.
DeviceSource GetInserterDeviceSource(const DeviceRecord& device, PaperSource source) {
    for (const InserterTray& tray : kInserterTrays) {
        if (tray.source == source && tray.isFitted(device.feed)) return tray.deviceSource;
    }
    return DeviceSource::None;
}

DeviceSource FindDeviceSource(const DeviceRecord& device, PaperSource source) {
    const DeviceSource listed = GetPaperSourceEntry(device, source);
    // For an unknown class the list gives nothing, yet the tray of a fitted inserter is still
    // found.
    return listed != DeviceSource::None ? listed : GetInserterDeviceSource(device, source);
}

PaperSource GetSourceIdByIndex(size_t index) {
    // Index 10 gives Inserter1; index 21 is past the end and gives Drawer1.
    return index < std::size(kSourceIdTable) ? kSourceIdTable[index] : PaperSource::Drawer1;
}

size_t GetSourceIndexById(PaperSource source) {
    const PaperSource* found = std::ranges::find(kSourceIdTable, source);
    // 0 is also the position of Drawer1, so a source without a position does not survive a round
    // trip: Drawer11 gives 0, which converts back to Drawer1.
    return found == std::end(kSourceIdTable) ? 0 : found - kSourceIdTable;
}

}  // namespace velmo
