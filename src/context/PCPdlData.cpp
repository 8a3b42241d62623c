/*
 * Works out which paper sizes the edited device takes and the range of their dimensions, and
 * `Refresh` stores both for pages and items to share. It has to be called again after the device
 * options change.
 */
#include "context/PCPdlData.h"

#include <algorithm>

#include "context/DriverContext.h"
#include "device/paper/PaperSizeFlags.h"

namespace velmo {

std::optional<PaperSizeRange> GetPaperSizeRange(const DeviceRecord& device, const DriverDataRecord& driverData) {
    if (IsDeviceFeatureAvailable(driverData.productClass, device, FeatureId::SizeClassSetsPaperRange)) {
        return std::nullopt;
    }

    // Width and length are compared separately, so the result need not match one real paper: with
    // A4 and a 1000 x 4000 sheet, the smallest is 1000 x 2970 and the largest 2100 x 4000.
    constexpr PaperExtent kA4{2100, 2970};
    PaperSizeRange range{kA4, kA4};
    for (const PaperEntry& paper : driverData.papers) {
        if (paper.code == PaperCode::Custom || IsSpecialLargePaperCode(device, paper.code)) continue;
        if (!IsPaperSizeFlagSetMapped(device, paper.code, PaperSizeFlag::On)) continue;

        const auto [width, length] = paper.geometry.size;
        range.smallest = {std::min<int32_t>(range.smallest.width, width),
                          std::min<int32_t>(range.smallest.length, length)};
        range.largest = {std::max<int32_t>(range.largest.width, width),
                         std::max<int32_t>(range.largest.length, length)};
    }
    return range;
}

OfferedPaperSizes CollectPaperSizeFlags(const DeviceRecord& device) {
    OfferedPaperSizes offered;
    for (size_t index = 0; index < offered.size(); ++index) {
        offered[index] = device.paperSizes[index].has(PaperSizeFlag::On);
    }
    return offered;
}

void PCPdlData::Refresh(const DriverContext& context) {
    // Without a new range the earlier one stays, which is all zeros during construction.
    paperSizeRange = GetPaperSizeRange(context.device(), context.driverData()).value_or(paperSizeRange);
    offeredPaperSizes = CollectPaperSizeFlags(context.device());
}

}  // namespace velmo
