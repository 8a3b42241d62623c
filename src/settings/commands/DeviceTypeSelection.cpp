#include "settings/commands/DeviceTypeSelection.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "base/Handles.h"
#include "context/DriverContext.h"
#include "context/PDLUserData.h"
#include "core/stores/DeviceOptionBlock.h"
#include "device/PrinterValues.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devicetype/UserPaperLimits.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/PCConfiguration.h"
#include "settings/commands/DeviceTypeValues.h"
#include "settings/commands/SupportedFunctions.h"
#include "settings/groups/PDLSvConflict.h"

namespace velmo {
namespace {

bool IsAutomaticAllowed(DriverContext& context) {
    const PCConfiguration* configuration = context.userData().configuration();
    return configuration == nullptr || !configuration->IsUnknownUsbDevice();
}

/// A category is its own number; a type has its category in the high half and its index in the low one.
uint32_t ValueOf(ProductClass productClass, const DeviceTypeTableRow& row) {
    const DeviceTypeId id = ToDisplayedType(productClass, row.id);
    const uint32_t category = std::to_underlying(id.category);
    return row.isCategory() ? category : MAKELONG(id.index, category);
}

std::vector<DeviceTypeValue> ListChoices(DriverContext& context, P6DeviceTypeProfile& profile) {
    std::vector<DeviceTypeValue> choices;
    const auto addRows = [&](std::span<const DeviceTypeTableRow> rows) {
        for (const DeviceTypeTableRow& row : rows) {
            if (row.listed) choices.push_back({ValueOf(context.productClass(), row)});
        }
    };
    if (IsAutomaticAllowed(context)) choices.push_back({DeviceTypeValue::kAutomatic});
    addRows(GetCategoryTable(context.productClass()));
    if (context.device().enabled.has(FlagId::DetailedCustomPaper)) addRows(GetDeviceTypeTable());
    for (const ImportSlot& slot : profile.store().types()) {
        CopyText(choices.emplace_back(DeviceTypeValue::kImported).name, slot.name());
    }
    return choices;
}

/// Nothing for a type that this driver does not know.
std::optional<uint32_t> CurrentValue(ProductClass productClass, const DeviceRecord& device) {
    if (!device.functions.has(DeviceFunction::TypeChosenByHand)) return DeviceTypeValue::kAutomatic;
    if (device.typeIndex == 0) return std::to_underlying(device.category);
    const DeviceTypeTableRow* row = FindDeviceTypeRow(productClass, DeviceTypeId::Of(device));
    return row != nullptr ? std::optional(ValueOf(productClass, *row)) : std::nullopt;
}

SdkResult ReadChoice(const DriverContext& context, SdkBuffer buffer) {
    const DeviceRecord& device = context.device();
    DeviceTypeValue value{};
    if (device.category == DeviceCategory::Imported) CopyText(value.name, FieldText(device.typeInfo.displayName));
    CopyBytes(buffer.from(offsetof(DeviceTypeValue, name)).bytes(sizeof(value.name)), BytesOf(value.name));
    if (const auto type = CurrentValue(context.productClass(), device)) buffer.Write(*type);
    return SdkResult::Ok;
}

void NameChosenType(DeviceRecord& device, DeviceTypeId id, uint32_t autoGetDeviceInfo) {
    device.functions.Set(DeviceFunction::TypeChosenByHand);
    id.AssignTo(device);
    device.autoGetDeviceInfo = autoGetDeviceInfo;
}

bool NameAutomaticType(DriverContext& context) {
    if (!IsAutomaticAllowed(context)) return false;
    DeviceRecord& device = context.device();
    device.functions.Clear(DeviceFunction::TypeChosenByHand);
    device.typeIndex = 0;
    device.autoGetDeviceInfo = 1;
    return true;
}

bool NameImportedType(DeviceRecord& device, const DeviceTypeStore& store, SdkBuffer buffer) {
    const auto name = buffer.from(offsetof(DeviceTypeValue, name)).ReadText(std::size(DeviceTypeValue{}.name));
    const ImportSlot* slot = name ? store.FindByName(*name) : nullptr;
    if (slot == nullptr) return false;
    NameChosenType(device, {DeviceCategory::Imported}, slot->autoGetDeviceInfo);
    SetFieldText(device.typeInfo.displayName, slot->name());
    return true;
}

bool NameBuiltInType(DriverContext& context, uint32_t value) {
    const ProductClass productClass = context.productClass();
    const auto rows = value < DeviceTypeValue::kImported ? GetCategoryTable(productClass) : GetDeviceTypeTable();
    const auto row = std::ranges::find_if(rows, [&](const DeviceTypeTableRow& candidate) {
        return candidate.listed && ValueOf(productClass, candidate) == value;
    });
    if (row == rows.end()) return false;
    // Where two rows are shown under one number, the later device is meant.
    const DeviceTypeId id = FromDisplayedType(productClass, ToDisplayedType(productClass, row->id));
    NameChosenType(context.device(), id, row->autoGetDeviceInfo());
    return true;
}

/// Writes the caller's choice into the device record. False for one that is not to be had.
bool NameType(DriverContext& context, P6DeviceTypeProfile& profile, SdkBuffer buffer) {
    switch (const uint32_t value = buffer.Read().value()) {
    case DeviceTypeValue::kAutomatic: return NameAutomaticType(context);
    case DeviceTypeValue::kImported: return NameImportedType(context.device(), profile.store(), buffer);
    default: return NameBuiltInType(context, value);
    }
}

/// Lets the paper sources and sizes, the items and the functions on offer follow the device record.
void FollowDeviceRecord(DriverContext& context) {
    context.core().ReloadPaperSources();
    context.core().ReloadPaperSizes();
    if (PDLSvConflict* conflict = context.userData().conflict()) conflict->ReloadAllFromRecord();
    ForgetSupportedFunctions(context);
}

/// A choice that cannot be applied or stored leaves the device options and the settings as they were, so that no
/// later write stores it.
SdkResult Choose(DriverContext& context, P6DeviceTypeProfile& profile, SdkBuffer buffer) {
    const DeviceRecordChange change(context);
    if (!NameType(context, profile, buffer)) return SdkResult::Failed;
    const TypeOutcome outcome = profile.ApplyDeviceInformation(nullptr);
    if (outcome == TypeOutcome::Failed) {
        change.RollBack(false);
        return SdkResult::Failed;
    }

    context.printer().SetPrinterDataDword(L"TonerStatus_Detail", context.device().tonerStatusDetail);
    if (PublishDeviceRecord(context, outcome == TypeOutcome::Fetched)) return SdkResult::Ok;
    change.RollBack(true);
    return SdkResult::Failed;
}

}  // namespace

DeviceRecordChange::DeviceRecordChange(DriverContext& context)
    : context_(context),
      options_(context.deviceOptions()),
      settings_(std::make_unique<WorkingSettingsRecord>(context.settings())) {}

DeviceRecordChange::~DeviceRecordChange() = default;

void DeviceRecordChange::RollBack(bool followed) const {
    const LastErrorKeeper keepError;
    context_.deviceOptions() = options_;
    context_.settings() = *settings_;
    if (followed) FollowDeviceRecord(context_);
}

SdkResult DeviceTypeSelection(DriverContext& context, SdkMode mode, SdkBuffer buffer) {
    P6DeviceTypeProfile* profile = context.userData().deviceTypeProfile();
    if (profile == nullptr || !buffer) return SdkResult::Failed;
    RegisterPendingImportedType(context);

    switch (mode) {
    case SdkMode::ValueType: return buffer.Write(sizeof(DeviceTypeValue));
    case SdkMode::OptionCount: return buffer.Write(static_cast<uint32_t>(ListChoices(context, *profile).size()));
    case SdkMode::OptionList: return buffer.WriteList<DeviceTypeValue>(ListChoices(context, *profile));
    case SdkMode::GetValue: return ReadChoice(context, buffer);
    case SdkMode::SetValue: return Choose(context, *profile, buffer);
    default: return SdkResult::Unsupported;
    }
}

bool PublishDeviceRecord(DriverContext& context, bool fetched) {
    context.deviceOptions().flags().Assign(DeviceOptionFlag::DeviceInfoCurrent, fetched);
    if (fetched) {
        UpdateCustomPaperLimits(context);
        if (DeviceInfoCache* cache = context.userData().deviceInfo();
            cache && context.has(FeatureId::EditableModelName)) {
            cache->Save();
        }
    }

    FollowDeviceRecord(context);
    if (!context.core().StoreDeviceOptions(context.deviceOptions())) return false;
    context.printer().RepublishPrinter();
    ApplyAddinSelection(context.printer(), context.productClass(), context.device());
    return true;
}

bool RegisterPendingImportedType(DriverContext& context) {
    DeviceRecord& device = context.device();
    P6DeviceTypeProfile* profile = context.userData().deviceTypeProfile();
    if (device.holdsImportedType != 1 || context.printer().isPseudo() || profile == nullptr) return false;
    if (FieldText(device.typeInfo.displayName).empty()) return false;

    // A type that cannot be filed leaves the device record as it was, so that no later write stores it as chosen.
    const DeviceRecordChange change(context);
    device.functions.Set(DeviceFunction::TypeChosenByHand);
    // The stored type must not carry the mark, or choosing it would bring the mark back.
    device.holdsImportedType = 0;
    DeviceTypeStore& store = profile->store();
    const bool filed =
        store.Add(device) && store.SaveOrRevert() && context.core().StoreDeviceOptions(context.deviceOptions());
    if (!filed) change.RollBack(false);
    return filed;
}

}  // namespace velmo
