// The defaults of the KRV DL class. A number in a name is the first category that has the table.

#include "device/defaults/tables/Hardware.h"
#include "device/defaults/tables/SharedTables.h"

namespace velmo::defaults {

// clang-format off
constexpr FeedUnits kFeed1 = {
    .basicTray = {FeedOption::BaseCassettes2, FeedUnit::kHidden}, .optionCassette = {FeedOption::None, 0x7EFFEFFE},
    .optionDeck = kNoUnit, .inserter = kNoUnit, .binderInserter = kNoUnit, .folderInserter = kNoUnit,
    .stackBypass = {FeedOption::Fitted, FeedUnit::kHidden}, .sheetsToInsert = kNoUnit, .envelopeFeeder = kNoUnit,
    .envelopeAttachment = kNoUnit,
};

// Members must be named in the order FeedUnits declares them, or the build fails. envelopeFeeder
// is not named, so it takes the default from its declaration, while the units written as kNoUnit
// are set outright. The second value of a unit stands where others have FeedUnit::kHidden and is a
// bit mask: 0x7FFF7FFE for the deck has bits 0, 15 and 31 clear, and 0x7FFFB8FE for the cassette
// has bits 0, 8, 9, 10, 14 and 31 clear.
constexpr FeedUnits kFeed2 = {
    .basicTray = {FeedOption::BaseCassettes1, 0x7FFFFFFE}, .optionCassette = {FeedOption::None, 0x7FFFB8FE},
    .optionDeck = {FeedOption::None, 0x7FFF7FFE}, .inserter = kNoUnit, .binderInserter = kNoUnit,
    .folderInserter = kNoUnit, .stackBypass = {FeedOption::Fitted, FeedUnit::kHidden}, .sheetsToInsert = kNoUnit,
    .envelopeAttachment = kNoUnit,
};

// Unlike kFeed1 and kFeed2, this set has no basicTray but does describe an envelopeAttachment,
// whose mask 0x7BFFFFFE has bits 0, 26 and 31 clear. The cassette mask is the one of kFeed1. A
// constexpr object at namespace scope has internal linkage, so OtherDefaults.cpp can have its own
// kFeed4 with other contents in the same namespace; an edit here does not reach that one.
constexpr FeedUnits kFeed4 = {
    .basicTray = kNoUnit, .optionCassette = {FeedOption::None, 0x7EFFEFFE}, .optionDeck = kNoUnit, .inserter = kNoUnit,
    .binderInserter = kNoUnit, .folderInserter = kNoUnit, .stackBypass = {FeedOption::Fitted, FeedUnit::kHidden},
    .sheetsToInsert = kNoUnit, .envelopeFeeder = kNoUnit, .envelopeAttachment = {FeedOption::None, 0x7BFFFFFE},
};

// These offers give the medium alone, so the two numbers that other lists add keep their defaults.
// Postcard needs its MediaId prefix because PaperCode has an enumerator of the same name; the
// paper lists below write PaperCode::Postcard for the same reason. Entries are in name order,
// which makes a duplicate easy to spot.
constexpr MediaOffer kMedia2[] = {
    {Bond}, {Bond2}, {Bond3}, {Envelope}, {Envelope2}, {Heavy}, {Heavy2}, {Heavy3}, {Heavy4}, {Heavy5}, {Labels},
    {OneSideCoated1}, {OneSideCoated2}, {OneSideCoated3}, {OneSideCoated4}, {Plain}, {Plain2}, {MediaId::Postcard},
    {Rough}, {Rough2}, {Thin}, {Thin2}, {Thin3}, {Transparency},
};

// Each entry but JapanesePaper has two numbers, the lower one first. The spans overlap, so a
// number does not pick a single medium: 200 lies within Heavy2 (106 to 220), Heavy3 (129 to 256),
// Heavy4 (164 to 300) and Heavy5 (181 to 220), but not within Heavy (91 to 180). Each medium here
// also has a tray word in kMediaTrays4, so a new one needs an entry there as well if it is to have
// trays of its own.
constexpr MediaOffer kMedia4[] = {
    {Bond, 60, 105}, {Bond2, 75, 105}, {Color, 64, 90}, {Embossed1, 106, 150}, {Embossed2, 151, 220},
    {Embossed3, 221, 256}, {Embossed4, 257, 300}, {Envelope, 75, 220}, {Heavy, 91, 180}, {Heavy2, 106, 220},
    {Heavy3, 129, 256}, {Heavy4, 164, 300}, {Heavy5, 181, 220}, {Heavy6, 221, 256}, {Heavy7, 257, 300},
    {JapanesePaper}, {Labels, 118, 220}, {Letterhead, 106, 180}, {Letterhead1, 61, 75}, {Letterhead2, 75, 90},
    {Letterhead3, 90, 105}, {Letterhead4, 106, 128}, {Letterhead5, 121, 150}, {Letterhead6, 129, 164},
    {Letterhead7, 164, 200}, {OneSideCoated1, 100, 180}, {OneSideCoated2, 129, 220}, {OneSideCoated3, 164, 256},
    {OneSideCoated4, 221, 300}, {OneSideCoated5, 257, 300}, {Plain, 60, 90}, {Plain2, 64, 105}, {Plain3, 91, 105},
    {Prepunched, 64, 90}, {Prepunched2, 76, 90}, {Recycled, 64, 90}, {Recycled2, 76, 105}, {Recycled3, 91, 105},
    {Tab, 91, 220}, {Tab2, 106, 220}, {Tab3, 129, 150}, {Tab4, 151, 220}, {Thin, 52, 64}, {Thin2, 52, 59},
    {Tracing, 64, 99}, {Transparency, 121, 220}, {TransparentFilm, 121, 220}, {TwoSideCoated1, 100, 180},
    {TwoSideCoated2, 129, 220}, {TwoSideCoated3, 164, 256}, {TwoSideCoated4, 221, 300}, {TwoSideCoated5, 257, 300},
};

// Every entry has its two numbers here. Some spans are equal, as with Heavy8 and Heavy9 or
// MatteCoated8 and MatteCoated9, all 326 to 350, so only the MediaId tells such media apart.
// Others are nested: Plain3 (91 to 105) lies inside Plain2 (91 to 128), and 100 fits both as well
// as Plain (80 to 105). Code that searches by number therefore has to expect more than one hit.
constexpr MediaOffer kMedia5[] = {
    {Bond, 64, 105}, {Bond2, 80, 90}, {Bond3, 91, 105}, {Color, 64, 79}, {Color2, 80, 90}, {Embossed1, 80, 105},
    {Embossed2, 91, 128}, {Embossed3, 106, 150}, {Embossed4, 129, 180}, {Embossed5, 151, 209}, {Embossed6, 181, 256},
    {Embossed7, 221, 300}, {Embossed8, 257, 300}, {Envelope, 181, 220}, {Heavy, 106, 150}, {Heavy2, 129, 180},
    {Heavy3, 151, 209}, {Heavy4, 181, 256}, {Heavy5, 221, 300}, {Heavy6, 257, 325}, {Heavy7, 301, 325},
    {Heavy8, 326, 350}, {Heavy9, 326, 350}, {Labels, 106, 180}, {Letterhead, 151, 180}, {Letterhead1, 64, 75},
    {Letterhead2, 76, 90}, {Letterhead3, 91, 105}, {Letterhead4, 106, 128}, {Letterhead5, 129, 150},
    {Letterhead6, 151, 163}, {Letterhead7, 164, 180}, {MatteCoated1, 106, 128}, {MatteCoated2, 129, 150},
    {MatteCoated3, 151, 180}, {MatteCoated4, 181, 220}, {MatteCoated5, 221, 256}, {MatteCoated6, 257, 300},
    {MatteCoated7, 301, 325}, {MatteCoated8, 326, 350}, {MatteCoated9, 326, 350}, {MatteCoatedThin, 91, 105},
    {MatteCoatedThin2, 85, 90}, {OneSideCoated1, 80, 128}, {OneSideCoated2, 106, 150}, {OneSideCoated3, 129, 180},
    {OneSideCoated4, 151, 220}, {OneSideCoated5, 181, 256}, {OneSideCoated6, 210, 300}, {OneSideCoated7, 257, 300},
    {OneSideCoated8, 301, 325}, {OneSideCoated9, 326, 350}, {OneSideCoatedThin1, 70, 105},
    {OneSideCoatedThin2, 85, 90}, {Plain, 80, 105}, {Plain2, 91, 128}, {Plain3, 91, 105}, {Polyester, 151, 180},
    {Polypropylene, 151, 180}, {MediaId::Postcard, 181, 220}, {Prepunched, 64, 79}, {Prepunched2, 80, 105},
    {Recycled, 64, 79}, {Recycled2, 80, 105}, {Recycled3, 91, 105}, {Recycled7, 210, 256}, {Tab, 151, 180},
    {Tab2, 181, 220}, {Tab3, 129, 180}, {Tab4, 181, 220}, {Thin, 64, 79}, {Thin2, 52, 63}, {Tracing, 64, 90},
    {Transparency, 151, 180}, {TransparentFilm, 151, 180}, {TwoSideCoated1, 80, 128}, {TwoSideCoated2, 106, 150},
    {TwoSideCoated3, 129, 180}, {TwoSideCoated4, 151, 220}, {TwoSideCoated5, 181, 256}, {TwoSideCoated6, 210, 300},
    {TwoSideCoated7, 257, 300}, {TwoSideCoated8, 301, 325}, {TwoSideCoated9, 326, 350}, {TwoSideCoatedThin1, 70, 105},
    {TwoSideCoatedThin2, 85, 90}, {Vellum1, 64, 105}, {Vellum2, 80, 128}, {Vellum3, 91, 105},
};

// Categories 8 and 13 share this list. It is wider than kMediaTrays8, the tray table of category
// 8: Bond2, Bond3, Envelope2, Letterhead1, Letterhead2, Plain4, Prepunched2 and Thin3 are offered
// here but have no tray word there. The other 34 of the 42 media are in both.
constexpr MediaOffer kMedia8[] = {
    {Bond}, {Bond2}, {Bond3}, {Color}, {Envelope}, {Envelope2}, {Heavy}, {Heavy2}, {Heavy3}, {Heavy4}, {Heavy5},
    {Heavy6}, {Heavy7}, {Labels}, {Letterhead1}, {Letterhead2}, {OneSideCoated1}, {OneSideCoated2}, {OneSideCoated3},
    {OneSideCoated4}, {OneSideCoated5}, {Plain}, {Plain2}, {Plain3}, {Plain4}, {MediaId::Postcard}, {Prepunched},
    {Prepunched2}, {Recycled}, {Recycled2}, {Recycled3}, {Thin}, {Thin2}, {Thin3}, {Tracing}, {Transparency},
    {TransparentFilm}, {TwoSideCoated1}, {TwoSideCoated2}, {TwoSideCoated3}, {TwoSideCoated4}, {TwoSideCoated5},
};

// The shown and hidden words are positional, so a word must not be left out in the middle of a
// list. Only the first row gives a thirteenth hidden word; in the others it keeps its default.
// shownTrays can be compared with the tray tables: 0xF501F8 for category 5 is the widest word of
// kMediaTrays5, 0xFF01F8, without bits 17 and 19, and 0x62B for category 4 is 0x67F without bits
// 2, 4 and 6. The row without categories sets no functions, trays or feed.
constexpr AreaDefaults kAreas[] = {
    {.categories = {1, 11},
     .shown = {0x0097EF81, 0x00000002, 0x0000001A, 0x001DFDB7, 0x001FFFFF, 0x001E6004},
     .hidden = {0xFFFFFFFB, 0xFFFFFFFB, 0xFFFFFFFC, 0xFFF7FFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF1EFFFF, 0xFFFFEFFF,
         0xFFFF0FFF, 0xFFFF78FB, 0xFFFFFFFF, 0xFFFFFFBB, 0xFFFFFFFE},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .punch = PunchKind::TwoOrThreeHoles,
     .shownTrays = 0x0, .feed = &kFeed1},
    {.categories = {2},
     .shown = {0x009FEFC1, 0x00000002, 0x00000008, 0x001DFFBB, 0x001FFFFF, 0x000C0000},
     .hidden = {0xFFFFFFF1, 0xFFFFFFF9, 0xFFF0003E, 0xFFE9FFF7, 0xFFE3FF9E, 0xFFFFFFFF, 0xFF037BF2, 0xFFEAEF3F,
         0xFF9E0FFD, 0xFFFF789B, 0xFFFFFFFF, 0xFFFFFFFB},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .kind = DeviceKind::Sfp,
     .shownTrays = 0x0, .feed = &kFeed2},
    {.categories = {3},
     .shown = {0x00DFEFF9, 0x00000002, 0x0000001E, 0x003FFFBF, 0x001FFFFF, 0x005EF664},
     .hidden = {0xFFFFFFE8, 0xFFFFFFF0, 0xFF0FFEA0, 0xFFF9E2DB, 0xFFBEFE74, 0xFFFFFFFF, 0xFF052A61, 0xFFFF6730,
         0xFFD70F7D, 0xFFFF789B, 0xFFFFFF3F, 0xFFFFFFB3},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .folds = {FoldKind::Z, FoldKind::C},
     .punch = PunchKind::TwoHoles, .shownTrays = 0x78, .feed = &kPcl6Feed3},
    {.categories = {4, 12},
     .shown = {0x00DFEDB1, 0x00000002, 0x0000001E, 0x001FFDB7, 0x001FFFFF, 0x001E6004},
     .hidden = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF1FFFFF, 0xFFFFFFFF,
         0xFFF70FFF, 0xFFFF79FB, 0xFFFFFF3F, 0xFFFFFFFB},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .folds = {FoldKind::Z, FoldKind::C},
     .punch = PunchKind::TwoOrThreeHoles, .shownTrays = 0x62B, .feed = &kFeed4},
    {.categories = {5},
     .shown = {0x00DFEFF9, 0x00000003, 0x0000001F, 0x003FFFBF, 0x001FFFFF, 0x005EF6E4},
     .hidden = {0xFFFFFFE8, 0xFFFFFFF8, 0xFF3FFEE0, 0xFFF9E2C8, 0xFFBEFE64, 0xFFFFFFFF, 0xFF092A63, 0xFFFF6730,
         0xFFD70F7D, 0xFFFF789B, 0xFFFFFF3F, 0xFFFFFFA3},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .folds = {FoldKind::Z, FoldKind::C},
     .punch = PunchKind::TwoHoles, .shownTrays = 0xF501F8, .feed = &kKrvFeed5},
    {.categories = {8, 13},
     .shown = {0x00CBED81, 0x00000002, 0x00000008, 0x001FFDB3, 0x001FFFFF, 0x000C0000},
     .hidden = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF1FFFFF, 0xFFFFFFFF,
         0xFFFF1FFF, 0xFFFF79FB, 0xFFFFFFBF, 0xFFFFFFFB},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .folds = {FoldKind::Z, FoldKind::C},
     .punch = PunchKind::TwoHoles, .shownTrays = 0x603, .feed = &kPcl6Feed9},
    {.categories = {},
     .shown = {0x0097EFC1, 0x00000000, 0x00000008, 0x001FFFBB, 0x001FFFFF, 0x001C0000},
     .hidden = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF9FFFFF, 0xFFFFFFFF,
         0xFFFFFFFF, 0xFFFF7DFF, 0xFFFFFFFF, 0xFFFFFFFB}},
};

// Rows do not build on each other, so shared values such as the Collate default are repeated in
// each, and a detail that is not named keeps its default. Category 5 is category 3 with two more
// bits and a higher limit: the first word goes from 6 to 7, the seventh from 0x001A8000 to
// 0x001A8010, and the sheets per set from 20 to 25. A change meant for both has to be made twice.
// Category 6 shares a row here, although kAreas does not name it.
constexpr DetailDefaults kDetails[] = {
    {.categories = {1, 6, 11},
     .enabled = {0x00000002, 0x00000004, 0x00000100, 0x000A1086, 0x00000000, 0x00000000, 0x000A0000, 0x00001000,
         0x00220083, 0x00000000, 0x00000000, 0x00000020},
     .details = {.mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
         .hyperSharpness = DetailLevel::Complex, .maxCopies = CopiesLimit::Max999,
         .finishingDefault = FinishingDefault::Collate}},
    {.categories = {2},
     .enabled = {0x00000000, 0x00000006, 0x00000B00, 0x000A1086, 0x00080009, 0x00000000, 0x000A8404, 0x00001100,
         0x00020081, 0x00000000, 0x00000000, 0x00000020},
     .details = {.mixedPaper = MixedPaperMode::SameWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
         .hyperSharpness = DetailLevel::Complex, .maxCopies = CopiesLimit::Max9999, .driverRotate = 1,
         .finishingDefault = FinishingDefault::Collate}},
    {.categories = {3},
     .enabled = {0x00000006, 0x00000007, 0x0000011F, 0x000A1886, 0x00000283, 0x00000000, 0x001A8000, 0x00001000,
         0x00020001, 0x00000000, 0x00000000, 0x00000028},
     .details = {.boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
         .maxSheetsPerSet = SheetsPerSetLimit::Max20, .hyperSharpness = DetailLevel::Complex,
         .maxCopies = CopiesLimit::Max9999, .resolution = ResolutionRange::With1200,
         .finishingDefault = FinishingDefault::Collate}},
    {.categories = {4, 12},
     .enabled = {0x00000002, 0x00000006, 0x00000110, 0x000A1886, 0x00000200, 0x00000000, 0x000A8400, 0x00001000,
         0x00020081, 0x00000000, 0x00000000, 0x00000028},
     .details = {.mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
         .hyperSharpness = DetailLevel::Complex, .maxCopies = CopiesLimit::Max9999,
         .finishingDefault = FinishingDefault::Collate}},
    {.categories = {5},
     .enabled = {0x00000007, 0x00000007, 0x0000011F, 0x000A1886, 0x00000283, 0x00000000, 0x001A8010, 0x00001000,
         0x00020001, 0x00000000, 0x00000000, 0x00000028},
     .details = {.boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
         .maxSheetsPerSet = SheetsPerSetLimit::Max25, .hyperSharpness = DetailLevel::Complex,
         .maxCopies = CopiesLimit::Max9999, .resolution = ResolutionRange::With1200,
         .finishingDefault = FinishingDefault::Collate}},
    {.categories = {8, 13},
     .enabled = {0x00000000, 0x00000006, 0x00000100, 0x00000886, 0x00080000, 0x00000000, 0x000A8401, 0x00001100,
         0x00020881, 0x00000000, 0x00000000, 0x00000020},
     .details = {.mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
         .hyperSharpness = DetailLevel::Complex, .maxCopies = CopiesLimit::Max99, .driverRotate = 1,
         .finishingDefault = FinishingDefault::Collate}},
    {.categories = {},
     .enabled = {0x00000000, 0x00000000, 0x00000000, 0x00000006, 0x00000000, 0x00000000, 0x000A0000, 0x00000000,
         0x00020001, 0x00000000, 0x00000000, 0x00000020},
     .details = {.maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex,
         .finishingDefault = FinishingDefault::Collate}},
};

// No paper is in both the absent and the fixed list of a row, and the same paper can differ by
// category: Size13x19 is fixed for category 4 but absent for 8, and Index3x5 is the reverse. The
// user paper bounds differ too. A length of 1000 with a width of 800 is inside the bounds of
// category 4 (980 to 12000 by 760 to 3302) but too short for category 3, which starts at 1480. The
// margins are named in each row, the last one included.
constexpr PaperDefaults kPapers[] = {
    {.categories = {1, 6, 11},
     .absent = {A6, B6, Sra3, Size12x18, Size13x19, Index3x5, EnvelopeB5, PaperCode::Postcard, DoublePostcard,
         FourPostcard, EnvelopeChou4, EnvelopeChou40, Banner297x900, Banner297x1200},
     .userPaper = {{.minLength = 1480, .maxLength = 4318, .minWidth = 1000, .maxWidth = 2970}},
     .margins = kKrvMargins},
    {.categories = {2},
     .absent = {Sra3, Size13x19, EnvelopeChou4, EnvelopeChou40},
     .userPaper = {{.minLength = 1200, .maxLength = 12000, .minWidth = 640, .maxWidth = 3200}},
     .margins = kKrvMargins},
    {.categories = {3},
     .absent = {Index3x5, EnvelopeChou4, EnvelopeChou40},
     .userPaper = {{.minLength = 1480, .maxLength = 13000, .minWidth = 900, .maxWidth = 3302}},
     .margins = kKrvMargins},
    {.categories = {4, 12},
     .absent = {B6, Index3x5, PaperCode::Postcard, DoublePostcard, FourPostcard, EnvelopeChou4, EnvelopeChou40,
         Banner297x900, Banner297x1200},
     .fixed = {EnvelopeB5, Size13x19},
     .userPaper = {{.minLength = 980, .maxLength = 12000, .minWidth = 760, .maxWidth = 3302}},
     .margins = kKrvMargins},
    {.categories = {5},
     .absent = {Index3x5, EnvelopeB5, EnvelopeChou4, EnvelopeChou40},
     .userPaper = {{.minLength = 1480, .maxLength = 13000, .minWidth = 900, .maxWidth = 3302}},
     .margins = kKrvMargins},
    {.categories = {8, 13},
     .absent = {Size13x19, B6, EnvelopeB5, EnvelopeChou4, EnvelopeChou40, PaperCode::Postcard, DoublePostcard,
         FourPostcard, Banner297x900, Banner297x1200},
     .fixed = {A6, Executive, EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeC5, EnvelopeChou3, EnvelopeYou0,
         EnvelopeKaku2, Index3x5, Sra3, Size12x18},
     .userPaper = {{.minLength = 1270, .maxLength = 12000, .minWidth = 762, .maxWidth = 3200}},
     .margins = kKrvMargins},
    {.categories = {},
     .margins = kKrvMargins},
};

// Only the first row carries an ability word of its own: 0x00005, bits 0 and 2, for Plain, the
// medium it names from a list of plain paper. kHardware also gives categories 1, 6 and 9 the table
// kMediaAbilities1, so both places matter when the abilities of plain paper change. Category 3
// takes its list from the shared tables, so an edit to kPs3Media3 reaches whatever else uses it.
// The last row names neither a category nor offers.
constexpr MediaDefaults kOffers[] = {
    {.categories = {1, 6, 9, 11}, .offers = kPlainPaperOnly,
     .abilities = {{0x00005, {Plain}}}},
    {.categories = {2}, .offers = kMedia2},
    {.categories = {3}, .offers = kPs3Media3},
    {.categories = {4, 12}, .offers = kMedia4},
    {.categories = {5}, .offers = kMedia5},
    {.categories = {8, 13}, .offers = kMedia8},
    {.categories = {}},
};

// The lists group categories differently, so check each one when adding a category: 6 is missing
// from kAreas only, 11 from kHardware only, and 9 is named just in kOffers and kHardware. In
// baseShown the fourth word, 0x140, holds bits 6 and 8; each row of kAreas has bit 8 in that word
// but none has bit 6, so bit 6 stands in the base alone. constinit makes the build fail if any
// part stops being a compile-time constant, which also means no other static initializer can see
// this object half filled. resetsDomain is left at its default.
constinit const ClassDefaults kKrvDlDefaults = {
    .baseShown = {0, 0, 0, 0x00000140, 0x001C0000, 0x000C0000},
    .baseMargins = kKrvMargins,
    .hasDotSizes = true,
    .resetsTonerStatus = true,
    .regionalSizes = RegionalSizes::HiddenBut8KAnd16K,
    .areas = kAreas,
    .details = kDetails,
    .papers = kPapers,
    .media = kOffers,
    .hardware = kHardware,
};
// clang-format on

}  // namespace velmo::defaults
