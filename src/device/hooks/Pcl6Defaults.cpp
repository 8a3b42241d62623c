/*
 * Sets the starting values of a printer's settings and device options, and checks or converts
 * options that were stored earlier. A version stamp ties the parts together: new and converted
 * blocks get it through StampCurrentLayout, and CheckDeviceBlockVersion compares a stored block
 * with it. The settings defaults are built in layers, where later steps overwrite what earlier
 * ones put into the record.
 */
#include "device/hooks/Pcl6Defaults.h"

#include <algorithm>

#include "device/DeviceDefaults.h"
#include "device/conversion/DeviceRecordConversion.h"
#include "device/hooks/AddinMarkers.h"
#include "device/hooks/Pcl6Hooks.h"
#include "device/hooks/Pcl6Merge.h"
#include "device/validation/Validation.h"

namespace velmo {
namespace {

constexpr int32_t kDefaultFavoriteId = 1;
constexpr uint16_t kDefaultUserNameSource = 2;
constexpr int16_t kStandardResolution = 600;
constexpr int16_t kHighResolution = 1200;

constexpr uint32_t VersionStampOf(ProductClass productClass) {
    // The class takes the high 16 bits and the layout the low ones, so a class value of 5 and a
    // layout of 7 give 0x00050007. The layout number must fit into 16 bits, or it would run into
    // the class.
    return std::to_underlying(productClass) << 16 | DeviceRecord::kCurrentStamp;
}

// The payload size must go along with the stamp, since both describe the same DeviceRecord layout.
void StampCurrentLayout(ProductClass productClass, DeviceOptionBlock& block) {
    block.header().versionStamp = VersionStampOf(productClass);
    block.header().payloadSize = sizeof(DeviceRecord);
    block.flags().Set(DeviceOptionFlag::PageOrderByCorner);
}

void ClearJobIdentity(PdlPrivateBlock& pdl) {
    pdl.storage.holdFlags = {};
    // The whole arrays are overwritten, not just the first character, so nothing of an older value
    // stays behind the terminator.
    std::ranges::fill(pdl.storage.holdQueueName, L'\0');
    std::ranges::fill(pdl.securedPrint.pin, L'\0');
    std::ranges::fill(pdl.securedPrint.userName, L'\0');
    pdl.caller.userNameSource = kDefaultUserNameSource;
}

void SetPdlOptionDefaults(WorkingSettingsRecord& record, int16_t resolution) {
    record.dm.dmTTOption = DMTT_DOWNLOAD_OUTLINE;
    // The resolution is kept in the public DEVMODE and in the private graphics part, and the two
    // must agree.
    record.dm.dmPrintQuality = resolution;
    record.graphics.resolution = resolution;
    record.graphics.mode = GraphicsMode::Vector;
    record.graphics.flags.Set({GraphicsFlag::DownloadTrueType, GraphicsFlag::UsePrinterFonts});
    record.quality.imageLevel = 0;
    record.quality.smoothing = OffOnDefault::PrinterDefault;
    record.quality.tonerSave = DefaultOffOn::PrinterDefault;
    record.pdl.pcl6.flags.Set(Pcl6Flag::DeviceImageDither);
}

void SetColorDefaults(WorkingSettingsRecord& record, const DeviceOptionBlock& options, bool isLegacyDevice) {
    // Tests the colour mode that the earlier steps left in the record, so it has to run before
    // SetHostAutoColor is given the same record.
    if (!isLegacyDevice && options.spoolMode() != SpoolMode::Disabled &&
        record.graphics.colorMode == OutputColor::Auto) {
        RequireHostProcessing(record);
    }
    SetHostAutoColor(record, options);
    record.graphics.flags.Set(GraphicsFlag::ColorGraphics);
    record.pdl.pcl6.flags.Set(Pcl6Flag::Color);
}

// Colour is recorded in several places: the public field, the graphics mode and flags, the colour
// part and the PCL6 flag. They are changed together so that no reader still finds colour.
void SetMonochromeDefaults(WorkingSettingsRecord& record) {
    record.dm.dmColor = DMCOLOR_MONOCHROME;
    record.graphics.colorMode = OutputColor::Monochrome;
    record.graphics.flags.Clear({GraphicsFlag::ColorGraphics, GraphicsFlag::AutoColor});
    record.color.monochrome = 1;
    record.pdl.pcl6.flags.Clear(Pcl6Flag::Color);
}

}  // namespace

bool SetPdlDevmodeDefaults(CoreContext& core, WorkingSettingsRecord& record) {
    const DeviceOptionBlock* options = core.deviceOptions();
    // Nothing has been written yet at this point, so a false result leaves the record as it was.
    if (!options) return false;
    const DeviceRecord& device = DeviceRecordOf(*options);
    const auto has = [&](FeatureId feature) { return IsDeviceFeatureAvailable(core.productClass(), device, feature); };

    record.dm.dmDriverVersion = kPdlDriverVersion;
    record.header.pdlLength = sizeof(PdlPrivateBlock);
    record.job.flags.Set(JobFlag::RenderingOptions);
    SetPdlPrivateDefaults(core, record);

    // Must follow SetPdlPrivateDefaults, so that hold queue, PIN and user name end up empty
    // whatever that call put there.
    ClearJobIdentity(record.pdl);
    SetFieldText(record.favorite.name, core.moduleInfo().defaultProfileName);
    record.favorite.id = kDefaultFavoriteId;
    SetPdlOptionDefaults(record, has(FeatureId::ResolutionDefault1200) ? kHighResolution : kStandardResolution);
    device.isColor() ? SetColorDefaults(record, *options, has(FeatureId::LegacyDevice)) : SetMonochromeDefaults(record);
    return true;
}

void SetDeviceBlockDefaults(ProductClass productClass, DeviceOptionBlock& block) {
    StampCurrentLayout(productClass, block);
    block.flags().Clear(DeviceOptionFlag::FinishingCollates);

    DeviceRecord& device = DeviceRecordOf(block);
    // The class defaults come first. The assignments below then replace single fields and would be
    // lost in the other order.
    InitDeviceRecordForClass(device, productClass);
    device.stamp = DeviceRecord::kCurrentStamp;
    device.enabled.Clear(FlagId::OutputAppFirst);
    device.holdsImportedType = 0;
    device.customized = 0;
}

bool CheckDeviceBlockVersion(ProductClass productClass, StoredDeviceOptions& stored) {
    // Set before the comparison, so the stored header gets this flag even when the answer is
    // false.
    stored.header.flags.Set(DeviceOptionFlag::PageOrderByCorner);
    // The oldest format is refused whatever its stamp says. Otherwise both halves must match: a
    // current layout of another product class fails too.
    return stored.format != DeviceOptionFormat::Oldest && stored.header.versionStamp == VersionStampOf(productClass);
}

bool ConvertDeviceBlock(CoreContext& core, DeviceOptionBlock& block, const StoredDeviceOptions& stored) {
    DeviceRecord& device = DeviceRecordOf(block);
    // The conversion needs the old stamp to know which layout it is reading. On failure the block
    // is not stamped as current and no add-in markers are written.
    if (!ConvertDeviceRecord(core.productClass(), stored.header.versionStamp, stored.payload, device)) return false;
    StampCurrentLayout(core.productClass(), block);
    // The format goes into the low word and the PDL code into the high one: 3 and 6 give
    // 0x00060003.
    WriteAddinMarkers(core, device, MAKELONG(stored.header.format, stored.header.pdlCode));
    return true;
}

}  // namespace velmo
