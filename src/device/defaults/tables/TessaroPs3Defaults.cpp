// The defaults of the Tessaro PostScript class. A number in a name is the first category that has the table.

#include "device/defaults/tables/Hardware.h"
#include "device/defaults/tables/SharedTables.h"

namespace velmo::defaults {

// clang-format off
constexpr MarginRun kMargins[] = {
    {{95, 95, 95, 95}, {95, 95, 95, 95}, {Letter, Tabloid, Legal, Statement, Executive, A6, A5, B5, A4, B4, A3}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {PaperCode::Postcard, DoublePostcard, FourPostcard, EnvelopeYou0, EnvelopeKaku2,
        EnvelopeChou3, EnvelopeYou4, EnvelopeYou6, EnvelopeChou4}},
    {{95, 95, 95, 95}, {95, 95, 95, 95}, {EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeC5}},
    {{178, 178, 95, 95}, {95, 95, 178, 178}, {Sra3}},
    {{95, 95, 95, 95}, {95, 95, 95, 95}, {Size12x18}},
    {{236, 236, 95, 95}, {95, 95, 236, 236}, {Size13x19}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {Index3x5}},
    {{95, 95, 95, 95}, {95, 95, 95, 95}, {Index4x6, Photo2L, Size5x7, Size10x8, Size10x12, Index5x8, Custom}},
    {{150, 150, 150, 150}, {150, 150, 150, 150}, {Oficio, ArgentinaOficio, BrazilOficio, EcuadorOficio, MexicoOficio,
        ArgentinaLetter, GovernmentLetter, GovernmentLegal, KoreanLegal, IndianLegal, Foolscap, LongBond,
        AustralianFoolscap, F4a, Size16K, Size8K}},
};

constexpr AreaDefaults kAreas[] = {
    {.categories = {10},
     .shown = {0x00DFEFF1, 0x00000002, 0x00000018, 0x001FFDF3, 0x001FFFFF, 0x000E0004},
     .hidden = {0xFFFFFFFD, 0xFFFFFFF9, 0xFF900038, 0xFFEFC7FF, 0xFFFF3EBF, 0xFFFFFFFF, 0xFF4EBFF2, 0xFFFF9FBF,
         0xFF9F1DB1, 0xFFFFFFF1, 0xFFFFFC8D},
     .functions = {DeviceFunction::SetUserInformation, DeviceFunction::Duplex}, .folds = {FoldKind::Z, FoldKind::C},
     .punch = PunchKind::TwoHoles, .shownTrays = 0x607, .feed = &kTessaroKrvFeed10},
    {.categories = {},
     .shown = {0x0097EFC1, 0x00000000, 0x00000008, 0x001FFDF3, 0x001FFFFF, 0x001C0000},
     .hidden = {}},
};

constexpr DetailDefaults kDetails[] = {
    {.categories = {10},
     .enabled = {0x00000002, 0x00000006, 0x00400040, 0x00003886, 0x00000100, 0x00000000, 0x00100000, 0x00006040,
         0x00608883, 0x00000080, 0x00000020},
     .details = {.maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex,
         .residentFonts = ResidentFontSet::Set136, .maxCopies = CopiesLimit::Max999,
         .resolution = ResolutionRange::With1200And300}},
    {.categories = {},
     .enabled = {0x00000000, 0x00000000, 0x00000000, 0x00000006, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
         0x00000001},
     .details = {.maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex}},
};

constexpr PaperDefaults kPapers[] = {
    {.categories = {10},
     .absent = {A6, PaperCode::Postcard, DoublePostcard, FourPostcard, EnvelopeChou3, EnvelopeYou0, EnvelopeKaku2,
         EnvelopeYou4, EnvelopeYou6, EnvelopeChou4, Photo2L, Index5x8, Index3x5, EnvelopeB5},
     .userPaper = {{.minLength = 1480, .maxLength = 7112, .minWidth = 900, .maxWidth = 3302}},
     .margins = kMargins},
    {.categories = {},
     .margins = kMargins},
};

constexpr MediaDefaults kOffers[] = {
    {.categories = {10}, .offers = kTessaroPcl6Media10,
     .abilities = {{0x4081D, {Thin, Plain, Plain2, Recycled, Color, Thin2, Plain3, Recycled3}},
                   {0x40815, {Recycled2}},
                   {0x0081D, {Heavy, Heavy2, Heavy3, Heavy4, Heavy5, Bond}},
                   {0x0001C, {Heavy6}},
                   {0x0000C, {Labels}},
                   {0x00004, {MediaId::Postcard, Envelope, InkjetGlossy, InkjetMatte}}}},
    {.categories = {}},
};

constexpr SizeAbility kSizeAbilities[] = {
    {PaperSizeFlag::ShortEdgeFeed, {A3, B4, Tabloid, A4, Letter, B5, A5, Custom, Statement, Legal, Executive, Sra3,
        Size12x18, EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeC5, Index4x6, Size5x7, Size10x8, Size10x12, A6,
        PaperCode::Postcard, DoublePostcard, FourPostcard, EnvelopeChou3, EnvelopeYou0, EnvelopeKaku2, EnvelopeYou4,
        EnvelopeYou6, EnvelopeChou4, Photo2L, Index5x8}},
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

constinit const ClassDefaults kTessaroPs3Defaults = {
    .baseShown = {0, 0, 0, 0x00000150, 0x001C0000, 0x000C0000},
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
