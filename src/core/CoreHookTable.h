#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Windows.h"
#include "core/PdlModuleInfo.h"
#include "core/fonts/FontSubstitutionTable.h"
#include "core/paper/PaperSizeList.h"
#include "core/paper/PaperSourceInfo.h"
#include "core/resources/LocaleTable.h"
#include "core/stores/DeviceOptionBlock.h"

namespace velmo {

class CoreContext;
class StreamReader;
class StreamWriter;
struct WorkingSettingsRecord;
enum class MergeMode : uint16_t;

/// What a page-description-language layer keeps for the life of one core context.
class PdlExtension {
public:
    virtual ~PdlExtension() = default;
};

/// A library that a layer's further services come from.
struct CompanionModule {
    std::wstring_view fileName;
    std::wstring_view version;
};

/// The answer to a capability index that the driver does not know.
inline constexpr DWORD kCapabilityNotSupported = 0xFFFF'FFFF;

/// Everything that the settings core, which knows no page-description language, asks of the layer that does.
/// One stateless instance serves all contexts. Where a hook has a body, that is what the core does by itself.
class CoreHookTable {
public:
    // Setting up a context

    /// The name under which the layer keeps its per-user values.
    virtual std::wstring_view GetPdlName() const = 0;

    /// Describes the layer. Nothing fails the context.
    virtual std::optional<PdlModuleInfo> GetPdlModuleInfo(CoreContext& core) const = 0;

    /// Makes the layer's own state, before any other hook runs.
    virtual std::unique_ptr<PdlExtension> CreatePdlExtension() const { return nullptr; }

    /// The last step of setting up: fits the context's driver data to its device.
    virtual void StartPdlExtension(CoreContext& /*core*/) const {}

    /// The file name of an extension module in the driver's directory; empty for none.
    virtual std::wstring GetExtensionModuleName(CoreContext& /*core*/) const { return {}; }

    // Settings records

    /// Fills the public part of a new default record.
    virtual bool BuildDefaultPublicPart(CoreContext& core, WorkingSettingsRecord& record) const = 0;

    /// Completes a default record whose public part and core sections are set. False fails the record.
    virtual bool SetPdlDevmodeDefaults(CoreContext& core, WorkingSettingsRecord& record) const = 0;

    /// The first step of a merge: the public fields. Like the next hook, it may correct the source too.
    virtual bool MergePublicFields(CoreContext& core, WorkingSettingsRecord& source,
                                   WorkingSettingsRecord& target) const = 0;

    /// After the core merged its sections: merges the layer's part and fits the whole to the device.
    virtual bool MergeDevmode(CoreContext& core, WorkingSettingsRecord& source, WorkingSettingsRecord& target,
                              MergeMode mode) const = 0;

    /// The last step of a merge. False refuses the result.
    virtual bool CheckMergedDevmode(CoreContext& core, WorkingSettingsRecord& record) const = 0;

    /// Asked of a source that gives a paper size, a width and a length. When the size is to be found from the other
    /// two, answers how far they may be off, in 0.1 mm.
    virtual std::optional<int32_t> CheckUnsetPaperSize(CoreContext& core, WorkingSettingsRecord& source) const = 0;

    /// Writes the layer's part of a serialized record.
    virtual void ExportPdlSettings(CoreContext& core, StreamWriter& writer, WorkingSettingsRecord& record) const = 0;

    /// Reads the layer's part of a serialized record. False when it is damaged.
    virtual bool ImportPdlSettings(CoreContext& core, WorkingSettingsRecord& record, StreamReader& reader) const = 0;

    /// False when the layer's part of an incoming record holds values that no page writes.
    virtual bool ValidatePdlPrivatePart(CoreContext& core, const WorkingSettingsRecord& record) const = 0;

    /// True when a record made for one model suits the other.
    virtual bool IsSameModel(CoreContext& /*core*/, std::wstring_view a, std::wstring_view b) const { return a == b; }

    // Device options

    /// Fills the payload of a block whose header the core has written.
    virtual void SetDeviceBlockDefaults(CoreContext& core, DeviceOptionBlock& block) const = 0;

    /// True when the stored payload can be used as it is. May bring the header's flags up to date.
    virtual bool CheckDeviceBlockVersion(CoreContext& core, StoredDeviceOptions& stored) const = 0;

    /// Fills the payload of `block`, whose header is set, from options that cannot be used as they are. False when
    /// they are too damaged for that.
    virtual bool ConvertDeviceBlock(CoreContext& core, DeviceOptionBlock& block,
                                    const StoredDeviceOptions& stored) const = 0;

    /// The payload's fields, by which the writers of one printer's options keep each other's changes. With none, the
    /// payload is one field: a writer that changed any of it replaces all of it.
    virtual std::span<const StoredField> GetDeviceRecordFields() const { return {}; }

    /// Clears what only the calling user may see from a block that is about to be stored for everybody.
    virtual void RemoveUserSecrets(DeviceOptionBlock& /*block*/) const {}

    // Lists and capabilities

    /// Answers as `DrvDeviceCapabilities` does. `output` is null or as large as that interface demands.
    virtual DWORD GetDeviceCapabilities(CoreContext& core, WORD index, void* output) const;

    /// The papers to offer; empty on failure.
    virtual PaperSizeList GetPaperSizeList(CoreContext& core) const { return BuildPaperSizeList(core); }

    /// The paper sources to offer.
    virtual PaperSourceInfoList GetPaperSourceList(CoreContext& /*core*/) const { return {}; }

    /// True when programs may choose a paper type as if it were a source; GetMediaBinRows then lists those sources.
    virtual bool HasMediaBins(CoreContext& /*core*/) const { return false; }
    virtual PaperSourceInfoList GetMediaBinRows(CoreContext& /*core*/) const { return {}; }

    /// The sources, without names, that a customization tool is told of.
    virtual PaperSourceInfoList GetPseudoHandleBins(CoreContext& /*core*/) const { return {}; }

    /// The device's fonts, each under the names that it stands in for. `includeAll` adds those not offered at first.
    virtual FontSubstitutionTable GetDeviceFontList(CoreContext& /*core*/, bool /*includeAll*/) const { return {}; }

    /// The id of the device font of exactly that name.
    virtual DeviceFontId GetDeviceFontId(std::wstring_view /*deviceName*/) const { return DeviceFontId::None; }

    /// The languages that may be offered, when that is not all of `installed`.
    virtual std::optional<LocaleTable> FilterLocaleTable(CoreContext& /*core*/,
                                                         std::span<const LocaleEntry> /*installed*/) const {
        return std::nullopt;
    }

    /// False for a resource that is to come from the context's own resource module instead of the language's.
    virtual bool IsLanguageResource(uint16_t /*id*/, const wchar_t* /*type*/) const { return true; }

    // Questions that the core only passes on

    /// The name under which the driver of this device is installed; nothing without device options.
    virtual std::optional<std::wstring> GetDriverModelName(CoreContext& core) const = 0;

    /// The library of the layer's colour profiles, when it has one.
    virtual std::optional<CompanionModule> GetCompanionModuleInfo(CoreContext& core) const = 0;

    /// True when the add-in of that file name exists for this product and language.
    virtual bool IsAddinModuleSupported(CoreContext& core, std::wstring_view fileName) const = 0;

    /// True when the device, rather than the driver, lays out the pages of a booklet.
    virtual bool HasDeviceBooklet(CoreContext& core) const = 0;

    /// True when a preview may switch between colour and black-and-white.
    virtual bool HasPreviewColorSwitch(CoreContext& core) const = 0;

    /// True when the current settings print colours as distinguishable shades of grey.
    virtual bool IsMonochromeDistinctionOn(CoreContext& core) const = 0;

protected:
    ~CoreHookTable() = default;
};

}  // namespace velmo
