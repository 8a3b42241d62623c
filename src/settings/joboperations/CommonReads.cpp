// The common layer's reads of the job-operation items. Every answer is worked out from the record's items by number,
// as the interface names them; the numbers are those of the settings core's items.

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

#include "core/record/SerializedRecord.h"
#include "core/resources/LocaleTable.h"
#include "device/PdlRegistry.h"
#include "ids/JobValues.h"
#include "ids/ReportQuality.h"
#include "settings/joboperations/JobOperationCommand.h"
#include "settings/joboperations/JobRecordItems.h"

namespace velmo {
namespace {

using enum ItemId;

using RecordItems = JobRecordItems;

/// The byte at `offset`, read as a signed one and widened with its sign.
int32_t SignedByte(std::span<const std::byte> block, size_t offset) {
    // std::byte is unsigned, so a direct widening would turn 0xFE into 254; through int8_t it
    // becomes -2.
    return static_cast<int8_t>(block[offset]);  // NOLINT(bugprone-signed-char-misuse): the sign is meant to widen
}

/// The colour entry that the selector bytes choose: the third, the second, else the first.
size_t SelectedColourEntry(std::span<const std::byte> colour) {
    // The order of the tests decides when both bytes are set: byte 172 wins and the entry at 144
    // is used. The three entries lie 56 bytes apart, at 32, 88 and 144.
    if (colour[172] != std::byte{0}) return 144;
    if (colour[173] != std::byte{0}) return 88;
    return 32;
}

/// A value of one 32-bit number; nothing leaves the caller's value as it was.
using NumberRead = std::optional<int32_t> (*)(const RecordItems&);

// One answer of the table: the item number a caller asks for and the function that works it out.
struct NumberRow {
    uint32_t id;
    NumberRead read;
};

// A fixed answer still makes the id a known one. Without its row, ReadCommonNumber would return
// false and the request would go on to the switch in ReadCommonJobItem.
template <int32_t value>
std::optional<int32_t> Constant(const RecordItems& /*items*/) {
    return value;
}

template <ItemId item, int bit>
std::optional<int32_t> Bit(const RecordItems& items) {
    return items.bit(item, bit) ? 1 : 0;
}

template <ItemId item, int32_t equals>
std::optional<int32_t> Is(const RecordItems& items) {
    return items[item] == equals ? 1 : 0;
}

// Layout 4 has a fixed code, whatever the edging. Otherwise 1 to 11 become 0 to 10, so an edging
// of 1 and one outside the range both answer 0.
std::optional<int32_t> EdgingCode(const RecordItems& items) {
    if (items[PageLayout] == 4) return 6;
    const int32_t edging = items[Edging];
    return edging >= 1 && edging <= 11 ? edging - 1 : 0;
}

// The stored count is answered only when bit 5 is set and bit 12 is clear; each other combination
// answers 1.
std::optional<int32_t> CopiesUnlessCollated(const RecordItems& items) {
    return items.bit(PageFlags, 12) || !items.bit(PageFlags, 5) ? 1 : items.dm().dmCopies;
}

std::optional<int32_t> PosterLayout(const RecordItems& items) {
    return items[PageLayout] == 4 ? 9 : 1;
}

std::optional<int32_t> BookletGutterDots(const RecordItems& items) {
    if (!items.bit(BookletFlags, 2)) return 0;
    // The product is formed in 64 bits so that it cannot overflow before the division, which drops
    // the fraction: a gutter of 100 at a resolution of 600 gives 60000 / 254 = 236.
    return static_cast<int32_t>(static_cast<int64_t>(items[BookletGutter]) * items[Resolution] / 254);
}

std::optional<int32_t> MonochromeChoice(const RecordItems& items) {
    if (items[PageLayout] != 4) return 0;
    return items.colour()[175] == std::byte{0} ? 1 : 2;
}

// The answer's bits do not follow the order of the bytes: byte 174 gives 1, byte 172 gives 2 and
// byte 173 gives 4. With 172 and 174 set the answer is 3.
std::optional<int32_t> AdjustedObjects(const RecordItems& items) {
    const auto colour = items.colour();
    return (colour[174] != std::byte{0} ? 1 : 0) | (colour[172] != std::byte{0} ? 2 : 0) |
           (colour[173] != std::byte{0} ? 4 : 0);
}

// Byte 175 picks which of two stored steps counts, 177 when it is set and 176 when not. The step
// is signed.
std::optional<int32_t> CatalogStep(const RecordItems& items) {
    const auto colour = items.colour();
    return SignedByte(colour, colour[175] != std::byte{0} ? 177 : 176);
}

std::optional<int32_t> ProductClassNumber(const RecordItems& items) {
    return static_cast<int32_t>(std::to_underlying(items.context().core().productClass()));
}

// The limit includes 600: a resolution of 600 answers 1, and 601 answers 0.
std::optional<int32_t> LowResolutionPoster(const RecordItems& items) {
    return items[PageLayout] == 5 && items[Resolution] < 601 ? 1 : 0;
}

// Columns and rows agree except for size 3, which is one column by two rows. An unknown size
// counts as a single sheet in both, so the two tables must be changed together.
std::optional<int32_t> PosterColumns(const RecordItems& items) {
    return MapValue(items[PosterSize], {{0, 2}, {1, 3}, {2, 4}, {3, 1}}).value_or(1);
}

std::optional<int32_t> PosterRows(const RecordItems& items) {
    return MapValue(items[PosterSize], {{0, 2}, {1, 3}, {2, 4}, {3, 2}}).value_or(1);
}

std::optional<int32_t> PosterFlags(const RecordItems& items) {
    return items[PosterSize] == 3 ? 0x80001 : 0;
}

std::optional<int32_t> ColourBit2(const RecordItems& items) {
    return items.dm().dmColor == DMCOLOR_COLOR && items.bit(GraphicsFlags, 2) ? 1 : 0;
}

std::optional<int32_t> GraphicsBit3(const RecordItems& items) {
    return items.bit(GraphicsFlags, 3) ? 2 : 1;
}

std::optional<int32_t> GraphicsBit4(const RecordItems& items) {
    return items.bit(GraphicsFlags, 4) ? 100 : 0;
}

std::optional<int32_t> BookletSets(const RecordItems& items) {
    return items[PageLayout] == 2 && items.bit(BookletFlags, 1) ? 1 : 0;
}

std::optional<int32_t> Copies(const RecordItems& items) {
    return items.dm().dmCopies;
}

// The stored division counts only while bit 12 is set; otherwise a value left in the record is
// hidden behind 0.
std::optional<int32_t> Division(const RecordItems& items) {
    return items.bit(PageFlags, 12) ? items[JobDivision] : 0;
}

/// One 32-bit half of the output size's extent.
template <size_t half>
std::optional<int32_t> OutputExtentHalf(const RecordItems& items) {
    // Both halves start at zero, so a read that fills in nothing answers 0 and not an
    // indeterminate number.
    std::array<int32_t, 2> extent{};
    GetItemValue(items.context().settings(), OutputExtent, WritableBytesOf(extent));
    return extent[half];
}

// Bit 24 contributes both low bits, so it hides bit 19: the answer is 3 with or without it. Item
// 2078 reports bit 19 by itself.
std::optional<int32_t> SecurityBits(const RecordItems& items) {
    return (items.bit(JobFlags, 19) ? 1 : 0) | (items.bit(JobFlags, 24) ? 3 : 0);
}

std::optional<int32_t> JobBit25(const RecordItems& items) {
    return items.bit(JobFlags, 25) ? 2 : 0;
}

// Layout 2 is tested first and answers 2 even when the DEVMODE says simplex.
std::optional<int32_t> DuplexCode(const RecordItems& items) {
    if (items[PageLayout] == 2) return 2;
    return items.dm().dmDuplex != DMDUP_SIMPLEX ? 1 : 0;
}

// A number outside the two tables yields nothing, which leaves the caller's value alone, while a
// layout other than 3 or 5 answers a definite 0. A new code here also belongs in kLayoutCodes, the
// list that is handed to callers.
std::optional<int32_t> LayoutCode(const RecordItems& items) {
    switch (items[PageLayout]) {
    case 3: return MapValue(items[PagesPerSheet], {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
    case 5: return MapValue(items[PosterSize], {{0, 16}, {1, 32}, {2, 48}, {3, 64}});
    default: return 0;
    }
}

// Orders 4 and 5 have two codes each. With PagesPerSheet 0 and no PageOrderByCorner flag, order 5
// answers 1; with PagesPerSheet 1, or with the flag, it answers 4. An order that is not listed
// leaves the caller's value unchanged.
std::optional<int32_t> PageOrderCode(const RecordItems& items) {
    const bool byCorner = items.context().deviceOptions().flags().has(DeviceOptionFlag::PageOrderByCorner);
    const bool severalPages = items[PagesPerSheet] != 0;
    switch (items[PageOrder]) {
    case 4: return severalPages || byCorner ? 2 : 0;
    case 5: return severalPages || byCorner ? 4 : 1;
    default: return MapValue(items[PageOrder], {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {6, 3}, {7, 5}});
    }
}

std::optional<int32_t> SingleSidedBooklet(const RecordItems& items) {
    if (items[PageLayout] != 2) return 0;
    return items.bit(PageFlags, 3) ? 0 : 1;
}

// Packs two depths into one number, the surface's in the upper 16 bits: 24 and 8 give 0x00180008.
// The mask keeps a large or negative lower value from spilling into the upper half.
std::optional<int32_t> BitDepths(const RecordItems& items) {
    return static_cast<int32_t>((static_cast<uint32_t>(items[SurfaceBitsPerPixel]) << 16) |
                                (static_cast<uint32_t>(items[BitsPerPixel]) & 0xFFFF));
}

std::optional<int32_t> ResolutionDots(const RecordItems& items) {
    return items[Resolution];
}

std::optional<int32_t> FilmWithoutMixedSources(const RecordItems& items) {
    return items[PaperSelection] == 3 && !items.bit(PageFlags, 13) ? 1 : 0;
}

// Without the device's UserAuthentication option the answer is 0, even if the record still has the
// bit set. Item 19 reports the same bit without that condition.
std::optional<int32_t> AuthenticatedBit1(const RecordItems& items) {
    if (!items.context().deviceOptions().flags().has(DeviceOptionFlag::UserAuthentication)) return 0;
    return items.bit(JobFlags, 1) ? 1 : 0;
}

// Three kinds of answer: 0 when bit 14 or the colour mode rules the count out, -1 when the
// graphics bit or an overlay does, and otherwise a count of pages. For layout 3 with PagesPerSheet
// 3 and page bit 4 clear, the base is 8, and page bit 0 doubles it to 16.
std::optional<int32_t> PagesPerSheetCount(const RecordItems& items) {
    if (!items.bit(PageFlags, 14) || items[ColorMode] != 2) return 0;
    if (!items.bit(GraphicsFlags, 14) || items[OverlayMode] != 0) return -1;
    int32_t base = 1;
    if (items[PageLayout] == 3 && !items.bit(PageFlags, 4)) {
        base = MapValue(items[PagesPerSheet], {{0, 2}, {1, 4}, {2, 6}, {3, 8}, {4, 9}, {5, 16}}).value_or(base);
    }
    return items.bit(PageFlags, 0) ? base * 2 : base;
}

// Two independent parts: bit 7 gives 1, and a booklet that opens to the matching side for its
// orientation adds 4. Portrait with opening 1, all three booklet conditions met and bit 7 set
// gives 5.
std::optional<int32_t> BindingSide(const RecordItems& items) {
    int32_t value = items.bit(PageFlags, 7) ? 1 : 0;
    if (items.bit(PageFlags, 3) && items.bit(BookletFlags, 0) && items.bit(BookletFlags, 1)) {
        const short orientation = items.dm().dmOrientation;
        const int32_t opening = items[BookletOpening];
        if ((orientation == DMORIENT_PORTRAIT && opening == 1) || (orientation == DMORIENT_LANDSCAPE && opening == 0))
            value |= 4;
    }
    return value;
}

std::optional<int32_t> SheetLayout(const RecordItems& items) {
    switch (items[PageLayout]) {
    case 2: return items.bit(PageFlags, 0) && items.bit(PageFlags, 3) ? 1 : 0;
    case 3:
        if (!items.bit(PageFlags, 4)) return 0;
        // The codes do not rise with the number of pages: PagesPerSheet 2 answers 10, between 2
        // and 3. An unlisted number yields nothing, unlike the 0 for a clear bit 4.
        return MapValue(items[PagesPerSheet], {{0, 1}, {1, 2}, {2, 10}, {3, 3}, {4, 4}, {5, 5}});
    case 4: return 4;
    default: return 0;
    }
}

// This is a different numbering from PageOrderCode, which reads the same item: order 3 is 7 here
// and 1 there.
std::optional<int32_t> SheetOrder(const RecordItems& items) {
    if (items[PageLayout] != 3) return 0;
    return MapValue(items[PageOrder], {{0, 0}, {1, 5}, {2, 2}, {3, 7}, {4, 0}, {5, 1}, {6, 2}, {7, 3}});
}

// 0 means that the layout or the page bits rule sheets per set out, and -1 that the booklet is not
// divided into sets.
std::optional<int32_t> BookletSheets(const RecordItems& items) {
    if (items[PageLayout] != 2 || !items.bit(PageFlags, 0) || !items.bit(PageFlags, 3)) return 0;
    return items.bit(BookletFlags, 1) ? items[BookletSheetsPerSet] : -1;
}

// Looks at the booklet bit alone and falls back to 15, where BookletSheets would answer -1 or 0.
std::optional<int32_t> SheetsPerSet(const RecordItems& items) {
    return items.bit(BookletFlags, 1) ? items[BookletSheetsPerSet] : 15;
}

std::optional<int32_t> MixedSourcesKind(const RecordItems& items) {
    if (!items.bit(PageFlags, 13)) return 0;
    return MapValue(items[PaperSelection], {{0, 0}, {1, 13}, {2, 15}, {3, 20}}).value_or(0);
}

/// The public source, unless the job mixes sources; then the item that the selection names.
template <ItemId firstAndOther, ItemId film>
std::optional<int32_t> SourceOfPages(const RecordItems& items) {
    // None as a template argument marks a selection that this kind of page does not follow. With
    // mixed sources and selection 3, item 1091 reads InterleafSheetSource and item 1093 reads
    // FilmSource, but items 1092 and 1094 fall through to the public source.
    if (items.bit(PageFlags, 13)) {
        const int32_t selection = items[PaperSelection];
        if ((selection == 1 || selection == 2) && firstAndOther != None) return items[firstAndOther];
        if (selection == 3 && film != None) return items[film];
    }
    return items.dm().dmDefaultSource;
}

// The second part is 2 or 4, both even, so the lowest bit always tells manual feed. The answers
// run from 2 to 5; manual feed with both stacking bits set gives 3.
std::optional<int32_t> ManualFeedAndStacking(const RecordItems& items) {
    const int32_t manual = items.bit(SourceFlags, 1) ? 1 : 0;
    return manual + (items.bit(FinishingFlags, 3) && items.bit(PageFlags, 31) ? 2 : 4);
}

std::optional<int32_t> PublicSource(const RecordItems& items) {
    return items.dm().dmDefaultSource;
}

// Gives one bit per choice, 1 shifted left by PagesPerSheet, so choice 3 answers 8. Both page bits
// must be set.
std::optional<int32_t> PagesPerSheetBits(const RecordItems& items) {
    if (!items.bit(PageFlags, 4) || !items.bit(PageFlags, 18)) return 0;
    return MapValue(items[PagesPerSheet], {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}});
}

std::optional<int32_t> RecordLanguage(const RecordItems& items) {
    return items.context().settings().header.language;
}

// The codes pair a high byte of 1, 2 or 4 with a low byte of 1, 2 or 4: position 14 is 516, or
// 0x204. Position 13 is not in the table, so like any other unlisted position it leaves the
// caller's value unchanged.
std::optional<int32_t> StapleCode(const RecordItems& items) {
    return MapValue(items[StaplePosition],
                    {{9, 257}, {10, 258}, {11, 260}, {12, 513}, {14, 516}, {15, 1025}, {16, 1026}, {17, 1028}});
}

// Unlike StapleCode, an unlisted number here answers 0 and overwrites what the caller had.
std::optional<int32_t> GrayCompensationCode(const RecordItems& items) {
    return MapValue(items[GrayCompensation], {{1, 6}, {2, 4}, {5, 2}, {6, 1}, {7, 5}, {8, 3}, {9, 7}}).value_or(0);
}

std::optional<int32_t> ColourMatchingCode(const RecordItems& items) {
    switch (items.dm().dmICMMethod) {
    case 1: {
        const auto colour = items.colour();
        // These are the bytes at offset 4 of the three entries, 32 + 4, 88 + 4 and 144 + 4, the
        // same ones that ColourProfiles reports as matching. One entry with the value 1 is enough.
        const bool any = colour[36] == std::byte{1} || colour[92] == std::byte{1} || colour[148] == std::byte{1};
        return any ? 1 : 0;
    }
    case 2: return 4;
    case 3: return 3;
    case 4: return 2;
    default: return 0;
    }
}

template <ItemId item>
std::optional<int32_t> Item(const RecordItems& items) {
    return items[item];
}

std::optional<int32_t> BookletOnTabs(const RecordItems& items) {
    return items[PageLayout] == 2 && items[PaperSelection] == 4 ? 1 : 0;
}

/// The mixed-sources kind of transparencies with interleaf sheets, where the family has the source that feeds them.
std::optional<int32_t> InterleafKind(const RecordItems& items) {
    // The same kind that MixedSourcesKind answers for selection 3; here the driver's source table
    // must also contain that source, or the answer is 0.
    constexpr PaperSource kInterleafSource{20};
    const auto& sources = items.context().driverData().sources;
    const bool fed = std::ranges::count(sources, kInterleafSource, &SourceEntry::source) != 0;
    return items.bit(PageFlags, 13) && items[PaperSelection] == 3 && fed ? 20 : 0;
}

/// Sizes too large to be an output size are not listed.
bool IsListedPaperSize(const PaperSizeEntry& paper) {
    return !paper.abilities.has(PaperAbility::Large);
}

// Uses the same filter as ListJobPaperSizes, so a caller can take this number as the length of
// that list. A change to the filter must reach both.
std::optional<int32_t> PaperSizeCount(const RecordItems& items) {
    return static_cast<int32_t>(std::ranges::count_if(items.context().core().paperSizes(), IsListedPaperSize));
}

// Layout 5 carries no stamps. For the others the final argument is false, so the page number takes
// a descriptor of its own only if it is the first enabled position or brings a new place.
std::optional<int32_t> StampCount(const RecordItems& items) {
    if (items[PageLayout] == 5) return 0;
    const uint32_t positions[] = {static_cast<uint32_t>(items[DatePlace]), static_cast<uint32_t>(items[UserNamePlace]),
                                  static_cast<uint32_t>(items[PageNumberPlace])};
    return CountStampDescriptors(items.bit(StampFlags, 0), positions, false);
}

/// In order of their ids, which is how they are found.
constexpr NumberRow kNumberRows[] = {
    {19, Bit<JobFlags, 1>},
    {20, Bit<PageFlags, 5>},
    {21, BindingSide},
    {23, SheetLayout},
    {24, SheetOrder},
    {25, EdgingCode},
    {27, PagesPerSheetCount},
    {1025, Constant<0>},
    {1026, CopiesUnlessCollated},
    {1027, Constant<0>},
    {1028, PosterLayout},
    {1029, Constant<0>},
    {1032, BookletSheets},
    {1033, Is<BookletOpening, 1>},
    {1034, BookletGutterDots},
    {1035, Constant<1>},
    {1036, MonochromeChoice},
    {1037, AdjustedObjects},
    {1040, CatalogStep},
    {1042, Is<GraphicsMode, 1>},
    {1043, ProductClassNumber},
    {1044, Constant<0>},
    {1045, Constant<0>},
    {1046, LowResolutionPoster},
    {1047, PosterColumns},
    {1048, PosterRows},
    {1049, Is<PosterSize, 3>},
    {1050, Bit<PageFlags, 10>},
    {1051, Constant<0>},
    {1052, Constant<0>},
    {1053, Bit<PageFlags, 26>},
    {1054, PosterFlags},
    {1055, Constant<0>},
    {1056, StampCount},
    {1077, Bit<GraphicsFlags, 13>},
    {1081, ColourBit2},
    {1082, GraphicsBit3},
    {1083, Constant<10>},
    {1084, GraphicsBit4},
    {1085, Bit<BookletFlags, 0>},
    {1086, BookletSets},
    {1087, SheetsPerSet},
    {1088, Copies},
    {1089, Division},
    {1090, MixedSourcesKind},
    {1091, SourceOfPages<FirstPageSource, InterleafSheetSource>},
    {1092, SourceOfPages<SecondPageSource, None>},
    {1093, SourceOfPages<None, FilmSource>},
    {1094, SourceOfPages<LastPageSource, None>},
    {1095, ManualFeedAndStacking},
    {1096, Is<JobOperation, 2>},
    {1097, RecordLanguage},
    {1120, OutputExtentHalf<0>},
    {1121, OutputExtentHalf<1>},
    {1122, Bit<BookletFlags, 2>},
    {1123, Constant<0>},
    {1124, Constant<0>},
    {1125, Constant<0>},
    {1131, BookletOnTabs},
    {1132, Item<FirstPageSource>},
    {1133, PublicSource},
    {1134, InterleafKind},
    {1135, Constant<0>},
    {1136, Constant<0>},
    {1137, Item<Media>},
    {1138, Constant<0>},
    {1140, Bit<JobOperation, 5>},
    {1141, Constant<0>},
    {1142, Constant<0>},
    {1143, Constant<0>},
    {1144, Constant<0>},
    {1145, Constant<0>},
    {1146, Constant<0>},
    {1147, Constant<0>},
    {1149, PagesPerSheetBits},
    {1150, Constant<0>},
    {1152, Constant<0>},
    {1157, Constant<0>},
    {1158, Constant<0>},
    {1159, Constant<0>},
    {1162, Constant<0>},
    {1163, Constant<0>},
    {1164, Constant<0>},
    {1165, Constant<0>},
    {1166, Constant<0>},
    {1167, Constant<0>},
    {1168, Constant<0>},
    {1170, Constant<0>},
    {1171, Bit<JobFlags, 14>},
    {1172, SecurityBits},
    {1173, Is<GraphicsMode, 1>},
    {1174, JobBit25},
    {1176, Constant<0>},
    {1177, Constant<0>},
    {1178, Constant<0>},
    {1179, Constant<0>},
    {1192, Bit<PageFlags, 28>},
    {2049, Copies},
    {2050, DuplexCode},
    {2051, Bit<FinishingFlags, 4>},
    {2052, StapleCode},
    {2053, Bit<BookletFlags, 0>},
    {2054, LayoutCode},
    {2055, PageOrderCode},
    {2056, SingleSidedBooklet},
    {2059, BitDepths},
    {2060, ResolutionDots},
    {2061, Bit<SourceFlags, 0>},
    {2063, Constant<0>},
    {2064, Constant<0>},
    {2066, Is<GraphicsMode, 1>},
    {2068, PaperSizeCount},
    {2074, FilmWithoutMixedSources},
    {2077, Constant<0>},
    {2078, Bit<JobFlags, 19>},
    {2079, GrayCompensationCode},
    {2080, ColourMatchingCode},
    {2084, Constant<0>},
    {2092, AuthenticatedBit1},
};
// ReadCommonNumber searches by halves, which finds rows reliably only in sorted order, so a
// misplaced row stops the build. Equal ids would pass this check, and the search would then use
// the first of them.
static_assert(std::ranges::is_sorted(kNumberRows, {}, &NumberRow::id));

/// Two numbers of the selected colour entry, from its byte `first` on, each sign-extended.
DyrkResult ColourPair(const RecordItems& items, size_t first, SdkBuffer value) {
    // The caller picks the pair by its offset in the entry: 0 for the balance and 2 for the
    // contrast. When byte 173 alone selects the entry at 88, the contrast comes from bytes 90 and
    // 91.
    const auto colour = items.colour();
    const size_t entry = SelectedColourEntry(colour);
    const std::array<int32_t, 2> pair{SignedByte(colour, entry + first), SignedByte(colour, entry + first + 1)};
    return Written(value.Write<std::array<int32_t, 2>>(pair));
}

/// Left, top, right and bottom.
using Area = std::array<int32_t, 4>;

// The area starts as zeros, so a read that fills in nothing gives an area without extent;
// ComputeScalingRatio tests the page's area for that before it divides.
Area AreaOf(const RecordItems& items, ItemId item) {
    Area area{};
    GetItemValue(items.context().settings(), item, WritableBytesOf(area));
    return area;
}

// Collects the profile data of all three colour entries, not just the selected one. The summary is
// built locally and written at the end, so a failure halfway leaves the caller's buffer untouched.
DyrkResult ColourProfiles(const RecordItems& items, SdkBuffer value) {
    constexpr size_t kObjects[] = {32, 88, 144};
    constexpr size_t kFileSize = sizeof(ColourProfileEntry::profileFile);
    const auto colour = items.colour();
    ColourProfileSummary summary{};
    summary.pdl = items.context().settings().header.dataFileStamp;
    // The engine type is added as one more bit to the number from the header, so the rest of that
    // number is kept.
    if (items.context().driverData().engineType == EngineType::Wx) summary.pdl |= 0x8;
    summary.coatedMedia = items[Media] == std::to_underlying(MediaId::Coated) ? 1 : 0;
    for (size_t index = 0; index < std::size(kObjects); ++index) {
        const size_t entry = kObjects[index];
        ColourProfileEntry& object = summary.objects[index];
        object.matching = SignedByte(colour, entry + 4);
        object.kind = SignedByte(colour, entry + 5);
        object.gamma = SignedByte(colour, entry + 6);
        const auto file = std::span(colour).subspan(entry + 8, kFileSize);
        // The file name must end inside its field.
        if (std::ranges::find(file, std::byte{0}) == file.end()) return DyrkResult::Failed;
        // Copies the whole field and not just the text; the terminator found above lies within it,
        // so the copy ends inside its field too.
        std::memcpy(object.profileFile, file.data(), kFileSize);
    }
    return Written(value.Write<ColourProfileSummary>(summary));
}

/// Item 1151: the printer's own key under the current user, where its per-user values lie.
DyrkResult UserKey(const RecordItems& items, SdkBuffer value) {
    DriverContext& context = items.context();
    const auto path = BuildPdlKeyPath(context.driverData().pdl.code, context.printerName(), {});
    if (!path) return DyrkResult::Failed;
    return Written(value.WriteText(*path, kUserKeyCharacters));
}

/// Item 1191: the working record as a calling program stores it.
DyrkResult RecordCopy(const RecordItems& items, SdkBuffer value) {
    // Tests the buffer itself, before the costly part, which is why ReadCommonJobItem passes the
    // value on without a test of its own.
    if (!value) return DyrkResult::Failed;
    DriverContext& context = items.context();
    const Bytes copy = SerializeRecord(context.core(), context.settings());
    // An empty result means that there is nothing to hand over, so it is reported as a failure and
    // not as an empty record.
    if (copy.empty()) return DyrkResult::Failed;
    CopyBytes(value.bytes(copy.size()), copy);
    return DyrkResult::Ok;
}

/// Item 1194. A text that is too long for its field is cut.
DyrkResult ColourAdjustment(const RecordItems& items, SdkBuffer value) {
    // The order is tied to the record: name number 0 belongs to byte 172, 1 to byte 173 and 2 to
    // byte 174. Reordering the names would label the wrong objects.
    constexpr StringId kObjectNames[] = {text::ReportMatchingImages, text::ReportMatchingGraphics,
                                         text::ReportMatchingText};
    const DriverContext& context = items.context();
    const auto colour = items.colour();
    auto texts = std::make_unique<ColourAdjustmentTexts>();
    CopyText(texts->title, context.text(text::ColorAdjustmentSummaryTitle));
    CopyText(texts->summary, context.text(text::ColorAdjustmentSummary));
    CopyText(texts->hint, context.text(text::ColorAdjustmentSummaryHint));
    std::wstring objects = context.text(text::ColorAdjustmentObjectsLead);
    // The separator depends on whether a name was already written, not on the index, because the
    // first marked object may be any of the three. With bytes 172 and 174 set, the text is the
    // lead, the images name, a separator and the text name.
    bool first = true;
    for (size_t index = 0; index < std::size(kObjectNames); ++index) {
        if (colour[172 + index] == std::byte{0}) continue;
        if (!first) objects += context.text(text::ColorAdjustmentObjectsSeparator);
        objects += context.text(kObjectNames[index]);
        first = false;
    }
    CopyText(texts->objects, objects);
    CopyText(texts->brief, context.text(text::ColorAdjustmentSummaryShort));
    return Written(value.Write<ColourAdjustmentTexts>(*texts));
}

DyrkResult PaperSizes(const RecordItems& items, SdkBuffer value) {
    if (!value) return DyrkResult::Failed;
    return Written(value.WriteList<JobPaperSize>(ListJobPaperSizes(items)));
}

/// The codes that item 2054 answers.
constexpr std::array<int32_t, 11> kLayoutCodes{0, 1, 2, 3, 4, 5, 6, 64, 16, 32, 48};

}  // namespace

// Gives the percentage at which a page fits on the output sheet. Equal forms have a ready answer:
// 100 outside layout 3, and 50 for layout 3 with PagesPerSheet 1. The other layout 3 choices go on
// to the measured areas even when the forms are equal.
int32_t ComputeScalingRatio(const JobRecordItems& items) {
    constexpr int32_t kWhole = 100;
    const int32_t layout = items[ItemId::PageLayout];
    const int32_t pages = items[ItemId::PagesPerSheet];
    if (items[ItemId::OutputForm] == items[ItemId::PageForm]) {
        if (layout != 3) return kWhole;
        if (pages == 1) return kWhole / 2;
    }
    const Area output = AreaOf(items, ItemId::OutputImageableArea);
    // The differences and the products below are 64-bit, so large coordinates cannot overflow when
    // multiplied by 100.
    const int64_t width = int64_t{output[2]} - output[0];
    const int64_t height = int64_t{output[3]} - output[1];
    int64_t across = width * 100;
    int64_t down = height * 100;
    if (layout == 3 && pages == 0) {
        // Two pages lie side by side on a turned sheet, so half the sheet's height limits the
        // page's width, and the sheet's width limits its height. If both areas are 2000 by 2800,
        // the ratios are 140000 / 2000 = 70 and 200000 / 2800 = 71, and the answer is 70.
        across = height * 50;
        down = width * 100;
    } else if (layout == 3 && pages == 1) {
        // Four pages halve the sheet in both directions, without turning it.
        across = width * 50;
        down = height * 50;
    }
    const Area page = AreaOf(items, ItemId::PageImageableArea);
    const int64_t pageWidth = int64_t{page[2]} - page[0];
    const int64_t pageHeight = int64_t{page[3]} - page[1];
    // A page without an area cannot be fitted; it stays at its size.
    if (pageWidth == 0 || pageHeight == 0) return kWhole;
    // The smaller ratio is the one at which both directions fit, and the division drops the
    // fraction, so the result does not round up past the edge.
    return static_cast<int32_t>(std::min(across / pageWidth, down / pageHeight));
}

ScalingWords ReadCommonScaling(const JobRecordItems& items) {
    // Word 0 holds the flags, word 1 the output form, word 2 the percentage the user set and word
    // 3 the one worked out to fit. Both percentages stay at 100 unless their flag is set.
    ScalingWords words{0, static_cast<uint16_t>(items[ItemId::OutputForm]), 100, 100};
    if (!items.bit(ItemId::PageFlags, 2)) return words;
    // Layout 1 is tested first, so a set percentage and a fitted one are never reported together,
    // even if bit 1 is also set or the forms differ.
    if (items[ItemId::PageLayout] == 1) {
        words[0] |= 0x2;
        words[2] = static_cast<uint16_t>(items[ItemId::Scaling]);
    } else if (items.bit(ItemId::PageFlags, 1) || items[ItemId::PageForm] != items[ItemId::OutputForm]) {
        words[0] |= 0x1;
        words[3] = static_cast<uint16_t>(ComputeScalingRatio(items));
    }
    // Adds to the flag above instead of replacing it: a fitted page then reports 0x19, and a set
    // percentage 0x1A. This is reached only when bit 2 is set.
    if (items.bit(ItemId::PageFlags, 27)) words[0] |= 0x18;
    return words;
}

std::array<int32_t, 2> ReadCommonBindingShift(const JobRecordItems& items) {
    if (!items.bit(ItemId::PageFlags, 6)) return {0, 0};
    // A gutter of 10 at a resolution of 600 gives 10 * 600 * 10 / 254 = 236 dots, the same as a
    // booklet gutter of 100 in BookletGutterDots. The extra factor of 10 accounts for the
    // different units of the two items.
    const auto shift = static_cast<int32_t>(int64_t{items[ItemId::Gutter]} * items[ItemId::Resolution] * 10 / 254);
    const DEVMODEW& dm = items.dm();
    const int32_t pages = items[ItemId::PagesPerSheet];
    // The orientation in which the binding edge is named; two, six and eight pages on a sheet turn it.
    short reference = DMORIENT_LANDSCAPE;
    // Paper longer than twice its width keeps the landscape reference, even with these numbers of
    // pages.
    if (items[ItemId::PageLayout] == 3 && (pages == 0 || pages == 2 || pages == 3) &&
        dm.dmPaperLength <= 2 * dm.dmPaperWidth) {
        reference = DMORIENT_PORTRAIT;
    }
    // With one page on a sheet the reference is landscape, so a portrait job counts as turned:
    // binding edge 0 then shifts along the first axis by a positive amount, and a landscape job
    // shifts along the second.
    const bool turned = dm.dmOrientation != reference;
    // Only one axis ever moves. Edges 0 and 1 are opposite sides, as are 2 and 3, so within each
    // pair the signs are reversed; an unknown edge shifts nothing.
    switch (items[ItemId::BindingEdge]) {
    case 0: return turned ? std::array{shift, 0} : std::array{0, shift};
    case 1: return turned ? std::array{-shift, 0} : std::array{0, -shift};
    case 2: return turned ? std::array{0, shift} : std::array{-shift, 0};
    case 3: return turned ? std::array{0, -shift} : std::array{shift, 0};
    default: return {0, 0};
    }
}

// Counts the descriptors that a watermark and the enabled positions need, where positions that
// share a place share a descriptor. Enabled places of 1, 1 and 2 with a watermark need 3: one for
// the watermark, one for the first place, none for the repeat and one for the new place.
int32_t CountStampDescriptors(bool watermark, std::span<const uint32_t> positions, bool lastCountsAlways) {
    int32_t count = watermark ? 1 : 0;
    uint32_t used = 0;
    bool first = true;
    for (size_t index = 0; index < positions.size(); ++index) {
        // A position that is switched off neither marks its place as used nor ends the search for
        // the first enabled one.
        if ((positions[index] & kStampEnabled) == 0) continue;
        const uint32_t place = positions[index] & ~kStampEnabled;
        // This means the final position of the list, not the last enabled one; if the final one is
        // switched off, lastCountsAlways has no effect.
        const bool last = index + 1 == positions.size();
        // The first enabled position always takes a descriptor, also one without a place.
        if (first || (place & ~used) != 0 || (last && lastCountsAlways)) ++count;
        first = false;
        // Places are sets of bits. After a place of 1, a place of 3 still counts because its
        // second bit is new; after 3, a place of 1 does not.
        used |= place;
    }
    return count;
}

std::vector<JobPaperSize> ListJobPaperSizes(const JobRecordItems& items) {
    const PaperCode defaultPaper = items.context().driverData().defaultPaper;
    std::vector<JobPaperSize> sizes;
    for (const PaperSizeEntry& paper : items.context().core().paperSizes()) {
        if (!IsListedPaperSize(paper)) continue;
        // The reference is good only until the next entry is added, since growth may move the
        // vector's elements.
        JobPaperSize& size = sizes.emplace_back();
        size.code = std::to_underlying(paper.code);
        CopyText(size.name, paper.name);
        size.flags.Assign(JobPaperSizeFlag::Default, paper.code == defaultPaper);
        size.flags.Assign(JobPaperSizeFlag::Duplex, paper.abilities.has(PaperAbility::Duplex));
        size.flags.Assign(JobPaperSizeFlag::Staple, paper.abilities.has(PaperAbility::Staple));
        // This flag is reversed: it is set when the paper lacks the ability, unlike the duplex and
        // staple flags.
        size.flags.Assign(JobPaperSizeFlag::NoSaddle, !paper.abilities.has(PaperAbility::Saddle));
    }
    return sizes;
}

std::wstring ReadRecordLanguageName(const JobRecordItems& items) {
    constexpr uint32_t kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    const std::span<const LocaleEntry> table = items.context().core().localeTable();
    const uint32_t language = items.context().settings().header.language;
    auto name = GetLocaleNameById(table, language);
    // A language that the table lists under another id, such as a neutral one, is found by its ISO name.
    if (!name) {
        const std::wstring iso = LocaleText(language, LOCALE_SISO639LANGNAME);
        // 0 stands for no match. An empty ISO name is not looked up at all, and both cases go on
        // to the US English fallback.
        const uint32_t listed = iso.empty() ? 0 : FindLocaleIdByName(table, iso);
        if (listed != 0) name = GetLocaleNameById(table, listed);
    }
    if (!name) name = GetLocaleNameById(table, kUsEnglish);
    // If the table lacks US English as well, the result is an empty string; the function has no
    // other sign of failure.
    return std::wstring(name.value_or(std::wstring_view{}));
}

bool ReadCommonNumber(const JobRecordItems& items, DyrkItemId id, int32_t& value) {
    // The search stops at the first id that is not smaller, which need not be the one asked for:
    // 1151 stops at the row of 1152. Hence the comparison after it.
    const auto row = std::ranges::lower_bound(kNumberRows, std::to_underlying(id), {}, &NumberRow::id);
    if (row == std::end(kNumberRows) || row->id != std::to_underlying(id)) return false;
    // A row that has no answer leaves the value alone but still returns true, because the id
    // itself is known.
    if (const auto number = row->read(items)) value = *number;
    return true;
}

DyrkResult ReadCommonJobItem(DriverContext& context, DyrkItemId id, SdkBuffer value) {
    const RecordItems items(context);
    // The caller's present number is read first, so that a row without an answer writes back what
    // was there. If no number can be read, 0 takes its place.
    if (int32_t number = value.Read<int32_t>().value_or(0); ReadCommonNumber(items, id, number)) {
        return Written(value.Write<int32_t>(number));
    }
    // Reached only by ids without a row in kNumberRows. A row added for one of the ids below would
    // take precedence and hide its case.
    switch (std::to_underlying(id)) {
    case std::to_underlying(DyrkItemId::ColourBalance): return value ? ColourPair(items, 0, value) : DyrkResult::Failed;
    case std::to_underlying(DyrkItemId::ColourContrast):
        return value ? ColourPair(items, 2, value) : DyrkResult::Failed;
    case std::to_underlying(DyrkItemId::BindingShift):
        return Written(value.Write<std::array<int32_t, 2>>(ReadCommonBindingShift(items)));
    case std::to_underlying(DyrkItemId::Scaling): return Written(value.Write<ScalingWords>(ReadCommonScaling(items)));
    case std::to_underlying(DyrkItemId::LayoutCodes):
        return Written(value.Write<std::array<int32_t, 11>>(kLayoutCodes));
    case std::to_underlying(DyrkItemId::ColourProfiles):
        return value ? ColourProfiles(items, value) : DyrkResult::Failed;
    case std::to_underlying(DyrkItemId::UserKey): return value ? UserKey(items, value) : DyrkResult::Failed;
    case std::to_underlying(DyrkItemId::LanguageName):
        return value ? Written(value.WriteText(ReadRecordLanguageName(items), kLanguageNameCharacters))
                     : DyrkResult::Failed;
    case std::to_underlying(DyrkItemId::RecordCopy): return RecordCopy(items, value);
    case std::to_underlying(DyrkItemId::ColourAdjustmentTexts):
        return value ? ColourAdjustment(items, value) : DyrkResult::Failed;
    case std::to_underlying(DyrkItemId::ServiceText): return Written(value.Write<uint16_t>(0));
    case std::to_underlying(DyrkItemId::PaperSizes): return PaperSizes(items, value);
    // An id that neither the table nor the switch knows is Unsupported, which callers can tell
    // from Failed, the answer for a known item that could not be delivered.
    default: return DyrkResult::Unsupported;
    }
}

}  // namespace velmo
