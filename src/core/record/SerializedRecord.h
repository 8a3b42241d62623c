#pragma once

// The form in which settings leave the driver and come back to it: a DEVMODE, a header, a stream of tags that names
// every value, and a stream of the values themselves. docs/records.md describes it.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/Bytes.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

class CoreContext;

/// What a settings record from outside turns out to be.
enum class RecordCheckResult : uint16_t {
    Unknown = 0,  // not a DEVMODE of a known size
    Foreign = 1,  // only its public part means anything
    Current = 0x100,
    CurrentOtherDataFile = 0x101,
    Earlier = 0x110,  // private version 1536 to 1540
    Legacy = 0x200,   // private version 1280
    LegacyOtherDataFile = 0x201,
    OldestLegacy = 0x210,
};

enum class CharacterForm : uint16_t { Unknown = 0, Ansi = 1, Wide = 2 };

/// Which of this driver's ANSI records are taken. Those of another data file only ever are by `Any`.
enum class AnsiRecords {
    Any,           // only to classify them
    SameDataFile,  // whether or not they are marked
    Marked,        // by their writer, as fit for widening
};

struct RecordCheck {
    RecordCheckResult result = RecordCheckResult::Unknown;
    CharacterForm form = CharacterForm::Unknown;

    bool isOwn() const { return result >= RecordCheckResult::Current; }
    bool isLegacy() const { return result >= RecordCheckResult::Legacy; }
    bool isOfOtherDataFile() const {
        return result == RecordCheckResult::CurrentOtherDataFile || result == RecordCheckResult::LegacyOtherDataFile;
    }
    /// True for a record whose every value can be read as it was written.
    bool isFullyReadable() const {
        return result == RecordCheckResult::Current || result == RecordCheckResult::Earlier;
    }
};

/// The fields by which a wide DEVMODE says what it is, in their order from dmSpecVersion.
struct RecordIdentity {
    WORD specVersion;
    WORD driverVersion;
    WORD size;
    WORD driverExtra;

    /// dmSize + dmDriverExtra.
    [[nodiscard]] size_t claimed() const { return size_t{size} + driverExtra; }
};
static_assert(sizeof(RecordIdentity) == offsetof(DEVMODEW, dmFields) - offsetof(DEVMODEW, dmSpecVersion));

/// Those fields of a caller's wide record, which need not be aligned; all 0 for null.
[[nodiscard]] RecordIdentity IdentityOf(const DEVMODEW* record);

/// The bytes that a caller's DEVMODE, of either character form, claims to have. Empty for null.
[[nodiscard]] ByteView SettingsRecordBytes(const DEVMODEW* record);

/// The same for a record that starts `bytes`, such as one in the spooler's answer. Empty when it claims more than
/// `bytes` holds, as a damaged stored record can.
[[nodiscard]] ByteView SettingsRecordWithin(ByteView bytes);

/// The public part alone, in either character form. Empty for a record of unknown size.
[[nodiscard]] ByteView PublicPartBytes(ByteView record);

/// Classifies a record. Reads nothing outside `record`; one that claims more bytes than it has is not the driver's own.
[[nodiscard]] RecordCheck CheckSettingsRecord(CoreContext& core, ByteView record, AnsiRecords ansi = AnsiRecords::Any);

/// The size of every serialized record that this driver writes; 0 when the context has no data file.
[[nodiscard]] size_t GetSerializedRecordSize(CoreContext& core);

struct LoadOptions {
    AnsiRecords ansi = AnsiRecords::Marked;
    bool checkRanges = false;  // refuses values that no page writes; for what an application hands in
};

/// Reads one of the driver's own records, of any version. Nothing for a foreign or damaged one.
/// The result is not yet fitted to the device, which takes MergeSettingsRecord, but all its texts are terminated.
[[nodiscard]] std::optional<WorkingSettingsRecord> LoadSerializedRecord(CoreContext& core, ByteView serialized,
                                                                        LoadOptions options = {});

/// Fills the first GetSerializedRecordSize bytes of `output`; false, with nothing written, when it has fewer.
/// `record` is not const because storing settles its colour-matching method.
bool StoreSerializedRecord(CoreContext& core, MutableByteView output, WorkingSettingsRecord& record);

/// The serialized form of a copy of `record`; empty on failure.
[[nodiscard]] Bytes SerializeRecord(CoreContext& core, const WorkingSettingsRecord& record);

}  // namespace velmo
