#include "core/customization/Profiles.h"

#include "base/SplitPrinterData.h"
#include "base/Trace.h"
#include "core/CoreContext.h"
#include "core/customization/CustomizationSource.h"
#include "core/record/RecordMerge.h"
#include "core/record/SerializedRecord.h"

namespace velmo {
namespace {

constexpr size_t kNameOffset = 2;
constexpr size_t kStoredChunkSize = 768;
constexpr size_t kMostStoredChunks = 99;

/// How the values of the selected profile's size and data are named, after "SIZE" and "DATA".
std::wstring StoredProfileSuffix(CoreContext& core) {
    const Printer& printer = core.printer();
    if (printer.GetPrinterDataDword(printer_value::kCurrentProfileHasId) == 1U) {
        const uint32_t id = printer.GetPrinterDataDword(printer_value::kCurrentProfileId).value_or(0);
        if (id != 0) return Format(L"ID-%d", id);
    }
    return L'-' + printer.GetPrinterDataString(printer_value::kCurrentProfileName)
                      .value_or(core.moduleInfo().defaultProfileName);
}

void KeepJobState(JobSettings& profile, const JobSettings& job) {
    using enum JobFlag;
    constexpr Flags<JobFlag> kAdded{Folverin, FolverinSwitch, DyrkSeparateLayouts, DyrkUnitedLayout, DyrkJobStore};
    constexpr Flags<JobFlag> kTaken{RenderingOptions, MailboxUsesDocumentName, MailboxOption, MailboxRegistersForm};

    profile.operation = job.operation;
    if (job.isInsideFolverin()) profile.flags.Clear(FolverinSwitch);
    profile.flags.Clear(kTaken);
    profile.flags.Set(job.flags & (kAdded | kTaken));
}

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
    if (core.printer().GetPrinterDataDword(printer_value::kPermitSelect).value_or(1) != 0) return true;

    const auto storedName = core.printer().GetPrinterDataString(printer_value::kCurrentProfileName);
    std::wstring name = storedName.value_or(core.moduleInfo().defaultProfileName);
    Bytes serialized = storedName ? Bytes{} : FindCustomizationProfile(core, name);
    if (serialized.empty()) serialized = ReadStoredProfile(core);

    const RecordCheck check = CheckSettingsRecord(core, serialized);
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
    name = source->GetCustomText(CustomValueId::SelectedProfileName).value_or(name);

    const size_t recordSize = GetSerializedRecordSize(core);
    ByteReader reader(profiles);
    for (uint32_t index = 0; index < *count; ++index) {
        const ByteView head = reader.Take(kProfileHeadSize);
        const ByteView record = reader.Take(recordSize);
        if (!reader.ok()) break;
        if (WideTextFromBytes(head.subspan(kNameOffset)) == name) return {record.begin(), record.end()};
    }
    return {};
}

Bytes ReadStoredProfile(CoreContext& core) {
    if (core.moduleInfo().defaultProfileName.empty()) return {};

    const std::wstring suffix = StoredProfileSuffix(core);
    const auto size = core.printer().GetPrinterDataDword(L"SIZE" + suffix);
    if (!size || *size <= kProfileHeadSize || *size / kStoredChunkSize >= kMostStoredChunks) return {};
    const auto profile = ReadSplitPrinterData(core.printer(), L"DATA" + suffix, *size);
    if (!profile) return {};

    Bytes record(GetSerializedRecordSize(core));
    CopyBytes(record, ByteView(*profile).subspan(kProfileHeadSize));
    return record;
}

}  // namespace velmo
