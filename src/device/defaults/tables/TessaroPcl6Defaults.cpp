// The defaults of the Tessaro PCL6 class. A number in a name is the first category that has the table.

#include "device/defaults/tables/Hardware.h"
#include "device/defaults/tables/SharedTables.h"

namespace velmo::defaults {

// clang-format off
constexpr FeedUnits kFeed10 = {
    .basicTray = {FeedOption::BaseCassettes2, 0x7FFFFF7C}, .optionCassette = {FeedOption::None, 0x7FFFC0FE},
    .optionDeck = kNoUnit, .inserter = kNoUnit, .binderInserter = kNoUnit, .folderInserter = kNoUnit,
    .stackBypass = {FeedOption::Fitted, FeedUnit::kHidden}, .sheetsToInsert = kNoUnit, .envelopeFeeder = kNoUnit,
    .envelopeAttachment = {FeedOption::None, 0x79FFFFFE},
};

constexpr MarginRun kMargins[] = {
    {{150, 150, 118, 118}, {120, 120, 115, 115}, {Letter}},
    {{150, 150, 118, 118}, {120, 120, 100, 100}, {Tabloid}},
    {{150, 150, 118, 118}, {120, 120, 115, 115}, {Legal, Statement, Executive}},
    {{142, 142, 118, 118}, {118, 118, 100, 100}, {A6}},
    {{142, 142, 118, 118}, {118, 118, 115, 115}, {A5}},
    {{142, 142, 118, 118}, {118, 118, 100, 100}, {B5, A4, B4, A3}},
    {{236, 236, 236, 236}, {236, 236, 236, 236}, {EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeC5}},
    {{142, 142, 100, 100}, {118, 118, 178, 178}, {Sra3}},
    {{150, 150, 100, 100}, {120, 120, 100, 100}, {Size12x18}},
    {{236, 236, 100, 100}, {120, 120, 236, 236}, {Size13x19}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {Index3x5}},
    {{150, 150, 118, 118}, {120, 120, 115, 115}, {Index4x6}},
    {{142, 142, 118, 118}, {118, 118, 100, 100}, {Photo2L}},
    {{150, 150, 118, 118}, {120, 120, 115, 115}, {Size5x7, Size10x8, Size10x12, Index5x8}},
    {{150, 150, 150, 150}, {120, 120, 120, 120}, {Custom, Oficio, ArgentinaOficio, BrazilOficio, EcuadorOficio,
        MexicoOficio, ArgentinaLetter, GovernmentLetter, GovernmentLegal, KoreanLegal, IndianLegal, Foolscap, LongBond,
        AustralianFoolscap, F4a, Size16K, Size8K}},
};

constexpr AreaDefaults kAreas[] = {
    {.categories = {10},
     .shown = {0x00DFEFF1, 0x00000002, 0x00000018, 0x001FFDB3, 0x001FFFFF, 0x000E0004},
     .hidden = {0xFFFFFFFD, 0xFFFFFFF9, 0xFF900038, 0xFFEF877F, 0xFFFF0EAF, 0xFFFFFFFF, 0xFF483BF2, 0xFFFF8FFA,
         0xFF1F1FFD, 0xFFFFFFFB, 0xFFFFFFBF},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .folds = {FoldKind::Z, FoldKind::C},
     .punch = PunchKind::TwoHoles, .shownTrays = 0x607, .feed = &kFeed10},
    {.categories = {},
     .shown = {0x0097EFC1, 0x00000000, 0x00000008, 0x001FFDB3, 0x001FFFFF, 0x001C0000},
     .hidden = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFDFFFFF}},
};

constexpr DetailDefaults kDetails[] = {
    {.categories = {10},
     .enabled = {0x00000002, 0x00000006, 0x00400040, 0x00003886, 0x00001100, 0x00000000, 0x00128400, 0x00007014,
         0x00E00882, 0x00000080},
     .details = {.maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex,
         .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max999,
         .pathPointLimit = DetailMode::Mode1, .jpegCompressMethod = 2, .resolution = ResolutionRange::With1200And300}},
    {.categories = {},
     .enabled = {0x00000000, 0x00000000, 0x00000000, 0x00000002},
     .details = {.hyperSharpness = DetailLevel::Complex}},
};

constexpr PaperDefaults kPapers[] = {
    {.categories = {10},
     .absent = {A6, Index3x5, EnvelopeB5, Index5x8, Photo2L},
     .userPaper = {{.minLength = 1480, .maxLength = 7112, .minWidth = 900, .maxWidth = 3302}},
     .margins = kMargins},
    {.categories = {},
     .margins = kMargins},
};

constexpr MediaDefaults kOffers[] = {
    {.categories = {10}, .offers = kTessaroPcl6Media10},
    {.categories = {}},
};

constexpr SizeAbility kSizeAbilities[] = {
    {PaperSizeFlag::ShortEdgeFeed, {A3, B4, Tabloid, A4, Letter, B5, A5, Custom, Statement, Legal, Executive, A6, Sra3,
        Size12x18, EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeC5, Index4x6, Photo2L, Size5x7, Size10x8,
        Size10x12, Index5x8}},
    {PaperSizeFlag::Shift, {A3, B4, Tabloid, A4, Letter, B5, A5, Custom, Statement, Legal, Executive}},
    {PaperSizeFlag::Rotate, {A4, Letter, B5}},
    {PaperSizeFlag::StapleShort, {A3, B4, Tabloid, A4, Letter, Legal}},
    {PaperSizeFlag::StapleLong, {A4, Letter, B5, Executive}},
    {PaperSizeFlag::DoubleStapleShort, {A3, B4, Tabloid, A4, Letter, Legal}},
    {PaperSizeFlag::DoubleStapleLong, {A4, Letter, B5, Executive}},
    {PaperSizeFlag::EcoStapleShort, {A3, B4, Tabloid}},
    {PaperSizeFlag::EcoStapleLong, {A4, Letter, B5}},
};

constexpr HardwareDefaults kTessaroHardware[] = {
    {{10}, kSizeAbilities, kTessaroSources, kTessaroTrayAbilities, kTessaroMediaAbilities, kTessaroMediaTrays},
    {},
};

constinit const ClassDefaults kTessaroPcl6Defaults = {
    .baseShown = {0, 0, 0, 0x00000110, 0x001C0000, 0x000C0000},
    .baseMargins = kMargins,
    .clearsMargins = true,
    .absent = {EnvelopeChou3, EnvelopeYou0, EnvelopeKaku2, PaperCode::Postcard, DoublePostcard, FourPostcard},
    .areas = kAreas,
    .details = kDetails,
    .papers = kPapers,
    .media = kOffers,
    .hardware = kTessaroHardware,
};
// clang-format on

}  // namespace velmo::defaults
