/*
 * Fills and searches the device record's table of sizes and media per source, and picks a source
 * for a given paper from it. A source of the settings is first turned into a device source, then
 * replaced by an envelope attachment where one is fitted in that drawer, and then looked up under
 * each fitted unit. Entries are claimed from the front without gaps, and the search relies on
 * that. The functions that pick a source try candidates in a fixed order and end with a fallback.
 */
#include "device/source/PaperSourceTable.h"

#include <algorithm>
#include <utility>

#include "device/media/PaperTypes.h"
#include "device/source/FeedUnitRules.h"
#include "device/source/PaperSourceList.h"

namespace velmo {
namespace {

// The match is one-sided: an entry for Any answers a request for one unit, but a request for Any
// finds only an entry stored as Any.
bool Serves(const PaperSourceEntry& entry, UnitMask unit, DeviceSource source) {
    return entry.source == source && (entry.unit == unit || entry.unit == UnitMask::Any);
}

/// Null when the table is full.
PaperSourceEntry* FindOrClaimEntry(DeviceRecord& device, UnitMask unit, DeviceSource source) {
    for (PaperSourceEntry& entry : device.paperSources) {
        // A newly claimed entry passes the test below at once. If an earlier entry for Any has the
        // same source, that one is returned instead, and a change meant for one unit then applies
        // to all.
        if (!entry.inUse) entry = {.inUse = true, .unit = unit, .source = source};
        if (Serves(entry, unit, source)) return &entry;
    }
    return nullptr;
}

/// A drawer with an envelope attachment in it takes what the attachment takes.
DeviceSource WithEnvelopeAttachment(const FeedUnits& feed, PaperSource source, DeviceSource drawer) {
    constexpr SourcePair kAttachments[] = {{PaperSource::Drawer1, DeviceSource::EnvelopeDrawer1},
                                           {PaperSource::Drawer2, DeviceSource::EnvelopeDrawer2},
                                           {PaperSource::Drawer3, DeviceSource::EnvelopeDrawer3}};
    const SourcePair* attachment = std::ranges::find(kAttachments, source, &SourcePair::source);
    // Sources other than the top three drawers have no attachment row and keep their device
    // source.
    if (attachment == std::end(kAttachments)) return drawer;
    const auto fitted = FittedSources(feed, &FeedUnits::envelopeAttachment);
    return std::ranges::find(fitted, attachment->deviceSource) != fitted.end() ? attachment->deviceSource : drawer;
}

/// Asks `takes` about the source's entry under each fitted unit in turn; it gets null where there is no entry.
template <class Takes>
bool SourceTakes(const DeviceRecord& device, PaperSource source, Takes takes) {
    // This comes before the source is resolved, so on such a device even a source that is not
    // listed passes.
    if (HasCountedDrawersOnly(device)) return true;

    const DeviceSource listed = FindDeviceSource(device, source);
    if (listed == DeviceSource::None) return false;

    const FeedUnits& feed = device.feed;
    const DeviceSource actual = WithEnvelopeAttachment(feed, source, listed);
    const auto takesUnder = [&](FeedOption option) {
        return takes(FindPaperSourceEntry(device, UnitMaskOf(option), actual));
    };
    // The basic tray is asked even at 0, which is BaseCassettes1. None in the other units must be
    // skipped: its mask is 0 + 1 = 1, the same as that of BaseCassettes1, so an entry of the base
    // would answer for a unit that is not there.
    return takesUnder(feed.basicTray.option) ||
           (feed.optionCassette.option != FeedOption::None && takesUnder(feed.optionCassette.option)) ||
           (feed.optionDeck.option != FeedOption::None && takesUnder(feed.optionDeck.option));
}

std::span<const PaperSource> FittedDrawers(const DeviceRecord& device) {
    // The cap keeps the span inside the array: a count of 17 would give all 15 drawers.
    return std::span(kDrawerSources).first(std::min(CountDrawers(device), std::size(kDrawerSources)));
}

// Steps through the numeric values from FolderInserter to BinderInserter2, so the order of the
// enum decides which tray wins. Whether a tray is fitted is left to `accepts`.
template <class Accepts>
PaperSource FindInserterTray(Accepts accepts) {
    for (auto tray = PaperSource::FolderInserter; IsInserterSource(tray);
         tray = PaperSource(std::to_underlying(tray) + 1)) {
        if (accepts(tray)) return tray;
    }
    return PaperSource::None;
}

}  // namespace

const PaperSourceEntry* FindPaperSourceEntry(const DeviceRecord& device, UnitMask unit, DeviceSource source) {
    for (const PaperSourceEntry& entry : device.paperSources) {
        // Entries are claimed from the front, so nothing in use follows the first unused one.
        if (!entry.inUse) break;
        if (Serves(entry, unit, source)) return &entry;
    }
    return nullptr;
}

void AddPaperSourceEntry(DeviceRecord& device, UnitMask unit, DeviceSource source, const PaperSizeSet& sizes,
                         const MediaSet& media) {
    // Both steps reach the same entry, which the first claims if needed. Two calls for one source
    // leave the union of their sizes but only the second call's media.
    AddSourceSizeBits(device, unit, source, sizes);
    if (PaperSourceEntry* entry = FindOrClaimEntry(device, unit, source)) entry->media = media;
}

void AddSourceSizeBits(DeviceRecord& device, UnitMask unit, DeviceSource source, const PaperSizeSet& sizes) {
    PaperSourceEntry* entry = FindOrClaimEntry(device, unit, source);
    if (!entry) return;
    // Bits are only ever added: 0x5 merged with 0x3 gives 0x7.
    for (size_t i = 0; i < std::size(sizes.words); ++i) entry->sizes.words[i] |= sizes.words[i];
}

void AddSourcePaperCode(DeviceRecord& device, UnitMask unit, DeviceSource source, PaperCode code) {
    if (PaperSourceEntry* entry = FindOrClaimEntry(device, unit, source)) entry->sizes.Add(code);
}

void AddSourcePaperType(DeviceRecord& device, UnitMask unit, DeviceSource source, MediaId media) {
    if (PaperSourceEntry* entry = FindOrClaimEntry(device, unit, source)) entry->media.Assign(media, true);
}

bool IsPaperSizeInSourceEntry(const DeviceRecord& device, UnitMask unit, DeviceSource source, PaperCode code) {
    const PaperSourceEntry* entry = FindPaperSourceEntry(device, unit, source);
    return entry && entry->sizes.has(code);
}

bool IsPaperTypeInSourceEntry(const DeviceRecord& device, UnitMask unit, DeviceSource source, MediaId media) {
    const PaperSourceEntry* entry = FindPaperSourceEntry(device, unit, source);
    return entry && entry->media.has(media);
}

bool IsMediaAllowedInSource(const DeviceRecord& device, PaperSource source, MediaId media) {
    return SourceTakes(device, source, [&](const PaperSourceEntry* entry) {
        // The printer default needs no entry, but SourceTakes must first have resolved the source,
        // so a tray that is not fitted is still refused unless the drawers are only counted.
        return media == MediaId::PrinterDefault || (entry && entry->media.has(media));
    });
}

bool CanSourceFeedPaperSize(const DeviceRecord& device, PaperSource source, PaperCode code) {
    return SourceTakes(device, source, [&](const PaperSourceEntry* entry) { return entry && entry->sizes.has(code); });
}

bool IsTabPaperInSource(const DeviceRecord& device, PaperSource source) {
    return std::ranges::any_of(kTabMedia, [&](MediaId tab) { return IsMediaAllowedInSource(device, source, tab); });
}

// The lookup is for Any, so an entry stored for a single unit is not found. Neither the shortcut
// for counted drawers nor the one for the printer default applies here.
bool IsMediaAllowedInInserter(const DeviceRecord& device, PaperSource source, MediaId media) {
    return IsInserterSourceAvailable(device, source, InserterUse::Sheets, false) &&
           IsPaperTypeInSourceEntry(device, UnitMask::Any, GetInserterDeviceSource(device, source), media);
}

bool IsTabPaperAllowedForInserter(const DeviceRecord& device, PaperSource source) {
    // A value other than 1, as an older record may hold, does not switch the tab paper on.
    return std::ranges::any_of(kTabMedia, [&](MediaId tab) {
        const PaperTypeSlot* slot = FindPaperTypeSlot(device, tab);
        // Both conditions must hold for the same medium: one tab paper that is on and another that
        // the tray takes do not add up.
        return slot && slot->on == 1 && IsMediaAllowedInInserter(device, source, tab);
    });
}

bool IsTabPaperAllowedInAnyInserter(const DeviceRecord& device) {
    const auto takesTabs = [&](PaperSource tray) { return IsTabPaperAllowedForInserter(device, tray); };
    return FindInserterTray(takesTabs) != PaperSource::None;
}

// The result is a yes or no, not a number. The bypass and the inserters are not asked.
bool CountUsablePaperSources(const DeviceRecord& device) {
    const auto takesFilm = [&](PaperSource source) {
        return IsMediaAllowedInSource(device, source, MediaId::Transparency);
    };
    if (device.feed.envelopeFeeder.isFitted() && takesFilm(PaperSource::EnvelopeFeeder)) return true;
    return std::ranges::any_of(FittedDrawers(device), takesFilm);
}

PaperSource FindSourceForPaperSize(const DeviceRecord& device, PaperCode code) {
    // The feeder wins over a drawer that takes the same size.
    if (device.feed.envelopeFeeder.isFitted() && CanSourceFeedPaperSize(device, PaperSource::EnvelopeFeeder, code)) {
        return PaperSource::EnvelopeFeeder;
    }
    for (const PaperSource drawer : FittedDrawers(device)) {
        if (CanSourceFeedPaperSize(device, drawer, code)) return drawer;
    }
    // No source holds the size: the bypass where a paper deck is fitted, else the first drawer.
    return device.feed.optionDeck.option != FeedOption::None ? PaperSource::StackBypass : PaperSource::Drawer1;
}

PaperSource FindSourceForTabPaper(const DeviceRecord& device) {
    const auto takesTabs = [&](PaperSource source) { return IsTabPaperInSource(device, source); };
    // Tries all 15 drawers, not just the fitted ones; a drawer without a device source is refused.
    // Where drawers are only counted, Drawer1 passes at once.
    const PaperSource* drawer = std::ranges::find_if(kDrawerSources, takesTabs);
    if (drawer != std::end(kDrawerSources)) return *drawer;
    if (takesTabs(PaperSource::StackBypass)) return PaperSource::StackBypass;
    // The trays are asked through IsTabPaperInSource, so it does not matter here whether the tab
    // paper is switched on.
    const PaperSource inserter = FindInserterTray(takesTabs);
    return inserter != PaperSource::None ? inserter : PaperSource::Drawer1;
}

}  // namespace velmo
