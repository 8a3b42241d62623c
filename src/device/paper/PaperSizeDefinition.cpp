/*
 * Turns a paper code into the sheet's dimensions, in 0.1 mm and in dots, together with the margins
 * for the product class. Two constant tables hold the dimensions; the second is searched just for
 * the KRV classes and ZEPL, and after the first has given nothing. The same class test picks the
 * margins. No state is kept, so calls can come in any order.
 */
#include "device/paper/PaperSizeDefinition.h"

#include <algorithm>
#include <span>

#include "core/datafile/Dots.h"

namespace velmo {
namespace {

// The width is the shorter side in every row of both tables, so a result describes the sheet
// upright.
struct Sheet {
    PaperCode code;
    ValuePair size;
};

// At 600 dpi, 120 dots are a fifth of an inch, or about 5.1 mm.
constexpr int32_t kKrvMarginDots = 120;

constexpr Sheet kSheets[] = {
    {PaperCode::Tabloid, {2794, 4318}},
    {PaperCode::Letter, {2159, 2794}},
    {PaperCode::Legal, {2159, 3556}},
    {PaperCode::Statement, {1397, 2159}},
    {PaperCode::Executive, {1842, 2667}},
    {PaperCode::Size11x17, {2794, 4318}},
    {PaperCode::Size12x18, {3048, 4572}},
    {PaperCode::Size13x19, {3302, 4826}},
    {PaperCode::A3, {2970, 4200}},
    {PaperCode::A4, {2100, 2970}},
    {PaperCode::A5, {1480, 2100}},
    {PaperCode::A6, {1050, 1480}},
    {PaperCode::Sra3, {3200, 4500}},
    {PaperCode::B4, {2570, 3640}},
    {PaperCode::B5, {1820, 2570}},
    {PaperCode::B6, {1280, 1820}},
    {PaperCode::Size8K, {2700, 3900}},
    {PaperCode::Size16K, {1950, 2700}},
    {PaperCode::Oficio, {2159, 3175}},
    {PaperCode::ArgentinaOficio, {2200, 3400}},
    {PaperCode::BrazilOficio, {2160, 3550}},
    {PaperCode::EcuadorOficio, {2200, 3200}},
    {PaperCode::MexicoOficio, {2160, 3410}},
    {PaperCode::ArgentinaLetter, {2200, 2800}},
    {PaperCode::GovernmentLetter, {2032, 2667}},
    {PaperCode::GovernmentLegal, {2032, 3302}},
    {PaperCode::KoreanLegal, {1900, 2680}},
    {PaperCode::IndianLegal, {2150, 3450}},
    {PaperCode::Foolscap, {2159, 3302}},
    {PaperCode::AustralianFoolscap, {2060, 3370}},
    {PaperCode::LongBond, {2159, 3302}},
    {PaperCode::F4a, {2160, 3430}},
    {PaperCode::Index3x5, {762, 1270}},
    {PaperCode::Index4x6, {1016, 1524}},
    {PaperCode::Index5x8, {1270, 2032}},
    {PaperCode::Size5x7, {1270, 1778}},
    {PaperCode::Size10x8, {2032, 2540}},
    {PaperCode::Size10x12, {2540, 3048}},
    {PaperCode::Photo2L, {1270, 1780}},
    {PaperCode::Postcard, {1000, 1480}},
    {PaperCode::DoublePostcard, {1480, 2000}},
    {PaperCode::FourPostcard, {2000, 2960}},
    {PaperCode::Envelope10, {1048, 2413}},
    {PaperCode::EnvelopeMonarch, {984, 1905}},
    {PaperCode::EnvelopeDL, {1100, 2200}},
    {PaperCode::EnvelopeC5, {1620, 2290}},
    {PaperCode::EnvelopeB5, {1760, 2500}},
    {PaperCode::EnvelopeKaku2, {2400, 3320}},
    {PaperCode::EnvelopeChou3, {1200, 2350}},
    {PaperCode::EnvelopeChou4, {900, 2050}},
    {PaperCode::EnvelopeChou40, {900, 2250}},
    {PaperCode::EnvelopeYou0, {1200, 2350}},
    {PaperCode::EnvelopeYou4, {1050, 2350}},
    {PaperCode::EnvelopeYou6, {980, 1900}},
    {PaperCode::Banner297x900, {2970, 9000}},
    {PaperCode::Banner297x1200, {2970, 12000}},
    {PaperCode::Custom, {2100, 2970}},
};

/// Page sizes that only the KRV and ZEPL drivers offer, printed reduced.
constexpr Sheet kOversizes[] = {
    {PaperCode::A2, {4200, 5940}}, {PaperCode::A1, {5940, 8410}}, {PaperCode::A0, {8410, 11890}},
    {PaperCode::B3, {3640, 5150}}, {PaperCode::B2, {5150, 7280}}, {PaperCode::B1, {7280, 10300}},
};

// The pointer leads into one of the constant tables, so it stays valid and nobody has to free it.
// It is nullptr when the code has no row.
const Sheet* FindSheet(std::span<const Sheet> sheets, PaperCode code) {
    const auto sheet = std::ranges::find(sheets, code, &Sheet::code);
    return sheet == sheets.end() ? nullptr : &*sheet;
}

}  // namespace

std::optional<PaperSizeDefinition> FindPaperSizeDefinition(ProductClass productClass, PaperCode code) {
    const bool isKrvFamily = IsKrvClass(productClass) || productClass == ProductClass::Zepl;
    const Sheet* sheet = FindSheet(kSheets, code);
    // A2 gets this far under a KRV class and is found as 4200 x 5940. Under a class outside that
    // family the search is skipped, and A2 ends in the empty result below.
    if (!sheet && isKrvFamily) sheet = FindSheet(kOversizes, code);
    if (!sheet) return std::nullopt;

    // All four edges get the same margin, which is zero outside the KRV family. It is reported
    // beside the dots and not taken off them: Letter, 2159 x 2794, is 8.5 x 11 inches and so 5100
    // x 6600 dots with or without a margin.
    const int32_t margin = isKrvFamily ? kKrvMarginDots : 0;
    return PaperSizeDefinition{.dots = {TenthsMmToDots(sheet->size.width), TenthsMmToDots(sheet->size.length)},
                               .size = sheet->size,
                               .marginDots = {margin, margin, margin, margin}};
}

}  // namespace velmo
