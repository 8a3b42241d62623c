// Choosing the printer's device type, and fetching its options from the device.

#include <memory>
#include <optional>
#include <string>

#include "context/PCPdlData.h"
#include "core/customization/PreConfigStatus.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devinfo/PCConfiguration.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/DeviceTypeSelection.h"
#include "settings/commands/DeviceTypeValues.h"

namespace velmo {
namespace {

// Needs a context with a device type profile. DeviceTypeFile checks for it before any file
// operation gets here.
P6DeviceTypeProfile& ProfileOf(const SDK& command) {
    return *command.context.userData().deviceTypeProfile();
}

SdkResult DeviceType(const SDK& command) {
    return DeviceTypeSelection(command.context, command.mode, command.buffer);
}

// --- Type files

/// The number of the type's picture, from the caller's numbering.
int16_t IconOfKind(uint32_t kind) {
    // The position is the caller's kind: 13 gives picture 15, 14 gives 13, and both 15 and 16 give
    // 14. Kinds from 17 on use the first entry, picture 1.
    constexpr int16_t kIcons[] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 13, 14, 14};
    return kIcons[kind < std::size(kIcons) ? kind : 0];
}

// Works on a copy, so that renaming the type does not touch the device record in use.
std::unique_ptr<DeviceRecord> CopyDeviceAs(const SDK& command, std::wstring_view name) {
    auto type = std::make_unique<DeviceRecord>(command.device());
    SetFieldText(type->typeInfo.displayName, name);
    return type;
}

bool ExportType(const SDK& command, const DeviceTypeFileValue& value) {
    if (FieldText(value.name).empty() || FieldText(value.path).empty()) return false;
    const auto type = CopyDeviceAs(command, FieldText(value.name));
    // An empty comment keeps the description that came with the copied record.
    if (!FieldText(value.comment).empty()) SetFieldText(type->typeInfo.description, FieldText(value.comment));
    type->typeInfo.icon = IconOfKind(value.kindCode);
    return ProfileOf(command).ExportTypeFile(std::wstring(FieldText(value.path)), *type);
}

bool ImportType(const SDK& command, const DeviceTypeFileValue& value) {
    if (FieldText(value.path).empty()) return false;
    const SdkBuffer name = command.buffer.from(offsetof(DeviceTypeFileValue, name));
    // The name in the caller's buffer is emptied first and filled only once the import is stored,
    // so after a failure from here on the caller finds no name. `value` is a separate copy, so its
    // path outlives this write.
    name.WriteText(L"", std::size(value.name));
    P6DeviceTypeProfile& profile = ProfileOf(command);
    const std::optional<std::wstring> imported = profile.ImportTypeFile(std::wstring(FieldText(value.path)), nullptr);
    if (!imported || !profile.store().SaveOrRevert()) return false;
    name.WriteText(*imported, std::size(value.name));
    return true;
}

bool StoreTypeUnderName(const SDK& command, const DeviceTypeFileValue& value) {
    if (FieldText(value.name).empty()) return false;
    DeviceTypeStore& store = ProfileOf(command).store();
    // The temporary copy lives until the end of this statement. Saving is tried only if the type
    // could be added.
    return store.Add(*CopyDeviceAs(command, FieldText(value.name))) && store.SaveOrRevert();
}

bool RunFileOperation(const SDK& command, const DeviceTypeFileValue& value) {
    switch (value.operation) {
    case DeviceTypeFileOperation::Export: return ExportType(command, value);
    case DeviceTypeFileOperation::Import: return ImportType(command, value);
    case DeviceTypeFileOperation::StoreUnderName: return StoreTypeUnderName(command, value);
    default: return false;
    }
}

SdkResult DeviceTypeFile(const SDK& command) {
    // The buffer is required in every mode, even for asking the size.
    if (!command.buffer || !command.context.userData().deviceTypeProfile()) return SdkResult::Failed;
    // Comes before the mode is looked at, so a pending type is registered by size and count
    // questions as well.
    RegisterPendingImportedType(command.context);
    switch (command.mode) {
    case SdkMode::ValueType: return WriteSize(command, sizeof(DeviceTypeFileValue));
    case SdkMode::OptionCount: return WriteSize(command, 1);
    case SdkMode::Execute:
        return OkOr(
            RunFileOperation(command, command.buffer.Read<DeviceTypeFileValue>().value_or(DeviceTypeFileValue{})),
            SdkResult::Failed);
    default: return SdkResult::Unsupported;
    }
}

// --- The device's own options

bool RetrieveDeviceSettings(const SDK& command) {
    PCConfiguration* configuration = command.context.userData().configuration();
    // The checks run left to right, so a device that counts as an unknown USB device is never
    // asked for its settings.
    return configuration != nullptr && !configuration->IsUnknownUsbDevice() &&
           configuration->RetrieveDeviceSettings(nullptr, false);
}

SdkResult FetchDeviceConfiguration(const SDK& command) {
    constexpr FeatureId kNoFetchAtInstallation{0x05000800};
    if (command.mode == SdkMode::ValueType) return WriteSize(command, sizeof(FetchOccasion));
    if (command.mode != SdkMode::Execute) return SdkResult::Unsupported;

    // An unreadable occasion compares unequal and counts as a fetch outside installation.
    const bool installing = command.buffer.Read<FetchOccasion>() == FetchOccasion::Installation;
    // Leaves before anything is refreshed or fetched, and without setting the pre-configuration
    // status.
    if (installing && command.has(kNoFetchAtInstallation)) return SdkResult::Failed;
    if (PCPdlData* sizes = command.context.userData().pdlData()) sizes->Refresh(command.context);

    // What was fetched but cannot be stored stays out of the device record, so that no later write stores it.
    const DeviceRecordChange change(command.context);
    const bool retrieved = RetrieveDeviceSettings(command);
    // Success takes both steps. If retrieving fails, nothing is published and nothing is rolled
    // back; if only publishing fails, the retrieved changes are rolled back.
    const bool fetched = retrieved && PublishDeviceRecord(command.context, true);
    if (retrieved && !fetched) change.RollBack(true);
    // An installation records failure as well as success; other occasions leave the status alone.
    if (installing) SetPreConfigStatus(command.context.printer(), fetched);
    return OkOr(fetched, SdkResult::Failed);
}

constexpr CommandRow kRows[] = {
    {SdkFunctionId::DeviceType, DeviceType},
    {SdkFunctionId::DeviceTypeTable, DeviceTypeFile},
    {SdkFunctionId::FetchDeviceConfiguration, FetchDeviceConfiguration},
};

}  // namespace

constinit const CommandRows kDeviceTypeCommands = kRows;

}  // namespace velmo
