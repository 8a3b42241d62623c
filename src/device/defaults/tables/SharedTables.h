#pragma once

// Tables that several product classes use, named after the first class and category that has them.

#include "device/defaults/tables/TableWords.h"

namespace velmo::defaults {

// clang-format off
inline constexpr FeedUnits kPcl6Feed2 = {
    .basicTray = {FeedOption::BaseCassettes1, 0x7FFFFFFE}, .optionCassette = {FeedOption::None, 0x7FFFB8FE},
    .optionDeck = {FeedOption::None, 0x7FFF7FFE}, .inserter = kNoUnit, .binderInserter = kNoUnit,
    .folderInserter = kNoUnit, .stackBypass = {FeedOption::Fitted, FeedUnit::kHidden}, .sheetsToInsert = kNoUnit,
    .envelopeAttachment = {FeedOption::None, 0x51FFFFFE},
};

inline constexpr FeedUnits kPcl6Feed3 = {
    .basicTray = {FeedOption::BaseDecks2Cassettes2, 0x7FFFFFBF}, .optionCassette = kNoUnit,
    .optionDeck = {FeedOption::None, 0x7FF67FFE}, .inserter = {FeedOption::None, 0x7FDFFFFE},
    .binderInserter = kNoUnit, .stackBypass = {FeedOption::Fitted, 0}, .sheetsToInsert = kNoUnit,
    .envelopeFeeder = kNoUnit, .envelopeAttachment = kNoUnit,
};

inline constexpr FeedUnits kPcl6Feed4 = {
    .basicTray = {FeedOption::BaseCassettes1, 0x7FFFFFBC}, .optionCassette = {FeedOption::None, 0x7EFFC0FE},
    .optionDeck = {FeedOption::None, 0x7FF67FFE}, .inserter = {FeedOption::None, 0x7FDFFFFE},
    .binderInserter = kNoUnit, .stackBypass = {FeedOption::Fitted, 0}, .sheetsToInsert = kNoUnit,
    .envelopeFeeder = kNoUnit, .envelopeAttachment = {FeedOption::None, 0x51FFFFFE},
};

inline constexpr FeedUnits kPcl6Feed5 = {
    .basicTray = {FeedOption::BaseCassettes3, 0x7FFFFF8B}, .optionCassette = kNoUnit,
    .optionDeck = {FeedOption::None, 0x3FE07FFE}, .inserter = {FeedOption::None, 0x7F1FFFFE},
    .stackBypass = {FeedOption::Fitted, 0}, .envelopeFeeder = kNoUnit, .envelopeAttachment = kNoUnit,
};

inline constexpr FeedUnits kPcl6Feed9 = {
    .basicTray = kNoUnit, .optionCassette = kNoUnit, .optionDeck = kNoUnit, .inserter = kNoUnit,
    .binderInserter = kNoUnit, .folderInserter = kNoUnit, .stackBypass = {FeedOption::Fitted, FeedUnit::kHidden},
    .sheetsToInsert = kNoUnit, .envelopeFeeder = kNoUnit, .envelopeAttachment = kNoUnit,
};

inline constexpr FeedUnits kPcl6Feed14 = {
    .basicTray = {FeedOption::BaseCassettes2, 0x7FFFFFFD}, .optionCassette = {FeedOption::None, 0x7EFFEFFE},
    .optionDeck = {FeedOption::None, 0x7FF67FFE}, .inserter = {FeedOption::None, 0x7FDFFFFE},
    .binderInserter = kNoUnit, .folderInserter = kNoUnit, .stackBypass = {FeedOption::Fitted, 0},
    .sheetsToInsert = kNoUnit, .envelopeFeeder = kNoUnit, .envelopeAttachment = kNoUnit,
};

inline constexpr FeedUnits kPs3Feed1 = {
    .basicTray = {FeedOption::BaseCassettes1, 0x7FFFFF88}, .optionCassette = {FeedOption::None, 0x7EFF80FE},
    .optionDeck = {FeedOption::None, 0x7FFF7FFE}, .inserter = kNoUnit, .binderInserter = kNoUnit,
    .folderInserter = kNoUnit, .stackBypass = {FeedOption::Fitted, FeedUnit::kHidden}, .sheetsToInsert = kNoUnit,
    .envelopeFeeder = kNoUnit, .envelopeAttachment = kNoUnit,
};

inline constexpr FeedUnits kKrvFeed5 = {
    .basicTray = {FeedOption::BaseCassettes3, 0x7FFFFF9B}, .optionCassette = kNoUnit,
    .optionDeck = {FeedOption::None, 0x3FF07FFE}, .inserter = {FeedOption::None, 0x7F9FFFFE},
    .stackBypass = {FeedOption::Fitted, 0}, .envelopeFeeder = kNoUnit, .envelopeAttachment = kNoUnit,
};

inline constexpr FeedUnits kTessaroKrvFeed10 = {
    .basicTray = {FeedOption::BaseCassettes2, 0x7FFFFFFC}, .optionCassette = {FeedOption::None, 0x7FFFC0FE},
    .optionDeck = kNoUnit, .inserter = kNoUnit, .binderInserter = kNoUnit, .folderInserter = kNoUnit,
    .stackBypass = {FeedOption::Fitted, FeedUnit::kHidden}, .sheetsToInsert = kNoUnit, .envelopeFeeder = kNoUnit,
    .envelopeAttachment = {FeedOption::None, 0x79FFFFFE},
};

inline constexpr MarginRun kKrvMargins[] = {
    {{120, 120, 120, 120}, {120, 120, 120, 120}, {Letter, Legal, Statement, Executive, A6, B6, A5, B5, A4, B4, A3,
        PaperCode::Postcard, DoublePostcard, FourPostcard}},
    {{118, 118, 236, 236}, {236, 236, 118, 118}, {EnvelopeYou0, EnvelopeChou3, EnvelopeChou4, EnvelopeChou40}},
    {{236, 236, 236, 236}, {236, 236, 236, 236}, {EnvelopeKaku2, EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeB5,
        EnvelopeC5}},
    {{238, 238, 238, 238}, {238, 238, 238, 238}, {Sra3}},
    {{120, 120, 120, 120}, {120, 120, 120, 120}, {Tabloid}},
    {{238, 238, 238, 238}, {238, 238, 238, 238}, {Size12x18}},
    {{298, 298, 298, 298}, {298, 298, 298, 298}, {Size13x19}},
    {{120, 120, 120, 120}, {120, 120, 120, 120}, {Index3x5, Custom, Oficio, ArgentinaOficio, BrazilOficio,
        EcuadorOficio, MexicoOficio, ArgentinaLetter, GovernmentLetter, GovernmentLegal, KoreanLegal, IndianLegal,
        Foolscap, LongBond, AustralianFoolscap, F4a, Size16K, Size8K, Banner297x900, Banner297x1200, A0, A1, A2, B1,
        B2, B3}},
};

inline constexpr MediaOffer kPlainPaperOnly[] = {
    {Plain},
};

inline constexpr MediaOffer kPs3Media3[] = {
    {Bond, 76, 105}, {Color, 64, 90}, {Color2, 76, 90}, {Embossed1, 106, 150}, {Embossed2, 129, 220},
    {Embossed3, 151, 256}, {Embossed4, 164, 300}, {Embossed5, 181, 220}, {Embossed6, 221, 256}, {Embossed7, 257, 300},
    {Envelope, 76, 220}, {Heavy, 91, 180}, {Heavy2, 129, 220}, {Heavy3, 151, 256}, {Heavy4, 164, 300},
    {Heavy5, 181, 220}, {Heavy6, 221, 256}, {Heavy7, 257, 300}, {Labels, 118, 185}, {Letterhead, 151, 180},
    {Letterhead1, 64, 75}, {Letterhead2, 76, 90}, {Letterhead3, 91, 105}, {Letterhead4, 106, 128},
    {Letterhead5, 129, 150}, {Letterhead6, 151, 163}, {Letterhead7, 164, 180}, {MatteCoated1, 106, 128},
    {MatteCoated2, 129, 150}, {MatteCoated3, 151, 163}, {MatteCoated4, 164, 180}, {MatteCoated5, 181, 220},
    {MatteCoated6, 221, 256}, {MatteCoated7, 257, 300}, {OneSideCoated1, 106, 180}, {OneSideCoated2, 129, 220},
    {OneSideCoated3, 151, 256}, {OneSideCoated4, 164, 300}, {OneSideCoated5, 181, 220}, {OneSideCoated6, 221, 256},
    {OneSideCoated7, 257, 300}, {Plain, 64, 90}, {Plain2, 76, 105}, {Plain3, 91, 105}, {MediaId::Postcard, 181, 220},
    {Prepunched, 64, 90}, {Prepunched2, 76, 90}, {Recycled, 64, 90}, {Recycled2, 76, 105}, {Recycled3, 91, 105},
    {Tab, 91, 220}, {Tab2, 106, 220}, {Tab3, 129, 180}, {Tab4, 181, 220}, {Thin, 52, 63}, {Thin2, 52, 59},
    {Tracing, 64, 90}, {Transparency, 91, 180}, {TransparentFilm, 91, 180}, {TwoSideCoated1, 106, 180},
    {TwoSideCoated2, 129, 220}, {TwoSideCoated3, 151, 256}, {TwoSideCoated4, 164, 300}, {TwoSideCoated5, 181, 220},
    {TwoSideCoated6, 221, 256}, {TwoSideCoated7, 257, 300},
};

inline constexpr MediaOffer kPs3Media4[] = {
    {Bond, 60, 105}, {Bond2, 75, 105}, {Color, 64, 90}, {Embossed1, 106, 150}, {Embossed2, 151, 220},
    {Embossed3, 221, 256}, {Embossed4, 257, 300}, {Envelope, 75, 220}, {Heavy, 91, 180}, {Heavy2, 106, 220},
    {Heavy3, 129, 256}, {Heavy4, 164, 300}, {Heavy5, 181, 220}, {Heavy6, 221, 256}, {Heavy7, 257, 300},
    {JapanesePaper}, {Labels, 118, 220}, {Letterhead, 106, 180}, {Letterhead1, 61, 75}, {Letterhead2, 75, 90},
    {Letterhead3, 90, 105}, {Letterhead4, 106, 128}, {Letterhead5, 121, 150}, {Letterhead6, 129, 164},
    {Letterhead7, 164, 200}, {OneSideCoated1, 100, 180}, {OneSideCoated2, 129, 220}, {OneSideCoated3, 164, 256},
    {OneSideCoated4, 221, 300}, {OneSideCoated5, 257, 300}, {Plain, 60, 90}, {Plain2, 64, 105}, {Plain3, 91, 105},
    {MediaId::Postcard, 164, 220}, {Prepunched, 64, 90}, {Prepunched2, 76, 90}, {Recycled, 64, 90},
    {Recycled2, 76, 105}, {Recycled3, 91, 105}, {Tab, 91, 220}, {Tab2, 106, 220}, {Tab3, 129, 150}, {Tab4, 151, 220},
    {Thin, 52, 64}, {Thin2, 52, 59}, {Tracing, 64, 99}, {Transparency, 121, 220}, {TransparentFilm, 121, 220},
    {TwoSideCoated1, 100, 180}, {TwoSideCoated2, 129, 220}, {TwoSideCoated3, 164, 256}, {TwoSideCoated4, 221, 300},
    {TwoSideCoated5, 257, 300},
};

inline constexpr MediaOffer kPs3Media14[] = {
    {Bond, 60, 105}, {Color, 64, 90}, {Color2, 76, 90}, {Embossed1, 80, 90}, {Embossed2, 91, 105},
    {Embossed3, 106, 128}, {Envelope, 75, 220}, {Heavy, 91, 180}, {Heavy2, 106, 220}, {Heavy3, 129, 256},
    {Heavy4, 164, 300}, {Heavy5, 181, 220}, {Heavy6, 221, 256}, {Heavy7, 257, 300}, {JapanesePaper},
    {Labels, 118, 220}, {Letterhead1, 61, 75}, {Letterhead2, 75, 90}, {Letterhead3, 90, 105}, {Letterhead4, 106, 128},
    {Letterhead5, 121, 150}, {Letterhead6, 129, 164}, {Letterhead7, 164, 200}, {MatteCoated1, 106, 128},
    {MatteCoated2, 129, 150}, {MatteCoatedThin, 91, 105}, {MatteCoatedThin2, 80, 90}, {MatteCoatedThin3, 70, 79},
    {OneSideCoated1, 100, 180}, {OneSideCoated2, 129, 220}, {OneSideCoated3, 164, 256}, {OneSideCoatedThin1, 91, 105},
    {OneSideCoatedThin2, 80, 90}, {OneSideCoatedThin3, 70, 79}, {Plain, 60, 90}, {Plain2, 64, 105}, {Plain3, 91, 105},
    {MediaId::Postcard, 164, 220}, {Prepunched, 64, 90}, {Prepunched2, 76, 90}, {Recycled, 64, 90},
    {Recycled2, 76, 105}, {Recycled3, 91, 105}, {Tab, 91, 220}, {Tab2, 106, 220}, {Tab3, 129, 150}, {Tab4, 151, 220},
    {Thin, 52, 64}, {Thin2, 52, 59}, {Tracing, 64, 99}, {Transparency, 121, 220}, {TransparentFilm, 121, 220},
    {TwoSideCoated1, 100, 180}, {TwoSideCoated2, 129, 220}, {TwoSideCoated3, 164, 256}, {TwoSideCoatedThin1, 91, 105},
    {TwoSideCoatedThin2, 80, 90}, {TwoSideCoatedThin3, 70, 79}, {WaterResistant, 151, 180},
};

inline constexpr MediaOffer kTessaroPcl6Media10[] = {
    {Bond}, {Color}, {Envelope}, {Heavy}, {Heavy2}, {Heavy3}, {Heavy4}, {Heavy5}, {Heavy6}, {InkjetMatte}, {Labels},
    {Plain}, {Plain2}, {Plain3}, {Recycled}, {Recycled2}, {Recycled3}, {Thin}, {Thin2},
};
// clang-format on

}  // namespace velmo::defaults
