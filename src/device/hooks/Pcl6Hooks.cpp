/*
 * Connects the core to the PCL6 layer: the core calls the virtual methods of one constant hook
 * table, and most of them pass the call on to a free function of the layer. The table holds no
 * state. What belongs to one context lies in its device options, its copy of the driver data and
 * its PdlMediaCache, which GetBrandMediaTable fills on demand. The FindDeviceRecord and
 * DeviceRecordOf helpers give the rest of the layer its way to the device record.
 */
#include "device/hooks/Pcl6Hooks.h"

#include "core/record/RecordIntake.h"
#include "device/PrinterValues.h"
#include "device/hooks/Addins.h"
#include "device/hooks/DefaultPublicPart.h"
#include "device/hooks/DeviceFontTable.h"
#include "device/hooks/DriverDataAdjustment.h"
#include "device/hooks/MediaBins.h"
#include "device/hooks/PaperSizeFilter.h"
#include "device/hooks/Pcl6Capabilities.h"
#include "device/hooks/Pcl6Defaults.h"
#include "device/hooks/Pcl6Merge.h"
#include "device/hooks/PdlSettingsStream.h"
#include "device/identity/DeviceModels.h"
#include "device/media/DeviceMediaStore.h"
#include "device/paper/PaperRules.h"
#include "device/source/PaperSourceInfoList.h"
#include "device/validation/Validation.h"
#include "ids/Settings.h"

namespace velmo {
namespace {

constexpr std::wstring_view kPdlName = L"PCL6";

constexpr ApplicationFlagRow kApplicationFlagList[] = {
    {L"acrord32", ApplicationFlag::PdfViewer},
    {L"acrobat", ApplicationFlag::PdfViewer},
};

// `loaded` tells a list that was never asked for from one that could not be read. Without it, an
// empty `media` would make GetBrandMediaTable query the printer again at each call.
struct PdlMediaCache final : PdlExtension {
    bool loaded = false;
    std::optional<DeviceMediaList> media;
};

// A context without a device record has no features, so the hooks built on this answer false
// instead of failing.
bool HasFeature(CoreContext& core, FeatureId feature) {
    const DeviceRecord* device = FindDeviceRecord(core);
    return device && IsDeviceFeatureAvailable(core.productClass(), *device, feature);
}

class Pcl6Hooks final : public CoreHookTable {
public:
    std::wstring_view GetPdlName() const override { return kPdlName; }

    std::optional<PdlModuleInfo> GetPdlModuleInfo(CoreContext& core) const override {
        // The record size given here is the one that StampCurrentLayout writes into the block
        // header, so both follow DeviceRecord when it changes.
        PdlModuleInfo info{.flags = {ModuleFlag::OwnPaperNames, ModuleFlag::MergesCustomizedDefault},
                           .deviceRecordSize = sizeof(DeviceRecord),
                           .pdlKeyName = std::wstring(kPdlName),
                           .defaultProfileName = std::wstring(core.resources().Text(text::DefaultSettings)),
                           .moduleName = std::wstring(kPdlName),
                           .applications = kApplicationFlagList};
        // The setting is read from the printer, so a context without a printer handle skips it and
        // keeps the usual margins. Just the value 1 turns irregular paper on; the form margins are
        // then given explicitly as an empty quad.
        if (core.printer() && ReadIrregularPaperSetting(core.printer()) == 1) {
            info.flags.Set(ModuleFlag::IrregularPaper);
            info.formMargins = ValueQuad{};
        }
        return info;
    }

    // GetBrandMediaTable casts the context's extension to this very type, so the two must be
    // changed together.
    std::unique_ptr<PdlExtension> CreatePdlExtension() const override { return std::make_unique<PdlMediaCache>(); }

    void StartPdlExtension(CoreContext& core) const override {
        // Without a device record the driver data keeps the values of the whole family.
        if (const DeviceRecord* device = FindDeviceRecord(core))
            AdjustDriverDataForDevice(*core.editableDriverData(), *device);
    }

    // Settings records

    bool BuildDefaultPublicPart(CoreContext& core, WorkingSettingsRecord& record) const override {
        return BuildPdlDefaultPublicPart(core, record);
    }

    bool SetPdlDevmodeDefaults(CoreContext& core, WorkingSettingsRecord& record) const override {
        // The qualification is needed here and in the methods below that share a name with a free
        // function. Inside the class the plain name finds the member, and this call would then
        // recurse without end.
        return velmo::SetPdlDevmodeDefaults(core, record);
    }

    bool MergePublicFields(CoreContext& core, WorkingSettingsRecord& source,
                           WorkingSettingsRecord& target) const override {
        return MergeDevmodePartChecked(core, source, target);
    }

    bool MergeDevmode(CoreContext& core, WorkingSettingsRecord& source, WorkingSettingsRecord& target,
                      MergeMode mode) const override {
        return MergeDevmodeHook(core, source, target, mode);
    }

    // Runs on the merged record, where settings from both sides have come together and may ask for
    // something that needs spooling.
    bool CheckMergedDevmode(CoreContext& core, WorkingSettingsRecord& record) const override {
        return ResetForDisabledSpooling(core, record);
    }

    std::optional<int32_t> CheckUnsetPaperSize(CoreContext& /*core*/, WorkingSettingsRecord& source) const override {
        return velmo::CheckUnsetPaperSize(source);
    }

    // Export works from the record alone, while the import below also needs the context.
    void ExportPdlSettings(CoreContext& /*core*/, StreamWriter& writer, WorkingSettingsRecord& record) const override {
        velmo::ExportPdlSettings(writer, record);
    }

    bool ImportPdlSettings(CoreContext& core, WorkingSettingsRecord& record, StreamReader& reader) const override {
        return velmo::ImportPdlSettings(core, record, reader);
    }

    bool ValidatePdlPrivatePart(CoreContext& core, const WorkingSettingsRecord& record) const override {
        return velmo::ValidatePdlPrivatePart(core, record);
    }

    bool IsSameModel(CoreContext& core, std::wstring_view a, std::wstring_view b) const override {
        return IsSameModelName(core.productClass(), a, b);
    }

    // Device options

    void SetDeviceBlockDefaults(CoreContext& core, DeviceOptionBlock& block) const override {
        velmo::SetDeviceBlockDefaults(core.productClass(), block);
    }

    bool CheckDeviceBlockVersion(CoreContext& core, StoredDeviceOptions& stored) const override {
        return velmo::CheckDeviceBlockVersion(core.productClass(), stored);
    }

    bool ConvertDeviceBlock(CoreContext& core, DeviceOptionBlock& block,
                            const StoredDeviceOptions& stored) const override {
        return velmo::ConvertDeviceBlock(core, block, stored);
    }

    std::span<const StoredField> GetDeviceRecordFields() const override { return DeviceRecordFields(); }

    // Works on the block passed in, not on the context's options, and touches just the accounts
    // part of the record.
    void RemoveUserSecrets(DeviceOptionBlock& block) const override {
        ForgetUserSecrets(DeviceRecordOf(block).accounts);
    }

    // Lists and capabilities

    DWORD GetDeviceCapabilities(CoreContext& core, WORD index, void* output) const override {
        return PdlDeviceCapabilities(core, index, output);
    }

    PaperSizeList GetPaperSizeList(CoreContext& core) const override { return FilterPaperSizeTable(core); }

    PaperSourceInfoList GetPaperSourceList(CoreContext& core) const override { return ReadPaperSourceInfo(core); }

    bool HasMediaBins(CoreContext& core) const override { return velmo::HasMediaBins(core); }
    PaperSourceInfoList GetMediaBinRows(CoreContext& core) const override { return velmo::GetMediaBinRows(core); }
    PaperSourceInfoList GetPseudoHandleBins(CoreContext& core) const override {
        return velmo::GetPseudoHandleBins(core);
    }

    /// Every one of the device's fonts is offered from the start.
    FontSubstitutionTable GetDeviceFontList(CoreContext& core, bool /*includeAll*/) const override {
        // The table is sized by the number of fonts in the data file, and is empty when there is
        // no data file.
        const DriverDataRecord* data = core.driverData();
        return data ? velmo::GetDeviceFontList(data->fonts.entries.size()) : FontSubstitutionTable();
    }

    DeviceFontId GetDeviceFontId(std::wstring_view deviceName) const override {
        return velmo::GetDeviceFontId(deviceName);
    }

    std::optional<LocaleTable> FilterLocaleTable(CoreContext& core,
                                                 std::span<const LocaleEntry> installed) const override {
        return FilterLocaleTableForAddins(core, installed);
    }

    // Questions that the core only passes on

    std::optional<std::wstring> GetDriverModelName(CoreContext& core) const override {
        const DeviceRecord* device = FindDeviceRecord(core);
        if (!device) return std::nullopt;
        // Copied into a string, because the free function returns just a view.
        return std::wstring(velmo::GetDriverModelName(core.productClass(), *device));
    }

    std::optional<CompanionModule> GetCompanionModuleInfo(CoreContext& core) const override {
        // The Tessaro classes work without a companion module, which the empty result tells the
        // core.
        if (IsTessaroClass(core.productClass())) return std::nullopt;
        return CompanionModule{.fileName = L"VLXP0CG.dll", .version = L"0x03020000"};
    }

    bool IsAddinModuleSupported(CoreContext& core, std::wstring_view fileName) const override {
        return velmo::IsAddinModuleSupported(core, fileName);
    }

    bool HasDeviceBooklet(CoreContext& core) const override {
        return HasFeature(core, FeatureId::DeviceBookletWithNup);
    }
    bool HasPreviewColorSwitch(CoreContext& core) const override {
        return HasFeature(core, FeatureId::PreviewColorSwitch);
    }

    // Both conditions must hold: Monochrome with Edge gives true, while Auto with Edge gives
    // false, because the distinction has no bearing on a job that is not monochrome. Without a
    // current record the answer is false.
    bool IsMonochromeDistinctionOn(CoreContext& core) const override {
        const WorkingSettingsRecord* record = GetCurrentWorkingRecord(core);
        if (!record || record->graphics.colorMode != OutputColor::Monochrome) return false;
        const MonoDistinction distinction = record->pdl.quality.monoDistinction;
        return distinction == MonoDistinction::Density || distinction == MonoDistinction::Edge;
    }
};

// Built at compile time, so the table is ready even for code that runs during static
// initialization. All contexts share this one object, which is why the hooks are const and keep
// nothing in it.
constinit const Pcl6Hooks kPcl6Hooks;

}  // namespace

const CoreHookTable& GetPdlHookTable() {
    return kPcl6Hooks;
}

// Gives a reference without a check, so it suits blocks that are known to hold a record. Where the
// options themselves may be missing, FindDeviceRecord with its null result is the one to use.
DeviceRecord& DeviceRecordOf(DeviceOptionBlock& block) {
    return *FindDeviceRecord(block);
}

const DeviceRecord& DeviceRecordOf(const DeviceOptionBlock& block) {
    return *FindDeviceRecord(block);
}

DeviceRecord* FindDeviceRecord(CoreContext& core) {
    DeviceOptionBlock* options = core.deviceOptions();
    return options ? FindDeviceRecord(*options) : nullptr;
}

std::optional<std::span<const DeviceMediaRow>> GetBrandMediaTable(CoreContext& core, DeviceRecord& device) {
    const DriverDataRecord* data = core.driverData();
    // Checked before the cache, so without a driver data record or a printer handle the result is
    // empty even if a list was read earlier.
    if (!data || !core.printer()) return std::nullopt;

    // The cast is not checked at run time. It holds because CreatePdlExtension makes a
    // PdlMediaCache for contexts with this hook table.
    auto& cache = static_cast<PdlMediaCache&>(*core.pdlExtension());
    // Reads on the first call and after a change. A failed read also sets `loaded` and clears the
    // flag, so the next attempt waits until MediaListChanged is set again.
    if (!cache.loaded || device.mediaOptions.has(MediaOption::MediaListChanged)) {
        // Replaces the old list, which ends the life of the rows that earlier calls returned.
        cache.media = DeviceMediaStore(core.printer(), data->pdl.code, core.printerName()).ReadBrandMediaList();
        cache.loaded = true;
        device.mediaOptions.Clear(MediaOption::MediaListChanged);
    }
    if (!cache.media) return std::nullopt;
    // The span points into the cache and owns nothing. An empty list that was read successfully
    // gives an empty span, which differs from the missing value above.
    return cache.media->rows;
}

}  // namespace velmo
