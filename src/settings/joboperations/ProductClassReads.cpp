// The reads that the product-class and PCL6 layers answer themselves: most refine the common answer by what the
// device can do and by the PCL6 part of the record, whose fields the interface names by their byte positions.

#include <algorithm>
#include <memory>

#include "context/HelpTopics.h"
#include "context/Units.h"
#include "device/DeviceQueries.h"
#include "device/ids/FlagId.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "devinfo/MediaCatalog.h"
#include "devinfo/PosterPages.h"
#include "ids/JobValues.h"
#include "settings/PaperSizeQueries.h"
#include "settings/joboperations/JobOperationCommand.h"
#include "settings/joboperations/JobRecordItems.h"

namespace velmo {
namespace {

using enum ItemId;
using RecordItems = JobRecordItems;

using namespace dyrk_offsets;

/// How a row of these layers answers: from the common value when the row refines it, into `value`.
using Refine = DyrkResult (*)(const RecordItems& items, int32_t& value);

// One answer of a layer, found by `id` in Answer. Rows are plain data, so a new item needs only a
// Refine function and a line in the table.
struct RefinedRow {
    uint32_t id;
    // When true, Answer loads the common value before it calls `refine`, so a function that
    // returns early leaves the common answer standing. When false, the function starts from the
    // number already in the caller's buffer.
    bool fromCommon;
    // May be null: the row then passes the common value on as it is, which still makes this layer
    // the one that answers.
    Refine refine;
};

/// With long media choices the brand goes into the high half.
int32_t MediaChoiceAt(const RecordItems& items, size_t offset, bool longForm) {
    // A media choice is two 16-bit words in the PCL6 part, the brand first and the media two bytes
    // after it. Brand 2 with media 5 gives 0x00020005 in the long form and plain 5 in the short
    // one.
    const auto brand = items.pdl<uint16_t>(offset);
    const auto media = items.pdl<uint16_t>(offset + 2);
    return longForm ? static_cast<int32_t>((uint32_t{brand} << 16) | media) : media;
}

// Either feature is enough. MediaOfSource does not use this test for film and interleaf media,
// where only the first of the two features counts.
bool HasLongMediaChoices(const RecordItems& items) {
    return items.has(FeatureId{0x03020000}) || items.has(FeatureId{0x13010000});
}

/// Whether the product-class layer chooses the paper source itself.
bool ChoosesSource(const RecordItems& items, bool countsPlainSelection = true) {
    // The flag in the record or the first feature decides alone. The last test lets a plain
    // selection (0) count too on devices with the third feature; MediaOfSource<1144> switches that
    // test off.
    return items.pdlBit8(kPaperFlags, 1) || items.has(FeatureId{0x0A040000}) ||
           (countsPlainSelection && items.has(FeatureId{0x13002000}) && items[PaperSelection] == 0);
}

// Several answers step back when this bit is set: FrontCover, BackCover, FoldingCode and
// BindingPlace all return 0 then, and IsTrimmedOutput needs it.
bool IsOutputDriven(const RecordItems& items) {
    return items.pdlBit32(kOutputWord, 24);
}

// Bit 22 counts only together with page layout 2, so a bit left set in the record has no effect
// under another layout.
bool IsBookletOfOutput(const RecordItems& items) {
    return items[PageLayout] == 2 && items.pdlBit32(kOutputWord, 22);
}

// Answers a fixed number whatever the record holds, as item 1097 does with 1024.
template <int32_t number>
DyrkResult Set(const RecordItems& /*items*/, int32_t& value) {
    value = number;
    return DyrkResult::Ok;
}

// Refines the common value only for page layout 2. Each early return leaves that value untouched,
// so the tests must come before the first write to `value`.
DyrkResult BindingSide(const RecordItems& items, int32_t& value) {
    if (items.has(FeatureId{32}) && !items.has(FeatureId{32768})) return DyrkResult::Ok;
    if (items[PageLayout] != 2 || items.pdlBit32(kOutputWord, 22) || items.pdlBit8(kFinisherWord, 0)) {
        return DyrkResult::Ok;
    }
    // The answer is 3, with 4 added when the booklet is turned. Portrait with opening 0 gives 7,
    // portrait with opening 1 gives 3 if stitched and 7 if not; landscape swaps the two openings.
    value = 3;
    // Any of three places can mark the booklet as stitched: the public flags, the output word or
    // the finisher word. Without stitching, the opening no longer matters and both known
    // orientations count as turned.
    const bool stitched =
        items.bit(BookletFlags, 0) || items.pdlBit32(kOutputWord, 13) || items.pdlBit8(kFinisherWord, 1);
    const int32_t opening = items[BookletOpening];
    const short orientation = items.dm().dmOrientation;
    // An orientation that is neither portrait nor landscape keeps bit 2 as it is, and since
    // `value` was just set to 3 the result stays 3.
    const bool turned = orientation == DMORIENT_PORTRAIT    ? opening == 0 || !stitched
                        : orientation == DMORIENT_LANDSCAPE ? opening == 1 || !stitched
                                                            : (value & 4) != 0;
    value = turned ? value | 4 : value & ~4;
    return DyrkResult::Ok;
}

// Shared gate of SheetLayout and SheetOrder, so that the two items switch from the common answer
// to the device's numbering under the same feature, flag and layout.
bool HasLayoutOnDevice(const RecordItems& items) {
    return items.has(FeatureId{0x01000040}) && items.pdlBit8(kLayoutFlags, 0) && items[PageLayout] == 2;
}

// Needs PageFlags bit 4 besides the shared gate. A PagesPerSheet value outside the table, such as
// 6, keeps the common value.
DyrkResult SheetLayout(const RecordItems& items, int32_t& value) {
    if (HasLayoutOnDevice(items) && items.bit(PageFlags, 4)) {
        value = MapValue(items[PagesPerSheet], {{0, 1}, {1, 2}, {2, 10}, {3, 3}, {4, 4}, {5, 5}}).value_or(value);
    }
    return DyrkResult::Ok;
}

// Two orders can share a device code: 0 and 4 both give 0, and 2 and 6 both give 2, so the answer
// cannot be mapped back to the record's order. Orders outside 0 to 7 keep the common value.
DyrkResult SheetOrder(const RecordItems& items, int32_t& value) {
    if (HasLayoutOnDevice(items)) {
        value = MapValue(items[PageOrder], {{0, 0}, {1, 5}, {2, 2}, {3, 7}, {4, 0}, {5, 1}, {6, 2}, {7, 3}})
                    .value_or(value);
    }
    return DyrkResult::Ok;
}

/// The PCL6 layer's count, which does not double for two-sided printing.
DyrkResult PagesPerSheetCount(const RecordItems& items, int32_t& value) {
    // The tests run from the outermost condition inward: 0 when the function is off or the colour
    // mode is not 2, -1 when it is on but the graphics flag or the overlay mode rules it out, and
    // a real count only after both.
    if (!items.bit(PageFlags, 14) || items[ColorMode] != 2) {
        value = 0;
    } else if (!items.bit(GraphicsFlags, 14) || items[OverlayMode] != 0) {
        value = -1;
    } else {
        value = 1;
        // PagesPerSheet is an index and not a count: index 4 stands for 9 pages and index 5 for
        // 16. Any other layout, or an index outside the table, counts as 1.
        if (items[PageLayout] == 3 && items.bit(PageFlags, 4)) {
            value = MapValue(items[PagesPerSheet], {{0, 2}, {1, 4}, {2, 6}, {3, 8}, {4, 9}, {5, 16}}).value_or(1);
        }
    }
    return DyrkResult::Ok;
}

// Folded without stitching: the finisher bit must be set while the public BookletFlags bit 0 is
// clear. FoldedSheets and StitchedBooklet both rest on this test, so a change here moves items
// 1032, 1085 and 1087 together.
bool IsFoldedBooklet(const RecordItems& items) {
    return items.has(FeatureId{0x0E000002}) && items[PageLayout] == 2 && items.pdlBit8(kFinisherWord, 1) &&
           !items.bit(BookletFlags, 0);
}

// A common value of 0 or below stays as it is, even for a folded booklet; only a positive one is
// replaced by the record's own sheet number.
DyrkResult FoldedSheets(const RecordItems& items, int32_t& value) {
    if (value > 0 && IsFoldedBooklet(items)) value = items.pdl<uint16_t>(kFoldedSheets);
    return DyrkResult::Ok;
}

// Raises the common answer to 1 for a folded booklet and never lowers it to 0.
DyrkResult StitchedBooklet(const RecordItems& items, int32_t& value) {
    if (IsFoldedBooklet(items)) value = 1;
    return DyrkResult::Ok;
}

// The table holds widths in dots at 600 dpi, scaled to the chosen resolution. Poster paper 1 gives
// 352 at 600, 704 at 1200 and 176 at 300. An unknown paper, another resolution or a clear poster
// flag gives 0.
DyrkResult PosterPaperWidth(const RecordItems& items, int32_t& value) {
    value = 0;
    if (!items.pdlBit8(kPosterFlags, 0)) return DyrkResult::Ok;
    const int32_t base = MapValue(items.pdl<uint8_t>(kPosterPaper), {{0, 236}, {1, 352}, {2, 472}}).value_or(0);
    value = MapValue(items[Resolution], {{1200, base * 2}, {600, base}, {300, base / 2}}).value_or(0);
    return DyrkResult::Ok;
}

// ReadProductClassJobItem calls this as well, to learn how many entries to hand out for
// StampEntries, so the count and the list stay in step. Page layout 5 has no stamps at all.
DyrkResult StampCount(const RecordItems& items, int32_t& value) {
    if (items[PageLayout] == 5) {
        value = 0;
        return DyrkResult::Ok;
    }
    // Places of the stamps, taken partly from the public record and partly from the PCL6 part,
    // widened to one type for CountStampDescriptors.
    const uint32_t positions[] = {
        static_cast<uint32_t>(items[DatePlace]),
        static_cast<uint32_t>(items[UserNamePlace]),
        items.pdl<uint16_t>(2224),
        items.pdl<uint16_t>(2226),
        static_cast<uint32_t>(items[PageNumberPlace]),
    };
    value = CountStampDescriptors(items.bit(StampFlags, 0), positions, items.pdlBit8(kLayoutFlags, 6));
    return DyrkResult::Ok;
}

// Tests the same bit as OverlayTone: with it set, this item answers 1 and item 1146 answers 0;
// with it clear, both answer 32.
DyrkResult OverlayColour(const RecordItems& items, int32_t& value) {
    value = items.bit(GraphicsFlags, 13) ? 1 : 32;
    return DyrkResult::Ok;
}

// Forces 0 when the record's paper flag is set; otherwise the common kind stands.
DyrkResult PlainSheetsKind(const RecordItems& items, int32_t& value) {
    if (items.pdlBit8(kPaperFlags, 1)) value = 0;
    return DyrkResult::Ok;
}

// Serves items 1091 to 1094 alike: with the paper flag set, all four report the one source of the
// public DEVMODE, and otherwise each keeps its own common value.
DyrkResult PublicSourceWhenChosen(const RecordItems& items, int32_t& value) {
    if (items.pdlBit8(kPaperFlags, 1)) value = items.dm().dmDefaultSource;
    return DyrkResult::Ok;
}

// Wants the paper flag clear, while TabBooklet accepts the flag or a feature. With the flag clear
// and that feature present, both items answer 1 for layout 2 with selection 4.
DyrkResult BookletOnTabs(const RecordItems& items, int32_t& value) {
    value = !items.pdlBit8(kPaperFlags, 1) && items[PageLayout] == 2 && items[PaperSelection] == 4 ? 1 : 0;
    return DyrkResult::Ok;
}

DyrkResult FirstPageSourceUnlessPublic(const RecordItems& items, int32_t& value) {
    // Nearly the test of ChoosesSource, but without feature 0x0A040000: a device that has only
    // that feature still reports the record's own first-page source.
    const bool publicSource =
        items.pdlBit8(kPaperFlags, 1) || (items.has(FeatureId{0x13002000}) && items[PaperSelection] == 0);
    value = publicSource ? items.dm().dmDefaultSource : items[ItemId::FirstPageSource];
    return DyrkResult::Ok;
}

DyrkResult PublicSource(const RecordItems& items, int32_t& value) {
    value = items.dm().dmDefaultSource;
    return DyrkResult::Ok;
}

/// The media type of the source that the product-class layer chose, or of the record's own media.
template <uint32_t id>
DyrkResult MediaOfSource(const RecordItems& items, int32_t& value) {
    const int32_t media = items[Media];
    const int32_t selection = items[PaperSelection];
    // Item 1144 leaves out the plain-selection rule, so with selection 0 it can take this branch
    // while its sibling items take the one below.
    if (!ChoosesSource(items, id != 1144)) {
        const bool typed = items.has(FeatureId{0x03000001});
        if constexpr (id == 1135) {
            // A device without typed media answers 2 here, but 0 for the items in the last branch.
            // With typed media, 2 still replaces media 0 for selection 3 if feature 0x03000200 is
            // absent.
            value = !typed ? 2 : media;
            if (typed && media == 0 && selection == 3 && !items.has(FeatureId{0x03000200})) value = 2;
        } else if constexpr (id == 1137) {
            // The interleaf pair starts with the brand, so the media word lies two bytes further
            // on. The brand is not reported on this path.
            value = selection == 3 ? items.pdl<uint16_t>(kInterleafMedia + 2) : media;
        } else {
            value = typed ? media : 0;
        }
        return DyrkResult::Ok;
    }
    // The other pages' media is the fallback: it stands when PageFlags bit 13 is clear and
    // whenever no line below applies to this item and selection.
    size_t pair = kOtherPagesMedia;
    if (items.bit(PageFlags, 13)) {
        const bool firstOrOther = selection == 1 || selection == 2;
        // For selection 1 or 2 this is the first page's media, for selection 3 the film's, and for
        // 0, 4 or 5 the fallback pair stays.
        if constexpr (id == 1135) pair = firstOrOther ? kFirstPageMedia : selection == 3 ? kFilmMedia : pair;
        if constexpr (id == 1136) pair = firstOrOther ? kSecondPageMedia : pair;
        if constexpr (id == 1137) pair = selection == 3 ? kInterleafMedia : pair;
        if constexpr (id == 1138) pair = firstOrOther ? kLastPageMedia : pair;
        if constexpr (id == 1144) pair = kFirstPageMedia;
    }
    // Film and interleaf pairs need feature 0x03020000 itself for the long form; the page pairs
    // also accept 0x13010000. The choice hangs on `pair`, so it must follow the lines that set it.
    const bool longForm =
        pair == kFilmMedia || pair == kInterleafMedia ? items.has(FeatureId{0x03020000}) : HasLongMediaChoices(items);
    value = MediaChoiceAt(items, pair, longForm);
    return DyrkResult::Ok;
}

/// The mixed-sources kind of the chosen sources; the common rule stands while the layer does not choose them.
DyrkResult MixedSourcesKind(const RecordItems& items, int32_t& value) {
    if (!ChoosesSource(items)) {
        if (items.has(FeatureId{0x03000200})) value = 0;
        return DyrkResult::Ok;
    }
    value =
        items.bit(PageFlags, 13) ? MapValue(items[PaperSelection], {{0, 4}, {1, 13}, {2, 15}, {3, 20}}).value_or(4) : 0;
    return DyrkResult::Ok;
}

/// Whether the job's output can be combined with other jobs' on the device.
DyrkResult CombinableOutput(const RecordItems& items, int32_t& value) {
    using Operation = velmo::JobOperation;
    constexpr Flags<Operation> kKeptOnDevice{Operation::Store, Operation::Secured, Operation::Hold};
    // The operation is a set of flags held in 16 bits, hence the narrowing before it is turned
    // into Flags.
    const auto operation = Flags<Operation>::FromWord(static_cast<uint16_t>(items[ItemId::JobOperation]));
    // After editing, the job goes on as the saved operation says.
    const auto saved = static_cast<Operation>(items.pdl<uint16_t>(kSavedOperation));
    // The saved operation is compared as one whole value and not as flags. It counts only while
    // the current operation has Folverin; otherwise whatever the record still holds there is
    // ignored.
    const bool savedKept = saved == Operation::Store || saved == Operation::Secured || saved == Operation::Hold;
    const bool kept = operation.has(kKeptOnDevice) || (operation.has(Operation::Folverin) && savedKept);
    // The device never overrides the paper source for this layer's media or finishing, so that test always passes.
    const bool sortable = !items.has(FeatureId{0x0E800000}) || items.has(FeatureId{0x12004000}) ||
                          items.context().device().enabled.has(FlagId{0x02000001});
    // Every condition must hold for a 1; a single obstacle such as overlay mode 1, a kept job or a
    // booklet of the output gives 0. The common value loaded for this row is overwritten in both
    // cases.
    value = items.pdlBit32(kCopyFlags, 20) && !items.bit(BookletFlags, 0) && !kept && items[OverlayMode] != 1 &&
                    !items.pdlBit32(kOutputWord, 24) && !items.pdlBit32(kOutputWord, 30) && !IsBookletOfOutput(items) &&
                    sortable
                ? 1
                : 0;
    return DyrkResult::Ok;
}

/// Whether the page size is one that the device prints only reduced, or a user size beyond its range.
DyrkResult LargePaper(const RecordItems& items, int32_t& value) {
    const DeviceRecord& device = items.context().device();
    const auto code = static_cast<PaperCode>(items[PageForm]);
    // Codes 300 to 4000, both ends included, are user sizes. Only for them is the extent in the
    // settings compared with the device's limit, since a fixed code is judged by the code alone.
    const bool userSize = std::to_underlying(code) >= 300 && std::to_underlying(code) <= 4000;
    value = IsSpecialLargePaperCode(device, code) ||
                    (userSize && IsCustomSizeBeyondLimit(device, items.context().settings().page.paper.extent,
                                                         items.context().driverData().pdl.code))
                ? 1
                : 0;
    return DyrkResult::Ok;
}

// Answers 0 only for layout 3 with PageFlags bit 4 clear; every other layout gives 1.
DyrkResult CombinedOutput(const RecordItems& items, int32_t& value) {
    value = items[PageLayout] == 3 && !items.bit(PageFlags, 4) ? 0 : 1;
    return DyrkResult::Ok;
}

DyrkResult TabBooklet(const RecordItems& items, int32_t& value) {
    value = (items.pdlBit8(kPaperFlags, 1) || items.has(FeatureId{0x0A040000})) && items[PageLayout] == 2 &&
                    items[PaperSelection] == 4
                ? 1
                : 0;
    return DyrkResult::Ok;
}

DyrkResult OverlayTone(const RecordItems& items, int32_t& value) {
    value = items.bit(GraphicsFlags, 13) ? 0 : 32;
    return DyrkResult::Ok;
}

// Both page flags are required, and only the first two indexes have a bit: 0 gives 1, 1 gives 2,
// the rest give 0.
DyrkResult PagesPerSheetBits(const RecordItems& items, int32_t& value) {
    value = 0;
    if (items.bit(PageFlags, 4) && items.bit(PageFlags, 18)) {
        value = MapValue(items[PagesPerSheet], {{0, 1}, {1, 2}}).value_or(0);
    }
    return DyrkResult::Ok;
}

// The poster size gives the mask of the pages it has. With poster flag 2 set, the user's page
// choice narrows it, and the AND drops bits for pages that this size lacks: 0x000F with a choice
// of 0x0035 leaves 0x0005.
DyrkResult PosterPageMask(const RecordItems& items, int32_t& value) {
    uint16_t mask = GetPosterPageMask(static_cast<enum PosterSize>(items[ItemId::PosterSize]));
    if (items.pdlBit8(kPosterFlags, 2)) mask &= items.pdl<uint16_t>(kPosterPages);
    value = mask;
    return DyrkResult::Ok;
}

// A length field of 7 counts as no length, just like the banner flag. BannerSized and BannerLength
// share this test, so item 1162 is 0 whenever item 1163 is forced to 0.
bool HasBannerWithoutLength(const RecordItems& items) {
    return items.pdlBit8(kBannerPaper, 1) || items.pdl<int16_t>(kBannerLength) == 7;
}

DyrkResult BannerSized(const RecordItems& items, int32_t& value) {
    value = HasBannerWithoutLength(items) ? 0 : 1;
    return DyrkResult::Ok;
}

DyrkResult BannerLength(const RecordItems& items, int32_t& value) {
    value = HasBannerWithoutLength(items) ? 0 : items.pdl<int16_t>(kBannerLength);
    return DyrkResult::Ok;
}

DyrkResult BannerFree(const RecordItems& items, int32_t& value) {
    value = items.pdlBit8(kBannerPaper, 1) ? 1 : 0;
    return DyrkResult::Ok;
}

// The width is reported only for the paper that BannerFree marks with 1; otherwise it is 0, even
// if the record still holds a number.
DyrkResult BannerWidth(const RecordItems& items, int32_t& value) {
    value = items.pdlBit8(kBannerPaper, 1) ? items.pdl<uint16_t>(kBannerWidth) : 0;
    return DyrkResult::Ok;
}

// Returns 0 without a cover insert, for layout 2 with PageFlags bit 3, or when the output word
// drives the job. Otherwise the side selects the code: side 2 gives 512, and a side outside 1 to 3
// gives 1024.
DyrkResult FrontCover(const RecordItems& items, int32_t& value) {
    value = 0;
    if (!items.pdlBit8(kInserts, 0) || (items[PageLayout] == 2 && items.bit(PageFlags, 3)) || IsOutputDriven(items)) {
        return DyrkResult::Ok;
    }
    value = MapValue(items.pdl<uint16_t>(kFrontCoverSide), {{1, 256}, {2, 512}, {3, 768}}).value_or(1024);
    return DyrkResult::Ok;
}

// The codes are those of FrontCover plus 4096: side 1 gives 4352 where the front cover gives 256.
// Unlike the front cover, layout 2 does not suppress it.
DyrkResult BackCover(const RecordItems& items, int32_t& value) {
    value = 0;
    if (!items.pdlBit8(kInserts, 1) || IsOutputDriven(items)) return DyrkResult::Ok;
    value = MapValue(items.pdl<uint16_t>(kBackCoverSide), {{1, 4352}, {2, 4608}, {3, 4864}}).value_or(5120);
    return DyrkResult::Ok;
}

// Needs paper selection 5. The insert bits are tested in the order 2, 3, 4 and the first one set
// wins: inserts 0x14 with fold 2 gives 2, while 0x10 with the same fold gives 36.
DyrkResult FoldingCode(const RecordItems& items, int32_t& value) {
    value = 0;
    if (items[PaperSelection] != 5 || IsOutputDriven(items)) return DyrkResult::Ok;
    const uint16_t inserts = items.pdl<uint16_t>(kInserts);
    // Only the low four bits hold the fold; the mask keeps the upper half of the byte out of the
    // comparison.
    const int32_t fold = items.pdl<uint8_t>(kFoldedInsert) & 0xF;
    if ((inserts & 0x4) != 0) {
        value = MapValue(fold, {{1, 1}, {2, 2}, {3, 3}}).value_or(4);
    } else if ((inserts & 0x8) != 0) {
        value = 17;
    } else if ((inserts & 0x10) != 0) {
        value = fold == 1 ? 33 : 36;
    }
    return DyrkResult::Ok;
}

// The conditions are those under which BindingShift reports half the gutter, so a change to one
// function belongs in the other too.
DyrkResult GutterMixed(const RecordItems& items, int32_t& value) {
    value =
        items.bit(PageFlags, 6) && items.pdlBit8(kMixedPaper, 0) && items[Gutter] > 0 && items[PageLayout] != 2 ? 1 : 0;
    return DyrkResult::Ok;
}

// Stands in both row tables under item 1176, so the two layers give the same answer. The first
// test matches that of PagesPerSheetCount: where that count is 0, this is 0 as well.
DyrkResult CountByDevice(const RecordItems& items, int32_t& value) {
    if (!items.bit(PageFlags, 14) || items[ColorMode] != 2) {
        value = 0;
    } else {
        value = items.bit(PageFlags, 0) ? 3 : 2;
    }
    return DyrkResult::Ok;
}

bool IsTrimmedOutput(const RecordItems& items) {
    const uint8_t kind = items.pdl<uint8_t>(kTrimmingKind);
    return IsOutputDriven(items) && items.pdl<uint8_t>(kTrimming) == 2 && (kind == 1 || kind == 2);
}

// Not simply the opposite of Trimmed: a booklet of the output that is not trimmed gives 0 for both
// items 1178 and 1179.
DyrkResult Untrimmed(const RecordItems& items, int32_t& value) {
    value = IsTrimmedOutput(items) || IsBookletOfOutput(items) ? 0 : 1;
    return DyrkResult::Ok;
}

DyrkResult Trimmed(const RecordItems& items, int32_t& value) {
    value = IsTrimmedOutput(items) ? 1 : 0;
    return DyrkResult::Ok;
}

// The device counts the kinds the other way round: 0 becomes 3, 1 becomes 2 and 2 becomes 1. This
// leaves 0 free to mean no fold, which is also the answer for an unknown kind.
DyrkResult FoldKind(const RecordItems& items, int32_t& value) {
    value = 0;
    if (items.pdlBit32(kFinisherWord, 20)) {
        value = MapValue(items.pdl<uint8_t>(kFoldKind), {{0, 3}, {1, 2}, {2, 1}}).value_or(0);
    }
    return DyrkResult::Ok;
}

// Reads four bytes from `offset`, so `bit` may go up to 31; PdlByteBit reads its flag through the
// byte test instead.
template <size_t offset, int bit>
DyrkResult PdlBit(const RecordItems& items, int32_t& value) {
    value = ((items.pdl<uint32_t>(offset) >> bit) & 1) != 0 ? 1 : 0;
    return DyrkResult::Ok;
}

template <size_t offset, int bit>
DyrkResult PdlByteBit(const RecordItems& items, int32_t& value) {
    value = items.pdlBit8(offset, bit) ? 1 : 0;
    return DyrkResult::Ok;
}

// Layout 2 and output-driven jobs have no binding place here and give 0.
DyrkResult BindingPlace(const RecordItems& items, int32_t& value) {
    value = 0;
    if (items[PageLayout] == 2 || IsOutputDriven(items)) return DyrkResult::Ok;
    // The edge is named relative to the sheet as it is finally printed, so the orientation must
    // take the layout and the pages per sheet into account and not just dmOrientation.
    const bool upright = GetEffectiveOrientation(static_cast<enum PageLayout>(items[ItemId::PageLayout]),
                                                 static_cast<enum PagesPerSheet>(items[ItemId::PagesPerSheet]),
                                                 items.dm().dmOrientation) == DMORIENT_PORTRAIT;
    // Each edge has a different code for upright and turned sheets: edge 0 gives 3 upright and 1
    // turned. An edge outside 0 to 3 leaves the 0 set above.
    switch (items[BindingEdge]) {
    case 0: value = upright ? 3 : 1; break;
    case 1: value = upright ? 4 : 2; break;
    case 2: value = upright ? 1 : 4; break;
    case 3: value = upright ? 2 : 3; break;
    default: break;
    }
    return DyrkResult::Ok;
}

// Only a common answer of exactly 1 is raised to 2; a 0 stays 0 even with the finisher bit set.
DyrkResult StapleOrSaddle(const RecordItems& items, int32_t& value) {
    if (value == 1 && items.pdlBit32(kFinisherWord, 21)) value = 2;
    return DyrkResult::Ok;
}

DyrkResult StapleByOrientation(const RecordItems& items, int32_t& value) {
    const short orientation = StapleOrientation(items);
    const int32_t position = items[StaplePosition];
    // Each code joins two bytes that take the values 1, 2 and 4, like a row and a column of a
    // three-by-three grid. The second table is the first turned by a quarter: position 9 is 257
    // (0x0101) in portrait and 260 (0x0104) otherwise. Position 13, the middle of the grid, has no
    // entry and leaves the number as it came in.
    value = (orientation == DMORIENT_PORTRAIT
                 ? MapValue(position,
                            {{9, 257}, {10, 258}, {11, 260}, {12, 513}, {14, 516}, {15, 1025}, {16, 1026}, {17, 1028}})
                 : MapValue(position,
                            {{9, 260}, {10, 516}, {11, 1028}, {12, 258}, {14, 1026}, {15, 257}, {16, 513}, {17, 1025}}))
                .value_or(value);
    return DyrkResult::Ok;
}

DyrkResult MaxCopies(const RecordItems& items, int32_t& value) {
    value = GetMaxCopyCount(items.context().device());
    return DyrkResult::Ok;
}

// Rows 2063 and 2064 differ only in the capability given here; the answer depends on the device
// and not on the job.
template <FinishingCapability capability>
DyrkResult Finishes(const RecordItems& items, int32_t& value) {
    value = GetFinishingCapabilityBits(items.context().device()).has(capability) ? 1 : 0;
    return DyrkResult::Ok;
}

DyrkResult DeviceSwitch0(const RecordItems& items, int32_t& value) {
    value = items.device<uint8_t>(kDeviceSwitches) & 1;
    return DyrkResult::Ok;
}

DyrkResult MixedPaperBit(const RecordItems& items, int32_t& value) {
    value = items.pdl<uint16_t>(kMixedPaper) & 1;
    return DyrkResult::Ok;
}

// Compensations 0 and 4 both report 6; all others keep the common code.
DyrkResult GrayCompensationCode(const RecordItems& items, int32_t& value) {
    const int32_t compensation = items[ItemId::GrayCompensation];
    if (compensation == 0 || compensation == 4) value = 6;
    return DyrkResult::Ok;
}

DyrkResult ColourMatching(const RecordItems& items, int32_t& value) {
    // Method 1 is DMICMMETHOD_NONE in the Windows DEVMODE. With any other method the common value
    // stands.
    if (items.dm().dmICMMethod != 1) return DyrkResult::Ok;
    const auto colour = items.colour();
    // Looks at the same byte in three blocks that lie 56 bytes apart (36, 92, 148); all three must
    // hold 1.
    const bool allOne = colour[36] == std::byte{1} && colour[92] == std::byte{1} && colour[148] == std::byte{1};
    const uint32_t quality = items.pdl<uint32_t>(kQualityWord);
    // With the three bytes set and bit 12 of the quality word clear, bit 9 picks 1 or 2; otherwise
    // the answer is 255. A quality word of 0x200 gives 2, and 0x1200 gives 255.
    value = allOne && (quality & 0x1000) == 0 ? static_cast<int32_t>((quality >> 9) & 1) + 1 : 255;
    return DyrkResult::Ok;
}

// Needs layout 2 with a cover insert whose side is 0, and neither the finisher bit nor the output
// bit that would make something else of the booklet.
DyrkResult SortOnDevice(const RecordItems& items, int32_t& value) {
    value = items[PageLayout] == 2 && !items.pdlBit8(kFinisherWord, 0) && !items.pdlBit32(kOutputWord, 22) &&
                    items.pdl<uint16_t>(kFrontCoverSide) == 0 && items.pdlBit8(kInserts, 0)
                ? 1
                : 0;
    return DyrkResult::Ok;
}

// 15 is the answer both for a device whose function word lacks bit 19 and for a punch kind outside
// the table. Kinds 3 and 5 share the code 20.
DyrkResult PunchHoles(const RecordItems& items, int32_t& value) {
    value = 15;
    if (((items.device<uint32_t>(kFunctionWord) >> 19) & 1) != 0) {
        value = MapValue(items.device<uint8_t>(kPunchKind), {{2, 16}, {3, 20}, {4, 25}, {5, 20}}).value_or(15);
    }
    return DyrkResult::Ok;
}

// Unsupported makes Answer leave the caller's buffer alone, so a device without the feature can be
// told from one where the switch is merely off, which gives Ok and 0.
DyrkResult CopyLimitSwitch(const RecordItems& items, int32_t& value) {
    if (!items.has(FeatureId{0x02000010})) return DyrkResult::Unsupported;
    value = items.pdlBit32(kOutputWord, 12) ? 1 : 0;
    return DyrkResult::Ok;
}

// Stricter than CopyLimitSwitch: with the switch off, the limit itself is Unsupported, so a stale
// number in the record is not reported.
DyrkResult CopyLimit(const RecordItems& items, int32_t& value) {
    if (!items.has(FeatureId{0x02000010}) || !items.pdlBit32(kOutputWord, 12)) return DyrkResult::Unsupported;
    value = items.pdl<int32_t>(kCopyLimit);
    return DyrkResult::Ok;
}

DyrkResult DeviceFunctionBit28(const RecordItems& items, int32_t& value) {
    // The device's shown flags decide whether the item exists at all; only then does the function
    // bit supply its value.
    if (!items.context().device().shown.has(ShownFlagId{0x05020000})) return DyrkResult::Unsupported;
    value = ((items.device<uint32_t>(kFunctionWord) >> 28) & 1) != 0 ? 1 : 0;
    return DyrkResult::Ok;
}

DyrkResult BackSideFitted(const RecordItems& items, int32_t& value) {
    value = items.pdl<uint16_t>(kBackSide) == 1 ? 1 : 0;
    return DyrkResult::Ok;
}

/// The product-class layer's rows, in order of their ids.
constexpr RefinedRow kProductClassRows[] = {
    {21, true, BindingSide},
    {23, true, SheetLayout},
    {24, true, SheetOrder},
    {1032, true, FoldedSheets},
    {1042, true, nullptr},
    {1052, false, PosterPaperWidth},
    {1056, false, StampCount},
    {1077, false, OverlayColour},
    {1085, true, StitchedBooklet},
    {1087, true, FoldedSheets},
    {1090, true, PlainSheetsKind},
    {1091, true, PublicSourceWhenChosen},
    {1092, true, PublicSourceWhenChosen},
    {1093, true, PublicSourceWhenChosen},
    {1094, true, PublicSourceWhenChosen},
    {1095, true, nullptr},
    {1097, false, Set<1024>},
    {1131, false, BookletOnTabs},
    {1132, false, FirstPageSourceUnlessPublic},
    {1133, false, PublicSource},
    {1134, true, MixedSourcesKind},
    {1135, false, MediaOfSource<1135>},
    {1136, false, MediaOfSource<1136>},
    {1137, false, MediaOfSource<1137>},
    {1138, false, MediaOfSource<1138>},
    {1142, false, CombinedOutput},
    {1143, false, TabBooklet},
    {1144, false, MediaOfSource<1144>},
    {1145, false, MediaOfSource<1145>},
    {1146, false, OverlayTone},
    {1147, false, Set<0>},
    {1149, false, PagesPerSheetBits},
    {1156, false, PosterPageMask},
    {1159, true, CombinableOutput},
    {1162, false, BannerSized},
    {1163, false, BannerLength},
    {1164, false, BannerFree},
    {1165, false, BannerWidth},
    {1166, false, FrontCover},
    {1167, false, BackCover},
    {1168, false, FoldingCode},
    {1170, false, GutterMixed},
    {1176, false, CountByDevice},
    {1178, false, Untrimmed},
    {1179, false, Trimmed},
    {1181, false, FoldKind},
    {1183, false, PdlBit<kLayoutFlags, 5>},
    {1184, false, PdlByteBit<kPosterFlags, 1>},
    {1185, false, Set<3>},
    {1187, false, BindingPlace},
    {1189, false, LargePaper},
    {2051, true, StapleOrSaddle},
    {2052, false, StapleByOrientation},
    {2062, false, MaxCopies},
    {2063, false, Finishes<FinishingCapability::Staple>},
    {2064, false, Finishes<FinishingCapability::SaddleStitch>},
    {2065, false, DeviceSwitch0},
    {2075, false, MixedPaperBit},
    {2077, false, PdlBit<kOutputWord, 6>},
    {2079, true, GrayCompensationCode},
    {2080, true, ColourMatching},
    {2081, false, Set<1>},
    {2083, false, PdlBit<kOutputWord, 6>},
    {2084, false, Set<1>},
    {2086, false, SortOnDevice},
    {2087, false, PunchHoles},
    {2088, false, CopyLimitSwitch},
    {2089, false, CopyLimit},
    {2090, false, MaxCopies},
    {2091, false, DeviceFunctionBit28},
};
// Answer searches linearly, so the order serves the reader and not the lookup. The check lets
// equal ids pass, and then the first row would be the one that answers.
static_assert(std::ranges::is_sorted(kProductClassRows, {}, &RefinedRow::id));

/// The PCL6 layer's own rows.
constexpr RefinedRow kPdlRows[] = {
    {27, false, PagesPerSheetCount},
    {1141, false, BackSideFitted},
    {1176, false, CountByDevice},
};

// Starts from the common words and changes only what this layer knows better, then writes the
// words back as one block.
DyrkResult ScalingWithOutput(const RecordItems& items, SdkBuffer value) {
    ScalingWords words = ReadCommonScaling(items);
    const int32_t layout = items[PageLayout];
    if (IsBookletOfOutput(items)) {
        // Maps the output sheet to the paper of half its size, in the Windows DMPAPER numbering: 8
        // (A3) gives 9 (A4), and 12 (B4) gives 13 (B5). A form outside the table keeps the common
        // paper, and bit 0 of the first word is not set for it.
        if (const auto size = MapValue(items[OutputForm], {{1, 6}, {3, 1}, {17, 1}, {8, 9}, {9, 11}, {12, 13}})) {
            words[1] = static_cast<uint16_t>(*size);
            words[0] |= 0x1;
        }
    }
    // Bit 3 is cleared last, so for these layouts it is off whatever the common words said.
    if (layout == 2 || layout == 3 || layout == 5) words[0] &= ~0x8;
    return Written(value.Write<ScalingWords>(words));
}

/// The title without the prefix by which an office program names itself, at byte 512.
DyrkResult DocumentTitle(SdkBuffer value) {
    constexpr size_t kTitleCharacters = 256;
    constexpr std::wstring_view kPrefixes[] = {L"Microsoft Word - ", L"Microsoft PowerPoint - ",
                                               L"Microsoft Office Outlook - ", L"Microsoft Outlook - "};
    // The buffer is input and output at once: the caller puts the title at its start. An empty
    // title fails and nothing is written.
    const auto title = value.ReadText(kTitleCharacters);
    if (!title || title->empty()) return DyrkResult::Failed;
    // A view into `title`, which must therefore outlive the write below.
    std::wstring_view text = *title;
    for (const std::wstring_view prefix : kPrefixes) {
        // At most one prefix is removed: "Microsoft Word - Report" becomes "Report". A title with
        // no known prefix is copied whole.
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            break;
        }
    }
    // The input takes 256 characters of two bytes, so byte 512 is the first place behind it and
    // the result cannot overwrite the original title.
    return Written(value.from(512).WriteText(text, kTitleCharacters));
}

/// Which module renders for the device, as addresses into the caller's own buffer.
DyrkResult ModuleDescriptor(SdkBuffer value) {
    constexpr size_t kNameCharacters = 16;
    if (!value) return DyrkResult::Failed;
    // The descriptor holds absolute addresses, so it is valid only at this place in memory; a
    // caller that moves the bytes elsewhere still has pointers into the old buffer.
    const auto base = reinterpret_cast<uintptr_t>(value.bytes(1).data());
    const auto address = [&](size_t offset) { return base + offset; };
    value.Write<uint32_t>(2);
    // Addresses sit at bytes 8, 24 and 40 and point to the record at 16 and the texts at 48 and
    // 80. Moving a block means changing its offset and the address that names it together.
    value.from(8).Write<uintptr_t>(address(16));
    value.from(16).Write<uint32_t>(0);
    value.from(24).Write<uintptr_t>(address(48));
    value.from(32).Write<uint32_t>(8);
    value.from(40).Write<uintptr_t>(address(80));
    // Sixteen characters take 32 bytes, so this text ends at byte 80, exactly where the next one
    // begins.
    value.from(48).WriteText(L"VLXP0CG.dll", kNameCharacters);
    return Written(value.from(80).WriteText(L"0x03020000", kNameCharacters));
}

/// Half the gutter when the device shifts mixed paper itself, as one number.
DyrkResult BindingShift(const RecordItems& items, SdkBuffer value) {
    // The size of the answer varies: one number when shifting is off or the device does it, but
    // two numbers on the common path, so a caller must leave room for both.
    if (!items.bit(PageFlags, 6)) return Written(value.Write<int32_t>(0));
    if (!items.pdlBit8(kMixedPaper, 0))
        return Written(value.Write<std::array<int32_t, 2>>(ReadCommonBindingShift(items)));
    // The factor 5/254 turns millimetres into half their length in dots: a gutter of 10 at 600 dpi
    // gives 10 * 600 * 5 / 254 = 118. The product is formed in 64 bits so that it cannot overflow
    // before the division.
    const int32_t gutter = items[Gutter];
    const int32_t half =
        gutter > 0 && items[PageLayout] != 2 ? static_cast<int32_t>(int64_t{gutter} * items[Resolution] * 5 / 254) : 0;
    return Written(value.Write<int32_t>(half));
}

/// One line that the device prints beside the pages.
struct PrintInformationEntry {
    LOGFONTW font;
    std::array<int32_t, 4> area;  // left, top, right, bottom in dots
    wchar_t text[256];
    uint32_t reserved;
};
// The structure goes to the caller as raw bytes, so its layout is part of the interface: 92 bytes
// of font, 16 of area, 512 of text and 4 reserved.
static_assert(sizeof(PrintInformationEntry) == 624);

// Header and four fixed entries: 12 + 4 * 624 = 2508 bytes, always written whole.
struct PrintInformationList {
    uint16_t version;
    uint16_t defaultPaper;
    uint32_t reserved;
    uint32_t count;
    PrintInformationEntry entries[4];
};
static_assert(offsetof(PrintInformationList, entries) == 12 && sizeof(PrintInformationList) == 2508);

/// The user, the date, the time and the file, one above the other.
DyrkResult PrintInformation(const RecordItems& items, SdkBuffer value) {
    struct Line {
        int32_t height;
        int32_t top;
        int32_t bottom;
        std::wstring_view text;
    };
    // Heights at 600 units per inch: 36 and 12 points. Places in tenths of a millimetre.
    constexpr Line kLines[] = {{-300, 520, 1070, L"\\u"},
                               {-100, 1125, 1170, L"\\D"},
                               {-100, 1170, 1215, L"\\h:\\m:\\s"},
                               {-100, 1215, 1455, L"\\f"}};
    const int64_t dpi = items[Resolution];
    // Tenths of a millimetre to dots, rounded down: 400 at 600 dpi gives 944. `dpi` is 64 bits
    // wide, which keeps the product from overflowing.
    const auto dots = [&](int32_t length) { return static_cast<int32_t>(dpi * length / 254); };
    // make_unique clears the whole structure, so the reserved fields, the face names and the font
    // fields not set below reach the caller as zeros.
    auto list = std::make_unique<PrintInformationList>();
    list->version = 256;
    list->defaultPaper = static_cast<uint16_t>(items.context().driverData().defaultPaper);
    list->count = 4;
    const bool inches = items.context().core().LocaleUsesInches();
    for (size_t i = 0; i < std::size(kLines); ++i) {
        PrintInformationEntry& entry = list->entries[i];
        // A negative height asks GDI for the character height instead of the cell height. Heights
        // keep their fixed units while the areas follow the resolution.
        entry.font.lfHeight = kLines[i].height;
        entry.font.lfWeight = FW_NORMAL;
        entry.font.lfPitchAndFamily = 0x11;
        // Only the right edge depends on the locale: 8 inches is 4800 dots at 600 dpi, and the
        // metric 197.7 mm is 4670.
        entry.area = {dots(400), dots(kLines[i].top), inches ? static_cast<int32_t>(dpi * 8) : dots(1977),
                      dots(kLines[i].bottom)};
        CopyText(entry.text, kLines[i].text);
    }
    return Written(value.Write<PrintInformationList>(*list));
}

/// Item 1169: the number of each sheet that the inserter adds, while it adds sheets; else a single 0.
DyrkResult InsertedSheets(const RecordItems& items, SdkBuffer value) {
    constexpr uint16_t kSheetInserts = 0x1C;  // bits 2 to 4
    if (!value) return DyrkResult::Failed;
    // The same three insert bits that FoldingCode tests. Without any of them only two bytes are
    // written, not the whole array.
    if ((items.pdl<uint8_t>(kInserts) & kSheetInserts) == 0) return Written(value.Write<uint16_t>(0));
    for (size_t index = 0; index < kSheetEntries; ++index) {
        // Entries lie kSheetEntrySize bytes apart in the record but are packed as plain 16-bit
        // numbers in the buffer, hence the two different steps.
        value.Write<uint16_t>(items.pdl<uint16_t>(kSheetWords + index * kSheetEntrySize), index);
    }
    return DyrkResult::Ok;
}

/// Item 1186: the address of the troubleshooting topic of the class's help.
DyrkResult HelpTopic(const RecordItems& items, SdkBuffer value) {
    constexpr size_t kCharacters = 260;
    constexpr StringId kTroubleshootingTopic{25647};
    if (!value) return DyrkResult::Failed;
    DriverContext& context = items.context();
    const std::wstring topic = context.text(MapHelpTopicForProductClass(&context, kTroubleshootingTopic));
    // A topic without a text counts as a failure, so the caller does not take an empty string for
    // an address.
    if (topic.empty()) return DyrkResult::Failed;
    return Written(value.WriteText(topic, kCharacters));
}

DyrkResult ServiceText(const RecordItems& items, SdkBuffer value) {
    if (!value) return DyrkResult::Failed;
    return Written(value.WriteText(items.context().text(text::JobValuesSource), kServiceTextCharacters));
}

// `last` is itself included, and the custom code counts whatever limit the caller gives.
bool IsUserPaperCode(uint16_t code, uint16_t last) {
    return code == std::to_underlying(PaperCode::Custom) || (code >= 300 && code <= last);
}

/// Item 2069: the common list, with what the device and the chosen media add to each size.
DyrkResult PaperSizesOfDevice(const RecordItems& items, SdkBuffer value) {
    if (!value) return DyrkResult::Failed;
    const DriverContext& context = items.context();
    const DeviceRecord& device = context.device();
    std::vector<JobPaperSize> sizes = ListJobPaperSizes(items);
    const int32_t selection = items[PaperSelection];
    const bool sizedTabs = items.has(FeatureId{0x0A000040});
    bool tabsStapled = false;
    // Two ways lead to stapled tabs. Selection 0 needs tab media for the other pages and a device
    // or job that chooses the source; selection 5 needs its own paper flag and insert bit 4. Both
    // need the sized-tabs feature.
    if (selection == 0 && sizedTabs && items.pdlBit8(kPaperFlags, 6)) {
        const MediaChoice medium{static_cast<BrandId>(items.pdl<uint16_t>(kOtherPagesMedia)),
                                 static_cast<MediaId>(items.pdl<uint16_t>(kOtherPagesMedia + 2))};
        tabsStapled = MediaCatalog(context).IsTabMedia(medium) &&
                      (items.has(FeatureId{0x13002000}) || items.pdlBit8(kPaperFlags, 1));
    } else if (selection == 5) {
        tabsStapled = sizedTabs && items.pdlBit8(kPaperFlags, 5) && items.pdlBit8(kInserts, 4);
    }
    const bool ecoStaple = items.has(FeatureId{0x14000400});
    for (JobPaperSize& size : sizes) {
        if (tabsStapled && IsUserPaperCode(size.code, 3999)) size.flags.Set(JobPaperSizeFlag::Staple);
        const auto code = static_cast<PaperCode>(size.code);
        // One mapping is enough, short or long, because the list has a single flag for both.
        if (ecoStaple && (IsPaperSizeFlagSetMapped(device, code, PaperSizeFlag::EcoStapleShort) ||
                          IsPaperSizeFlagSetMapped(device, code, PaperSizeFlag::EcoStapleLong))) {
            size.flags.Set(JobPaperSizeFlag::EcoStaple);
        }
    }
    // User sizes of a regional size's measures can do what Letter can.
    const auto letter = std::ranges::find(sizes, std::to_underlying(PaperCode::Letter), &JobPaperSize::code);
    if (items.pdlBit8(kLayoutFlags, 7) && letter != sizes.end()) {
        Flags<JobPaperSizeFlag> flags = letter->flags;
        // The copy must not carry the default mark, or user sizes would become defaults along with
        // Letter.
        flags.Clear(JobPaperSizeFlag::Default);
        for (JobPaperSize& size : sizes) {
            if (IsUserPaperCode(size.code, 4000) && IsCustomPaperStandardSized(context, PaperCode{size.code})) {
                // Replaces the flags and does not merge them, so a staple flag from the first pass
                // survives only if Letter has it too.
                size.flags = flags;
            }
        }
    }
    return Written(value.WriteList<JobPaperSize>(sizes));
}

// An empty optional means that the layer has no row for the item, which differs from a row that
// fails: the null buffer is checked only after the row is found.
std::optional<DyrkResult> Answer(std::span<const RefinedRow> rows, const RecordItems& items, DyrkItemId id,
                                 SdkBuffer value) {
    const auto row = std::ranges::find(rows, std::to_underlying(id), &RefinedRow::id);
    if (row == rows.end()) return std::nullopt;
    if (!value) return DyrkResult::Failed;
    // Seeds the number with the caller's own, or 0 if none can be read. Rows without the common
    // value that may leave `number` unset, such as StapleByOrientation, hand this back.
    int32_t number = value.Read<int32_t>().value_or(0);
    if (row->fromCommon) ReadCommonNumber(items, id, number);
    const DyrkResult result = row->refine ? row->refine(items, number) : DyrkResult::Ok;
    // Only Ok writes, so Failed and Unsupported leave the buffer as the caller filled it.
    if (result == DyrkResult::Ok) value.Write<int32_t>(number);
    return result;
}

}  // namespace

// The orientation that staple positions refer to. Indexes 0, 2 and 3 are 2, 6 and 8 pages in
// PagesPerSheetCount, and for these the sheet lies across the pages, so portrait and landscape
// swap. Indexes 1, 4 and 5 (4, 9 and 16 pages) keep the page's orientation.
short StapleOrientation(const JobRecordItems& items) {
    const short orientation = items.dm().dmOrientation;
    const int32_t pages = items[ItemId::PagesPerSheet];
    if (items[ItemId::PageLayout] == 3 && (pages == 0 || pages == 2 || pages == 3)) {
        return orientation == DMORIENT_PORTRAIT ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    }
    return orientation;
}

// Items whose answer is not a single number have a case of their own here and never reach the
// table, so a row for such an id would have no effect. Everything else goes to Answer, the only
// path that can return an empty optional.
std::optional<DyrkResult> ReadProductClassJobItem(DriverContext& context, DyrkItemId id, SdkBuffer value) {
    const JobRecordItems items(context);
    switch (std::to_underlying(id)) {
    // ScalingWithOutput does not test the buffer itself, so it is tested here; BindingShift below
    // is treated the same way, while the other helpers shown check their own.
    case std::to_underlying(DyrkItemId::Scaling): return value ? ScalingWithOutput(items, value) : DyrkResult::Failed;
    case std::to_underlying(DyrkItemId::StampEntries): {
        // Starts at 0 and is always set by StampCount, whose result is Ok on every path and can be
        // ignored.
        int32_t count = 0;
        StampCount(items, count);
        return ReadStampEntries(items, count, value);
    }
    case std::to_underlying(DyrkItemId::SheetNumbers): return InsertedSheets(items, value);
    case std::to_underlying(DyrkItemId::HelpTopic): return HelpTopic(items, value);
    case 1188: return DocumentTitle(value);
    case std::to_underlying(DyrkItemId::ServiceText): return ServiceText(items, value);
    case std::to_underlying(DyrkItemId::PaperSizes): return PaperSizesOfDevice(items, value);
    case 1193: return ModuleDescriptor(value);
    case std::to_underlying(DyrkItemId::BindingShift): return value ? BindingShift(items, value) : DyrkResult::Failed;
    default: return Answer(kProductClassRows, items, id, value);
    }
}

// The PCL6 layer has one structured item and otherwise uses the same Answer with its own short
// table, so both layers treat null buffers and missing rows alike.
std::optional<DyrkResult> ReadPdlJobItem(DriverContext& context, DyrkItemId id, SdkBuffer value) {
    const JobRecordItems items(context);
    if (id == DyrkItemId::PrintInformation) return value ? PrintInformation(items, value) : DyrkResult::Failed;
    return Answer(kPdlRows, items, id, value);
}

}  // namespace velmo
