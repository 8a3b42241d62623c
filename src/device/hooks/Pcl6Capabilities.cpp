/*
 * Answers capability queries from the device record and picks the driver's installed name.
 * PdlDeviceCapabilities handles the paper lists first, which need no device record, then the
 * indexes that the record can answer, and passes the rest to CoreDeviceCapabilities. Both public
 * functions rest their choices on IsDeviceFeatureAvailable, so a feature changes the capabilities
 * and the name by the same rule.
 */
#include "device/hooks/Pcl6Capabilities.h"

#include "core/DeviceCapabilities.h"
#include "device/DeviceQueries.h"
#include "device/hooks/Pcl6Hooks.h"
#include "device/identity/DeviceModels.h"

namespace velmo {
namespace {

constexpr uint16_t kHighResolution = 1200;

/// Programs get the standard sizes first, and the driver's own after them.
DWORD ListPapers(CoreContext& core, WORD index, void* output) {
    const auto papers = core.paperSizes();
    if (papers.empty()) return kCapabilityNotSupported;
    CapabilityList list(output);
    // Two passes over one list keep the order within each group: A4, a user form and A3 come out
    // as A4, A3 and the form. The three paper indexes share this loop, and programs match their
    // arrays by position, so the order must not differ between them.
    for (const bool standard : {true, false}) {
        for (const PaperSizeEntry& paper : papers) {
            if ((paper.sizeCode < PaperCode::FirstUserForm) == standard) AddPaperCapability(list, index, paper);
        }
    }
    return list.count();
}

DWORD ListDeviceResolutions(const DriverDataRecord& data, bool hasHighResolution, void* output) {
    // Just the 1200 dpi entry depends on the feature. Other resolutions in the data file pass
    // unchanged.
    return ListResolutions(data.resolutions.entries, output, [&](const ResolutionEntry& entry) {
        return entry.dpi != kHighResolution || hasHighResolution;
    });
}

}  // namespace

DWORD PdlDeviceCapabilities(CoreContext& core, WORD index, void* output) {
    if (index == DC_PAPERS || index == DC_PAPERSIZE || index == DC_PAPERNAMES) return ListPapers(core, index, output);
    const DeviceOptionBlock* options = core.deviceOptions();
    // Without device options there is no record to ask, so the data file's answer has to do.
    if (!options) return CoreDeviceCapabilities(core, index, output);

    const DeviceRecord& device = DeviceRecordOf(*options);
    const auto has = [&](FeatureId feature) { return IsDeviceFeatureAvailable(core.productClass(), device, feature); };
    switch (index) {
    case DC_DUPLEX: return device.functions.has(DeviceFunction::Duplex);
    case DC_ENUMRESOLUTIONS: return ListDeviceResolutions(*core.driverData(), has(FeatureId::Resolution1200), output);
    case DC_COPIES: return GetMaxCopyCount(device);
    // Any one of the three suffices: the feature, the device's own sorting, or a spool mode other
    // than Disabled. The result is 1 or 0.
    case DC_COLLATE:
        return has(FeatureId::AlwaysCollate) || device.enabled.has(FlagId::DeviceSort) ||
               options->spoolMode() != SpoolMode::Disabled;
    case DC_PRINTRATE:
    case DC_PRINTRATEPPM: return device.engineSpeed;
    case DC_STAPLE: return GetFinishingCapabilityBits(device).has(FinishingCapability::Staple);
    case DC_COLORDEVICE: return device.isColor() && !has(FeatureId::SpecialMonochrome);
    default: return CoreDeviceCapabilities(core, index, output);
    }
}

// The features are looked up for the class passed in, but the family is chosen by the class in the
// record. A colour Tessaro with TrueCms gives the CL2 name, and the same device with neither
// TrueCms nor MonoQualityRefine gives the plain PCL6 name.
std::wstring_view GetDriverModelName(ProductClass productClass, const DeviceRecord& device) {
    const auto has = [&](FeatureId feature) { return IsDeviceFeatureAvailable(productClass, device, feature); };
    const bool isPlain = !has(FeatureId::TrueCms) && !has(FeatureId::MonoQualityRefine);
    if (device.productClass == ProductClass::TessaroPcl6) {
        if (isPlain) return L"Velmo Tessaro PCL6";
        return device.isColor() ? L"Velmo Tessaro PCL6 CL2" : L"Velmo Tessaro PCL6 BW2";
    }
    if (!isPlain) return device.isColor() ? L"Velmo Omnivo PCL6 CL3" : L"Velmo Omnivo PCL6 BW3";
    // A model's own name is used just for plain devices with HostCms. Without that feature, or
    // when no entry matches, the COMMON name stands in.
    const DeviceModelEntry* model =
        has(FeatureId::HostCms) ? FindDeviceModelEntry(device, KrvVariant::Standard) : nullptr;
    return model ? model->displayName : L"Velmo Omnivo PCL6 COMMON";
}

}  // namespace velmo
