#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "device/ids/DeviceSource.h"

namespace velmo {

/// What is fitted in one place of the paper feed. Each value is one less than a power of two; see UnitMaskOf.
enum class FeedOption : uint32_t {
    None = 0,
    Fitted = 1,  // of a unit that is simply there or not

    // The basic tray, for which 0 is not "none".
    BaseCassettes1 = 0,
    BaseCassettes2 = 0x1,
    BaseCassettes3 = 0x3,
    BaseCassettes4 = 0x7,
    BaseDecks1 = 0xF,
    BaseDecks2 = 0x1F,
    BaseDecks2Cassettes2 = 0x3F,
    BaseDecks2Cassettes1 = 0x0FFFFFFF,
    NoBaseTray = 0x7F,

    Cassettes1 = 0xFF,
    Cassettes2 = 0x1FF,
    Cassettes3 = 0x3FF,
    Cassettes4 = 0x3FFF,
    Pedestal1 = 0x7FF,
    Pedestal2 = 0xFFF,
    Pedestal3 = 0x1FFF,
    LargePedestal = 0xFFFFFF,

    PaperDeck = 0x7FFF,
    PaperDeckLite = 0xFFFF,
    PodDeck = 0x1FFFF,
    PodDecks2 = 0x3FFFF,
    PodDecks3 = 0xFFFFF,
    MultiDeck = 0x7FFFF,
    MultiDeckPlusLite = 0x3FFFFFFF,

    Inserter = 0x1FFFFF,
    OldInserter = 0x3FFFFF,
    MultiInserter = 0x7FFFFF,

    EnvelopeOnDrawer1 = 0x1FFFFFF,
    EnvelopeOnDrawer2 = 0x3FFFFFF,
    EnvelopeOnDrawer3 = 0x7FFFFFF,
    EnvelopeOnDrawers2And3 = 0x1FFFFFFF,
};

/// The single bit that stands for a feed option in the paper source table and in `FeedUnit::hideFlags`.
enum class UnitMask : uint32_t { Any = 0xFFFFFFFF };

constexpr UnitMask UnitMaskOf(FeedOption option) {
    return UnitMask{std::to_underlying(option) + 1};
}

/// One place where paper feed can be fitted.
struct FeedUnit {
    static constexpr uint32_t kHidden = 0x80000000;

    FeedOption option;
    uint32_t hideFlags;  // kHidden, and the unit mask of each option that is not offered
    uint32_t reserved;

    constexpr bool isFitted() const { return option == FeedOption::Fitted; }
    constexpr bool isHidden() const { return (hideFlags & kHidden) != 0; }
    constexpr bool offers(FeedOption choice) const { return (hideFlags & std::to_underlying(UnitMaskOf(choice))) == 0; }
};

/// Comments give the offset in the device record.
struct FeedUnits {
    FeedUnit basicTray;           // 11620
    FeedUnit optionCassette;      // 11632
    FeedUnit optionDeck;          // 11644
    FeedUnit inserter;            // 11656
    FeedUnit binderInserter;      // 11668: fitted or not, like the next four
    FeedUnit folderInserter;      // 11680
    FeedUnit stackBypass;         // 11692
    FeedUnit sheetsToInsert;      // 11704: the old inserter can feed more than front covers
    FeedUnit envelopeFeeder;      // 11716
    FeedUnit envelopeAttachment;  // 11728
};

using FeedUnitField = FeedUnit FeedUnits::*;

/// In stored order.
inline constexpr FeedUnitField kFeedUnitFields[] = {
    &FeedUnits::basicTray,      &FeedUnits::optionCassette,     &FeedUnits::optionDeck,  &FeedUnits::inserter,
    &FeedUnits::binderInserter, &FeedUnits::folderInserter,     &FeedUnits::stackBypass, &FeedUnits::sheetsToInsert,
    &FeedUnits::envelopeFeeder, &FeedUnits::envelopeAttachment,
};

/// One thing that can be fitted in a unit with several options.
struct FeedOptionInfo {
    FeedUnitField unit;
    FeedOption option;
    std::wstring_view fileWord;             // its name in device type files; empty when it has none
    std::span<const DeviceSource> sources;  // top to bottom
};

/// The options of the basic tray, option cassette, option deck, inserter and envelope attachment.
std::span<const FeedOptionInfo> FeedOptionTable();

/// The sources of what is fitted in `unit`; none for a value that the table lacks.
std::span<const DeviceSource> FittedSources(const FeedUnits& feed, FeedUnitField unit);

constexpr bool IsPodDeck(FeedOption option) {
    return option == FeedOption::PodDeck || option == FeedOption::PodDecks2 || option == FeedOption::PodDecks3;
}

}  // namespace velmo
