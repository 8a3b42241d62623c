#include "devicetype/UserPaperLimits.h"

#include <algorithm>

#include "context/DriverContext.h"
#include "context/PCPdlData.h"

namespace velmo {
namespace {

constexpr PaperExtent kLargestOfA4Class{2159, 3556};
constexpr PaperExtent kLargestOfA3Class{2970, 4318};
constexpr int32_t kLongestSheet = 4877;
constexpr int32_t kLongestBanner = 13200;

Flags<UserPaperEnd> Widen(UserPaperRange& range, const PaperSizeRange& sizes) {
    Flags<UserPaperEnd> moved;
    const auto move = [&moved](UserPaperEnd which, int32_t& end, int32_t to) {
        moved.Assign(which, end != to);
        end = to;
    };
    move(UserPaperEnd::MinWidth, range.minWidth, std::min(range.minWidth, sizes.smallest.width));
    move(UserPaperEnd::MaxWidth, range.maxWidth, std::max(range.maxWidth, sizes.largest.width));
    move(UserPaperEnd::MinLength, range.minLength, std::min(range.minLength, sizes.smallest.length));
    move(UserPaperEnd::MaxLength, range.maxLength, std::max(range.maxLength, sizes.largest.length));
    return moved;
}

}  // namespace

CustomPaperSizeLimits GetCustomPaperSizeLimits(const DeviceRecord& device) {
    return {.lowestMinimum = {640, 980},
            .highestMinimum = {1820, 2570},
            .lowestMaximum = {2159, 2970},
            .highestMaximum = {3302, device.has(FeatureId::LongPaper) ? kLongestBanner : kLongestSheet}};
}

void ClampUserPaperRange(DeviceRecord& device) {
    const CustomPaperSizeLimits limits = GetCustomPaperSizeLimits(device);
    UserPaperRange& range = device.userPaper;
    range.minWidth = std::clamp(range.minWidth, limits.lowestMinimum.width, limits.highestMinimum.width);
    range.minLength = std::clamp(range.minLength, limits.lowestMinimum.length, limits.highestMinimum.length);
    range.maxWidth = std::clamp(range.maxWidth, limits.lowestMaximum.width, limits.highestMaximum.width);
    range.maxLength = std::clamp(range.maxLength, limits.lowestMaximum.length, limits.highestMaximum.length);
}

Flags<UserPaperEnd> UpdateCustomPaperLimits(DriverContext& context) {
    DeviceRecord& device = context.device();
    const auto sizes = GetPaperSizeRange(device, context.driverData());
    if (!sizes) {
        const PaperExtent largest = device.isA4Class() ? kLargestOfA4Class : kLargestOfA3Class;
        device.userPaper.maxWidth = largest.width;
        device.userPaper.maxLength = largest.length;
        return {};
    }

    PCPdlData* known = context.userData().pdlData();
    if (known == nullptr) return {};
    const bool changed = known->offeredPaperSizes != CollectPaperSizeFlags(device);
    known->Refresh(context);
    return changed ? Widen(device.userPaper, *sizes) : Flags<UserPaperEnd>{};
}

}  // namespace velmo
