/*
 * Links each option of a feed unit to its word and to the paper sources it brings. The rows are
 * keyed by unit and option together, because None and some words recur under several units. Most
 * rows point at the front part of a shared source array, so the order within those arrays decides
 * which sources a smaller unit has. FittedSources looks up the option now set in a record, and
 * FeedOptionTable gives the whole table to callers; both hand out views of constants.
 */
#include "device/source/FeedUnits.h"

namespace velmo {
namespace {

using enum DeviceSource;

// A smaller unit has the first few sources of the largest of its kind.
constexpr DeviceSource kBaseCassettes[] = {BaseCassette1, BaseCassette2, BaseCassette3, BaseCassette4};
// Decks come before cassettes, so a length of 3 means two decks and the first cassette, as for
// BaseDecks2Cassettes1. Changing the order would change what the shorter lengths stand for.
constexpr DeviceSource kBaseDecks[] = {BaseDeck1, BaseDeck2, BaseCassette1, BaseCassette2};
// Cassette units and pedestals share these sources: Cassettes2 and Pedestal2 both give the first
// two, so the sources alone do not tell which is fitted.
constexpr DeviceSource kCassettes[] = {OptionCassette1, OptionCassette2, OptionCassette3, OptionCassette4};
// Each POD deck brings three sources, so one, two and three of them take 3, 6 and 9 from the
// front.
constexpr DeviceSource kDecks[] = {OptionDeck1, OptionDeck2, OptionDeck3, OptionDeck4, OptionDeck5,
                                   OptionDeck6, OptionDeck7, OptionDeck8, OptionDeck9};
constexpr DeviceSource kInserter[] = {Inserter1, Inserter2};
constexpr DeviceSource kOldInserter[] = {OldInserter1, OldInserter2};
constexpr DeviceSource kMultiInserter[] = {MultiInserter1, MultiInserter2, MultiInserter3};
// Picked by position, not from the front: EnvelopeOnDrawer3 takes only the third element, and
// EnvelopeOnDrawers2And3 takes two starting at the second.
constexpr DeviceSource kEnvelopeDrawers[] = {EnvelopeDrawer1, EnvelopeDrawer2, EnvelopeDrawer3};

// A span does not check its length against the array, so each count must stay within the array it
// names. Rows without sources, such as None, leave the span empty.
constexpr FeedOptionInfo kOptions[] = {
    {&FeedUnits::basicTray, FeedOption::BaseCassettes1, L"cassettex1", {kBaseCassettes, 1}},
    {&FeedUnits::basicTray, FeedOption::BaseCassettes2, L"cassettex2", {kBaseCassettes, 2}},
    {&FeedUnits::basicTray, FeedOption::BaseCassettes3, L"cassettex3", {kBaseCassettes, 3}},
    {&FeedUnits::basicTray, FeedOption::BaseCassettes4, L"", {kBaseCassettes, 4}},
    {&FeedUnits::basicTray, FeedOption::BaseDecks1, L"deckx1", {kBaseDecks, 1}},
    {&FeedUnits::basicTray, FeedOption::BaseDecks2, L"deckx2", {kBaseDecks, 2}},
    {&FeedUnits::basicTray, FeedOption::BaseDecks2Cassettes1, L"", {kBaseDecks, 3}},
    {&FeedUnits::basicTray, FeedOption::BaseDecks2Cassettes2, L"deckx2-and-cassettex2", {kBaseDecks, 4}},
    {&FeedUnits::basicTray, FeedOption::NoBaseTray, L"none"},

    {&FeedUnits::optionCassette, FeedOption::None, L"none"},
    {&FeedUnits::optionCassette, FeedOption::Cassettes1, L"cassettex1", {kCassettes, 1}},
    {&FeedUnits::optionCassette, FeedOption::Cassettes2, L"cassettex2", {kCassettes, 2}},
    {&FeedUnits::optionCassette, FeedOption::Cassettes3, L"cassettex3", {kCassettes, 3}},
    {&FeedUnits::optionCassette, FeedOption::Cassettes4, L"cassettex4", {kCassettes, 4}},
    {&FeedUnits::optionCassette, FeedOption::Pedestal1, L"pedestalx1", {kCassettes, 1}},
    {&FeedUnits::optionCassette, FeedOption::Pedestal2, L"pedestalx2", {kCassettes, 2}},
    {&FeedUnits::optionCassette, FeedOption::Pedestal3, L"pedestalx3", {kCassettes, 3}},
    {&FeedUnits::optionCassette, FeedOption::LargePedestal, L"pedestal-large", {kCassettes, 1}},

    {&FeedUnits::optionDeck, FeedOption::None, L"none"},
    {&FeedUnits::optionDeck, FeedOption::PaperDeck, L"paper-deck", {kDecks, 1}},
    {&FeedUnits::optionDeck, FeedOption::PaperDeckLite, L"paper-deck-lite", {kDecks, 1}},
    {&FeedUnits::optionDeck, FeedOption::PodDeck, L"pod-deck", {kDecks, 3}},
    {&FeedUnits::optionDeck, FeedOption::PodDecks2, L"pod-deckx2", {kDecks, 6}},
    {&FeedUnits::optionDeck, FeedOption::PodDecks3, L"pod-deckx3", {kDecks, 9}},
    {&FeedUnits::optionDeck, FeedOption::MultiDeck, L"multi-deck", {kDecks, 3}},
    {&FeedUnits::optionDeck, FeedOption::MultiDeckPlusLite, L"multi-deck-plus-lite", {kDecks, 4}},

    {&FeedUnits::inserter, FeedOption::None, L"none"},
    {&FeedUnits::inserter, FeedOption::Inserter, L"inserter", kInserter},
    {&FeedUnits::inserter, FeedOption::OldInserter, L"old-inserter", kOldInserter},
    {&FeedUnits::inserter, FeedOption::MultiInserter, L"multi-inserter", kMultiInserter},

    {&FeedUnits::envelopeAttachment, FeedOption::None, L"none"},
    {&FeedUnits::envelopeAttachment, FeedOption::EnvelopeOnDrawer1, L"on-drawer1", {&kEnvelopeDrawers[0], 1}},
    {&FeedUnits::envelopeAttachment, FeedOption::EnvelopeOnDrawer2, L"on-drawer2", {&kEnvelopeDrawers[1], 1}},
    {&FeedUnits::envelopeAttachment, FeedOption::EnvelopeOnDrawer3, L"on-drawer3", {&kEnvelopeDrawers[2], 1}},
    {&FeedUnits::envelopeAttachment, FeedOption::EnvelopeOnDrawers2And3, L"on-drawer23", {&kEnvelopeDrawers[1], 2}},
};

}  // namespace

std::span<const FeedOptionInfo> FeedOptionTable() {
    return kOptions;
}

std::span<const DeviceSource> FittedSources(const FeedUnits& feed, FeedUnitField unit) {
    for (const FeedOptionInfo& info : kOptions) {
        // The unit has to match as well as the option, or a None would stop at the first None row
        // of some other unit.
        if (info.unit == unit && info.option == (feed.*unit).option) return info.sources;
    }
    // An option without a row gives the same empty span as None, so callers that take the size
    // count 0 for both. Units with no rows at all, such as stackBypass, end here too.
    return {};
}

}  // namespace velmo
