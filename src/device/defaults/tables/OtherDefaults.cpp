// The defaults of the ZEPL class and of every class without defaults of its own.

#include "device/defaults/tables/Hardware.h"
#include "device/defaults/tables/SharedTables.h"

namespace velmo::defaults {

// clang-format off
constexpr FeedUnits kFeed4 = {
    .basicTray = {FeedOption::BaseCassettes1, 0x7FFFFFBC}, .optionCassette = {FeedOption::None, 0x7EFFC0FE},
    .optionDeck = {FeedOption::None, 0x7FFE7FFE}, .inserter = kNoUnit, .binderInserter = kNoUnit,
    .stackBypass = {FeedOption::Fitted, FeedUnit::kHidden}, .sheetsToInsert = kNoUnit, .envelopeFeeder = kNoUnit,
    .envelopeAttachment = kNoUnit,
};

// The only set in this file that describes an inserter; its mask 0x7F1FFFFE has bits 0, 21, 22, 23
// and 31 clear. stackBypass is fitted with a mask of 0, where kFeed4 has FeedUnit::kHidden, so the
// two must not be swapped. binderInserter, folderInserter and sheetsToInsert are not named and
// take the defaults of their declarations. The deck mask 0x3FF07FFE has bits 0, 15 to 19, 30 and
// 31 clear.
constexpr FeedUnits kFeed5 = {
    .basicTray = {FeedOption::BaseCassettes3, 0x7FFFFF8B}, .optionCassette = kNoUnit,
    .optionDeck = {FeedOption::None, 0x3FF07FFE}, .inserter = {FeedOption::None, 0x7F1FFFFE},
    .stackBypass = {FeedOption::Fitted, 0}, .envelopeFeeder = kNoUnit, .envelopeAttachment = kNoUnit,
};

// Entries with and without numbers are mixed here. MedicineEnvelope (64, 0) and Thin2 (60, 0) have
// a second number below the first, so 0 there cannot be read as an ordinary upper bound; a plain
// test for low to high would match nothing. Some spans overlap and some only adjoin: 80 fits both
// Plain (61 to 89) and Plain2 (75 to 90), while 150 fits TwoSideCoated2 (131 to 160) but neither
// of its neighbours, which end at 130 and start at 161.
constexpr MediaOffer kMedia2[] = {
    {Bond, 60, 74}, {Bond2, 75, 105}, {Bond3}, {Color, 61, 74}, {Color2, 75, 89}, {Envelope, 60, 199}, {Envelope2},
    {Heavy, 90, 163}, {Heavy2, 120, 199}, {Heavy3, 129, 199}, {Heavy4, 164, 200}, {Heavy5, 201, 216},
    {Labels, 75, 130}, {Letterhead1, 61, 74}, {Letterhead2, 75, 90}, {Letterhead3, 91, 120}, {Letterhead4, 106, 163},
    {Letterhead5, 120, 199}, {Letterhead6, 129, 163}, {Letterhead7, 164, 200}, {MedicineEnvelope, 64, 0},
    {OneSideCoated1}, {OneSideCoated2}, {OneSideCoated3}, {Plain, 61, 89}, {Plain2, 75, 90}, {Plain3, 91, 120},
    {MediaId::Postcard, 164, 199}, {Prepunched, 75, 80}, {Recycled, 61, 74}, {Recycled2, 75, 90}, {Recycled3, 91, 120},
    {Rough}, {Rough2}, {Thin, 60, 70}, {Thin2, 60, 0}, {Thin3}, {Transparency}, {TwoSideCoated1, 100, 130},
    {TwoSideCoated2, 131, 160}, {TwoSideCoated3, 161, 220},
};

// Holds the same 66 media as kMediaTrays3, so a medium added to or taken from one list should be
// changed in the other too. Two masks cover them all there: most have 0x78, while Heavy7,
// OneSideCoated7, TwoSideCoated7, MatteCoated7 and Embossed7 have 0x38, without bit 6. No entry
// gives numbers, so those fields keep their defaults.
constexpr MediaOffer kMedia3[] = {
    {Bond}, {Color}, {Color2}, {Embossed1}, {Embossed2}, {Embossed3}, {Embossed4}, {Embossed5}, {Embossed6},
    {Embossed7}, {Envelope}, {Heavy}, {Heavy2}, {Heavy3}, {Heavy4}, {Heavy5}, {Heavy6}, {Heavy7}, {Labels},
    {Letterhead}, {Letterhead1}, {Letterhead2}, {Letterhead3}, {Letterhead4}, {Letterhead5}, {Letterhead6},
    {Letterhead7}, {MatteCoated1}, {MatteCoated2}, {MatteCoated3}, {MatteCoated4}, {MatteCoated5}, {MatteCoated6},
    {MatteCoated7}, {OneSideCoated1}, {OneSideCoated2}, {OneSideCoated3}, {OneSideCoated4}, {OneSideCoated5},
    {OneSideCoated6}, {OneSideCoated7}, {Plain}, {Plain2}, {Plain3}, {MediaId::Postcard}, {Prepunched}, {Prepunched2},
    {Recycled}, {Recycled2}, {Recycled3}, {Tab}, {Tab2}, {Tab3}, {Tab4}, {Thin}, {Thin2}, {Tracing}, {Transparency},
    {TransparentFilm}, {TwoSideCoated1}, {TwoSideCoated2}, {TwoSideCoated3}, {TwoSideCoated4}, {TwoSideCoated5},
    {TwoSideCoated6}, {TwoSideCoated7},
};

// Has the media of the KRV DL list for category 4 plus Postcard, but without that list's numbers,
// so the two cannot simply be merged. That class also marks PaperCode::Postcard absent for
// category 4, and this one does not. Each medium here has a tray word in kMediaTrays4, which lists
// WaterResistant in addition; that medium is not offered here.
constexpr MediaOffer kMedia4[] = {
    {Bond}, {Bond2}, {Color}, {Embossed1}, {Embossed2}, {Embossed3}, {Embossed4}, {Envelope}, {Heavy}, {Heavy2},
    {Heavy3}, {Heavy4}, {Heavy5}, {Heavy6}, {Heavy7}, {JapanesePaper}, {Labels}, {Letterhead}, {Letterhead1},
    {Letterhead2}, {Letterhead3}, {Letterhead4}, {Letterhead5}, {Letterhead6}, {Letterhead7}, {OneSideCoated1},
    {OneSideCoated2}, {OneSideCoated3}, {OneSideCoated4}, {OneSideCoated5}, {Plain}, {Plain2}, {Plain3},
    {MediaId::Postcard}, {Prepunched}, {Prepunched2}, {Recycled}, {Recycled2}, {Recycled3}, {Tab}, {Tab2}, {Tab3},
    {Tab4}, {Thin}, {Thin2}, {Tracing}, {Transparency}, {TransparentFilm}, {TwoSideCoated1}, {TwoSideCoated2},
    {TwoSideCoated3}, {TwoSideCoated4}, {TwoSideCoated5},
};

// Magnetic is the only entry with numbers, 900 and 1000, and it has no row in kMediaTrays5.
// Compared with the KRV DL list for the same category, this one adds CarbonlessCopy, Magnetic,
// MatteCoatedThin3, OneSideCoatedThin3, Recycled4, TranslucentFilm and TwoSideCoatedThin3. The
// names are the same in both files but the arrays are separate, because constexpr gives them
// internal linkage, so a medium for both classes has to be added twice.
constexpr MediaOffer kMedia5[] = {
    {Bond}, {Bond2}, {Bond3}, {CarbonlessCopy}, {Color}, {Color2}, {Embossed1}, {Embossed2}, {Embossed3}, {Embossed4},
    {Embossed5}, {Embossed6}, {Embossed7}, {Embossed8}, {Envelope}, {Heavy}, {Heavy2}, {Heavy3}, {Heavy4}, {Heavy5},
    {Heavy6}, {Heavy7}, {Heavy8}, {Heavy9}, {Labels}, {Letterhead}, {Letterhead1}, {Letterhead2}, {Letterhead3},
    {Letterhead4}, {Letterhead5}, {Letterhead6}, {Letterhead7}, {Magnetic, 900, 1000}, {MatteCoated1}, {MatteCoated2},
    {MatteCoated3}, {MatteCoated4}, {MatteCoated5}, {MatteCoated6}, {MatteCoated7}, {MatteCoated8}, {MatteCoated9},
    {MatteCoatedThin}, {MatteCoatedThin2}, {MatteCoatedThin3}, {OneSideCoated1}, {OneSideCoated2}, {OneSideCoated3},
    {OneSideCoated4}, {OneSideCoated5}, {OneSideCoated6}, {OneSideCoated7}, {OneSideCoated8}, {OneSideCoated9},
    {OneSideCoatedThin1}, {OneSideCoatedThin2}, {OneSideCoatedThin3}, {Plain}, {Plain2}, {Plain3}, {Polyester},
    {Polypropylene}, {MediaId::Postcard}, {Prepunched}, {Prepunched2}, {Recycled}, {Recycled2}, {Recycled3},
    {Recycled4}, {Recycled7}, {Tab}, {Tab2}, {Tab3}, {Tab4}, {Thin}, {Thin2}, {Tracing}, {TranslucentFilm},
    {Transparency}, {TransparentFilm}, {TwoSideCoated1}, {TwoSideCoated2}, {TwoSideCoated3}, {TwoSideCoated4},
    {TwoSideCoated5}, {TwoSideCoated6}, {TwoSideCoated7}, {TwoSideCoated8}, {TwoSideCoated9}, {TwoSideCoatedThin1},
    {TwoSideCoatedThin2}, {TwoSideCoatedThin3}, {Vellum1}, {Vellum2}, {Vellum3},
};

// Matches kMediaTrays14 medium for medium, 59 in each, so the two should change together.
// Letterhead without a number is in neither; only Letterhead1 to Letterhead7 are. WaterResistant
// is offered here and has the mask 0x62A there, the same as JapanesePaper and TransparentFilm.
constexpr MediaOffer kMedia14[] = {
    {Bond}, {Color}, {Color2}, {Embossed1}, {Embossed2}, {Embossed3}, {Envelope}, {Heavy}, {Heavy2}, {Heavy3},
    {Heavy4}, {Heavy5}, {Heavy6}, {Heavy7}, {JapanesePaper}, {Labels}, {Letterhead1}, {Letterhead2}, {Letterhead3},
    {Letterhead4}, {Letterhead5}, {Letterhead6}, {Letterhead7}, {MatteCoated1}, {MatteCoated2}, {MatteCoatedThin},
    {MatteCoatedThin2}, {MatteCoatedThin3}, {OneSideCoated1}, {OneSideCoated2}, {OneSideCoated3}, {OneSideCoatedThin1},
    {OneSideCoatedThin2}, {OneSideCoatedThin3}, {Plain}, {Plain2}, {Plain3}, {MediaId::Postcard}, {Prepunched},
    {Prepunched2}, {Recycled}, {Recycled2}, {Recycled3}, {Tab}, {Tab2}, {Tab3}, {Tab4}, {Thin}, {Thin2}, {Tracing},
    {Transparency}, {TransparentFilm}, {TwoSideCoated1}, {TwoSideCoated2}, {TwoSideCoated3}, {TwoSideCoatedThin1},
    {TwoSideCoatedThin2}, {TwoSideCoatedThin3}, {WaterResistant},
};

// Categories 1 and 6 have separate rows because of one word: the fourth shown word is 0x001DFFFF
// for 1 and 0x001DF35F for 6, which lacks bits 5, 7, 10 and 11. All else in the two rows is equal,
// so other edits normally go into both. For categories 3, 4, 5 and 14 shownTrays equals the widest
// mask of the matching tray table, for example 0x67F in kMediaTrays4 and 0x67B in kMediaTrays14;
// widening a mask there calls for a look here. Only category 14 gives a thirteenth hidden word.
constexpr AreaDefaults kAreas[] = {
    {.categories = {1},
     .shown = {0x0097EFC1, 0x00000002, 0x00000012, 0x001DFFFF, 0x001FFFFF, 0x001C3004},
     .hidden = {0xFFFFFFF9, 0xFFFFFFFB, 0xFFFFFEFC, 0xFFF5EFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF14FFFF, 0xFFFFFFFF,
         0xFFDF0FDD, 0xFFFC789B, 0xFFFFFFFF, 0xFFFFFFDB},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .shownTrays = 0x0, .feed = &kPs3Feed1},
    {.categories = {2},
     .shown = {0x009FEFC1, 0x00000002, 0x00000000, 0x001DFFFB, 0x001FFFFF, 0x001C0000},
     .hidden = {0xFFFFFFF1, 0xFFFFFFFF, 0xFFD0003E, 0xFFCFFFF7, 0xFFEFFD96, 0xFFFFFFFF, 0xFF103BF2, 0xFFEAFFBB,
         0xFFD60BDD, 0xFFFC789B, 0xFFFFFFFF, 0xFFFFFFDB},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .kind = DeviceKind::Sfp,
     .shownTrays = 0x0, .feed = &kPcl6Feed2},
    {.categories = {3},
     .shown = {0x00DFEFF9, 0x00000002, 0x00000016, 0x001FFFFF, 0x001FFFFF, 0x007E366C},
     .hidden = {0xFFFFFFE8, 0xFFFFFFFE, 0xFF0FFEA0, 0xFFFFFADB, 0xFFBEFE74, 0xFFFFFFFF, 0xFF152A61, 0xFFFFFFBB,
         0xFFDF0FFD, 0xFFFC789B, 0xFFFFFFBF, 0xFFFF7B93},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .folds = FoldKind::Z,
     .punch = PunchKind::TwoHoles, .shownTrays = 0x78, .feed = &kPcl6Feed3},
    {.categories = {4},
     .shown = {0x00DFEFF9, 0x00000002, 0x00000016, 0x001FFFFF, 0x001FFFFF, 0x003E3224},
     .hidden = {0xFFFFFFE8, 0xFFFFFFFE, 0xFF97FE20, 0xFFDFFFDB, 0xFFBEFE74, 0xFFFFFFFF, 0xFF102A60, 0xFFFFFFBB,
         0xFFDF0F7D, 0xFFFC789B, 0xFFFFFFBF, 0xFFFE3B93},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .folds = FoldKind::Z,
     .punch = PunchKind::TwoHoles, .shownTrays = 0x67F, .feed = &kFeed4},
    {.categories = {5},
     .shown = {0x00DFEFF9, 0x00000003, 0x00000017, 0x001FFFFF, 0x001FFFFF, 0x007E36E4},
     .hidden = {0xFFFFFFE8, 0xFFFFFFFE, 0xFF1FFEA0, 0xFFFFFAC8, 0xFFBEFE64, 0xFFFFFFFF, 0xFF112A63, 0xFFFEFFBB,
         0xFFDF0FFD, 0xFFFC789B, 0xFFFFFFBF, 0xFFFF7B93},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .folds = FoldKind::Z,
     .punch = PunchKind::TwoHoles, .shownTrays = 0xFF01F8, .feed = &kFeed5},
    {.categories = {6},
     .shown = {0x0097EFC1, 0x00000002, 0x00000012, 0x001DF35F, 0x001FFFFF, 0x001C3004},
     .hidden = {0xFFFFFFF9, 0xFFFFFFFB, 0xFFFFFEFC, 0xFFF5EFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF14FFFF, 0xFFFFFFFF,
         0xFFDF0FDD, 0xFFFC789B, 0xFFFFFFFF, 0xFFFFFFDB},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .shownTrays = 0x0, .feed = &kPs3Feed1},
    {.categories = {14},
     .shown = {0x00DFEFF9, 0x00000002, 0x00000016, 0x001FFFFF, 0x001FFFFF, 0x003E2464},
     .hidden = {0xFFFFFFE8, 0xFFFFFFFE, 0xFF87FE20, 0xFFDFFEDB, 0xFFBEFE70, 0xFFFFFFFF, 0xFF102A60, 0xFFFFFFBB,
         0xFFDF0F7D, 0xFFFC789B, 0xFFFFFFBF, 0xFFFE3B93, 0xFFFFFFBF},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .folds = FoldKind::Z,
     .punch = PunchKind::TwoOrFourHoles, .shownTrays = 0x67B, .feed = &kPcl6Feed14},
    {.categories = {},
     .shown = {0x0097EFC1, 0x00000000, 0x00000000, 0x001FFFFB, 0x001FFFFF, 0x001C0000},
     .hidden = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF9FFFFF, 0xFFFFFFFF,
         0xFFFFFFFF, 0xFFFC7DFF, 0xFFFFFFFF, 0xFFFFFFDB}},
};

// Categories 3 and 5 have the same enabled words and differ only in the sheets per set, 20 against
// 25. Category 14 starts from similar words but adds bit 4 to the first, and in the third it adds
// bit 22 and drops bit 2 (0x00400113 against 0x00000117). The saddle fold limit varies, 5 sheets
// for 3 and 5, 1 for 4 and 3 for 14, while the C fold limit is 5 in all four. Name limits count
// bytes, so text in a multi-byte encoding reaches 32 with fewer characters. They are repeated in
// the last row, as rows do not inherit.
constexpr DetailDefaults kDetails[] = {
    {.categories = {1, 6},
     .enabled = {0x00000000, 0x00000004, 0x00000100, 0x00020006, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
         0x00000000, 0x00030000, 0x00000000, 0x00000020},
     .details = {.mixedPaper = MixedPaperMode::SameWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
         .maxCopies = CopiesLimit::Max999, .finishingDefault = FinishingDefault::Collate,
         .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64}},
    {.categories = {2},
     .enabled = {0x00000000, 0x00000004, 0x00000B00, 0x000A1006, 0x00100009, 0x00000000, 0x00008004, 0x00000100,
         0x00000080, 0x00030000, 0x00000000, 0x00000020},
     .details = {.mixedPaper = MixedPaperMode::SameWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
         .maxCopies = CopiesLimit::Max9999, .finishingDefault = FinishingDefault::Collate,
         .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64}},
    {.categories = {3},
     .enabled = {0x00000006, 0x00000005, 0x00000117, 0x000A1006, 0x00000083, 0x00000000, 0x00008000, 0x00000000,
         0x00000000, 0x00030000, 0x00000000, 0x00018028},
     .details = {.boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
         .maxSheetsPerSet = SheetsPerSetLimit::Max20, .maxCopies = CopiesLimit::Max9999,
         .finishingDefault = FinishingDefault::Collate, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5,
         .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
         .domainNameMaxBytes = NameByteLimit::Max64}},
    {.categories = {4},
     .enabled = {0x00000002, 0x00000004, 0x00000110, 0x000A1006, 0x00000000, 0x00000000, 0x00008000, 0x00000000,
         0x00000000, 0x00030000, 0x00000000, 0x00018028},
     .details = {.mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
         .maxCopies = CopiesLimit::Max9999, .finishingDefault = FinishingDefault::Collate,
         .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
         .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64}},
    {.categories = {5},
     .enabled = {0x00000006, 0x00000005, 0x00000117, 0x000A1006, 0x00000083, 0x00000000, 0x00008000, 0x00000000,
         0x00000000, 0x00030000, 0x00000000, 0x00018028},
     .details = {.boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
         .maxSheetsPerSet = SheetsPerSetLimit::Max25, .maxCopies = CopiesLimit::Max9999,
         .finishingDefault = FinishingDefault::Collate, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5,
         .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
         .domainNameMaxBytes = NameByteLimit::Max64}},
    {.categories = {14},
     .enabled = {0x00000016, 0x00000005, 0x00400113, 0x000A1006, 0x00410183, 0x00000000, 0x00008000, 0x00000000,
         0x00000000, 0x00030000, 0x00000000, 0x00018028},
     .details = {.boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
         .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .maxCopies = CopiesLimit::Max9999,
         .finishingDefault = FinishingDefault::Collate, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
         .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
         .domainNameMaxBytes = NameByteLimit::Max64}},
    {.categories = {},
     .enabled = {0x00000000, 0x00000000, 0x00000000, 0x00000002, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
         0x00000000, 0x00030000, 0x00000000, 0x00000020},
     .details = {.finishingDefault = FinishingDefault::Collate, .userNameMaxBytes = NameByteLimit::Max32,
         .domainNameMaxBytes = NameByteLimit::Max64}},
};

// Both sides of a user size must fit, and the bounds differ by category. A length of 1000 with a
// width of 800 is within the bounds of category 4 (980 to 4877 by 762 to 3302). Category 14 has
// the same length bounds but starts at width 900, so the size is too narrow there, and category 3
// rejects it on both sides, as its lengths start at 1480. No row names fixed papers or margins, so
// those members keep their defaults, and the last row gives no user paper bounds either.
constexpr PaperDefaults kPapers[] = {
    {.categories = {1, 6},
     .absent = {A6, B6, Sra3, Size12x18, Size13x19},
     .userPaper = {{.minLength = 1480, .maxLength = 4318, .minWidth = 1000, .maxWidth = 2970}}},
    {.categories = {2},
     .absent = {Sra3, Size13x19},
     .userPaper = {{.minLength = 1200, .maxLength = 4700, .minWidth = 640, .maxWidth = 3200}}},
    {.categories = {3},
     .absent = {Executive, EnvelopeChou4, EnvelopeChou40, B6},
     .userPaper = {{.minLength = 1480, .maxLength = 4877, .minWidth = 900, .maxWidth = 3302}}},
    {.categories = {4},
     .absent = {Executive},
     .userPaper = {{.minLength = 980, .maxLength = 4877, .minWidth = 762, .maxWidth = 3302}}},
    {.categories = {5},
     .absent = {EnvelopeChou4, EnvelopeChou40, B6},
     .userPaper = {{.minLength = 1480, .maxLength = 4877, .minWidth = 900, .maxWidth = 3302}}},
    {.categories = {14},
     .absent = {Executive, B6},
     .userPaper = {{.minLength = 980, .maxLength = 4877, .minWidth = 900, .maxWidth = 3302}}},
    {.categories = {}},
};

// Category 1 shares its row with 6 here, as in kDetails and kPapers, though not in kAreas. The
// plain paper row sets no ability word of its own, unlike its counterpart in the KRV DL class, so
// these two categories have only kMediaAbilities1 from kHardware. Categories 7, 8 and 9 have
// hardware rows but are not named in this list or in the three above.
constexpr MediaDefaults kOffers[] = {
    {.categories = {1, 6}, .offers = kPlainPaperOnly},
    {.categories = {2}, .offers = kMedia2},
    {.categories = {3}, .offers = kMedia3},
    {.categories = {4}, .offers = kMedia4},
    {.categories = {5}, .offers = kMedia5},
    {.categories = {14}, .offers = kMedia14},
    {.categories = {}},
};

// Ties the lists above to the shared kHardware, so an edit to a hardware table changes this class
// and KRV DL alike. The fourth baseShown word, 0x358, has bits 3, 4, 6, 8 and 9, and each row of
// kAreas already contains them, as it does the bits of the fifth and sixth words; a new row that
// leaves one out would break that pattern. Unlike the KRV DL class, this one sets resetsDomain and
// leaves baseMargins at its default. Initializers must stay constant expressions because of
// constinit.
constinit const ClassDefaults kOtherDefaults = {
    .baseShown = {0, 0, 0, 0x00000358, 0x001C0000, 0x000C0000},
    .resetsDomain = true,
    .hasDotSizes = true,
    .resetsTonerStatus = true,
    .regionalSizes = RegionalSizes::NotSetUp,
    .areas = kAreas,
    .details = kDetails,
    .papers = kPapers,
    .media = kOffers,
    .hardware = kHardware,
};
// clang-format on

}  // namespace velmo::defaults
