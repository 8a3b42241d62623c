#include "device/ColorProfileSettings.h"

#include <algorithm>
#include <array>

namespace velmo {
namespace {

using CustomProfileList = std::array<CustomProfileName, kCustomProfileCapacity>;

bool HasColorAdjustment(const ColorSettings& color) {
    return std::ranges::any_of(color.objects,
                               [](const ObjectColor& object) { return object.adjustment != ColorAdjustment{}; });
}

}  // namespace

std::vector<std::wstring> ReadCustomProfileNames(const Printer& printer) {
    CustomProfileList list{};
    if (!printer.GetPrinterDataBytes(kCustomProfileListValue, std::as_writable_bytes(std::span(list)))) return {};

    std::vector<std::wstring> names;
    for (const CustomProfileName& name : list) {
        if (!FieldText(name).empty()) names.emplace_back(FieldText(name));
    }
    return names;
}

std::vector<DownloadProfileRow> ReadDownloadProfileRows(const Printer& printer) {
    std::vector<DownloadProfileRow> rows;
    const auto value = printer.GetPrinterDataValue(kDownloadProfileNamesValue);
    if (!value) return rows;
    ByteView bytes(value->data);
    while (bytes.size() >= sizeof(DownloadProfileRow) && rows.size() < kDownloadProfileCapacity) {
        CopyBytes(WritableBytesOf(rows.emplace_back()), bytes.first(sizeof(DownloadProfileRow)));
        bytes = bytes.subspan(sizeof(DownloadProfileRow));
    }
    return rows;
}

bool DeleteCustomProfileList(const Printer& printer) {
    return printer.DeletePrinterDataValue(kCustomProfileListValue);
}

bool UsesDeviceProfile(const ColorSettings& color) {
    const MatchingKind kind = color.objects[ColorSettings::kText].kind;
    return kind == MatchingKind::CustomProfile || kind == MatchingKind::DownloadedProfile;
}

void UseGeneralMatching(ColorSettings& color) {
    for (ObjectColor& object : color.objects) object.kind = MatchingKind::General;
}

bool IsStoredJob(const WorkingSettingsRecord& settings) {
    const JobOperation operation = settings.job.operation;
    return (operation == JobOperation::Folverin ? settings.pdl.job.savedOperation : operation) == JobOperation::Store;
}

bool RulesOutDeviceProfiles(const DeviceRecord& device, const WorkingSettingsRecord& settings) {
    if (IsPs3Class(device.productClass) || !device.has(FeatureId::NewColorMatchingConflict) ||
        !settings.hasPrivatePart() || !device.has(FeatureId::TrueCms)) {
        return false;
    }
    return IsStoredJob(settings) || settings.quality.tonerSave == DefaultOffOn::On ||
           HasColorAdjustment(settings.color);
}

bool NormalizeColorProfileSettings(const DeviceRecord& device, WorkingSettingsRecord& settings) {
    if (!RulesOutDeviceProfiles(device, settings)) return false;
    if (UsesDeviceProfile(settings.color)) UseGeneralMatching(settings.color);
    return true;
}

}  // namespace velmo
