/*
 * Rebuilds a working record from its stored form: a fixed header, then the tags, then the data
 * they describe. One StreamReader runs through both streams, so the sections have to be consumed
 * before the PCL6 part, and the tag that ended them is handed on as the first tag of what follows.
 * Gaps left by older versions are filled between the two. Read errors collect in the reader and
 * become a false result where ok() is tested.
 */
#include <cstddef>

#include "base/Text.h"
#include "core/CoreContext.h"
#include "core/extension/ExtensionModule.h"
#include "core/record/DefaultRecord.h"
#include "core/record/RecordChecks.h"
#include "core/record/stream/RecordFields.h"
#include "core/record/stream/RecordReaders.h"
#include "core/record/stream/SerializedHeader.h"
#include "core/record/stream/SettingsByteStream.h"

namespace velmo {
namespace {

// ReadSections reads with this layout but looks up the Color row for it, so the old tag satisfies
// the requirement for a colour section.
constexpr FieldLayout kOldColorSection =
    field::Block(std::to_underlying(SectionTag::OldColor), WireType::ColorBlock, kColorBlockPlace);

/// Reads the sections and returns the tag that ended them. Each must come exactly once.
uint8_t ReadSections(StreamReader& reader, WorkingSettingsRecord& record) {
    uint32_t sectionsRead = 0;
    uint8_t tag = reader.ReadTag();
    for (; tag != kEndOfGroup && tag != kPdlPartTag && tag != kExtensionPartTag; tag = reader.ReadTag()) {
        if (tag == std::to_underlying(WireType::Nested)) continue;

        const bool oldColor = tag == kOldColorSection.number;
        const FieldLayout* section = FindField(kSections, oldColor ? std::to_underlying(SectionTag::Color) : tag);
        // The bit is the section's row in kSections: row 3 gives 8. Both colour tags share one
        // row, so a record that holds both forms fails as a duplicate. An unknown tag has no row
        // to subtract from and gets 0.
        const uint32_t bit = section ? 1U << (section - kSections.data()) : 0;
        if (!section || (sectionsRead & bit) != 0) {
            reader.Fail();
            break;
        }
        sectionsRead |= bit;
        reader.ReadField(oldColor ? kOldColorSection : *section, WritableBytesOf(record), StreamDialect::Core);
    }
    // Catches missing sections, since an early end tag leaves the loop without an error.
    if (sectionsRead != kAllSections) reader.Fail();
    return tag;
}

/// Reads what follows the sections, starting with `tag`, and says whether the PCL6 part was among it. No extension
/// module of this driver reads a part of its own: its tag is passed over, and whatever such a part holds fails the
/// read.
bool ReadPdlPart(CoreContext& core, StreamReader& reader, uint8_t tag, WorkingSettingsRecord& record) {
    bool read = false;
    for (; tag != kEndOfGroup; tag = reader.ReadTag()) {
        if (tag == kExtensionPartTag) continue;
        if (tag != kPdlPartTag || !core.hooks().ImportPdlSettings(core, record, reader)) reader.Fail();
        // Set even after a failure, so the result counts only while the reader is still ok().
        read = true;
    }
    return read;
}

// Needs the version from the stored header, because the record's own is later overwritten with
// kPrivateVersion.
void SupplyWhatOlderVersionsLack(CoreContext& core, uint32_t version, WorkingSettingsRecord& record) {
    if (version < private_version::kAnnotationFont) {
        if (const WorkingSettingsRecord* defaults = GetCustomizedDefaultRecord(core)) {
            record.layout.annotations.color = defaults->layout.annotations.color;
            record.layout.annotations.font = defaults->layout.annotations.font;
        }
    }
    if (version < private_version::kSavedIcmMethod) {
        // This flag makes RestoreIcmMethod return early, so dmICMMethod stays as stored instead of
        // being replaced by a saved value that such a record never had. The two calls must
        // therefore keep their order.
        record.graphics.flags.Set(GraphicsFlag::ApplicationColorMatching);
        record.graphics.savedIcmMethod = DMICMMETHOD_NONE;
    }
    if (version < private_version::kWideMailboxName) {
        AnsiToWideBounded(record.mailbox.documentName, FieldText(record.mailbox.ansiDocumentName));
    }
    for (PaperDescriptor* paper : {&record.page.paper, &record.page.outputPaper}) {
        // A checksum of 0 counts as not yet computed, whatever the version.
        if (paper->nameChecksum == 0) paper->RefreshChecksum(core.paperSizes());
    }
}

/// Undoes what StoreSerializedRecord does to keep the system from matching colours itself.
void RestoreIcmMethod(WorkingSettingsRecord& record) {
    if (record.graphics.flags.has(GraphicsFlag::ApplicationColorMatching)) return;
    if (record.dm.dmICMMethod != DMICMMETHOD_DRIVER) return;

    record.dm.dmICMMethod = record.graphics.savedIcmMethod;
    // DMICMMETHOD_NONE stands for no method chosen, so dmFields must stop naming the member.
    if (record.dm.dmICMMethod == DMICMMETHOD_NONE) record.ClearFields(DM_ICMMETHOD);
}

bool IsInRange(CoreContext& core, const WorkingSettingsRecord& record) {
    return ValidateIncomingSections(record) && core.hooks().ValidatePdlPrivatePart(core, record) &&
           (!core.extension() || core.extension()->Validate(record));
}

}  // namespace

// The record is overwritten from early on, so after a false result its contents are a partial
// mixture and must not be used.
bool DeserializePrivatePart(CoreContext& core, ByteView serialized, WorkingSettingsRecord& record, bool checkRanges) {
    const auto stored = LoadAt<SerializedHeader>(serialized);
    if (!stored) return false;
    if (checkRanges && !ValidateIncomingPublicPart(stored->dm)) return false;

    ByteReader streams(serialized.subspan(SerializedHeader::kSize));
    const ByteView tags = streams.Take(stored->tagCount);
    StreamReader reader(tags, streams.rest());

    record.dm = stored->dm;
    record.header = stored->header;
    record.streamFlags = stored->streamFlags;
    const uint8_t tagAfterSections = ReadSections(reader, record);
    if (!reader.ok()) return false;
    SupplyWhatOlderVersionsLack(core, stored->header.version, record);
    RestoreIcmMethod(record);

    // The PCL6 part is read only if it was written for the same data file. Otherwise the header
    // and that part come from the default record, while the DEVMODE and the common sections keep
    // their stored values.
    const bool sameDataFile = stored->header.dataFileStamp == GetDataFileStamp(core);
    const WorkingSettingsRecord* defaults = sameDataFile ? nullptr : GetDefaultWorkingRecord(core);
    if (!sameDataFile) {
        if (!defaults) return false;
        record.header = defaults->header;
        record.streamFlags = defaults->streamFlags;
    }
    record.header.flags &= kCarriedHeaderFlags;
    record.header.version = kPrivateVersion;
    LayOutWorkingRecord(record);

    // Another data file's PCL6 part is not read, and a record that lacks one gets the default part rather than zeros.
    const bool hasPdlPart = sameDataFile && ReadPdlPart(core, reader, tagAfterSections, record);
    if (!reader.ok()) return false;
    if (!hasPdlPart) {
        if (!defaults) defaults = GetDefaultWorkingRecord(core);
        if (!defaults) return false;
        // The driver version in the DEVMODE goes with the PCL6 part, so both are taken from the
        // same record.
        record.dm.dmDriverVersion = defaults->dm.dmDriverVersion;
        record.pdl = defaults->pdl;
    }
    return !sameDataFile || !checkRanges || IsInRange(core, record);
}

}  // namespace velmo
