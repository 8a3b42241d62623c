#pragma once

// The driver data as flat records, for callers that cannot use DriverDataRecord itself.

#include <cstdint>
#include <optional>

#include "base/Bytes.h"
#include "core/datafile/DataFileItem.h"

namespace velmo {

/// The lists of GetDataFileList, with the record that each entry becomes.
enum class DataFileList : uint32_t {
    Papers = 1,              // PaperRecord
    Destinations = 2,        // DestinationRecord
    Resolutions = 3,         // uint32_t
    FontIds = 4,             // uint32_t
    Fonts = 5,               // FontRecord
    FontCards = 7,           // FontCardRecord
    FontCardsWithFonts = 8,  // FontCardWithFonts; all the fonts follow the last card
    Folds = 9,               // uint32_t
    OnePaper = 10,           // PaperRecord; the mode is the paper's code
    SizeRanges = 11,         // SizeRange
};

/// Which entries of a list are wanted. Only the first five lists have a default, and only resolutions have extremes.
enum class DataFileListMode : uint32_t { All = 0, Default = 1, Largest = 2, Smallest = 3 };

/// The values of GetDataFileValue. Each has the type of its field; counts have 16 bits.
enum class DataFileValue : uint32_t {
    DefaultPaper = 1,
    CustomRange = 2,
    FlashSlots = 4,
    DestinationCount,
    MemoryManager,
    BaseColorSpace,
    ColorSwitch,
    FinisherCount,
    ControlProtocol,
    ControlProtocolVersion,
    Pdl,
    PdlVersion,
    DefaultMemorySize,
    SizeRangeCount,
    CustomMargins,
    CustomMinSize,
    CustomMaxSize,
};

/// The capabilities of GetDataFileFlag.
enum class DataFileFlag : uint32_t {
    Ram = 1,
    Color,
    PixelDepths,
    Layouts,
    Finishing,
    Duplex,
    Booklet,
    ReverseOrder,
    JobOffset,
    JobRotation,
    Collate,
    Group,
    Mailbox,
    Staple,
    Fold,
    Punch,
    MediaLibrary,
    Halftones,
    Grayout,
    HighRegistration,
    MemoryOptions,
    Finishers,
    JobManagement,
    PromoteJob,
    InterruptJob,
    StoreJob,
    SecureJob,
    HoldJob,
    Faxes,
    TonerSave,
    Smoothing,
    Inserters,
};

/// The flat forms of the entries. Names are cut to fit and always terminated.
struct PaperRecord {
    PaperCode code;
    wchar_t name[32];
    uint16_t padding;
    PaperGeometry geometry;
    std::byte reserved[24];
};
struct DestinationRecord {
    wchar_t name[32];
    uint16_t destination;
};
struct FontRecord {
    wchar_t name[64];
    uint16_t encoding;
    uint16_t characterSet;
    uint16_t id;
};
struct FontCardRecord {
    wchar_t name[32];
    uint16_t id;
    uint16_t fontCount;
};
struct FontCardWithFonts {
    FontCardRecord card;
    uint32_t padding;
    const FontRecord* fonts;  // in the same buffer
};
static_assert(offsetof(PaperRecord, geometry) == 68 && sizeof(PaperRecord) == 156);
static_assert(sizeof(DestinationRecord) == 66 && sizeof(FontRecord) == 134);
static_assert(sizeof(FontCardRecord) == 68 && sizeof(FontCardWithFonts) == 80);

/// The outcome of a query. The size and the count are given even when nothing was copied.
struct DataFileAnswer {
    /// ERROR_INSUFFICIENT_BUFFER, ERROR_NOT_FOUND for a missing entry, or ERROR_INVALID_PARAMETER for an unknown kind.
    uint32_t error = 0;
    uint32_t bytesNeeded = 0;
    uint32_t count = 0;

    explicit operator bool() const { return error == 0; }
};

/// Copies entries of a list into `buffer`, or only measures them when it is null. After a failure it is as it was.
DataFileAnswer GetDataFileList(const DriverDataRecord& record, DataFileList list, DataFileListMode mode,
                               MutableByteView buffer);

/// The same for one value.
DataFileAnswer GetDataFileValue(const DriverDataRecord& record, DataFileValue value, MutableByteView buffer);

/// True when the family has the capability, even if it is switched off; nothing for an unknown one.
std::optional<bool> GetDataFileFlag(const DriverDataRecord& record, DataFileFlag flag);

}  // namespace velmo
