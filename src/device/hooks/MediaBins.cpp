/*
 * Presents paper types as if they were paper sources, and lists a device's real sources without
 * names. Flags in the device record decide which kinds of media apply, and HasMediaBins and
 * GetMediaBinRows ask the same two predicates. A true answer from HasMediaBins can still go with
 * an empty list, because the rows depend on what the media library and the data file yield.
 */
#include "device/hooks/MediaBins.h"

#include "core/datafile/EntryName.h"
#include "device/hooks/Pcl6Hooks.h"
#include "device/media/DeviceMediaStore.h"
#include "device/media/MediaNames.h"
#include "device/source/FeedUnitRules.h"
#include "device/source/PaperSourceList.h"

namespace velmo {
namespace {

// Windows hands out bin names in fields of 24 characters, so 23 leaves room for the terminator.
constexpr size_t kLongestBinName = 23;

bool OffersBrandMedia(const DeviceRecord& device) {
    return device.enabled.has(FlagId::MediaBinType2) && device.enabled.has(FlagId::MediaLibrary);
}

bool OffersBuiltInMedia(const DeviceRecord& device) {
    return device.enabled.has(FlagId::MediaBinType1);
}

PaperSourceInfo MediaBin(size_t number, std::wstring_view name) {
    PaperSourceInfo bin{.source = static_cast<PaperSource>(kMediaBinBit | number)};
    SetFieldText(bin.name, name.substr(0, kLongestBinName));
    return bin;
}

void AddBrandMedia(PaperSourceInfoList& bins, CoreContext& core) {
    const auto media =
        DeviceMediaStore(core.printer(), core.driverData()->pdl.code, core.printerName()).ReadBrandMediaList();
    if (!media) return;
    size_t number = kFirstBrandMediaBin;
    // The number rises with each row and no row is skipped, so it stays convertible to a library
    // row: the third medium gets 256 + 2 = 258.
    for (const DeviceMediaRow& row : media->rows) bins.push_back(MediaBin(number++, AnsiToWide(FieldText(row.name))));
}

void AddBuiltInMedia(PaperSourceInfoList& bins, CoreContext& core, const DeviceRecord& device) {
    const ResourceLoader resources = core.resources();
    for (const MediaEntry& entry : core.driverData()->media.entries) {
        const auto row = FindPaperTypeIndex(entry.value);
        // The table row serves both as the test against the enabled media and as the bin number,
        // so numbers may have gaps: rows 2 and 5 give bins 2 and 5.
        if (!row || !device.enabledMedia.hasRow(*row) || TextOfEntryName(resources, entry.name).empty()) continue;
        bins.push_back(MediaBin(*row, GetMediaDisplayName(resources, device, entry.value, entry.name)));
    }
}

}  // namespace

bool HasMediaBins(CoreContext& core) {
    const DeviceRecord* device = FindDeviceRecord(core);
    return device && (OffersBuiltInMedia(*device) || OffersBrandMedia(*device));
}

PaperSourceInfoList GetMediaBinRows(CoreContext& core) {
    PaperSourceInfoList bins;
    const DeviceRecord* device = FindDeviceRecord(core);
    if (device && OffersBrandMedia(*device)) AddBrandMedia(bins, core);
    if (device && OffersBuiltInMedia(*device)) AddBuiltInMedia(bins, core, *device);
    return bins;
}

PaperSourceInfoList GetPseudoHandleBins(CoreContext& core) {
    const DeviceRecord* device = FindDeviceRecord(core);
    if (!device) return {};

    PaperSourceInfoList bins{{.source = PaperSource::Auto}};
    if (HasBypassAndNonPodDeck(*device)) bins.push_back({.source = PaperSource::StackBypass});
    for (const PaperSource drawer : kDrawerSources) bins.push_back({.source = drawer});
    // Cuts the drawers that the device lacks, or pads the list. With counts of 3 and 1 and a
    // bypass row, Auto, StackBypass and the first two drawers remain.
    bins.resize(CountInstalledPaperSources(*device) + CountOptionPaperSources(*device));

    // Added after the resize, which would otherwise count this row as a drawer or cut it off.
    if (device->isMfp() && device->shown.has(ShownFlagId::FormToTray))
        bins.push_back({.source = PaperSource::ByPaperType});
    return bins;
}

}  // namespace velmo
