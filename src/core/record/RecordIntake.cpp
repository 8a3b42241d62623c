#include "core/record/RecordIntake.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "core/CoreContext.h"
#include "core/customization/Profiles.h"
#include "core/record/DefaultRecord.h"
#include "core/record/RecordCache.h"
#include "core/record/RecordMerge.h"
#include "core/record/SerializedRecord.h"
#include "core/record/stream/SerializedHeader.h"

namespace velmo {
namespace {

using OptionalRecord = std::optional<WorkingSettingsRecord>;

/// What the spooler stores for the printer, unless that is another data file's or unreadable.
OptionalRecord ReadStoredDefault(CoreContext& core, const WorkingSettingsRecord& defaults) {
    if (core.printer().isPseudo()) return std::nullopt;
    const Bytes stored = ReadPrinterDevMode(core);
    const RecordCheck check = CheckSettingsRecord(core, stored);
    if (check.isOfOtherDataFile()) return std::nullopt;
    if (check.isOwn()) return LoadSerializedRecord(core, stored, {.ansi = AnsiRecords::SameDataFile});
    if (check.form != CharacterForm::Wide) return std::nullopt;

    OptionalRecord record = defaults;
    if (!MergeForeignPublicPart(core, stored, *record)) record.reset();
    return record;
}

std::unique_ptr<WorkingSettingsRecord> BuildPrinterDefaultRecord(CoreContext& core) {
    TraceScope trace;
    const WorkingSettingsRecord* defaults = GetCustomizedDefaultRecord(core);
    if (!defaults) return nullptr;

    auto record = std::make_unique<WorkingSettingsRecord>(*defaults);
    OptionalRecord stored = ReadStoredDefault(core, *defaults);
    if (stored && !MergeSettingsRecord(core, MergeMode::Normalize, *stored, *record)) *record = *defaults;
    // Whatever a program stored as the printer's default, no user's secrets are handed to every user from it.
    ForgetUserSecrets(record->pdl);
    return record;
}

bool IsForThisModel(CoreContext& core, const WorkingSettingsRecord& record) {
    return record.dm.dmSpecVersion == kSpecVersion401 &&
           core.hooks().IsSameModel(core, record.header.modelName, core.driverData()->modelName);
}

/// A complete record that says what the caller asks for, as far as an administrator's profile lets it.
OptionalRecord ReadCallerWishes(CoreContext& core, const WorkingSettingsRecord& printerDefault) {
    const ByteView caller = core.callerRecord();
    const RecordCheck check = CheckSettingsRecord(core, caller, AnsiRecords::Marked);
    OptionalRecord own;
    if (check.isFullyReadable()) own = LoadSerializedRecord(core, caller, {.checkRanges = true});
    if (own && IsForThisModel(core, *own)) {
        if (!ApplySelectedProfile(core, *own)) return std::nullopt;
        AdoptUserDefinedPaper(core, own->dm);
        return own;
    }

    // Only the public part counts, and that of an ANSI record only when it could be widened.
    OptionalRecord wishes = printerDefault;
    if (check.form == CharacterForm::Wide || own) {
        DEVMODEW publicPart{};
        CopyBytes(WritableBytesOf(publicPart), own ? BytesOf(own->dm) : PublicPartBytes(caller));
        AdoptUserDefinedPaper(core, publicPart);
        if (!MergeForeignPublicPart(core, BytesOf(publicPart), *wishes)) return std::nullopt;
    }
    if (!ApplySelectedProfile(core, *wishes)) return std::nullopt;
    return wishes;
}

std::unique_ptr<WorkingSettingsRecord> BuildCurrentRecord(CoreContext& core) {
    TraceScope trace;
    const WorkingSettingsRecord* printerDefault = GetPrinterDefaultRecord(core);
    if (!printerDefault) return nullptr;

    auto record = std::make_unique<WorkingSettingsRecord>(*printerDefault);
    if (core.callerRecord().empty()) return record;

    OptionalRecord wishes = ReadCallerWishes(core, *printerDefault);
    if (!wishes || !MergeSettingsRecord(core, MergeMode::Caller, *wishes, *record)) return nullptr;
    return record;
}

}  // namespace

const WorkingSettingsRecord* GetPrinterDefaultRecord(CoreContext& core) {
    RecordCache& records = core.records();
    if (!records.printerDefaults) records.printerDefaults = BuildPrinterDefaultRecord(core);
    return records.printerDefaults.get();
}

WorkingSettingsRecord* GetCurrentWorkingRecord(CoreContext& core) {
    RecordCache& records = core.records();
    if (!records.current) records.current = BuildCurrentRecord(core);
    return records.current.get();
}

const WorkingSettingsRecord* GetSettingsRecordOf(CoreContext& core, RecordKind kind) {
    switch (kind) {
    case RecordKind::PrinterDefault: return GetPrinterDefaultRecord(core);
    case RecordKind::Current: return GetCurrentWorkingRecord(core);
    default: return GetCustomizedDefaultRecord(core);
    }
}

std::optional<WorkingSettingsRecord> LoadCallerRecord(CoreContext& core, ByteView serialized) {
    OptionalRecord record = LoadSerializedRecord(core, serialized);
    if (record) return record;
    if (const WorkingSettingsRecord* printerDefault = GetPrinterDefaultRecord(core)) record = *printerDefault;
    return record;
}

void AdoptUserDefinedPaper(CoreContext& core, const DEVMODEW& dm) {
    if ((dm.dmFields & DM_PAPERSIZE) != 0 && dm.dmPaperSize == DMPAPER_USER && dm.dmPaperWidth != 0 &&
        dm.dmPaperLength != 0) {
        core.UseUserDefinedPaper({dm.dmPaperWidth, dm.dmPaperLength});
    }
}

Bytes ReadPrinterDevMode(CoreContext& core) {
    const auto info = core.printer().GetPrinterInfo<PRINTER_INFO_2W>();
    const ByteView stored = info ? SettingsRecordWithin(info.bytesFrom(info->pDevMode)) : ByteView();
    return {stored.begin(), stored.end()};
}

}  // namespace velmo
