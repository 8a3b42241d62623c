#include <algorithm>

#include "device/DeviceQueries.h"
#include "device/hooks/Pcl6Hooks.h"
#include "device/validation/Validation.h"

namespace velmo {
namespace {

/// This comes before the merge because high gradation decides how `dmColor` is read.
void SettleMonoDistinction(const DeviceRecord& device, WorkingSettingsRecord& record) {
    if (record.header.pdlLength <= 0) return;
    PdlQualitySettings& quality = record.pdl.quality;
    if (device.enabled.has(FlagId::MonoDistinctionMode) && RulesOutMonoDistinction(device, record)) {
        quality.monoDistinction = MonoDistinction::Off;
    }
    const bool distinguishes =
        quality.monoDistinction == MonoDistinction::Density || quality.monoDistinction == MonoDistinction::Edge;
    if (quality.monoHighGradationOff && !distinguishes) record.graphics.flags.Clear(GraphicsFlag::MonoHighGradation);
}

/// Lets the driver's own choice of sides win over the application's.
void AlignDuplex(CoreContext& core, WorkingSettingsRecord& source, WorkingSettingsRecord& target) {
    const bool hostBooklet = source.page.layout == PageLayout::Booklet && core.productClass() == ProductClass::Zepl &&
                             source.page.flags.has(PageFlag::HostBooklet);
    const bool rendering = source.job.isInsideFolverin() || (core.mode() == CreationMode::Rendering &&
                                                             source.job.flags.has(JobFlag::ForcedHostProcessing));
    if (hostBooklet && rendering) return;

    const auto setDuplex = [&](short duplex) { source.dm.dmDuplex = target.dm.dmDuplex = duplex; };
    if (!source.page.flags.has(PageFlag::TwoSided)) {
        if (source.dm.dmDuplex != DMDUP_SIMPLEX) setDuplex(DMDUP_SIMPLEX);
    } else if (source.layout.bindingEdge <= BindingEdge::LongRight) {
        setDuplex(DMDUP_VERTICAL);
    } else if (source.layout.bindingEdge <= BindingEdge::ShortBottom) {
        setDuplex(DMDUP_HORIZONTAL);
    }
}

UserPaperRange CustomPaperLimits(const DeviceRecord& device, const DriverDataRecord& driverData) {
    UserPaperRange limits = device.userPaper;
    const ProductClass productClass = device.productClass;
    const bool reduces = IsKrvClass(productClass) || IsPs3Class(productClass) || productClass == ProductClass::Zepl;
    if (reduces && device.enabled.has(FlagId::CustomPaper) && !driverData.customSizes.entries.empty()) {
        const auto [width, length] = driverData.customSizes.entries.front().maxSize;
        limits.maxWidth = std::max<int32_t>(limits.maxWidth, width);
        limits.maxLength = std::max<int32_t>(limits.maxLength, length);
    }
    return limits;
}

/// A stored range may be empty or upside down, which std::clamp does not allow.
short Bounded(short value, int32_t least, int32_t most) {
    return static_cast<short>(value < least ? least : value > most ? most : value);
}

void FitCustomPaper(const UserPaperRange& limits, WorkingSettingsRecord& target) {
    DEVMODEW& dm = target.dm;
    dm.dmPaperWidth = Bounded(dm.dmPaperWidth, limits.minWidth, limits.maxWidth);
    dm.dmPaperLength = Bounded(dm.dmPaperLength, limits.minLength, limits.maxLength);
    dm.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;

    const bool namesSize = target.hasFields(DM_PAPERSIZE) && target.paperSize() != PaperCode::Custom;
    if (dm.dmPaperWidth > dm.dmPaperLength && !namesSize) {
        std::swap(dm.dmPaperWidth, dm.dmPaperLength);
        dm.dmOrientation = dm.dmOrientation == DMORIENT_PORTRAIT ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    }
}

}  // namespace

bool RulesOutMonoDistinction(const DeviceRecord& device, const WorkingSettingsRecord& record) {
    const PdlQualitySettings& quality = record.pdl.quality;
    return record.quality.tonerSave == DefaultOffOn::On || record.graphics.mode == GraphicsMode::Raster ||
           (device.isMono() && quality.monoHalftoning == Halftoning::Black) ||
           (device.isColor() && quality.colorHalftoning == Halftoning::Black) ||
           ValidationContext::JobLeadsTo(record, JobOperation::Store) || record.overlay.mode != OverlayMode::None ||
           record.page.layout == PageLayout::Poster || record.page.layout == PageLayout::Booklet;
}

bool MergeDevmodePartChecked(CoreContext& core, WorkingSettingsRecord& source, WorkingSettingsRecord& target) {
    const DeviceRecord* device = FindDeviceRecord(core);
    const DriverDataRecord* driverData = core.driverData();
    if (!device || !driverData) return false;

    SettleMonoDistinction(*device, source);
    SettleMonoDistinction(*device, target);
    if (driverData->productClass == ProductClass::Zepl) {
        source.dm.dmICMMethod = DMICMMETHOD_NONE;
        source.dm.dmICMIntent = DMICM_CONTRAST;
    }
    if (source.hasPrivatePart() && device->enabled.has(FlagId::PrintStyleDriverFirst))
        AlignDuplex(core, source, target);

    if (!MergePublicPart(core, source, target)) return false;

    if (source.dm.dmICMMethod == DMICMMETHOD_SYSTEM) target.dm.dmICMMethod = DMICMMETHOD_NONE;
    if (source.hasFields(DM_PAPERLENGTH | DM_PAPERWIDTH) && !device->enabled.has(FlagId::ImprovedUserPaper)) {
        FitCustomPaper(CustomPaperLimits(*device, *driverData), target);
    }
    if (source.hasFields(DM_COPIES)) {
        target.dm.dmFields |= DM_COPIES;
        target.dm.dmCopies = Bounded(source.dm.dmCopies, 1, GetMaxCopyCount(*device));
    }
    return true;
}

}  // namespace velmo
