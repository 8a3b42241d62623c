#pragma once

// The paper sources of each category, with the sizes and media that they take.

#include "device/defaults/tables/TableWords.h"

namespace velmo::defaults {

// clang-format off
inline constexpr MediaId kTransparencies[] = {Transparency};
inline constexpr MediaId kTransparenciesAndTabs[] = {Transparency, Tab, Tab2, Tab3, Tab4};
inline constexpr MediaId kTabPapers[] = {Tab, Tab2, Tab3, Tab4};
inline constexpr MediaId kDeckMedia[] = {Thin, Plain, Heavy, Thin2};
inline constexpr MediaId kEnvelopes[] = {Envelope};
inline constexpr MediaId kEnvelopeFeederMedia[] = {MediaId::Postcard, Envelope, Envelope2};
inline constexpr MediaId kBypassMedia[] = {Thin, Plain, Plain2, Heavy, Heavy2, Heavy3, Heavy4, Heavy5, Recycled,
    Recycled2, Color, Prepunched, Bond, Transparency, Labels, OneSideCoated1, OneSideCoated2, OneSideCoated3,
    OneSideCoated4, TwoSideCoated1, TwoSideCoated2, TwoSideCoated3, MediaId::Postcard, Envelope, Letterhead2, Thin2,
    Plain3, Rough, Recycled3, Color2, Bond2, Bond3, Envelope2, Rough2, Thin3, Letterhead1, Letterhead3, Letterhead4,
    Letterhead5, Letterhead6, Letterhead7, MedicineEnvelope};
inline constexpr MediaId kUpperDrawerMedia[] = {Thin, Plain, Plain2, Heavy, Heavy2, Heavy3, Heavy4, Recycled,
    Recycled2, Color, Prepunched, Bond, Labels, OneSideCoated1, OneSideCoated2, OneSideCoated3, OneSideCoated4,
    TwoSideCoated1, TwoSideCoated2, TwoSideCoated3, MediaId::Postcard, Envelope, Letterhead2, Thin2, Plain3, Rough,
    Recycled3, Color2, Bond2, Bond3, Envelope2, Rough2, Thin3, Letterhead1, Letterhead3, Letterhead4, Letterhead5,
    Letterhead6, MedicineEnvelope};
inline constexpr MediaId kLowerDrawerMedia[] = {Thin, Plain, Plain2, Heavy, Heavy2, Heavy3, Heavy4, Recycled,
    Recycled2, Color, Prepunched, Bond, Labels, OneSideCoated1, OneSideCoated2, OneSideCoated3, TwoSideCoated1,
    TwoSideCoated2, TwoSideCoated3, Letterhead2, Thin2, Plain3, Rough, Recycled3, Color2, Bond2, Bond3, Rough2, Thin3,
    Letterhead1, Letterhead3, Letterhead4, Letterhead5, Letterhead6, MedicineEnvelope};
inline constexpr MediaId kFourDrawerMedia[] = {Thin, Plain, Plain2, Heavy, Heavy2, Heavy3, Heavy4, Recycled, Recycled2,
    Color, Prepunched, Bond, Labels, OneSideCoated1, OneSideCoated2, OneSideCoated3, TwoSideCoated1, TwoSideCoated2,
    TwoSideCoated3, Letterhead2, Thin2, Plain3, Rough, Recycled3, Color2, Bond2, Rough2, Letterhead1, Letterhead3,
    Letterhead4, Letterhead5, MedicineEnvelope};

inline constexpr SourceRun kSources1[] = {
    {UnitMask::Any, StackBypass, StackBypass, {{0x0FFFFFFF, 0x10000E04}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseCassettes1), BaseCassette1, BaseCassette1, {{0x0FFA7FFF, 0x10000204}},
     kTransparencies},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette1, BaseCassette1, {{0x01F87FFF, 0x10000204}},
     kTransparencies},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette2, BaseCassette2, {{0x01FAFFFF, 0x10000204}},
     kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseCassettes3), BaseCassette1, BaseCassette3, {{0x01FFFFEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks1), BaseDeck1, BaseDeck1, {{0x000F13CF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks2), BaseDeck1, BaseDeck2, {{0x000F13CF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseDeck1, BaseDeck2, {{0x000000C1}}, kTransparencies},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseCassette1, BaseCassette2, {{0x01FFFFFF}},
     kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes1), BaseDeck1, BaseDeck2, {{0x000000C1}}, {}},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes1), BaseCassette1, BaseCassette1, {{0x01FFFFFF}},
     kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::Cassettes1), OptionCassette1, OptionCassette1, {{0x0BFA7FFF}}, {}},
    {UnitMaskOf(FeedOption::Cassettes2), OptionCassette1, OptionCassette2, {{0x081A1FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Cassettes3), OptionCassette1, OptionCassette3, {{0x081A03FF}}, {}},
    {UnitMaskOf(FeedOption::Cassettes4), OptionCassette1, OptionCassette4, {{0x081803FF}}, {}},
    {UnitMaskOf(FeedOption::Pedestal1), OptionCassette1, OptionCassette1, {{0x0BFA7FFF}}, {}},
    {UnitMaskOf(FeedOption::Pedestal2), OptionCassette1, OptionCassette2, {{0x081A1FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Pedestal3), OptionCassette1, OptionCassette3, {{0x081A03FF}}, {}},
    {UnitMaskOf(FeedOption::LargePedestal), OptionCassette1, OptionCassette1, {{0x00000081}}, {}},
    {UnitMaskOf(FeedOption::PaperDeck), OptionDeck1, OptionDeck1, {{0x000000C5}}, {}},
};

inline constexpr SourceRun kSources2[] = {
    {UnitMask::Any, StackBypass, StackBypass, {{0x0FFAFFFF, 0x10000E04}}, kBypassMedia},
    {UnitMaskOf(FeedOption::BaseCassettes1), BaseCassette1, BaseCassette1, {{0x0BD87FFF}}, kUpperDrawerMedia},
    {UnitMaskOf(FeedOption::Cassettes1), OptionCassette1, OptionCassette1, {{0x0BD87FFF}}, kUpperDrawerMedia},
    {UnitMaskOf(FeedOption::Cassettes2), OptionCassette1, OptionCassette2, {{0x081803FF}}, kLowerDrawerMedia},
    {UnitMaskOf(FeedOption::Cassettes3), OptionCassette1, OptionCassette3, {{0x081803FF}}, kLowerDrawerMedia},
    {UnitMaskOf(FeedOption::Cassettes4), OptionCassette1, OptionCassette4, {{0x081803FF}}, kFourDrawerMedia},
    {UnitMaskOf(FeedOption::PaperDeck), OptionDeck1, OptionDeck1, {{0x00000085}}, kDeckMedia},
    {UnitMask::Any, EnvelopeDrawer1, EnvelopeDrawer3, {{0x01E06000, 0x10000204}}, kEnvelopes},
    {UnitMask::Any, EnvelopeFeeder, EnvelopeFeeder, {{0x01E86C00}}, kEnvelopeFeederMedia},
};

inline constexpr SourceRun kSources3[] = {
    {UnitMask::Any, StackBypass, StackBypass, {{0x03FFFFFF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseDeck1, BaseDeck2, {{0x000000C1}}, kTransparencies},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseCassette1, BaseCassette2, {{0x01FFFFFF}},
     kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::PaperDeck), OptionDeck1, OptionDeck1, {{0x000000C1}}, {}},
    {UnitMaskOf(FeedOption::PaperDeckLite), OptionDeck1, OptionDeck1, {{0x01FFFFEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::PodDeck), OptionDeck1, OptionDeck3, {{0x000F03E7}}, {}},
    {UnitMaskOf(FeedOption::MultiDeck), OptionDeck1, OptionDeck3, {{0x001F03EF}}, kTransparenciesAndTabs},
    {UnitMask::Any, Inserter1, Inserter2, {{0x000F03CF}}, kTabPapers},
    {UnitMask::Any, FolderInserter, FolderInserter, {{0x000703CF}}, kTabPapers},
};

inline constexpr SourceRun kSources4[] = {
    {UnitMask::Any, StackBypass, StackBypass, {{0x0FFFFFFF, 0x10000E04}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseCassettes1), BaseCassette1, BaseCassette1, {{0x09FA63FF}}, kTransparencies},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette1, BaseCassette1, {{0x01F87FFF, 0x10000204}},
     kTransparencies},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette2, BaseCassette2, {{0x01FAFFFF, 0x10000204}},
     kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseDeck1, BaseDeck2, {{0x000000C1}}, kTransparencies},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseCassette1, BaseCassette2, {{0x001F03EF}},
     kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::Cassettes1), OptionCassette1, OptionCassette1, {{0x081A03FF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Cassettes2), OptionCassette1, OptionCassette2, {{0x081A1FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Cassettes3), OptionCassette1, OptionCassette3, {{0x081A03FF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Pedestal1), OptionCassette1, OptionCassette1, {{0x081A03FF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Pedestal2), OptionCassette1, OptionCassette2, {{0x081A1FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Pedestal3), OptionCassette1, OptionCassette3, {{0x081A03FF}}, kTransparencies},
    {UnitMaskOf(FeedOption::LargePedestal), OptionCassette1, OptionCassette1, {{0x00000081}}, {}},
    {UnitMaskOf(FeedOption::PaperDeck), OptionDeck1, OptionDeck1, {{0x000000C1}}, {}},
    {UnitMaskOf(FeedOption::PaperDeckLite), OptionDeck1, OptionDeck1, {{0x001F1BEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::MultiDeck), OptionDeck1, OptionDeck3, {{0x001F03EF}}, kTransparenciesAndTabs},
    {UnitMask::Any, EnvelopeDrawer1, EnvelopeDrawer3, {{0x03E00000}}, {}},
    {UnitMask::Any, Inserter1, Inserter2, {{0x000F03CF}}, kTabPapers},
    {UnitMask::Any, FolderInserter, FolderInserter, {{0x000703CF}}, kTabPapers},
};

inline constexpr SourceRun kSources5[] = {
    {UnitMask::Any, StackBypass, StackBypass, {{0x01FFFFFF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseCassettes3), BaseCassette1, BaseCassette3, {{0x01FFFFEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks1), BaseDeck1, BaseDeck1, {{0x000F13CF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks2), BaseDeck1, BaseDeck2, {{0x000F13CF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseDeck1, BaseDeck2, {{0x000000C1}}, kTransparencies},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseCassette1, BaseCassette2, {{0x01FFFFFF}},
     kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::PaperDeck), OptionDeck1, OptionDeck1, {{0x000000C1}}, {}},
    {UnitMaskOf(FeedOption::PaperDeckLite), OptionDeck1, OptionDeck1, {{0x01FFFFEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::PodDeck), OptionDeck1, OptionDeck3, {{0x000F13CF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::PodDecks2), OptionDeck1, OptionDeck6, {{0x000F13CF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::PodDecks3), OptionDeck1, OptionDeck9, {{0x000F13CF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::MultiDeck), OptionDeck1, OptionDeck3, {{0x01FFFBEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::MultiDeckPlusLite), OptionDeck1, OptionDeck3, {{0x01FFFBEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::MultiDeckPlusLite), OptionDeck4, OptionDeck4, {{0x01FFFFEF}}, kTransparenciesAndTabs},
    {UnitMask::Any, Inserter1, Inserter2, {{0x000F03CF}}, kTabPapers},
    {UnitMask::Any, OldInserter1, OldInserter1, {{0x000800C9}}, {}},
    {UnitMask::Any, OldInserter2, OldInserter2, {{0x000F03CF}}, {}},
    {UnitMask::Any, MultiInserter1, MultiInserter1, {{0x000F03CF}}, {}},
    {UnitMask::Any, MultiInserter2, MultiInserter3, {{0x000F03CF}}, kTabPapers},
    {UnitMask::Any, BinderInserter1, BinderInserter1, {{0x000800C9}}, {}},
    {UnitMask::Any, BinderInserter2, BinderInserter2, {{0x000F03CB}}, {}},
    {UnitMask::Any, FolderInserter, FolderInserter, {{0x000703CF}}, kTabPapers},
};

inline constexpr SourceRun kSources7[] = {
    {UnitMask::Any, StackBypass, StackBypass, {{0x03FFFFFF, 0x10000E04}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette1, BaseCassette1, {{0x01F87DFD}}, kTransparencies},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette2, BaseCassette2, {{0x01FAFFFF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseCassettes3), BaseCassette1, BaseCassette3, {{0x01FFFFEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks1), BaseDeck1, BaseDeck1, {{0x000F03CF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseDeck1, BaseDeck2, {{0x000000C1}}, kTransparencies},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes2), BaseCassette1, BaseCassette2, {{0x01FFFFFF}},
     kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::Cassettes2), OptionCassette1, OptionCassette2, {{0x001A1FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Pedestal2), OptionCassette1, OptionCassette2, {{0x001A1FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::LargePedestal), OptionCassette1, OptionCassette1, {{0x00000081}}, {}},
    {UnitMaskOf(FeedOption::PaperDeck), OptionDeck1, OptionDeck1, {{0x000000C1}}, {}},
    {UnitMaskOf(FeedOption::PaperDeckLite), OptionDeck1, OptionDeck1, {{0x01FFFFEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::PodDeck), OptionDeck1, OptionDeck3, {{0x000F03CF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::PodDecks2), OptionDeck1, OptionDeck6, {{0x000F03CF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::PodDecks3), OptionDeck1, OptionDeck9, {{0x000F03CF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::MultiDeck), OptionDeck1, OptionDeck3, {{0x01FFFBEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::MultiDeckPlusLite), OptionDeck1, OptionDeck3, {{0x01FFFBEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::MultiDeckPlusLite), OptionDeck4, OptionDeck4, {{0x01FFFFEF}}, kTransparenciesAndTabs},
    {UnitMask::Any, Inserter1, Inserter2, {{0x000F03CF}}, kTabPapers},
    {UnitMask::Any, MultiInserter1, MultiInserter1, {{0x000F03CF}}, {}},
    {UnitMask::Any, MultiInserter2, MultiInserter3, {{0x000F03CF}}, kTabPapers},
    {UnitMask::Any, FolderInserter, FolderInserter, {{0x000703CF}}, kTabPapers},
};

inline constexpr SourceRun kSources8[] = {
    {UnitMask::Any, StackBypass, StackBypass, {{0x07FBFFFF, 0x10000204}}, kTransparencies},
    {UnitMaskOf(FeedOption::BaseCassettes1), BaseCassette1, BaseCassette1, {{0x05F87FFF, 0x10000204}},
     kTransparencies},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette1, BaseCassette1, {{0x01D87FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette2, BaseCassette2, {{0x00FAFFFF, 0x10000204}},
     kTransparencies},
    {UnitMaskOf(FeedOption::Cassettes1), OptionCassette1, OptionCassette1, {{0x01F86FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Cassettes2), OptionCassette1, OptionCassette2, {{0x001A1FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Cassettes3), OptionCassette1, OptionCassette3, {{0x001803FF}}, {}},
    {UnitMaskOf(FeedOption::Pedestal1), OptionCassette1, OptionCassette1, {{0x01F86FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Pedestal2), OptionCassette1, OptionCassette2, {{0x001A1FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Pedestal3), OptionCassette1, OptionCassette3, {{0x001803FF}}, {}},
    {UnitMask::Any, EnvelopeDrawer1, EnvelopeDrawer3, {{0x03E00000}}, {}},
};

inline constexpr SourceRun kSources14[] = {
    {UnitMask::Any, StackBypass, StackBypass, {{0x01FFFFFF, 0x10000E04}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette1, BaseCassette1, {{0x01F87CF9}}, kTransparencies},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette2, BaseCassette2, {{0x01FAFFFF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes1), BaseDeck1, BaseDeck2, {{0x000000C1}}, {}},
    {UnitMaskOf(FeedOption::BaseDecks2Cassettes1), BaseCassette1, BaseCassette1, {{0x01FFFFFF}},
     kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::Cassettes2), OptionCassette1, OptionCassette2, {{0x001A1FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::Pedestal2), OptionCassette1, OptionCassette2, {{0x001A1FFF}}, kTransparencies},
    {UnitMaskOf(FeedOption::LargePedestal), OptionCassette1, OptionCassette1, {{0x00000081}}, {}},
    {UnitMaskOf(FeedOption::PaperDeck), OptionDeck1, OptionDeck1, {{0x000000C1}}, {}},
    {UnitMaskOf(FeedOption::PaperDeckLite), OptionDeck1, OptionDeck1, {{0x01FFFFEF}}, kTransparenciesAndTabs},
    {UnitMaskOf(FeedOption::MultiDeck), OptionDeck1, OptionDeck3, {{0x01FFFBEF}}, kTransparenciesAndTabs},
    {UnitMask::Any, Inserter1, Inserter2, {{0x000F03CF}}, kTabPapers},
};

inline constexpr SourceRun kTessaroSources[] = {
    {UnitMask::Any, StackBypass, StackBypass, {{0x07FFFFFF, 0x100001FB}}, kTransparencies},
    {UnitMaskOf(FeedOption::BaseCassettes1), BaseCassette1, BaseCassette1, {{0x05F86FFF}}, {}},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette1, BaseCassette1, {{0x01F863EF, 0x10000007}}, {}},
    {UnitMaskOf(FeedOption::BaseCassettes2), BaseCassette2, BaseCassette2, {{0x00FAE3EF}}, {}},
    {UnitMaskOf(FeedOption::Cassettes1), OptionCassette1, OptionCassette1, {{0x01D86FFF}}, {}},
    {UnitMaskOf(FeedOption::Cassettes2), OptionCassette1, OptionCassette2, {{0x001A03FF}}, {}},
    {UnitMaskOf(FeedOption::Cassettes3), OptionCassette1, OptionCassette3, {{0x001803FF}}, {}},
    {UnitMaskOf(FeedOption::Pedestal1), OptionCassette1, OptionCassette1, {{0x01D86FFF}}, {}},
    {UnitMaskOf(FeedOption::Pedestal2), OptionCassette1, OptionCassette2, {{0x001A03FF}}, {}},
    {UnitMaskOf(FeedOption::Pedestal3), OptionCassette1, OptionCassette3, {{0x001803FF}}, {}},
    {UnitMask::Any, EnvelopeDrawer1, EnvelopeDrawer2, {{0x03E00000}}, {}},
};
// clang-format on

}  // namespace velmo::defaults
