#include "core/record/SerializedRecord.h"

#include <algorithm>
#include <cstring>

#include "base/Text.h"
#include "base/Trace.h"
#include "core/CoreContext.h"
#include "core/record/DefaultRecord.h"
#include "core/record/stream/RecordFields.h"
#include "core/record/stream/RecordReaders.h"
#include "core/record/stream/SerializedHeader.h"
#include "core/record/stream/SettingsByteStream.h"

namespace velmo {
namespace {

constexpr uint32_t kOldestLegacyVersions[] = {256, 512, 768, 769, 1024};

/// The two sizes that every DEVMODE starts with, and the form that they show it to have.
struct ClaimedSize {
    CharacterForm form = CharacterForm::Unknown;
    size_t publicPart = 0;
    size_t privatePart = 0;

    size_t total() const { return publicPart + privatePart; }
};

constexpr size_t kThroughSizes = offsetof(DEVMODEW, dmFields);  // every form of DEVMODE is at least this long

ClaimedSize ReadClaimedSize(ByteView record) {
    const auto wordAt = [record](size_t offset) { return size_t{LoadAt<WORD>(record, offset).value_or(0)}; };
    if (wordAt(offsetof(DEVMODEA, dmSize)) == kAnsiPublicSize) {
        return {CharacterForm::Ansi, kAnsiPublicSize, wordAt(offsetof(DEVMODEA, dmDriverExtra))};
    }
    const size_t size = wordAt(offsetof(DEVMODEW, dmSize));
    const bool known = size == sizeof(DEVMODEW) || size == kPublicSize400 || size == kPublicSize320;
    return {known ? CharacterForm::Wide : CharacterForm::Unknown, size, wordAt(offsetof(DEVMODEW, dmDriverExtra))};
}

bool HasSignatureAt(ByteView record, size_t offset) {
    const auto signature = Slice(record, offset, sizeof(kRecordSignature));
    return signature && std::ranges::equal(*signature, BytesOf(kRecordSignature));
}

/// Classifies by the header of either form: `values` has the fields of PrivateHeader and `counts` the tag counts.
template <class Values, class Counts>
RecordCheckResult Classify(const Values& values, const Counts& counts, const ClaimedSize& size, uint16_t ownStamp) {
    using enum RecordCheckResult;
    if ((values.flags & kSerializedFlag) == 0 || values.version > kPrivateVersion) return Foreign;
    if (values.coreLength <= 0 || values.pdlLength < 0 || values.extensionLength < 0) return Foreign;

    const uint32_t version = values.version;
    const bool sameDataFile = values.dataFileStamp == ownStamp;
    if (version < private_version::kSections) {
        if (size.form != CharacterForm::Wide) return Foreign;
        if (version == private_version::kLastLegacy) return sameDataFile ? Legacy : LegacyOtherDataFile;
        return std::ranges::count(kOldestLegacyVersions, version) != 0 ? OldestLegacy : Foreign;
    }

    const int streams = values.coreLength + values.pdlLength + values.extensionLength + counts.tagCount;
    if (counts.tagCount <= counts.pdlTagCount + counts.extensionTagCount) return Foreign;
    if (std::cmp_less_equal(size.privatePart, streams)) return Foreign;
    if (version < kPrivateVersion) return Earlier;
    return sameDataFile ? Current : CurrentOtherDataFile;
}

RecordCheckResult ClassifyAnsi(ByteView record, const ClaimedSize& size, uint16_t ownStamp, AnsiRecords taken) {
    const auto header = LoadAt<AnsiSerializedHeader>(record);
    if (!header) return RecordCheckResult::Foreign;

    const RecordCheckResult result = Classify(*header, *header, size, ownStamp);
    if (result == RecordCheckResult::Foreign || taken == AnsiRecords::Any) return result;
    const bool admitted = taken == AnsiRecords::SameDataFile || (header->streamFlags & kFitForWidening) != 0;
    return admitted && header->dataFileStamp == ownStamp ? result : RecordCheckResult::Unknown;
}

RecordCheckResult ClassifyWide(ByteView record, const ClaimedSize& size, uint16_t ownStamp) {
    const auto header = LoadAt<SerializedHeader>(record);
    if (!header || size.publicPart != sizeof(DEVMODEW)) return RecordCheckResult::Foreign;
    return Classify(header->header, *header, size, ownStamp);
}

/// So that no user of a record need wonder whether a text ends inside its field.
void TerminateAllTexts(WorkingSettingsRecord& record) {
    for (const FieldList fields : {kHeaderItems, kSections, kPdlPart}) TerminateTexts(fields, WritableBytesOf(record));
    std::span(record.dm.dmDeviceName).back() = L'\0';
    std::span(record.dm.dmFormName).back() = L'\0';
    for (ObjectColor& object : record.color.objects) {
        std::span(object.profileFile).back() = '\0';
        std::span(object.old.profileFile).back() = '\0';
    }
}

bool ReadRecord(CoreContext& core, ByteView serialized, LoadOptions options, WorkingSettingsRecord& record) {
    const RecordCheck check = CheckSettingsRecord(core, serialized, options.ansi);
    if (!check.isOwn()) return false;

    serialized = serialized.first(ReadClaimedSize(serialized).total());
    if (check.isLegacy()) return ConvertLegacyPrivatePart(core, serialized, record);
    if (check.form == CharacterForm::Wide) return DeserializePrivatePart(core, serialized, record, options.checkRanges);

    // ANSI drivers wrote values that are out of range today, so the ranges are left to the merge.
    const Bytes widened = WidenSerializedRecord(serialized, GetSerializedRecordSize(core));
    if (!DeserializePrivatePart(core, widened, record, false)) return false;
    AdjustWidenedRecord(record);
    return true;
}

StreamSize SerializedStreamSize() {
    constexpr StreamSize kClosingTag{1, 0};
    return kSectionsStreamSize + kPdlPartStreamSize + kClosingTag;
}

/// Writes both streams into `streams` and enters their lengths in `stored`.
bool SerializePrivatePart(CoreContext& core, WorkingSettingsRecord& record, MutableByteView streams,
                          SerializedHeader& stored) {
    const size_t tagCount = SerializedStreamSize().tags;
    StreamWriter writer(streams.first(tagCount), streams.subspan(tagCount));

    writer.WriteFields(kSections, BytesOf(record));
    const StreamSize sections = writer.written();
    core.hooks().ExportPdlSettings(core, writer, record);
    const StreamSize all = writer.written();
    writer.WriteTag(kEndOfGroup);

    stored.header.coreLength = static_cast<int16_t>(sections.data);
    stored.header.pdlLength = static_cast<int16_t>(all.data - sections.data);
    stored.header.extensionLength = 0;
    stored.streamFlags = kWideStreams;
    stored.sectionMask = kAllSections;
    stored.tagCount = static_cast<uint16_t>(tagCount);
    stored.pdlTagCount = static_cast<uint16_t>(all.tags - sections.tags);
    return writer.ok();
}

}  // namespace

RecordIdentity IdentityOf(const DEVMODEW* record) {
    return FieldAt<RecordIdentity>(record, offsetof(DEVMODEW, dmSpecVersion));
}

ByteView SettingsRecordBytes(const DEVMODEW* record) {
    return BytesAt(record, ReadClaimedSize(BytesAt(record, kThroughSizes)).total());
}

ByteView SettingsRecordWithin(ByteView bytes) {
    if (bytes.size() < kThroughSizes) return {};
    return Slice(bytes, 0, ReadClaimedSize(bytes).total()).value_or(ByteView());
}

ByteView PublicPartBytes(ByteView record) {
    const ClaimedSize size = ReadClaimedSize(record);
    if (size.form == CharacterForm::Unknown) return {};
    return Slice(record, 0, size.publicPart).value_or(ByteView{});
}

RecordCheck CheckSettingsRecord(CoreContext& core, ByteView record, AnsiRecords ansi) {
    if (PublicPartBytes(record).empty()) return {};

    // The signature comes first: a program may hand in a foreign record without the private part that it claims.
    const ClaimedSize size = ReadClaimedSize(record);
    const auto whole = Slice(record, 0, size.total());
    if (!whole || !HasSignatureAt(*whole, size.publicPart)) return {RecordCheckResult::Foreign, size.form};

    const uint16_t stamp = GetDataFileStamp(core);
    const bool isAnsi = size.form == CharacterForm::Ansi;
    return {isAnsi ? ClassifyAnsi(*whole, size, stamp, ansi) : ClassifyWide(*whole, size, stamp), size.form};
}

size_t GetSerializedRecordSize(CoreContext& core) {
    constexpr size_t kAlignment = sizeof(DWORD);
    if (!core.driverData()) return 0;

    const StreamSize streams = SerializedStreamSize();
    return (SerializedHeader::kSize + streams.tags + streams.data + kAlignment - 1) / kAlignment * kAlignment;
}

std::optional<WorkingSettingsRecord> LoadSerializedRecord(CoreContext& core, ByteView serialized, LoadOptions options) {
    TraceScope trace;
    std::optional<WorkingSettingsRecord> record(std::in_place);
    if (core.driverData() && ReadRecord(core, serialized, options, *record)) {
        TerminateAllTexts(*record);
    } else {
        record.reset();
    }
    return record;
}

bool StoreSerializedRecord(CoreContext& core, MutableByteView output, WorkingSettingsRecord& record) {
    TraceScope trace;
    const size_t size = GetSerializedRecordSize(core);
    if (size == 0 || output.size() < size) return false;
    output = output.first(size);
    std::ranges::fill(output, std::byte{0});

    SerializedHeader stored{};
    stored.dm = record.dm;
    stored.dm.dmSize = sizeof(DEVMODEW);
    stored.dm.dmDriverExtra = static_cast<WORD>(size - sizeof(DEVMODEW));
    stored.header = record.header;
    stored.header.flags = (record.header.flags & kCarriedHeaderFlags) | kSerializedFlag;
    stored.header.reserved242 = 0;
    stored.header.version = kPrivateVersion;
    SetFieldText(stored.header.modelName, FieldText(record.header.modelName));

    // Claiming the matching for the driver keeps the system from doing its own; the real method travels in private.
    if (!record.graphics.flags.has(GraphicsFlag::ApplicationColorMatching)) {
        record.graphics.savedIcmMethod = record.dm.dmICMMethod;
        stored.dm.dmFields |= DM_ICMMETHOD;
        stored.dm.dmICMMethod = DMICMMETHOD_DRIVER;
    }

    if (!SerializePrivatePart(core, record, output.subspan(SerializedHeader::kSize), stored)) return false;
    CopyBytes(output.first(SerializedHeader::kSize), BytesOf(stored));
    return true;
}

Bytes SerializeRecord(CoreContext& core, const WorkingSettingsRecord& record) {
    WorkingSettingsRecord copy = record;
    Bytes serialized(GetSerializedRecordSize(core));
    if (!StoreSerializedRecord(core, serialized, copy)) serialized.clear();
    return serialized;
}

}  // namespace velmo
