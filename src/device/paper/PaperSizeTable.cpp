/*
 * Lists the paper sizes that a device record keeps flags for, and finds a size's row position and
 * its bit in a PaperSizeSet. Position and bit are separate: FindPaperSizeIndex gives the row of
 * exactly the code asked for, while PaperCodeToSizeBit first folds several codes onto one bit.
 * PaperSizeSet tests and changes its words through that bit, so sizes that share one, such as
 * Tabloid and Size11x17, are set and cleared together. The table is constant and there is no other
 * state.
 */
#include "device/paper/PaperSizeTable.h"

#include <algorithm>

namespace velmo {
namespace {

// Records store a size's flags by its position here. Append only.
constexpr DevicePaperSize kSizes[] = {
    {PaperCode::A4, L"a4", 0x00000080},
    {PaperCode::Letter, L"letter", 0x00000001},
    {PaperCode::A3, L"a3", 0x00000200},
    {PaperCode::B4, L"b4", 0x00000100},
    {PaperCode::Tabloid, L"ledger", 0x00000002},
    {PaperCode::Legal, L"legal", 0x00000004},
    {PaperCode::Executive, L"executive", 0x00000008},
    {PaperCode::A6, L"a6", 0x00000010},
    {PaperCode::A5, L"a5", 0x00000020},
    {PaperCode::B5, L"b5", 0x00000040},
    {PaperCode::Postcard, L"postcard", 0x00000400},
    {PaperCode::DoublePostcard, L"double-postcard", 0x00000800},
    {PaperCode::FourPostcard, L"four-postcard", 0x00001000},
    {PaperCode::EnvelopeChou3, L"envelope-c3", 0x00002000},
    {PaperCode::EnvelopeYou0, L"envelope-y0", 0x00004000},
    {PaperCode::EnvelopeKaku2, L"envelope-k2", 0x00008000},
    {PaperCode::Sra3, L"sra3", 0x00010000},
    {PaperCode::Size12x18, L"12x18", 0x00020000},
    {PaperCode::Size13x19, L"13x19", 0x00040000},
    {PaperCode::Custom, L"custom", 0x00080000},
    {PaperCode::Statement, L"statement", 0x00100000},
    {PaperCode::EnvelopeMonarch, L"envelope-monarch", 0x00200000},
    {PaperCode::Envelope10, L"envelope-10", 0x00400000},
    {PaperCode::EnvelopeDL, L"envelope-dl", 0x00800000},
    {PaperCode::EnvelopeC5, L"envelope-c5", 0x01000000},
    {PaperCode::Index3x5, L"index-3X5", 0x04000000},
    {PaperCode::EnvelopeB5, L"envelope-b5", 0x02000000},
    {PaperCode::Oficio, L"oficio", 0x00000001, SizeGroup::Regional},
    {PaperCode::ArgentinaOficio, L"a-oficio", 0x00000001, SizeGroup::Regional},
    {PaperCode::BrazilOficio, L"b-oficio", 0x00000001, SizeGroup::Regional},
    {PaperCode::EcuadorOficio, L"e-oficio", 0x00000001, SizeGroup::Regional},
    {PaperCode::MexicoOficio, L"m-oficio", 0x00000001, SizeGroup::Regional},
    {PaperCode::ArgentinaLetter, L"a-letter", 0x00000001, SizeGroup::Regional},
    {PaperCode::GovernmentLetter, L"g-letter", 0x00000001, SizeGroup::Regional},
    {PaperCode::GovernmentLegal, L"g-legal", 0x00000001, SizeGroup::Regional},
    {PaperCode::KoreanLegal, L"k-legal", 0x00000001, SizeGroup::Regional},
    {PaperCode::IndianLegal, L"indian-legal", 0x00000001, SizeGroup::Regional},
    {PaperCode::Foolscap, L"foolscap", 0x00000001, SizeGroup::Regional},
    {PaperCode::AustralianFoolscap, L"a-foolscap", 0x00000001, SizeGroup::Regional},
    {PaperCode::F4a, L"f4a", 0x00000001, SizeGroup::Regional},
    {PaperCode::Size16K, L"gbt-16k", 0x00000001, SizeGroup::Regional},
    {PaperCode::Size8K, L"gbt-8k", 0x00000001, SizeGroup::Regional},
    {PaperCode::LongBond, L"LongBond", 0x00000001, SizeGroup::Regional},
    {PaperCode::Size11x17, L"", 0x00000002},
    {PaperCode::EnvelopeYou4, L"envelope-y4", 0x10000001},
    {PaperCode::EnvelopeYou6, L"envelope-y6", 0x10000002},
    {PaperCode::EnvelopeChou4, L"envelope-n4", 0x10000004},
    {PaperCode::Photo2L, L"photo-l2", 0x10000020},
    {PaperCode::Index4x6, L"index-4x6", 0x10000008},
    {PaperCode::Index5x8, L"index-5x8", 0x10000010},
    {PaperCode::Size5x7, L"5x7", 0x10000040},
    {PaperCode::Size10x8, L"10x8", 0x10000080},
    {PaperCode::Size10x12, L"10x12", 0x10000100},
    {PaperCode::EnvelopeChou40, L"envelope-n40", 0x10000200},
    {PaperCode::B6, L"b6", 0x08000000},
    {PaperCode::Banner297x900, L"297X900MM", 0x10000400},
    {PaperCode::Banner297x1200, L"297X1200MM", 0x10000800},
};
// Ties the table to the count that fixes the extent of the span from GetPaperCodeList: a row
// appended without raising the count stops the build.
static_assert(std::size(kSizes) == kDevicePaperSizeCount);

}  // namespace

std::span<const DevicePaperSize, kDevicePaperSizeCount> GetPaperCodeList() {
    return kSizes;
}

// A user form code is not turned into Custom here, so it is found only if it has a row itself;
// PaperCodeToSizeBit makes that change before it calls.
std::optional<size_t> FindPaperSizeIndex(PaperCode code) {
    const DevicePaperSize* size = std::ranges::find(kSizes, code, &DevicePaperSize::code);
    // The end must be caught before the subtraction, which would otherwise give 57, one past the
    // last row. A3 gives 2.
    if (size == std::end(kSizes)) return std::nullopt;
    return size - kSizes;
}

bool IsGroupPaperCode(PaperCode code) {
    const auto index = FindPaperSizeIndex(code);
    // A code without a row counts as not regional, and the test of `index` keeps it from being
    // dereferenced when empty.
    return index && kSizes[*index].group == SizeGroup::Regional;
}

uint32_t PaperCodeToSizeBit(PaperCode code) {
    const auto index = FindPaperSizeIndex(IsUserFormCode(code) ? PaperCode::Custom : code);
    // Row 0 is the fallback for unlisted codes, so A4 has to stay first. Foolscap gives
    // 0x00000001, the same as Letter; EnvelopeYou4 gives 0x10000001, which PaperSizeSet reads as
    // word 1, lowest bit.
    return kSizes[index.value_or(0)].sizeBit;
}

}  // namespace velmo
