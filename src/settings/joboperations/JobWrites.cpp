// The writes of the job-operation items. Each row turns the caller's value into changes of the working settings
// record, straight, without the rule engine; where a layer above the common one writes an item differently, its row
// is the one here.

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "context/DriverContext.h"
#include "core/record/RecordIntake.h"
#include "device/DeviceQueries.h"
#include "device/ids/FlagId.h"
#include "device/media/PaperTypes.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/joboperations/JobOperationCommand.h"
#include "settings/joboperations/JobRecordItems.h"

namespace velmo {
namespace {

using enum ItemId;
using namespace dyrk_offsets;

// WriteStampsOff clears the on bit in these 16-bit words of the PCL6 part as well as in the items.
// The page-number place has no word here, so it is switched off through its item alone.
constexpr size_t kStampPlaceWords[] = {kDatePlaceWord, kUserPlaceWord};
constexpr int kStampOnBit = 12;

using W = const JobRecordWriter&;
using Write = DyrkResult (*)(W items, int32_t value);

// Reads an item from any record, which is how the printer's defaults are read; items[...] reads
// the working record. The result of GetItemValue is not looked at, and the zero start value stands
// if nothing is filled in.
int32_t ItemOf(const WorkingSettingsRecord& record, ItemId id) {
    int32_t value = 0;
    GetItemValue(record, id, WritableBytesOf(value));
    return value;
}

/// Collation and its two bits of item 190 as the printer's defaults hold them.
void RestoreCollation(W items) {
    // Without printer defaults the collation stays exactly as it is.
    const WorkingSettingsRecord* defaults = items.printerDefaults();
    if (!defaults) return;
    items.dm().dmCollate = defaults->dm.dmCollate;
    const auto saved = static_cast<uint32_t>(ItemOf(*defaults, FinishingFlags));
    // Bits 0 and 8 are cleared together and at most one comes back, with bit 0 winning. Current
    // flags 0x111 and saved flags 0x100 give 0x010 | 0x100 = 0x110; saved flags 0x101 would give
    // 0x011.
    const auto finishing = static_cast<uint32_t>(items[FinishingFlags]) & ~0x101U;
    const uint32_t kept = (saved & 0x1) != 0 ? 0x1U : (saved & 0x100U);
    items.put(FinishingFlags, static_cast<int32_t>(finishing | kept));
}

DyrkResult WriteJobBit1(W items, int32_t value) {
    items.setBit(JobFlags, 1, value == 1);
    return DyrkResult::Ok;
}

// Only 0 acts. Any other value is answered with Ok and changes nothing.
DyrkResult WriteCollationOff(W items, int32_t value) {
    if (value == 0) RestoreCollation(items);
    return DyrkResult::Ok;
}

DyrkResult WriteEdgingOff(W items, int32_t value) {
    if (value != 0) return DyrkResult::Unsupported;
    items.put(Edging, 1);
    return DyrkResult::Ok;
}

// The single accepted value is -1. The colour mode item becomes 2 whatever the driver's default
// is; a monochrome default shows only in bit 14, which is cleared again for other defaults.
DyrkResult WriteColourDefault(W items, int32_t value) {
    if (value != -1) return DyrkResult::Unsupported;
    items.put(ColorMode, 2);
    items.setBit(GraphicsFlags, 14, items.context().driverData().defaultColorMode == ColorMode::Monochrome);
    return DyrkResult::Ok;
}

/// Resets the output size to the page size.
void OutputFromPage(W items) {
    items.record().page.outputPaper = items.record().page.paper;
}

// Only the low byte is taken as flags: 0x1 turns the output size on, 0x2 asks for layout 1, and
// 0x18 needs both of its bits. The value 0x1B sets PageFlags bits 1 and 27 and turns layout 0 into
// 1, while 0x08 alone clears bit 27.
DyrkResult WriteScaling(W items, int32_t value) {
    const auto flags = static_cast<uint32_t>(value) & 0xFF;
    // This test is on the full value, so 0x100 leaves bit 2 alone although its low byte is zero
    // too.
    if (value == 0) items.setBit(PageFlags, 2, false);
    if ((flags & 0x1) == 0) {
        items.setBit(PageFlags, 1, false);
        // With the output size off, the output paper must equal the page size again, or a size
        // chosen earlier would stay in the record.
        OutputFromPage(items);
    } else {
        items.setBit(PageFlags, 1, true);
    }
    items.setBit(PageFlags, 27, (flags & 0x18) == 0x18);
    // Only layouts 0 and 1 are switched between each other here; a booklet (2) or any other layout
    // stays as it is.
    const int32_t layout = items[PageLayout];
    if ((flags & 0x2) != 0 && layout == 0) items.put(PageLayout, 1);
    if ((flags & 0x2) == 0 && layout == 1) items.put(PageLayout, 0);
    return DyrkResult::Ok;
}

// The on state is held in three places: the common stamp flag, the place items and the words of
// the PCL6 part. All are cleared together so that they agree. A non-zero value is accepted without
// a change.
DyrkResult WriteStampsOff(W items, int32_t value) {
    if (value != 0) return DyrkResult::Ok;
    items.setBit(StampFlags, 0, false);
    for (const ItemId place : {DatePlace, UserNamePlace, PageNumberPlace}) items.setBit(place, kStampOnBit, false);
    for (const size_t word : kStampPlaceWords) items.setPdlBit<uint16_t>(word, kStampOnBit, false);
    return DyrkResult::Ok;
}

DyrkResult WriteGraphicsBit2(W items, int32_t value) {
    items.setBit(GraphicsFlags, 2, value == 1);
    // Bits 3 and 4 go off together with bit 2, but switching bit 2 on leaves them as they are.
    if (value != 1) {
        for (const int bit : {3, 4}) items.setBit(GraphicsFlags, bit, false);
    }
    return DyrkResult::Ok;
}

DyrkResult WriteSourceDefault(W items, int32_t value) {
    if (value != 0) return DyrkResult::Ok;
    // The source comes from the driver data and the rest from the printer's defaults, so these two
    // changes happen even when no defaults record is there.
    items.dm().dmDefaultSource = static_cast<short>(items.context().driverData().defaultSource);
    items.setBit(SourceFlags, 1, false);
    const WorkingSettingsRecord* defaults = items.printerDefaults();
    if (!defaults) return DyrkResult::Ok;
    for (const ItemId id :
         {PaperSelection, FirstPageSource, SecondPageSource, LastPageSource, FilmSource, InterleafSheetSource, Media}) {
        items.put(id, ItemOf(*defaults, id));
    }
    // The tray name is a block of 36 bytes and doesn't fit the int32_t that ItemOf returns, so it
    // is copied on its own.
    std::array<std::byte, 36> tray{};
    GetItemValue(*defaults, TrayName, tray);
    SetItemValue(nullptr, items.record(), TrayName, tray.data(), tray.size());
    return DyrkResult::Ok;
}

DyrkResult WriteCopies(W items, int32_t value) {
    items.dm().dmCopies = static_cast<short>(value);
    return DyrkResult::Ok;
}

DyrkResult WriteStaplePosition(W items, int32_t value) {
    // A code outside the table, such as 514, leaves the staple position untouched and still
    // returns Ok.
    const auto position =
        MapValue(value, {{257, 9}, {258, 10}, {260, 11}, {513, 12}, {516, 14}, {1025, 15}, {1026, 16}, {1028, 17}});
    if (position) items.put(StaplePosition, *position);
    return DyrkResult::Ok;
}

DyrkResult WritePageOrder(W items, int32_t value) {
    // Orientation matters for codes 0 and 1 only: code 1 gives order 1 in portrait and 3
    // otherwise. Codes 2 to 5 give the same order in both, with 3 and 4 crossing over to 6 and 5.
    const bool portrait = items.dm().dmOrientation == DMORIENT_PORTRAIT;
    const auto order = MapValue(value, {{0, portrait ? 0 : 2}, {1, portrait ? 1 : 3}, {2, 4}, {3, 6}, {4, 5}, {5, 7}});
    if (order) items.put(PageOrder, *order);
    return DyrkResult::Ok;
}

// Bit 3 of the page flags works inversely to the value: 1 selects layout 2 and clears the bit. Any
// other value sets it, but only if layout 2 is already chosen, and it doesn't leave that layout.
DyrkResult WriteBookletFlag(W items, int32_t value) {
    if (value == 1) {
        items.put(PageLayout, 2);
        items.setBit(PageFlags, 3, false);
    } else if (items[PageLayout] == 2) {
        items.setBit(PageFlags, 3, true);
    }
    return DyrkResult::Ok;
}

DyrkResult WriteResolution(W items, int32_t value) {
    // The low 16 bits are taken as a signed number, so 0xFFFC is stored as -4.
    items.put(Resolution, static_cast<int16_t>(value));
    return DyrkResult::Ok;
}

DyrkResult WriteSourceBit0(W items, int32_t value) {
    items.setBit(SourceFlags, 0, value == 1);
    return DyrkResult::Ok;
}

// Bits 8 and 9 of the job flags exclude each other: 0 clears both, 1 sets bit 8 and 2 sets bit 9.
// Other values change nothing and return Ok.
DyrkResult WriteFitting(W items, int32_t value) {
    switch (value) {
    case 0:
        items.setBit(JobFlags, 8, false);
        items.setBit(JobFlags, 9, false);
        break;
    case 1:
        items.setBit(JobFlags, 8, true);
        items.setBit(JobFlags, 9, false);
        items.setBit(StampFlags, 0, false);
        if (items[PageLayout] == 1) items.put(PageLayout, 0);
        // The ratio is computed from the record itself, so this comes after the other changes of
        // this case.
        items.put(Scaling, ComputeScalingRatio(items));
        break;
    case 2:
        items.setBit(JobFlags, 9, true);
        items.setBit(JobFlags, 8, false);
        break;
    default: break;
    }
    return DyrkResult::Ok;
}

DyrkResult WriteGrayCompensation(W items, int32_t value) {
    static constexpr int32_t kCodes[8] = {3, 6, 5, 8, 2, 7, 1, 9};
    // The mask keeps the index within the eight codes for any input, negative ones included: 8
    // wraps to index 0 and stores 3, and -1 becomes index 7 and stores 9.
    items.put(GrayCompensation, kCodes[static_cast<uint32_t>(value) & 0x7]);
    return DyrkResult::Ok;
}

/// A bit of the PCL6 part that one value sets and another clears; any other value is refused.
template <size_t offset, int bit, int32_t on, int32_t off>
DyrkResult WritePdlSwitch(W items, int32_t value) {
    // The pair of values differs by row. Item 1161 is set by 1 and cleared by 2, so it refuses 0,
    // which clears the bit for items 2077 and 2083.
    if (value != on && value != off) return DyrkResult::Unsupported;
    items.setPdlBit32(offset, bit, value == on);
    return DyrkResult::Ok;
}

DyrkResult WriteMixedPaperOff(W items, int32_t value) {
    // This write can only take the mixed-paper bit away. A second 0 in a row finds the bit clear
    // and is answered with Unsupported.
    if (value != 0 || !items.pdlBit32(kMixedPaper, 0)) return DyrkResult::Unsupported;
    items.setPdlBit32(kMixedPaper, 0, false);
    return DyrkResult::Ok;
}

// Clearing is possible in any state. Setting is refused with Conflict, before anything is changed,
// for layout 2 and for overlay modes 1 and 2.
DyrkResult WriteLayoutBit5(W items, int32_t value) {
    if (value == 0) {
        items.setPdlBit32(kLayoutFlags, 5, false);
        return DyrkResult::Ok;
    }
    if (value != 1) return DyrkResult::OutOfRange;
    const int32_t overlay = items[OverlayMode];
    if (items[PageLayout] == 2 || overlay == 1 || overlay == 2) return DyrkResult::Conflict;
    items.setPdlBit32(kLayoutFlags, 5, true);
    return DyrkResult::Ok;
}

constexpr FeatureId kCopyControl{0x02000010};
constexpr size_t kOverlayUse = 2440;
constexpr size_t kOverlayCreate = 2442;

// Bit 12 of the output word, switched here, is what WriteCopyLimit needs. Clearing it asks only
// for the feature; setting it also needs bit 31 to be clear and no clashing overlay. Mode 1
// clashes when the create word is 1, mode 2 when the use word is 1 or 2.
DyrkResult WriteCopyControl(W items, int32_t value) {
    if (!items.has(kCopyControl)) return DyrkResult::Unsupported;
    if (value == 0) {
        items.setPdlBit32(kOutputWord, 12, false);
        return DyrkResult::Ok;
    }
    if (value != 1) return DyrkResult::OutOfRange;
    const int32_t overlay = items[OverlayMode];
    const auto second = items.pdl<uint16_t>(kOverlayUse);
    if ((overlay == 1 && items.pdl<uint16_t>(kOverlayCreate) == 1) || (overlay == 2 && (second == 1 || second == 2)) ||
        items.pdlBit32(kOutputWord, 31)) {
        return DyrkResult::Conflict;
    }
    items.setPdlBit32(kOutputWord, 12, true);
    return DyrkResult::Ok;
}

DyrkResult WriteCopyLimit(W items, int32_t value) {
    // Copy control has to be switched on through WriteCopyControl first; otherwise the limit is
    // refused as Unsupported. A value equal to the device's maximum is still accepted.
    if (!items.has(kCopyControl) || !items.pdlBit32(kOutputWord, 12)) return DyrkResult::Unsupported;
    if (value > GetMaxCopyCount(items.context().device())) return DyrkResult::OutOfRange;
    items.putPdl<int32_t>(kCopyLimit, value);
    return DyrkResult::Ok;
}

// Settings-command functions whose support the finishing writes report.
constexpr SdkFunctionId kDuplexFunction{0x10068};
constexpr SdkFunctionId kBookletFunction{0x1006B};
// One supported function of a pair is enough. Both arrays need the same length: WriteSorting binds
// a reference to one of them through a conditional, and arrays of different types would decay
// there to a pointer, which is not a range.
constexpr SdkFunctionId kSortFunctions[] = {SdkFunctionId{0x1003A}, SdkFunctionId{0x1010B}};
constexpr SdkFunctionId kGroupFunctions[] = {SdkFunctionId{0x101C8}, SdkFunctionId{0x101CB}};

// With no conflict object every function counts as unsupported, so sorting, booklet and duplex
// then answer Conflict.
bool IsSupported(W items, SdkFunctionId function) {
    const auto* conflict = items.context().userData().conflict();
    return conflict != nullptr && conflict->IsSdkFunctionSupported(function);
}

constexpr FeatureId kStapleWithBooklet{0x0E000002};
constexpr FeatureId kBookletFinisherWord{0x07000400};
// The order counts: ChoosesSource tests the second entry alone, while WriteMedia accepts either
// one.
constexpr FeatureId kLongMediaChoices[] = {FeatureId{0x03020000}, FeatureId{0x13010000}};
constexpr FeatureId kOtherPagesSource{0x13002000};

// The booklet flag is written on any device. The finisher bit follows it only with the feature,
// and then output bit 13 goes off for both values.
DyrkResult WriteBookletStitch(W items, int32_t value) {
    items.setBit(BookletFlags, 0, value == 1);
    if (items.has(kStapleWithBooklet)) {
        items.setPdlBit32(kOutputWord, 13, false);
        items.setPdlBit32(kFinisherWord, 1, value == 1);
    }
    return DyrkResult::Ok;
}

DyrkResult WriteColourMatching(W items, int32_t value) {
    // Bit 1 is set for any value, even 0; only the value 1 goes on to the changes below.
    items.setBit(GraphicsFlags, 1, true);
    if (value != 1) return DyrkResult::Ok;
    const MutableByteView colour = WritableBytesOf(items.record().color);
    // The entries lie 56 bytes apart and the fifth byte of each is written, so bytes 36, 92 and
    // 148 of the colour part become 1.
    for (const size_t entry : {32U, 88U, 144U}) colour[entry + 4] = std::byte{1};
    for (const int bit : {9, 12}) items.setPdlBit32(kQualityWord, bit, false);
    items.dm().dmICMMethod = DMICMMETHOD_NONE;
    return DyrkResult::Ok;
}

DyrkResult WriteSourceMediaOff(W items, int32_t value) {
    if (value != 0) return DyrkResult::Ok;
    items.put(PaperSelection, 0);
    items.put(Media, 0);
    const MediaChoice plain{BrandId{0}, MediaId{2}};
    for (const size_t pair : {kFirstPageMedia, kSecondPageMedia, kLastPageMedia, kOtherPagesMedia}) {
        items.putPdl(pair, plain);
    }
    // Only the media half of the film pair is written; its brand half stays as it was.
    items.putPdl(kFilmMedia + offsetof(MediaChoice, media), plain.media);
    return DyrkResult::Ok;
}

/// Whether the product-class layer chooses the paper source, so that the media go with it.
bool ChoosesSource(W items) {
    // The last condition depends on the record: that feature counts only while the paper selection
    // is 0.
    return items.pdlBit8(kPaperFlags, 1) || items.has(FeatureId{0x0A040000}) || items.has(kLongMediaChoices[1]) ||
           (items.has(kOtherPagesSource) && items[PaperSelection] == 0);
}

// The item takes the low 16 bits. When the source is chosen too, the value is split into brand and
// media: 0x00030012 stores brand 3 and media 0x12 if one of the long-media features is there, and
// brand 0 with media 0x12 otherwise.
DyrkResult WriteMedia(W items, int32_t value) {
    items.put(Media, static_cast<uint16_t>(value));
    if (!ChoosesSource(items)) return DyrkResult::Ok;
    const bool branded = std::ranges::any_of(kLongMediaChoices, [&](FeatureId f) { return items.has(f); });
    const auto word = static_cast<uint32_t>(value);
    items.putPdl(kOtherPagesMedia, MediaChoice{BrandId{branded ? static_cast<uint16_t>(word >> 16) : uint16_t{0}},
                                               MediaId{static_cast<uint16_t>(word)}});
    return DyrkResult::Ok;
}

// While this bit of the output word is set, the front cover, back cover and folding writes return
// Ok without changing anything.
constexpr int kNoInsertsBit = 24;

DyrkResult WriteFrontCover(W items, int32_t value) {
    if (items.pdlBit32(kOutputWord, kNoInsertsBit)) return DyrkResult::Ok;
    if (items.has(kBookletFinisherWord) && items[PageLayout] == 2 && items.bit(PageFlags, 3)) return DyrkResult::Ok;
    // The value 1024 switches the cover on with side 0, while 0 switches it off. A code outside
    // the table leaves the switch bit alone but still sets the side to 0.
    const auto side = MapValue(value, {{256, 1}, {512, 2}, {768, 3}, {1024, 0}});
    if (value == 0 || side) items.setPdlBit<uint8_t>(kInserts, 0, value != 0);
    items.putPdl<int16_t>(kFrontCoverSide, static_cast<int16_t>(side.value_or(0)));
    return DyrkResult::Ok;
}

DyrkResult WriteBackCover(W items, int32_t value) {
    if (items.pdlBit32(kOutputWord, kNoInsertsBit)) return DyrkResult::Ok;
    // These are the front cover codes plus 4096, so 4608 is 4096 + 512 and gives side 2. Here an
    // unknown code returns before either the switch or the side is touched.
    const auto side = MapValue(value, {{0, 0}, {4352, 1}, {4608, 2}, {4864, 3}, {5120, 0}});
    if (!side) return DyrkResult::Ok;
    items.setPdlBit<uint8_t>(kInserts, 1, value != 0);
    items.putPdl<int16_t>(kBackCoverSide, static_cast<int16_t>(*side));
    return DyrkResult::Ok;
}

// One value carries two things: which of the insert bits 2, 3 and 4 goes on, and the fold code for
// the sheets. The value 33 sets bit 4 with fold 1; 4 sets bit 2 with fold 0. Non-zero values only
// add bits, so 17 after 1 leaves bits 2 and 3 both set until a 0 clears them.
DyrkResult WriteFolding(W items, int32_t value) {
    if (items.pdlBit32(kOutputWord, kNoInsertsBit) || value >= 37) return DyrkResult::Ok;
    const auto fold = MapValue(value, {{0, 0}, {4, 0}, {36, 0}, {1, 1}, {17, 1}, {33, 1}, {2, 2}, {3, 3}});
    if (value == 0) {
        for (const int bit : {2, 3, 4}) items.setPdlBit<uint8_t>(kInserts, bit, false);
    }
    if (value >= 1 && value <= 4) items.setPdlBit<uint8_t>(kInserts, 2, true);
    if (value == 17) items.setPdlBit<uint8_t>(kInserts, 3, true);
    if (value == 33 || value == 36) items.setPdlBit<uint8_t>(kInserts, 4, true);
    if (!fold) return DyrkResult::Ok;
    for (size_t index = 0; index < kSheetEntries; ++index) {
        const size_t offset = kSheetWords + index * kSheetEntrySize;
        const uint32_t word = items.pdl<uint32_t>(offset);
        // Only bits 24 to 27 are replaced, so the sheet number in the low half survives:
        // 0x03000005 with fold 2 becomes 0x02000005.
        items.putPdl<uint32_t>(offset, (word & ~0x0F000000U) | (static_cast<uint32_t>(*fold) << 24));
    }
    return DyrkResult::Ok;
}

constexpr size_t kFoldedSheetsBit = 20;

DyrkResult WriteFoldKind(W items, int32_t value) {
    // The bit is cleared before any check, so every refusal below leaves folded sheets off. It
    // comes back only at the end, once a kind is stored.
    items.setPdlBit32(kFinisherWord, kFoldedSheetsBit, false);
    const int32_t layout = items[PageLayout];
    const bool spooled = items.context().deviceOptions().spoolMode() != SpoolMode::Disabled;
    const bool booklet = layout == 2 && !items.pdlBit32(kOutputWord, 22) && !items.pdlBit8(kFinisherWord, 0);
    // Folding sheets needs spooling and either layout 3 or a booklet with output bit 22 and
    // finisher bit 0 both clear. Where it is not possible, 0 is a plain Ok and a positive value is
    // OutOfRange; where it is possible, only 1 to 3 are known and are stored as 2, 1 and 0.
    if (!spooled || (layout != 3 && !booklet)) return value > 0 ? DyrkResult::OutOfRange : DyrkResult::Ok;
    const auto kind = MapValue(value, {{1, 2}, {2, 1}, {3, 0}});
    if (!kind) return DyrkResult::Unsupported;
    items.putPdl<uint8_t>(kFoldKind, static_cast<uint8_t>(*kind));
    items.setPdlBit32(kFinisherWord, kFoldedSheetsBit, true);
    return DyrkResult::Ok;
}

DyrkResult WriteJobOperation(W items, int32_t value) {
    // Code 5 stores 32, which is bit 5. The next write therefore lands here whatever its value is:
    // the value is ignored, job flag 10 is set and the saved operation is put back.
    if (items.bit(JobOperation, 5)) {
        items.setBit(JobFlags, 10, true);
        items.put(JobOperation, items.pdl<uint16_t>(kSavedOperation));
        return DyrkResult::Ok;
    }
    const auto operation = MapValue(value, {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 5}});
    // Codes 1 to 5 become single bits, so 3 gives 8. Code 6 gives 5, and any other value falls
    // back to operation 1.
    items.put(JobOperation, operation.value_or(1));
    if (value == 5) {
        items.setBit(JobFlags, 0, true);
        items.setBit(JobFlags, 1, true);
    }
    return DyrkResult::Ok;
}

DyrkResult WriteSorting(W items, int32_t value) {
    const bool sorted = items.bit(FinishingFlags, 4);
    if (value == 0) {
        if (!sorted) return DyrkResult::Ok;
        items.setBit(FinishingFlags, 4, false);
        items.setPdlBit32(kFinisherWord, 21, false);
        // Turning sorting off brings bit 0 back unless bit 8 is set, which keeps the two collation
        // bits from standing together, as in RestoreCollation.
        if (!items.bit(FinishingFlags, 8)) items.setBit(FinishingFlags, 0, true);
        return DyrkResult::Ok;
    }
    if (value != 1 && value != 2) return DyrkResult::Ok;
    items.setBit(FinishingFlags, 0, false);
    items.setBit(FinishingFlags, 4, true);
    // Sorting and grouping share bit 4 of the finishing flags; this bit tells them apart and is
    // set for grouping (2).
    items.setPdlBit32(kFinisherWord, 21, value == 2);
    const auto& functions = value == 1 ? kSortFunctions : kGroupFunctions;
    if (std::ranges::none_of(functions, [&](SdkFunctionId f) { return IsSupported(items, f); })) {
        // The flags are already written at this point and stay written; Conflict only reports that
        // the device supports neither function.
        return DyrkResult::Conflict;
    }
    // MapValue serves as a membership test here; the zeros it maps to are not used. Only grouping
    // with staple position 10, 12, 14 or 16 goes on.
    if (value == 1 || MapValue(items[StaplePosition], {{10, 0}, {12, 0}, {14, 0}, {16, 0}}) == std::nullopt) {
        return DyrkResult::Ok;
    }
    // A staple on the middle of an edge moves to the corner of the binding edge.
    const bool portrait = StapleOrientation(items) == DMORIENT_PORTRAIT;
    // Orientation decides for binding edges 0 and 1 only: edge 1 gives 11 in portrait and 17
    // otherwise. An edge outside the table leaves the staple where it is.
    const auto corner =
        MapValue(items[BindingEdge], {{0, portrait ? 9 : 15}, {1, portrait ? 11 : 17}, {2, 9}, {3, 15}});
    if (corner) items.put(StaplePosition, *corner);
    return DyrkResult::Ok;
}

/// The duplex or booklet write (2050).
DyrkResult WriteDuplex(W items, int32_t value) {
    // Code 0 is simplex, 1 duplex and 2 booklet, which also runs the duplex steps. What an earlier
    // duplex or booklet write left in the page flags and the layout is taken back first. A
    // Conflict found on the way is kept to the end, and the changes made stay in the record.
    const auto code = static_cast<uint32_t>(value);
    DyrkResult result = DyrkResult::Ok;
    items.setBit(PageFlags, 0, false);
    items.setBit(PageFlags, 3, false);
    if (items[PageLayout] == 2) items.put(PageLayout, 0);
    if (code == 0) {
        items.dm().dmDuplex = DMDUP_SIMPLEX;
        if (items[PaperSelection] == 4) items.put(PaperSelection, 0);
    }
    if (code == 2) {
        if (const WorkingSettingsRecord* defaults = items.printerDefaults()) {
            // The defaults go in before the single bits are changed below; copied later, they
            // would overwrite those bits.
            items.put(FinishingFlags, ItemOf(*defaults, FinishingFlags));
        }
        items.put(PageLayout, 2);
        items.setBit(PageFlags, 0, true);
        items.setBit(PageFlags, 3, true);
        for (const int bit : {22, 30}) items.setPdlBit32(kOutputWord, bit, false);
        for (const int bit : {0, 2, 3, 4, 23, 29}) items.setPdlBit32(kFinisherWord, bit, false);
        for (int bit = 4; bit <= 8; ++bit) items.setBit(FinishingFlags, bit, false);
        items.setBit(FinishingFlags, 0, true);
        if (!IsSupported(items, kBookletFunction)) result = DyrkResult::Conflict;
        // Masking out 4 lets selections 0 and 4 pass. Selection 5 leaves 1 and so is a conflict.
        if ((items[PaperSelection] & ~0x4) != 0) result = DyrkResult::Conflict;
        items.setBit(SourceFlags, 0, false);
    }
    if (code == 1 || code == 2) {
        const int32_t edge = items[BindingEdge];
        if (edge == 0 || edge == 1) items.dm().dmDuplex = DMDUP_VERTICAL;
        if (edge == 2 || edge == 3) items.dm().dmDuplex = DMDUP_HORIZONTAL;
        items.setBit(PageFlags, 0, true);
        if (!IsSupported(items, kDuplexFunction)) result = DyrkResult::Conflict;
        const int32_t selection = items[PaperSelection];
        // The layout is already 2 for a booklet, so selection 4 is a conflict for plain duplex
        // only.
        if (items[PageLayout] != 2 && (selection == 3 || selection == 4)) result = DyrkResult::Conflict;
    }
    if (code == 1) items.setPdlBit32(kFinisherWord, 1, false);
    if (code != 2) {
        items.setBit(BookletFlags, 0, false);
        // Folded sheets are also allowed in layout 3 by WriteFoldKind, so leaving the booklet must
        // not switch them off there.
        if (items[PageLayout] != 3) items.setPdlBit32(kFinisherWord, kFoldedSheetsBit, false);
    }
    return result;
}

/// The output paper size (2070): a paper of the list by its code, or 0 for the page size.
DyrkResult WriteOutputPaper(W items, int32_t value) {
    if (value == 0) {
        items.setBit(PageFlags, 1, false);
        OutputFromPage(items);
        return DyrkResult::Ok;
    }
    items.setBit(PageFlags, 1, true);
    const auto papers = items.context().core().paperSizes();
    const auto paper = std::ranges::find(papers, static_cast<PaperCode>(value), &PaperSizeEntry::code);
    if (paper == papers.end()) return DyrkResult::Unsupported;
    PaperDescriptor& output = items.record().page.outputPaper;
    output.Assign(*paper);
    // The checksum is refreshed last, once the new paper has been assigned.
    output.RefreshChecksum(papers);
    return DyrkResult::Ok;
}

// The per-sheet list needs sheet folding enabled and inserts with folding not enabled.
// IsLayoutExcluded applies the same pair of tests to paper selection 5.
constexpr FlagId kInsertsWithFolding{0x04000800};
constexpr FlagId kSheetFolding{0x08040000};
constexpr FeatureId kPerSheetList{0x0A004000};

// The first sheet can stand for the rest because WriteFolding puts the same code into every sheet
// word.
uint32_t FoldOfFirstSheet(W items) {
    return (items.pdl<uint32_t>(kSheetWords) >> 24) & 0xF;
}

bool IsPosterCode(int32_t value) {
    return value == 16 || value == 32 || value == 48 || value == 64;
}

/// The common layer's layout write; false when a poster is refused and nothing was written.
bool WriteCommonLayout(W items, int32_t value) {
    // The layout as it was on entry. The value 0 leaves layout 1 standing, and the poster check
    // below has to see whether a booklet was chosen before.
    const int32_t layout = items[PageLayout];
    if (value == 0 && layout != 1) items.put(PageLayout, 0);
    if (value >= 1 && value <= 6) {
        items.put(PageLayout, 3);
        // Values 1 to 6 are stored as 0 to 5, so value 1 selects layout 3 with a pages item of 0.
        const int32_t pages = value - 1;
        items.put(PagesPerSheet, pages);
        const int32_t order = items[PageOrder];
        const bool byCorner = items.context().deviceOptions().flags().has(DeviceOptionFlag::PageOrderByCorner);
        if (pages != 0 || byCorner) {
            // The page order is kept if it fits the new layout and otherwise becomes the first one
            // that does. Orders 4 to 7 fit a non-zero pages item, 4 and 5 fit zero when ordering
            // by corner; without that, 0 and 1 fit portrait and 2 and 3 the other orientation.
            // Order 6 stays for value 3 but becomes 4 for value 1 by corner.
            if (order < 4 || order > (pages != 0 ? 7 : 5)) items.put(PageOrder, 4);
        } else if (items.dm().dmOrientation != DMORIENT_PORTRAIT) {
            if (order != 2 && order != 3) items.put(PageOrder, 2);
        } else if (order != 0 && order != 1) {
            items.put(PageOrder, 0);
        }
    }
    if (value >= 7 && value <= 64) {
        // A poster needs no booklet, no duplex and paper selection 0. No step above writes
        // anything for a value from 7 on, so a refusal here leaves the record untouched.
        if (layout == 2 || items.bit(PageFlags, 0) || items[PaperSelection] != 0) return false;
        items.put(PageLayout, 5);
        // Every value from 7 to 64 selects the poster layout, but only four carry a size; 20, for
        // example, keeps the earlier poster size.
        if (const auto size = MapValue(value, {{16, 0}, {32, 1}, {48, 2}, {64, 3}})) items.put(PosterSize, *size);
    }
    // The test is on the record, not on the value, so a value above 64 also comes through here if
    // a poster was already set.
    if (items[PageLayout] == 5) {
        // Sorting is replaced by plain collation, in the flags and in the DEVMODE alike, so that
        // the two agree.
        if (items.bit(FinishingFlags, 4)) {
            items.setBit(FinishingFlags, 4, false);
            items.setBit(FinishingFlags, 8, false);
            items.setBit(FinishingFlags, 0, true);
            items.dm().dmCollate = DMCOLLATE_TRUE;
        }
        for (const int bit : {5, 6}) items.setBit(FinishingFlags, bit, false);
        for (const int bit : {0, 3}) items.setBit(PageFlags, bit, false);
        items.dm().dmDuplex = DMDUP_SIMPLEX;
        items.put(Edging, 1);
        for (const ItemId place : {DatePlace, UserNamePlace, PageNumberPlace}) items.setBit(place, kStampOnBit, false);
        items.setBit(StampFlags, 0, false);
    }
    if (value != 1) items.setBit(PageFlags, 28, false);
    return true;
}

/// Whether one of the media that the chosen paper source takes is tab paper.
bool TakesTabPaper(W items) {
    // Selections 3 and 4 leave the span empty, and any_of over an empty span is false.
    std::span<const size_t> pairs;
    static constexpr size_t kOtherPages[] = {kOtherPagesMedia};
    static constexpr size_t kCovers[] = {kFirstPageMedia, kOtherPagesMedia, kLastPageMedia};
    static constexpr size_t kAllPages[] = {kFirstPageMedia, kSecondPageMedia, kOtherPagesMedia, kLastPageMedia};
    switch (items[PaperSelection]) {
    case 0:
    case 5: pairs = kOtherPages; break;
    case 1: pairs = kCovers; break;
    case 2: pairs = kAllPages; break;
    default: break;
    }
    return std::ranges::any_of(pairs, [&](size_t pair) { return IsTabMedia(items.pdl<MediaChoice>(pair)); });
}

/// Whether the finishing or the media that the PCL6 part holds rule out the layout just written.
bool IsLayoutExcluded(W items, int32_t value) {
    const DeviceRecord& device = items.context().device();
    const auto inserts = [&](int bit) { return items.pdlBit8(kInserts, bit); };
    const int32_t selection = items[PaperSelection];
    // The mask matches any value with one of bits 4 to 6 set, so besides the four poster codes it
    // also catches a value such as 20.
    if (items.pdlBit32(kMixedPaper, 0) && (value & 0x70) != 0) return true;
    // For a poster a cover is enough by itself, even with side 0. The other layouts are ruled out
    // only by a cover whose side is not 0, as tested below.
    if (IsPosterCode(value) &&
        (inserts(0) || inserts(1) || (selection == 5 && inserts(2) && FoldOfFirstSheet(items) == 0))) {
        return true;
    }
    if (value == 0) return false;
    return (inserts(0) && items.pdl<int16_t>(kFrontCoverSide) != 0) ||
           (inserts(1) && items.pdl<int16_t>(kBackCoverSide) != 0) || (inserts(2) && FoldOfFirstSheet(items) != 0) ||
           inserts(3) || inserts(4) ||
           (selection == 5 && (device.enabled.has(kInsertsWithFolding) || !device.enabled.has(kSheetFolding))) ||
           (items.pdlBit8(kPaperFlags, 1) && TakesTabPaper(items)) ||
           (items.has(kOtherPagesSource) && selection == 0 && IsTabMedia(items.pdl<MediaChoice>(kOtherPagesMedia)));
}

/// The layout code (2054).
DyrkResult WriteLayout(W items, int32_t value) {
    // Only this refusal leaves the record unchanged. The exclusion test runs on the layout already
    // written, so its Conflict comes back with the new layout in place.
    if (!WriteCommonLayout(items, value)) return DyrkResult::Conflict;
    const DyrkResult result = IsLayoutExcluded(items, value) ? DyrkResult::Conflict : DyrkResult::Ok;
    items.setPdlBit<uint8_t>(kPosterFlags, 2, false);
    const bool poster = IsPosterCode(value);
    const bool hostBooklet =
        items[PageLayout] == 2 && !items.pdlBit32(kOutputWord, 22) && !items.pdlBit8(kFinisherWord, 0);
    if ((value == 0 || poster) && !hostBooklet) items.setPdlBit32(kFinisherWord, kFoldedSheetsBit, false);
    if (poster) {
        items.setPdlBit32(kOutputWord, 30, false);
        for (const int bit : {2, 3, 4, 23, 29}) items.setPdlBit32(kFinisherWord, bit, false);
        items.setBit(FinishingFlags, 6, false);
    }
    return result;
}

/// The per-sheet list (1169): zero-terminated 16-bit numbers into the per-sheet words, while sheets are folded or
/// inserted.
DyrkResult WritePerSheetList(W items, SdkBuffer value) {
    const DeviceRecord& device = items.context().device();
    if (!items.has(kPerSheetList) || !device.enabled.has(kSheetFolding) || device.enabled.has(kInsertsWithFolding)) {
        return DyrkResult::Ok;
    }
    if (!items.pdlBit8(kInserts, 2) && !items.pdlBit8(kInserts, 3) && !items.pdlBit8(kInserts, 4)) {
        return DyrkResult::Ok;
    }
    size_t filled = 0;
    for (size_t index = 0; index < kSheetEntries; ++index) {
        // The whole word is cleared, including the fold code in bits 24 to 27, so after this write
        // FoldOfFirstSheet gives 0 until WriteFolding runs again.
        items.putPdl<uint32_t>(kSheetWords + index * kSheetEntrySize, 0);
    }
    for (; filled < kSheetEntries; ++filled) {
        // The numbers 3, -7, 0, 9 store 3 and 7 and give a count of 2; the 9 is not reached. An
        // entry that can't be read counts as the closing zero, and a list without one stops at
        // kSheetEntries.
        const auto number = value.Read<int16_t>(filled).value_or(0);
        if (number == 0) break;
        items.putPdl<uint16_t>(kSheetWords + filled * kSheetEntrySize, static_cast<uint16_t>(std::abs(number)));
    }
    items.putPdl<uint16_t>(kSheetCount, static_cast<uint16_t>(filled));
    return DyrkResult::Ok;
}

DyrkResult WriteRepeatValues(W items, SdkBuffer value) {
    items.setPdlBit32(kRepeatFlags, 2, true);
    for (size_t index = 0; index < 3; ++index) {
        // A value missing from the buffer is written as 0, so no earlier repeat value is left
        // standing.
        items.putPdl<uint32_t>(kRepeatValues + index * sizeof(uint32_t), value.Read(index).value_or(0));
    }
    return DyrkResult::Ok;
}

struct WriteRow {
    uint32_t id;
    Write write;
};

// The search is linear and takes the first match, so the rows need no order, but a second row with
// the same id would not be reached.
constexpr WriteRow kWrites[] = {
    {19, WriteJobBit1},
    {20, WriteCollationOff},
    {25, WriteEdgingOff},
    {27, WriteColourDefault},
    {1030, WriteScaling},
    {1056, WriteStampsOff},
    {1081, WriteGraphicsBit2},
    {1134, WriteSourceMediaOff},
    {1139, WriteMedia},
    {1143, WriteSourceMediaOff},
    {1166, WriteFrontCover},
    {1167, WriteBackCover},
    {1168, WriteFolding},
    {1181, WriteFoldKind},
    {1090, WriteSourceDefault},
    {1131, WriteSourceDefault},
    {1161, WritePdlSwitch<kCopyFlags, 21, 1, 2>},
    {1183, WriteLayoutBit5},
    {2049, WriteCopies},
    {2050, WriteDuplex},
    {2051, WriteSorting},
    {2053, WriteBookletStitch},
    {2054, WriteLayout},
    {2052, WriteStaplePosition},
    {2055, WritePageOrder},
    {2056, WriteBookletFlag},
    {2060, WriteResolution},
    {2061, WriteSourceBit0},
    {2067, WriteJobOperation},
    {2070, WriteOutputPaper},
    {2071, WriteFitting},
    {2075, WriteMixedPaperOff},
    {2077, WritePdlSwitch<kOutputWord, 6, 1, 0>},
    {2079, WriteGrayCompensation},
    {2080, WriteColourMatching},
    {2083, WritePdlSwitch<kOutputWord, 6, 1, 0>},
    {2088, WriteCopyControl},
    {2089, WriteCopyLimit},
};

/// The writes whose value is more than one number.
using BlockWrite = DyrkResult (*)(W items, SdkBuffer value);

struct BlockWriteRow {
    uint32_t id;
    BlockWrite write;
};

constexpr BlockWriteRow kBlockWrites[] = {
    {1169, WritePerSheetList},
    {2082, WriteRepeatValues},
};

/// The answer of the item's row; nothing for an item that no row writes.
std::optional<DyrkResult> RunWriteRow(W items, DyrkItemId id, SdkBuffer value) {
    const auto number = std::to_underlying(id);
    // Block rows are looked up first because their writes need the buffer itself; an id in both
    // tables would be handled here.
    if (const auto* row = std::ranges::find(kBlockWrites, number, &BlockWriteRow::id); row != std::end(kBlockWrites)) {
        return row->write(items, value);
    }
    const auto* row = std::ranges::find(kWrites, number, &WriteRow::id);
    if (row == std::end(kWrites)) return std::nullopt;
    // A buffer that yields no number counts as 0, which many rows take as off or default. The cast
    // turns 0xFFFFFFFF into the -1 that WriteColourDefault expects.
    return row->write(items, static_cast<int32_t>(value.Read().value_or(0)));
}

}  // namespace

// A missing buffer is Failed, before a writer is made. Unsupported can mean that no row has the id
// or that the row refused the value, and an answer other than Ok doesn't prove that the record is
// unchanged.
DyrkResult WriteJobItem(DriverContext& context, DyrkItemId id, SdkBuffer value) {
    if (!value) return DyrkResult::Failed;
    return RunWriteRow(JobRecordWriter(context), id, value).value_or(DyrkResult::Unsupported);
}

}  // namespace velmo
