// The defaults of the Tessaro KRV class. A number in a name is the first category that has the table.

#include "device/defaults/tables/Hardware.h"
#include "device/defaults/tables/SharedTables.h"

namespace velmo::defaults {

// clang-format off
constexpr MarginRun kMargins[] = {
    {{120, 120, 120, 120}, {120, 120, 120, 120}, {Letter, Tabloid, Legal, Statement, Executive, A6, A5, B5, A4, B4, A3,
        PaperCode::Postcard, DoublePostcard, FourPostcard}},
    {{118, 118, 236, 236}, {236, 236, 118, 118}, {EnvelopeYou0}},
    {{236, 236, 236, 236}, {236, 236, 236, 236}, {EnvelopeChou3}},
    {{118, 118, 236, 236}, {236, 236, 118, 118}, {EnvelopeKaku2, EnvelopeYou4, EnvelopeYou6, EnvelopeChou4}},
    {{236, 236, 236, 236}, {236, 236, 236, 236}, {EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeC5}},
    {{238, 238, 238, 238}, {238, 238, 238, 238}, {Sra3, Size12x18}},
    {{298, 298, 298, 298}, {298, 298, 298, 298}, {Size13x19}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {Index3x5}},
    {{120, 120, 120, 120}, {120, 120, 120, 120}, {Index4x6, Photo2L, Size5x7, Size10x8, Size10x12, Index5x8, Custom,
        Oficio, ArgentinaOficio, BrazilOficio, EcuadorOficio, MexicoOficio, ArgentinaLetter, GovernmentLetter,
        GovernmentLegal, KoreanLegal, IndianLegal, Foolscap, LongBond, AustralianFoolscap, F4a, Size16K, Size8K, A0,
        A1, A2, B1, B2, B3}},
};

constexpr MediaOffer kMedia10[] = {
    {Bond}, {Color}, {Envelope}, {Heavy}, {Heavy2}, {Heavy3}, {Heavy4}, {Heavy5}, {Heavy6}, {InkjetMatte}, {Labels},
    {Plain}, {Plain2}, {Plain3}, {MediaId::Postcard}, {Recycled}, {Recycled2}, {Recycled3}, {Thin}, {Thin2},
};

constexpr AreaDefaults kAreas[] = {
    {.categories = {10},
     .shown = {0x00DFEFF1, 0x00000002, 0x00000018, 0x001FFDB3, 0x001FFFFF, 0x000E0004},
     .hidden = {0xFFFFFFFD, 0xFFFFFFF9, 0xFFB0043A, 0xFFE1C7FF, 0xFFF7FEBF, 0xFFFFFFFF, 0xFF403BF2, 0xFFFF8FBA,
         0xFFDF1FFD, 0xFFFFFFFB, 0xFFFFFFBF},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .folds = {FoldKind::Z, FoldKind::C},
     .punch = PunchKind::TwoHoles, .shownTrays = 0x603, .feed = &kTessaroKrvFeed10},
    {.categories = {},
     .shown = {0x0097EFC1, 0x00000000, 0x00000008, 0x001FFFBB, 0x001FFFFF, 0x001C0000},
     .hidden = {}},
};

constexpr DetailDefaults kDetails[] = {
    {.categories = {10},
     .enabled = {0x00000002, 0x00000006, 0x00400040, 0x00023886, 0x00080100, 0x00000000, 0x00128400, 0x00007044,
         0x00200883, 0x00000080},
     .details = {.maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex,
         .maxCopies = CopiesLimit::Max999, .driverRotate = 2, .jpegCompressMethod = 2,
         .resolution = ResolutionRange::With1200And300}},
    {.categories = {},
     .enabled = {0x00000000, 0x00000000, 0x00000000, 0x00000006, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
         0x00000001},
     .details = {.maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex}},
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
    {.categories = {10}, .offers = kMedia10,
     .abilities = {{0x4081D, {Thin, Plain, Plain2, Recycled, Recycled2, Color, Thin2, Plain3, Recycled3}},
                   {0x0081D, {Heavy, Heavy2, Heavy3, Heavy4, Heavy5, Bond}},
                   {0x0001C, {Heavy6}},
                   {0x0000C, {Labels}},
                   {0x00004, {MediaId::Postcard, Envelope, InkjetGlossy, InkjetMatte}}}},
    {.categories = {}},
};

constexpr SizeAbility kSizeAbilities[] = {
    {PaperSizeFlag::ShortEdgeFeed, {A3, B4, Tabloid, A4, Letter, B5, A5, Custom, Statement, Legal, Executive, A6, Sra3,
        Size12x18, Size13x19, EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeC5, PaperCode::Postcard, DoublePostcard,
        FourPostcard, EnvelopeChou3, EnvelopeYou0, EnvelopeKaku2, EnvelopeYou4, EnvelopeYou6, EnvelopeChou4, Index4x6,
        Photo2L, Size5x7, Size10x8, Size10x12, Index5x8}},
    {PaperSizeFlag::Shift, {A3, B4, Tabloid, A4, Letter, B5, A5, Custom, Statement, Legal, Executive}},
    {PaperSizeFlag::Rotate, {A4, Letter, B5}},
    {PaperSizeFlag::StapleShort, {A3, B4, Tabloid, A4, Letter, Legal}},
    {PaperSizeFlag::StapleLong, {A4, Letter, B5, Executive}},
    {PaperSizeFlag::DoubleStapleShort, {A3, B4, Tabloid, A4, Letter, Legal}},
    {PaperSizeFlag::DoubleStapleLong, {A4, Letter, B5, Executive}},
    {PaperSizeFlag::EcoStapleShort, {A3, B4, Tabloid}},
    {PaperSizeFlag::EcoStapleLong, {A4, Letter, B5}},
    {PaperSizeFlag::DriverRotateShort, {A3, B4, Tabloid, A4, Letter, B5, A5, Custom, Statement, Legal, Executive, A6,
        Sra3, Size12x18, Size13x19, EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeC5, PaperCode::Postcard,
        DoublePostcard, FourPostcard, EnvelopeChou3, EnvelopeYou0, EnvelopeKaku2, EnvelopeYou4, EnvelopeYou6,
        EnvelopeChou4, Index4x6, Photo2L, Size5x7, Size10x8, Size10x12, Index5x8}},
};

constexpr HardwareDefaults kTessaroHardware[] = {
    {{10}, kSizeAbilities, kTessaroSources, kTessaroTrayAbilities, kTessaroMediaAbilities, kTessaroKrvMediaTrays},
    {},
};

constinit const ClassDefaults kTessaroKrvDefaults = {
    .baseShown = {0, 0, 0, 0x00000358, 0x001C0000, 0x000C0000},
    .baseMargins = kMargins,
    .clearsMargins = true,
    .areas = kAreas,
    .details = kDetails,
    .papers = kPapers,
    .media = kOffers,
    .hardware = kTessaroHardware,
};
// clang-format on

}  // namespace velmo::defaults
