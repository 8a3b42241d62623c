/*
 * Gives a printer its device type by sending SDK commands to the driver context, then records
 * whether that worked as the preconfiguration status. A newly installed printer gets the type left
 * in the registry, the automatic type when there is none, or the device's own configuration when
 * it has custom code. A new connection only asks the device, and only when its flags call for it.
 */
#include "entry/install/DeviceTypeSetUp.h"

#include <optional>

#include "base/Registry.h"
#include "context/DriverContext.h"
#include "core/customization/CustomizationSource.h"
#include "core/customization/PreConfigStatus.h"
#include "device/PdlRegistry.h"
#include "settings/commands/DeviceTypeValues.h"
#include "settings/commands/RunSdkCommand.h"

namespace velmo {
namespace {

// Passes `value` as the command's buffer, so a command can answer in it; `ImportDeviceType` gets
// the name that way.
template <typename Value>
bool Run(DriverContext& context, SdkMode mode, SdkFunctionId function, Value& value) {
    return RunSdkCommand(context, mode, function, SdkBuffer::Of(value)) == SdkResult::Ok;
}

bool FetchDeviceConfiguration(DriverContext& context, FetchOccasion occasion) {
    return Run(context, SdkMode::Execute, SdkFunctionId::FetchDeviceConfiguration, occasion);
}

bool ChooseDeviceType(DriverContext& context, uint32_t type, std::wstring_view name = {}) {
    DeviceTypeValue value{.type = type};
    CopyText(value.name, name);
    return Run(context, SdkMode::SetValue, SdkFunctionId::DeviceType, value);
}

/// The name of the imported type; nothing when the import fails.
std::optional<std::wstring> ImportDeviceType(DriverContext& context, std::wstring_view path) {
    DeviceTypeFileValue value{.operation = DeviceTypeFileOperation::Import};
    CopyText(value.path, path);
    if (!Run(context, SdkMode::Execute, SdkFunctionId::DeviceTypeTable, value)) return std::nullopt;
    return std::wstring(FieldText(value.name));
}

// A successful import counts as applied even when choosing the type then fails. Only `kImported`
// depends on the file: without an imported, non-empty name there is nothing to choose, and the
// answer is false.
bool ApplyTypeSelection(DriverContext& context, const TypeSelection& selection) {
    const std::wstring_view path = FieldText(selection.path);
    const auto imported = path.empty() ? std::nullopt : ImportDeviceType(context, path);
    if (selection.type != DeviceTypeValue::kImported) return ChooseDeviceType(context, selection.type) || imported;
    if (!imported || imported->empty()) return false;
    ChooseDeviceType(context, selection.type, *imported);
    return true;
}

bool SelectDeviceType(DriverContext& context) {
    if (HasCustomCode(context.core())) return FetchDeviceConfiguration(context, FetchOccasion::Installation);

    const std::wstring key = RegistryPath({kVendorKeyPath, L"Ompcl", MakePrinterKeyName(context.printerName())});
    TypeSelection selection{};
    if (!RegistryKey::Open(HKEY_LOCAL_MACHINE, key).ReadInto(L"TypeSelection", WritableBytesOf(selection))) {
        return ChooseDeviceType(context, DeviceTypeValue::kAutomatic);
    }
    const bool applied = ApplyTypeSelection(context, selection);
    // Deleted whether or not the selection could be applied, so a failed one is not tried again.
    // `selection` already holds its own copy of the values.
    DeleteRegistryKey(HKEY_LOCAL_MACHINE, key);
    return applied;
}

}  // namespace

bool PdlApplySetupTypeSelection(DriverContext& context) {
    const bool applied = SelectDeviceType(context);
    SetPreConfigStatus(context.printer(), applied);
    return applied;
}

void ConfigureNewConnection(DriverContext& context) {
    // Without the flag the status is left as it was.
    if (!context.device().enabled.has(FlagId::PointAndPrintFetch)) return;

    bool configured = FetchDeviceConfiguration(context, FetchOccasion::NewConnection);
    if (configured && context.device().enabled.has(FlagId::AutoCustomPaper)) {
        configured = ChooseDeviceType(context, DeviceTypeValue::kAutomatic);
    }
    SetPreConfigStatus(context.printer(), configured);
}

}  // namespace velmo
