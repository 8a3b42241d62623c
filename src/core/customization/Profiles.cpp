/*
 * Applies the profile chosen for a printer to a job's settings, and keeps profiles and their table
 * in the printer's data. ApplySelectedProfile takes the profile from the customization or from the
 * printer's data, checks and loads it, and merges it with the job while the job's own document
 * fields and state are kept. A stored profile is a ProfileHead followed by a serialized record. It
 * lies in chunks under a DATA name, with its length under a matching SIZE name, and readers start
 * from that length.
 */
#include "core/customization/Profiles.h"

#include "base/SplitPrinterData.h"
#include "base/Trace.h"
#include "core/CoreContext.h"
#include "core/customization/CustomizationSource.h"
#include "core/record/RecordMerge.h"
#include "core/record/SerializedRecord.h"

namespace velmo {
namespace {

constexpr size_t kStoredChunkSize = 768;
constexpr size_t kMostStoredChunks = 99;

// An id other than 0 takes the place of the name: `SIZEID-5` for id 5, but `SIZE-Office` for id 0
// and the name `Office`.
std::wstring ValueName(const wchar_t* prefix, ProfileKey key) {
    return prefix + (key.id != 0 ? Format(L"ID-%d", key.id) : L'-' + std::wstring(key.name));
}

void KeepJobState(JobSettings& profile, const JobSettings& job) {
    using enum JobFlag;
    constexpr Flags<JobFlag> kAdded{Folverin, FolverinSwitch, DyrkSeparateLayouts, DyrkUnitedLayout, DyrkJobStore};
    constexpr Flags<JobFlag> kTaken{RenderingOptions, MailboxUsesDocumentName, MailboxOption, MailboxRegistersForm};

    profile.operation = job.operation;
    // Clearing comes before the Set below, so that in this state the switch is the job's alone.
    if (job.isInsideFolverin()) profile.flags.Clear(FolverinSwitch);
    profile.flags.Clear(kTaken);
    // The added flags are joined and the taken ones replaced: a DyrkJobStore that only the profile
    // has stays, while a MailboxOption that only the profile has is gone.
    profile.flags.Set(job.flags & (kAdded | kTaken));
}

// Copies the values only; `dmFields` stays as the profile has it.
void KeepDocumentFields(DEVMODEW& profile, const DEVMODEW& job) {
    profile.dmPaperSize = job.dmPaperSize;
    profile.dmPrintQuality = job.dmPrintQuality;
    profile.dmCopies = job.dmCopies;
    profile.dmOrientation = job.dmOrientation;
    profile.dmDefaultSource = job.dmDefaultSource;
    profile.dmDuplex = job.dmDuplex;
}

/// True for a black-and-white job that the application has been told to draw in colour.
bool IsDrawnInColor(const WorkingSettingsRecord& job) {
    return job.graphics.flags.has(GraphicsFlag::MonoHighGradation) &&
           job.graphics.colorMode == OutputColor::Monochrome && job.hasFields(DM_COLOR) &&
           job.dm.dmColor == DMCOLOR_COLOR;
}

// Changes `profile` before the merge by putting the job's own state into it, so the caller must
// not use it afterwards as the profile that was stored.
bool MergeProfile(CoreContext& core, WorkingSettingsRecord& profile, WorkingSettingsRecord& job) {
    KeepJobState(profile.job, job.job);
    KeepDocumentFields(profile.dm, job.dm);
    profile.mailbox = job.mailbox;

    // The application must go on drawing in colour, and only that flag keeps the merge from taking it for a colour job.
    bool gradationLent = false;
    if (profile.dm.dmColor == DMCOLOR_MONOCHROME && IsDrawnInColor(job)) {
        profile.dm.dmFields |= DM_COLOR;
        profile.dm.dmColor = DMCOLOR_COLOR;
        profile.graphics.colorMode = OutputColor::Monochrome;
        // Noted before the flag is set, since afterwards it could no longer be told whether the
        // profile had it. Only a lent flag is taken off the job after the merge.
        gradationLent = !profile.graphics.flags.has(GraphicsFlag::MonoHighGradation);
        profile.graphics.flags.Set(GraphicsFlag::MonoHighGradation);
    }

    const bool merged = MergeSettingsRecord(core, MergeMode::Profile, profile, job);
    if (gradationLent) job.graphics.flags.Clear(GraphicsFlag::MonoHighGradation);
    return merged;
}

}  // namespace

bool ApplySelectedProfile(CoreContext& core, WorkingSettingsRecord& record) {
    const TraceScope trace;
    // Only a stored 0 leads to the profile being applied; an absent value counts as 1 and leaves
    // the record alone.
    if (core.printer().GetPrinterDataDword(printer_value::kPermitSelect).value_or(1) != 0) return true;

    const auto storedName = core.printer().GetPrinterDataString(printer_value::kCurrentProfileName);
    std::wstring name = storedName.value_or(core.moduleInfo().defaultProfileName);
    // A name stored with the printer skips the customization's profiles. Otherwise they are
    // searched first, which may also change `name`, and the stored profile is the fallback.
    Bytes serialized = storedName ? Bytes{} : FindCustomizationProfile(core, name);
    if (serialized.empty()) serialized = ReadStoredProfile(core);

    const RecordCheck check = CheckSettingsRecord(core, serialized);
    // A profile that cannot be used is no failure: the record stays unchanged and the answer is
    // true. False can come only from the merge.
    if (!check.isFullyReadable() || check.form != CharacterForm::Wide) return true;
    auto profile = LoadSerializedRecord(core, serialized);
    if (!profile) return true;

    SetFieldText(profile->favorite.name, name);
    return MergeProfile(core, *profile, record);
}

Bytes FindCustomizationProfile(CoreContext& core, std::wstring& name) {
    const auto source = OpenCustomizationSource(core);
    const auto count = source ? source->GetCustomNumber(CustomValueId::ProfileCount) : std::nullopt;
    if (!count) return {};
    const Bytes profiles = source->GetCustomValue(CustomValueId::Profiles);
    // `name` goes in as the default and comes out as the customization's selected name, if there
    // is one, even when no profile matches it.
    name = source->GetCustomText(CustomValueId::SelectedProfileName).value_or(name);

    for (const ByteView profile : SplitProfileList(core, profiles, *count)) {
        const ByteView record = profile.subspan(sizeof(ProfileHead));
        // The view runs on past the name into the record, so the name's terminator is what ends
        // the text. Upper and lower case must match.
        if (WideTextFromBytes(profile.subspan(offsetof(ProfileHead, name))) == name)
            return {record.begin(), record.end()};
    }
    return {};
}

Bytes ReadStoredProfile(CoreContext& core) {
    const std::wstring& defaultName = core.moduleInfo().defaultProfileName;
    // Without a default name nothing is read, even if the printer's data names a profile.
    if (defaultName.empty()) return {};

    const Printer& printer = core.printer();
    // The id counts only when the flag is exactly 1; otherwise 0 makes ValueName use the name.
    const bool hasId = printer.GetPrinterDataDword(printer_value::kCurrentProfileHasId) == 1U;
    const uint32_t id = hasId ? printer.GetPrinterDataDword(printer_value::kCurrentProfileId).value_or(0) : 0;
    const std::wstring name = printer.GetPrinterDataString(printer_value::kCurrentProfileName).value_or(defaultName);
    const Bytes profile = ReadPrinterProfile(printer, {name, id});
    if (profile.empty()) return {};

    Bytes record(GetSerializedRecordSize(core));
    // Drops the head and lays the rest into a zeroed record of the present serialized size.
    // ReadPrinterProfile has already refused any size that does not go beyond the head.
    CopyBytes(record, ByteView(profile).subspan(sizeof(ProfileHead)));
    return record;
}

std::vector<ByteView> SplitProfileList(CoreContext& core, ByteView list, size_t count) {
    const size_t size = sizeof(ProfileHead) + GetSerializedRecordSize(core);
    std::vector<ByteView> profiles;
    // Stops at whichever comes first, the count or the last whole profile: a count of 5 over bytes
    // for three and a half gives 3. The views point into `list`, which must outlive them.
    for (ByteReader reader(list); profiles.size() < count && reader.remaining() >= size;) {
        profiles.push_back(reader.Take(size));
    }
    return profiles;
}

Bytes ReadPrinterProfile(const Printer& printer, ProfileKey key) {
    const auto size = printer.GetPrinterDataDword(ValueName(L"SIZE", key));
    // A size must go beyond the head and stay below 99 * 768: 76031 is read, 76032 is refused.
    if (!size || *size <= sizeof(ProfileHead) || *size / kStoredChunkSize >= kMostStoredChunks) return {};
    return ReadSplitPrinterData(printer, ValueName(L"DATA", key), *size).value_or(Bytes{});
}

bool WritePrinterProfile(const Printer& printer, ProfileKey key, ByteView profile) {
    // The size goes last, so a new profile whose chunks could not be written has no size and reads
    // as absent.
    return WritePrinterDataChunks768(printer, ValueName(L"DATA", key), profile) &&
           printer.SetPrinterDataDword(ValueName(L"SIZE", key), static_cast<uint32_t>(profile.size()));
}

void DeletePrinterProfile(const Printer& printer, ProfileKey key) {
    // The size goes first, because without it ReadPrinterProfile finds nothing, whatever chunks
    // are left.
    printer.DeletePrinterDataValue(ValueName(L"SIZE", key));
    DeleteSplitPrinterData(printer, ValueName(L"DATA", key));
}

std::vector<ProfileTableRow> ReadProfileTable(const Printer& printer) {
    const auto size = printer.GetPrinterDataDword(printer_value::kProfileTableSize);
    const auto table = size ? ReadSplitPrinterData(printer, printer_value::kProfileTable, *size) : std::nullopt;
    if (!table) return {};

    std::vector<ProfileTableRow> rows;
    for (ByteReader reader(*table);;) {
        const auto row = reader.Read<ProfileTableRow>();
        // The row with an empty name marks the end and is not returned.
        if (row.name[0] == L'\0') return rows;
        rows.push_back(row);
    }
}

bool WriteProfileTable(const Printer& printer, std::span<const ProfileTableRow> rows) {
    Bytes table;
    AppendBytes(table, std::as_bytes(rows));
    // The end mark that ReadProfileTable looks for, counted in the stored size: three rows are
    // stored as four, and an empty table as one. A row in `rows` with an empty name would end the
    // table early.
    Append(table, ProfileTableRow{});
    return WritePrinterDataChunks768(printer, printer_value::kProfileTable, table) &&
           printer.SetPrinterDataDword(printer_value::kProfileRowSize, sizeof(ProfileTableRow)) &&
           printer.SetPrinterDataDword(printer_value::kProfileTableSize, static_cast<uint32_t>(table.size()));
}

}  // namespace velmo
