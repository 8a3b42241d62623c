#include "device/hooks/DefaultPublicPart.h"

#include "core/record/DefaultRecord.h"
#include "device/DeviceRecord.h"
#include "device/ResourceLocale.h"
#include "device/hooks/Pcl6Hooks.h"
#include "ids/Locales.h"

namespace velmo {
namespace {

constexpr DWORD kColorMatchingFields = DM_ICMMETHOD | DM_ICMINTENT;

bool IsTwoSidedByDefault(CoreContext& core, ProductClass productClass, const DeviceRecord& device) {
    if (IsDeviceFeatureAvailable(productClass, device, FeatureId::DuplexByDefault)) return true;
    return IsDeviceFeatureAvailable(productClass, device, FeatureId::DuplexDefaultByLocale) &&
           !MatchesResourceString(core, text::JapaneseLocale);
}

bool CollatesByDefault(ProductClass productClass, const DeviceRecord& device) {
    switch (device.details.finishingDefault) {
    case FinishingDefault::Group: return false;
    case FinishingDefault::None: return !IsKrvClass(productClass) && productClass != ProductClass::Zepl;
    default: return true;
    }
}

/// Without spooling the host cannot collate, so it takes a device that sorts.
bool CanCollate(const DriverDataRecord& data, const DeviceRecord& device, SpoolMode spooling) {
    if (spooling != SpoolMode::Disabled ||
        IsDeviceFeatureAvailable(data.productClass, device, FeatureId::AlwaysCollate)) {
        return true;
    }
    return data.features.collate != TriState::Disable && device.enabled.has(FlagId::DeviceSort) &&
           data.pdl.code != PdlCode::PostScript3;
}

void SetCollation(DEVMODEW& dm, const DriverDataRecord& data, const DeviceRecord& device, SpoolMode spooling) {
    const bool familyCollates = data.features.collate > TriState::Off;
    dm.dmCollate = familyCollates && CollatesByDefault(data.productClass, device) ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    if (familyCollates || CanCollate(data, device, spooling)) {
        dm.dmFields |= DM_COLLATE;
    } else {
        dm.dmFields &= ~DM_COLLATE;
    }
}

void SetColorMatching(DEVMODEW& dm, ProductClass productClass, const DeviceRecord& device) {
    dm.dmICMMethod = DMICMMETHOD_NONE;
    if (IsDeviceFeatureAvailable(productClass, device, FeatureId::ExternalController) && !device.isMono() &&
        !device.enabled.has(FlagId::MonoFixedMode)) {
        dm.dmFields |= kColorMatchingFields;
        dm.dmICMIntent = DMICM_SATURATE;
    } else {
        dm.dmFields &= ~kColorMatchingFields;
        dm.dmICMIntent = DMICM_CONTRAST;
    }
}

}  // namespace

bool BuildPdlDefaultPublicPart(CoreContext& core, WorkingSettingsRecord& record) {
    const DeviceRecord* device = FindDeviceRecord(core);
    if (!device || !SetDefaultPublicPart(core, record)) return false;
    const DeviceOptionBlock& options = *core.deviceOptions();

    if (IsTwoSidedByDefault(core, record.productClass(), *device)) record.dm.dmDuplex = DMDUP_VERTICAL;
    if (!options.flags().has(DeviceOptionFlag::FinishingCollates)) {
        SetCollation(record.dm, *core.driverData(), *device, options.spoolMode());
    }
    SetColorMatching(record.dm, record.productClass(), *device);
    return true;
}

}  // namespace velmo
