/*
 * Holds constant tables of which envelopes each paper source feeds, and answers questions from
 * them. SelectEnvelopeFeedTable picks the table for a device type, and the caller passes that
 * table to the other lookups together with the device record. A row counts only when its source
 * matches and the fitted units meet its condition; then its entries are compared by paper, flap
 * and style. FindEnvelopeLoading stops at the first such row to get a picture and instructions,
 * while FindEnvelopeFeed goes through all rows and also weighs rotation. The record is only read.
 */
#include "device/source/EnvelopeFeed.h"

#include <algorithm>
#include <array>

#include "ids/Wizard.h"

namespace velmo {
namespace {

using enum PaperCode;
using enum EnvelopeStyle;
using namespace bitmap;

// Names for the two bool columns of an entry, which would be easy to swap as bare values: kFlap
// and kNoFlap fill `flap`, kFixed and kTurnable fill `rotationRestricted`.
constexpr bool kFlap = true;
constexpr bool kNoFlap = false;
constexpr bool kFixed = true;
constexpr bool kTurnable = false;

constexpr UnitMask Mask(uint32_t bits) {
    return UnitMask{bits};
}

// The conditions name the option of a unit by its unit mask.

constexpr FeedCondition kBypassFitted[] = {{FeedConditionUnit::StackBypass, Mask(0x2)}};
constexpr FeedCondition kPressDrawers[] = {{FeedConditionUnit::BasicTray, Mask(0x40)}};
// Both units must match. The deck mask is what tells this condition from the one for the multi
// deck, as the tray mask is the same in both.
constexpr FeedCondition kPressDeck[] = {{FeedConditionUnit::BasicTray, Mask(0x40)},
                                        {FeedConditionUnit::OptionDeck, Mask(0x10000)}};
constexpr FeedCondition kPressMultiDeck[] = {{FeedConditionUnit::BasicTray, Mask(0x40)},
                                             {FeedConditionUnit::OptionDeck, Mask(0x80000)}};
constexpr FeedCondition kOfficeDrawers[] = {{FeedConditionUnit::BasicTray, Mask(0x2)}};

/// The pictures of one source of a press. Its bypass, drawers and decks take the same envelopes, each shown in its own
/// pictures.
struct PressPictures {
    // PressEntries picks among these by style and flap. The last one is for a user-defined Western
    // envelope with its flap closed.
    BitmapId japanese;
    BitmapId japaneseFlap;
    BitmapId westernFlap;
    BitmapId westernFixed;
};

constexpr PressPictures kPressBypass{EnvelopeInBypassJapanese, EnvelopeInBypassJapaneseFlap,
                                     EnvelopeInBypassWesternFlap, EnvelopeInBypassWesternFixed};
constexpr PressPictures kPressDrawer{EnvelopeInDrawerJapanese, EnvelopeInDrawerJapaneseFlap,
                                     EnvelopeInDrawerWesternFlap, EnvelopeInDrawerWesternFixed};

// The standard Western envelopes are listed with the flap open only, so a closed C5 is not found,
// while a user-defined size has entries for both styles with the flap open or closed.
constexpr std::array<EnvelopeFeedEntry, 13> PressEntries(const PressPictures& p) {
    return {{
        {EnvelopeKaku2, kNoFlap, Japanese, kTurnable, p.japanese},
        {EnvelopeKaku2, kFlap, Japanese, kTurnable, p.japaneseFlap},
        {EnvelopeChou3, kNoFlap, Japanese, kTurnable, p.japanese},
        {EnvelopeChou3, kFlap, Japanese, kTurnable, p.japaneseFlap},
        {EnvelopeYou0, kFlap, Western, kTurnable, p.westernFlap},
        {EnvelopeC5, kFlap, Western, kTurnable, p.westernFlap},
        {EnvelopeMonarch, kFlap, Western, kTurnable, p.westernFlap},
        {EnvelopeDL, kFlap, Western, kTurnable, p.westernFlap},
        {Envelope10, kFlap, Western, kTurnable, p.westernFlap},
        {Custom, kFlap, Western, kTurnable, p.westernFlap},
        {Custom, kNoFlap, Japanese, kTurnable, p.japanese},
        {Custom, kFlap, Japanese, kTurnable, p.japaneseFlap},
        {Custom, kNoFlap, Western, kFixed, p.westernFixed},
    }};
}

// The feed rows hold spans into these lists, so the lists must be constants that outlive the rows;
// a temporary result of PressEntries could not be used in a row directly.
constexpr auto kPressBypassEntries = PressEntries(kPressBypass);
constexpr auto kPressDrawerEntries = PressEntries(kPressDrawer);

/// The decks also take a user-defined Western envelope with its flap open.
constexpr std::array<EnvelopeFeedEntry, 14> DeckEntries(const PressPictures& p) {
    const auto common = PressEntries(p);
    std::array<EnvelopeFeedEntry, 14> entries{};
    // Fills slots 0 to 12 of the 14, which leaves the last one for the entry below. A longer
    // common list needs a larger array here too.
    std::ranges::copy(common, entries.begin());
    entries.back() = {Custom, kFlap, Western, kFixed, p.westernFlap};
    return entries;
}

constexpr auto kPressDeckEntries = DeckEntries(
    {EnvelopeInDeckJapanese, EnvelopeInDeckJapaneseFlap, EnvelopeInDeckWesternFlap, EnvelopeInDeckWesternFixed});
constexpr auto kPressMultiDeckEntries = DeckEntries({EnvelopeInMultiDeckJapanese, EnvelopeInMultiDeckJapaneseFlap,
                                                     EnvelopeInMultiDeckWesternFlap, EnvelopeInMultiDeckWesternFixed});

// Drawer5 has two rows, but a device has one deck option and masks are compared for equality, so
// at most one of them holds. With tray mask 0x40 and deck mask 0x80000 the second applies, and
// Drawer6 and Drawer7 feed envelopes as well; with deck mask 0x10000 only Drawer5 does.
constexpr EnvelopeFeedRow kPressFeed[] = {
    {PaperSource::StackBypass, kBypassFitted, kPressBypassEntries, text::EnvelopeLoadingPrintSideUp},
    {PaperSource::Drawer3, kPressDrawers, kPressDrawerEntries, text::EnvelopeLoadingPrintSideDown},
    {PaperSource::Drawer4, kPressDrawers, kPressDrawerEntries, text::EnvelopeLoadingPrintSideDown},
    {PaperSource::Drawer5, kPressDeck, kPressDeckEntries, text::EnvelopeLoadingPrintSideUp},
    {PaperSource::Drawer5, kPressMultiDeck, kPressMultiDeckEntries, text::EnvelopeLoadingPrintSideUp},
    {PaperSource::Drawer6, kPressMultiDeck, kPressMultiDeckEntries, text::EnvelopeLoadingPrintSideUp},
    {PaperSource::Drawer7, kPressMultiDeck, kPressMultiDeckEntries, text::EnvelopeLoadingPrintSideUp},
};

// Japanese envelopes are listed with the flap closed only, so one with an open flap finds no entry
// here, unlike on a press.
constexpr EnvelopeFeedEntry kOfficeBypassEntries[] = {
    {EnvelopeChou4, kNoFlap, Japanese, kFixed, EnvelopeInBypassJapaneseFixed},
    {EnvelopeChou40, kNoFlap, Japanese, kFixed, EnvelopeInBypassJapaneseFixed},
    {EnvelopeKaku2, kNoFlap, Japanese, kTurnable, EnvelopeInBypassJapanese},
    {EnvelopeChou3, kNoFlap, Japanese, kTurnable, EnvelopeInBypassJapanese},
    {EnvelopeYou0, kFlap, Western, kTurnable, EnvelopeInBypassWesternFlap},
    {EnvelopeC5, kFlap, Western, kFixed, EnvelopeInBypassWesternFlapFixed},
    {EnvelopeMonarch, kFlap, Western, kFixed, EnvelopeInBypassWesternFlapFixed},
    {EnvelopeDL, kFlap, Western, kFixed, EnvelopeInBypassWesternFlapFixed},
    {Envelope10, kFlap, Western, kFixed, EnvelopeInBypassWesternFlapFixed},
    {Custom, kFlap, Western, kTurnable, EnvelopeInBypassWesternFlap},
    {Custom, kNoFlap, Japanese, kTurnable, EnvelopeInBypassJapanese},
};

// Every entry is fixed, so on a ZEPL device this drawer feeds no envelope that is to be printed
// turned. EnvelopeKaku2 and user-defined sizes have no entry.
constexpr EnvelopeFeedEntry kOfficeFirstDrawerEntries[] = {
    {EnvelopeChou3, kNoFlap, Japanese, kFixed, EnvelopeInDrawerJapaneseFixed},
    {EnvelopeYou0, kFlap, Western, kFixed, EnvelopeInDrawerWesternFlapFixed},
    {EnvelopeC5, kFlap, Western, kFixed, EnvelopeInDrawerWesternFlapFixed},
    {EnvelopeMonarch, kFlap, Western, kFixed, EnvelopeInDrawerWesternFlapFixed},
    {EnvelopeDL, kFlap, Western, kFixed, EnvelopeInDrawerWesternFlapFixed},
    {Envelope10, kFlap, Western, kFixed, EnvelopeInDrawerWesternFlapFixed},
};

// The same envelopes as in the first drawer plus EnvelopeKaku2, and all of them can be turned.
constexpr EnvelopeFeedEntry kOfficeSecondDrawerEntries[] = {
    {EnvelopeKaku2, kNoFlap, Japanese, kTurnable, EnvelopeInDrawerJapanese},
    {EnvelopeChou3, kNoFlap, Japanese, kTurnable, EnvelopeInDrawerJapanese},
    {EnvelopeYou0, kFlap, Western, kTurnable, EnvelopeInDrawerWesternFlap},
    {EnvelopeC5, kFlap, Western, kTurnable, EnvelopeInSecondDrawerWesternFlap},
    {EnvelopeMonarch, kFlap, Western, kTurnable, EnvelopeInSecondDrawerWesternFlap},
    {EnvelopeDL, kFlap, Western, kTurnable, EnvelopeInSecondDrawerWesternFlap},
    {Envelope10, kFlap, Western, kTurnable, EnvelopeInSecondDrawerWesternFlap},
};

// Both drawers depend on the same tray option, so they come and go together; only their entries
// differ.
constexpr EnvelopeFeedRow kOfficeFeed[] = {
    {PaperSource::StackBypass, kBypassFitted, kOfficeBypassEntries, text::EnvelopeLoadingPrintSideDown},
    {PaperSource::Drawer1, kOfficeDrawers, kOfficeFirstDrawerEntries, text::EnvelopeLoadingPrintSideUp},
    {PaperSource::Drawer2, kOfficeDrawers, kOfficeSecondDrawerEntries, text::EnvelopeLoadingPrintSideUp},
};

/// A device type that describes its feed.
struct EnvelopeFeedType {
    // Category and index are matched as a pair, since an index alone could belong to a type of
    // another category.
    DeviceCategory category;
    uint32_t typeIndex;
    EnvelopeFeedSelection feed;
};

// The number is the directionTableVariant that goes to the caller along with the table.
constexpr EnvelopeFeedSelection kPress{kPressFeed, 1};
constexpr EnvelopeFeedSelection kOffice{kOfficeFeed, 2};

constexpr EnvelopeFeedType kKrvAndZeplTypes[] = {
    {DeviceCategory::Press, 8, kPress},
    {DeviceCategory::LaterOfficeMfp, 1, kOffice},
};

// Differs from the list above only in the index of the press, 9 instead of 8.
constexpr EnvelopeFeedType kPcl6AndPs3Types[] = {
    {DeviceCategory::Press, 9, kPress},
    {DeviceCategory::LaterOfficeMfp, 1, kOffice},
};

std::span<const EnvelopeFeedType> TypesOf(ProductClass productClass) {
    switch (productClass) {
    case ProductClass::Krv:
    case ProductClass::Zepl: return kKrvAndZeplTypes;
    case ProductClass::Pcl6:
    case ProductClass::Ps3: return kPcl6AndPs3Types;
    // Other product classes get an empty span, so the loop in SelectEnvelopeFeedTable runs zero
    // times and the answer is empty.
    default: return {};
    }
}

UnitMask FittedMask(const DeviceRecord& device, FeedConditionUnit unit) {
    switch (unit) {
    case FeedConditionUnit::StackBypass: return UnitMaskOf(device.feed.stackBypass.option);
    case FeedConditionUnit::BasicTray: return UnitMaskOf(device.feed.basicTray.option);
    case FeedConditionUnit::OptionDeck: return UnitMaskOf(device.feed.optionDeck.option);
    }
    // Reached only for a value outside the enumerators. None of the conditions in this table set
    // asks for mask 0, so such a unit matches none of them.
    return UnitMask{0};
}

// Leaves rotation out on purpose of the comparison: FindEnvelopeFeed tests it separately, and
// FindEnvelopeLoading does not look at it.
bool Feeds(const EnvelopeFeedEntry& entry, const EnvelopeToFeed& envelope) {
    return entry.paper == envelope.paper && entry.flap == envelope.flap && entry.style == envelope.style;
}

}  // namespace

// The class is taken from the argument, not from the record. The tables behind the returned spans
// are constants, so the result stays valid after the record is gone.
std::optional<EnvelopeFeedSelection> SelectEnvelopeFeedTable(ProductClass productClass, const DeviceRecord& device) {
    for (const EnvelopeFeedType& type : TypesOf(productClass)) {
        if (type.category == device.category && type.typeIndex == device.typeIndex) return type.feed;
    }
    return std::nullopt;
}

bool MatchesFeedCondition(const DeviceRecord& device, std::span<const FeedCondition> condition) {
    // all_of is true for an empty range, so without the first test a row with no condition would
    // apply to every device.
    return !condition.empty() && std::ranges::all_of(condition, [&](const FeedCondition& unit) {
        // Equality, not a test for a shared bit: the fitted option must be exactly the one named.
        return FittedMask(device, unit.unit) == unit.mask;
    });
}

const EnvelopeFeedRow* FindEnvelopeFeedRow(const DeviceRecord& device, EnvelopeFeedTable table, PaperSource source) {
    const auto row = std::ranges::find_if(table, [&](const EnvelopeFeedRow& feed) {
        return feed.source == source && MatchesFeedCondition(device, feed.condition);
    });
    // The pointer leads into the rows behind `table`, so it is valid as long as they are.
    return row == table.end() ? nullptr : &*row;
}

std::optional<EnvelopeLoading> FindEnvelopeLoading(const DeviceRecord& device, EnvelopeFeedTable table,
                                                   PaperSource source, const EnvelopeToFeed& envelope) {
    const EnvelopeFeedRow* row = FindEnvelopeFeedRow(device, table, source);
    // From here on only this row counts. If it lacks the envelope the result is empty, even when a
    // later row of the same source would have it.
    if (!row) return std::nullopt;

    const auto entry = std::ranges::find_if(
        row->entries, [&](const EnvelopeFeedEntry& candidate) { return Feeds(candidate, envelope); });
    if (entry == row->entries.end()) return std::nullopt;
    return EnvelopeLoading{entry->picture, row->instructions};
}

bool FindEnvelopeFeed(const DeviceRecord& device, EnvelopeFeedTable table, PaperSource source,
                      const EnvelopeToFeed& envelope, bool rotate) {
    // Only a ZEPL device keeps a feed from printing the envelope turned.
    const bool turnRestricted = rotate && device.productClass == ProductClass::Zepl;
    // A matching row without the envelope does not end the search, unlike in FindEnvelopeLoading.
    return std::ranges::any_of(table, [&](const EnvelopeFeedRow& row) {
        return row.source == source && MatchesFeedCondition(device, row.condition) &&
               std::ranges::any_of(row.entries, [&](const EnvelopeFeedEntry& entry) {
                   // EnvelopeC5 with an open flap in the office bypass is a fixed entry: a ZEPL
                   // device feeds it when `rotate` is false and not when it is true, while a KRV
                   // device feeds it either way.
                   return Feeds(entry, envelope) && !(turnRestricted && entry.rotationRestricted);
               });
    });
}

}  // namespace velmo
