#pragma once

// How the job-operation reads see a context: the record's items by number, the public part, the PCL6 part and the
// device record by byte position, as the interface has always named them.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "context/DriverContext.h"
#include "core/record/ItemAccess.h"
#include "core/record/RecordIntake.h"
#include "device/DeviceRecord.h"
#include "settings/joboperations/JobOperationCommand.h"

namespace velmo {

namespace dyrk_offsets {
// Byte positions in the PCL6 part.
inline constexpr size_t kQualityWord = 0;
inline constexpr size_t kOutputWord = 372;
inline constexpr size_t kMixedPaper = 376;
inline constexpr size_t kBannerPaper = 488;
inline constexpr size_t kBannerLength = 492;
inline constexpr size_t kBannerWidth = 494;
inline constexpr size_t kCopyLimit = 496;
inline constexpr size_t kTrimming = 524;
inline constexpr size_t kTrimmingKind = 525;
inline constexpr size_t kFinisherWord = 584;
inline constexpr size_t kFoldedSheets = 604;
inline constexpr size_t kFoldKind = 619;
inline constexpr size_t kPaperFlags = 1220;
inline constexpr size_t kFirstPageMedia = 1224;
inline constexpr size_t kSecondPageMedia = 1228;
inline constexpr size_t kLastPageMedia = 1232;
inline constexpr size_t kFilmMedia = 1236;
inline constexpr size_t kOtherPagesMedia = 1240;
inline constexpr size_t kInterleafMedia = 1244;
inline constexpr size_t kInserts = 1262;
inline constexpr size_t kFrontCoverSide = 1276;
inline constexpr size_t kBackCoverSide = 1278;
inline constexpr size_t kFoldedInsert = 1291;
inline constexpr size_t kLayoutFlags = 2216;
inline constexpr size_t kPosterFlags = 2540;
inline constexpr size_t kPosterPaper = 2541;
inline constexpr size_t kPosterPages = 2542;
inline constexpr size_t kBackSide = 3010;
// Byte positions in the device record.
inline constexpr size_t kFunctionWord = 8;
inline constexpr size_t kDeviceSwitches = 16;
inline constexpr size_t kPunchKind = 11443;
// Further positions in the PCL6 part that the writes use.
inline constexpr size_t kCopyFlags = 484;
inline constexpr size_t kSheetCount = 1284;
inline constexpr size_t kSheetWords = 1288;  // the per-sheet words, one 32-bit word for each sheet
inline constexpr size_t kSheetEntrySize = 4;
inline constexpr size_t kSheetEntries = 100;
inline constexpr size_t kSavedOperation = 2614;
inline constexpr size_t kRepeatFlags = 2420;
inline constexpr size_t kRepeatValues = 2424;
inline constexpr size_t kDatePlaceWord = 2224;
inline constexpr size_t kUserPlaceWord = 2226;
}  // namespace dyrk_offsets

class JobRecordItems {
public:
    explicit JobRecordItems(DriverContext& context) : context_(context), record_(context.settings()) {}

    /// An item with its own width; one that cannot be read counts as 0.
    int32_t operator[](ItemId id) const {
        int32_t value = 0;
        GetItemValue(record_, id, WritableBytesOf(value));
        return value;
    }
    bool bit(ItemId id, int bit) const { return ((static_cast<uint32_t>((*this)[id]) >> bit) & 1) != 0; }

    const DEVMODEW& dm() const { return record_.dm; }
    DriverContext& context() const { return context_; }
    bool has(FeatureId feature) const { return context_.has(feature); }

    /// The colour settings as stored, byte by byte.
    std::array<std::byte, 1940> colour() const {
        std::array<std::byte, 1940> block{};
        GetItemValue(record_, ItemId::ColorSettings, block);
        return block;
    }

    /// A number at a byte position of the PCL6 part.
    template <class T>
    T pdl(size_t offset) const {
        return LoadAt<T>(BytesOf(record_.pdl), offset).value_or(T{});
    }
    bool pdlBit8(size_t offset, int bit) const { return ((pdl<uint8_t>(offset) >> bit) & 1) != 0; }
    bool pdlBit32(size_t offset, int bit) const { return ((pdl<uint32_t>(offset) >> bit) & 1) != 0; }

    /// A number at a byte position of the device record.
    template <class T>
    T device(size_t offset) const {
        return LoadAt<T>(BytesOf(context_.device()), offset).value_or(T{});
    }

private:
    DriverContext& context_;
    const WorkingSettingsRecord& record_;
};

/// The record seen for writing, by the same numbers and byte positions as the reads see it.
class JobRecordWriter : public JobRecordItems {
public:
    explicit JobRecordWriter(DriverContext& context) : JobRecordItems(context), record_(context.settings()) {}

    WorkingSettingsRecord& record() const { return record_; }
    DEVMODEW& dm() const { return record_.dm; }

    /// Stores a number into an item of any width. A field takes only the size that matches it, and a byte any, so
    /// of the two writes exactly one lands (a byte takes the same low byte twice).
    void put(ItemId id, int32_t value) const {
        const auto half = static_cast<int16_t>(value);
        SetItemValue(nullptr, record_, id, &value, sizeof(value));
        SetItemValue(nullptr, record_, id, &half, sizeof(half));
    }

    void setBit(ItemId id, int bit, bool on) const {
        const auto word = static_cast<uint32_t>((*this)[id]);
        put(id, static_cast<int32_t>(on ? word | (1U << bit) : word & ~(1U << bit)));
    }

    template <class T>
    void putPdl(size_t offset, T value) const {
        StoreAt(WritableBytesOf(record_.pdl), offset, value);
    }

    /// Sets or clears a bit of a number of the PCL6 part, of the width that `T` gives.
    template <class T>
    void setPdlBit(size_t offset, int bit, bool on) const {
        const auto word = static_cast<uint32_t>(pdl<T>(offset));
        putPdl<T>(offset, static_cast<T>(on ? word | (1U << bit) : word & ~(1U << bit)));
    }
    void setPdlBit32(size_t offset, int bit, bool on) const { setPdlBit<uint32_t>(offset, bit, on); }

    /// The printer's defaults, from which some switches restore what they turn off; null when there are none.
    const WorkingSettingsRecord* printerDefaults() const {
        return GetSettingsRecordOf(context().core(), RecordKind::PrinterDefault);
    }

private:
    WorkingSettingsRecord& record_;
};

/// The result of writing an answer into the caller's buffer.
inline DyrkResult Written(SdkResult result) {
    return result == SdkResult::Ok ? DyrkResult::Ok : DyrkResult::Failed;
}

/// `value` looked up in a list of pairs; nothing for a value that the list does not know.
inline std::optional<int32_t> MapValue(int32_t value, std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    for (const auto& [from, to] : pairs) {
        if (from == value) return to;
    }
    return std::nullopt;
}

/// Bit 12 of a stamp position: the stamp is printed there. The other bits are the places.
inline constexpr uint32_t kStampEnabled = 0x1000;

/// How many stamp descriptors are needed: one for the watermark, then one for each enabled position that adds a
/// place to those before it. The last position may be made to count regardless.
int32_t CountStampDescriptors(bool watermark, std::span<const uint32_t> positions, bool lastCountsAlways);

/// The common layer's answer for an item of one number. False for an item that it does not answer as one; `value`
/// stays as it was when the answer leaves it so.
bool ReadCommonNumber(const JobRecordItems& items, DyrkItemId id, int32_t& value);

/// The percentage by which the page is fitted to the output size.
int32_t ComputeScalingRatio(const JobRecordItems& items);

/// The value of item 1030: flags, the output size, the scale and the fitting ratio.
using ScalingWords = std::array<uint16_t, 4>;
ScalingWords ReadCommonScaling(const JobRecordItems& items);

/// The shift of the pages by the gutter, across and down, in dots.
std::array<int32_t, 2> ReadCommonBindingShift(const JobRecordItems& items);

/// The bytes of one stamp descriptor of item 1071.
inline constexpr size_t kStampDescriptorSize = 1236;

/// The code of a stamp's place on the page; 0 for a place that has none.
uint32_t StampPositionCode(uint32_t place);

/// Fills `count` stamp descriptors as the product-class layer describes them. Failed when a template does not fit.
DyrkResult ReadStampEntries(const JobRecordItems& items, int32_t count, SdkBuffer entries);

/// The orientation in which staple positions are named: two, three and four pages on a sheet turn the page.
short StapleOrientation(const JobRecordItems& items);

/// Derives the flag word (item 110) and the device layout (item 123) afresh from the items that a write may have
/// changed, as the topmost layer does.
void UpdateJobOperationFlags(DriverContext& context);

/// Item 1148: the colour matching of the three kinds of object, with the profile file of each.
struct ColourProfileEntry {
    int32_t matching;
    int32_t kind;
    int32_t gamma;
    char profileFile[14];
};

struct ColourProfileSummary {
    uint16_t pdl;  // the record's page-description language, with bit 3 for a wide-format engine
    ColourProfileEntry objects[3];
    uint32_t coatedMedia;
};
static_assert(offsetof(ColourProfileSummary, objects) == 4 && sizeof(ColourProfileEntry) == 28);
static_assert(offsetof(ColourProfileSummary, coatedMedia) == 88 && sizeof(ColourProfileSummary) == 92);

/// The characters of the text of item 1151, and of item 2058 as the product-class layer answers it.
inline constexpr size_t kUserKeyCharacters = 256;
inline constexpr size_t kServiceTextCharacters = 256;

/// The texts of item 1194 that describe the colour adjustment to a calling program.
struct ColourAdjustmentTexts {
    wchar_t title[256];
    wchar_t summary[1024];
    wchar_t hint[256];
    wchar_t objects[256];  // the kinds of object that are adjusted
    wchar_t brief[32];
};
static_assert(offsetof(ColourAdjustmentTexts, summary) == 512 && offsetof(ColourAdjustmentTexts, hint) == 2560);
static_assert(offsetof(ColourAdjustmentTexts, objects) == 3072 && offsetof(ColourAdjustmentTexts, brief) == 3584);
static_assert(sizeof(ColourAdjustmentTexts) == 3648);

/// What a paper size of item 2069 can be used for.
enum class JobPaperSizeFlag : uint16_t {
    Default = 0x1,  // the data file's default paper
    Duplex = 0x2,
    Staple = 0x4,
    NoSaddle = 0x8,
    EcoStaple = 0x10,
};

/// One entry of item 2069.
struct JobPaperSize {
    uint16_t code;
    wchar_t name[32];
    Flags<JobPaperSizeFlag> flags;
};
static_assert(offsetof(JobPaperSize, name) == 2 && offsetof(JobPaperSize, flags) == 66 && sizeof(JobPaperSize) == 68);

/// The paper sizes that item 2069 lists, as the common layer describes them; item 2068 counts them.
std::vector<JobPaperSize> ListJobPaperSizes(const JobRecordItems& items);

/// The name of the record's language, as item 1182 gives it in a field of this many characters.
inline constexpr size_t kLanguageNameCharacters = 64;
std::wstring ReadRecordLanguageName(const JobRecordItems& items);

/// The answers of the product-class and the PCL6 layer; nothing for an item that the layer passes down.
std::optional<DyrkResult> ReadProductClassJobItem(DriverContext& context, DyrkItemId id, SdkBuffer value);
std::optional<DyrkResult> ReadPdlJobItem(DriverContext& context, DyrkItemId id, SdkBuffer value);

}  // namespace velmo
