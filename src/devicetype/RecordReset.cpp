#include "devicetype/RecordReset.h"

#include <algorithm>

#include "device/defaults/ClassDefaults.h"
#include "device/defaults/ModelPaperTables.h"
#include "device/media/PaperTypes.h"
#include "devicetype/DeviceTypeTable.h"
#include "devicetype/TypeCapabilities.h"
#include "devicetype/tables/MarginPresets.h"

namespace velmo {
namespace {

constexpr uint8_t kKeepMargins = 1;

void RestoreInstallationFlags(DeviceRecord& device, const decltype(DeviceRecord::enabled)& before) {
    for (const FlagId flag : kInstallationFlags) device.enabled.Assign(flag, before.has(flag));
}

void ClearWhatATypeOwns(DeviceRecord& device) {
    for (PaperTypeSlot& slot : device.paperTypes) slot.shown = slot.on = 0;
    device.enabledMedia = {};
    ResetEnabledFlagsPreserving(device);
    if (IsPs3Class(device.productClass)) device.enabled.Set(FlagId::JobControlMode);
    device.functions.Set(DeviceFunction::Duplex);
    device.details.marginPreset = kKeepMargins;
}

void ApplyMarginPreset(DeviceRecord& device) {
    if (device.details.marginPreset == kKeepMargins) return;
    std::ranges::fill(device.margins, PaperMargins{});
    WriteMargins(device, types::margins::FindPreset(device.details.marginPreset));
}

}  // namespace

void ResetRecord(ProductClass productClass, DeviceCategory category, DeviceRecord& device, DefaultsPass pass) {
    const DeviceTypeId id{category, device.typeIndex};
    const ChangeCounters changes = device.changes;
    const auto enabled = device.enabled;

    device = {.stamp = DeviceRecord::kCurrentStamp, .changes = changes, .productClass = productClass};
    id.AssignTo(device);
    StampRecordTimes(device);
    if (pass == DefaultsPass::Full) SetDeviceRecordDefaults(productClass, category, device, DefaultsPass::Base);
    SetDeviceRecordDefaults(productClass, category, device, pass);

    if (id.index != 0) {
        LookUpAndApplyType(device);
        ApplyClassPaperSizeFlags(productClass, category, id.index, device, ModelRules::WhereAskedFor);
    } else if (const DeviceTypeTableRow* row = FindDeviceTypeRow(productClass, id)) {
        device.autoGetDeviceInfo = row->autoGetDeviceInfo();
    }
    RestoreInstallationFlags(device, enabled);
    ApplyHeavyMediaLimits(device);
}

void LookUpAndApplyType(DeviceRecord& device) {
    ClearWhatATypeOwns(device);
    const DeviceTypeTableRow* row = FindDeviceTypeRow(device.productClass, DeviceTypeId::Of(device));
    if (row != nullptr && !row->isCategory()) SetTypeCapabilities(*row->capabilities, device);
    ApplyModeEnabledFlags(device.productClass, device.category, device);
    ApplyMarginPreset(device);
}

void ReplaceRecordKeepingInstallation(DeviceRecord& device, const DeviceRecord& type) {
    const auto enabled = device.enabled;
    device = type;
    RestoreInstallationFlags(device, enabled);
}

void StampRecordTimes(DeviceRecord& device) {
    GetSystemTime(&device.resetTime);
    device.sourceInfoTime = device.resetTime;
}

}  // namespace velmo
