#include "device/hooks/DriverDataAdjustment.h"

#include <algorithm>

#include "base/Windows.h"
#include "core/datafile/Dots.h"
#include "device/paper/PaperSizeDefinition.h"

namespace velmo {
namespace {

// The limits of custom sizes, in 0.1 mm.
constexpr ValuePair kSmallestCustomSize{640, 980};
constexpr ValuePair kLargestCustomSize{3302, 13200};
constexpr int32_t kLongestWithoutLongPaper = 4877;
constexpr int32_t kWidestReducedSize = 8410;

constexpr uint16_t kCourierHpId = 268;
constexpr uint16_t kCourierId = 33;

/// The device with the class of the data file, which is the one that its features are asked for.
struct Target {
    const DeviceRecord& device;
    ProductClass productClass;

    bool has(FeatureId feature) const { return IsDeviceFeatureAvailable(productClass, device, feature); }
};

bool RowAppliesTo(PaperCode row, PaperCode form, ProductClass productClass) {
    constexpr PaperCode kLedger{DMPAPER_LEDGER};
    if (row != PaperCode::Tabloid && row != kLedger) return row == form;
    return form == PaperCode::Size11x17 || (form == PaperCode::Tabloid && !IsPcl6Class(productClass));
}

template <class Convert>
ValueQuad Converted(const ValueQuad& quad, Convert convert) {
    return {convert(quad.left), convert(quad.top), convert(quad.right), convert(quad.bottom)};
}

ValueQuad MarginDotsOf(const PaperMargins::Edges& edges) {
    return Converted({edges.left, edges.top, edges.right, edges.bottom},
                     [](int32_t dots) -> int32_t { return static_cast<uint16_t>(dots); });
}

ValuePair Inside(const ValuePair& size, const ValueQuad& margins) {
    return {size.width - margins.left - margins.right, size.length - margins.top - margins.bottom};
}

void ApplyMargins(DriverDataRecord& data, PaperEntry& paper, const ValueQuad& dots, const Target& target) {
    const auto sheet = FindPaperSizeDefinition(target.productClass, paper.code);
    if (!sheet) return;
    const ValuePair printable = Inside(sheet->dots, dots);
    if (printable.width < 1 || printable.length < 1) return;

    PaperGeometry& geometry = paper.geometry;
    const int32_t scale = IsPcl6Class(target.productClass) && target.has(FeatureId::Resolution1200) ? 2 : 1;
    geometry.printableDots = {printable.width * scale, printable.length * scale};
    geometry.marginDots = Converted(dots, [scale](int32_t margin) { return margin * scale; });

    const bool isKrv = IsKrvClass(target.productClass);
    if (isKrv && dots == sheet->marginDots) return;
    geometry.margins = Converted(dots, isKrv ? DotsToTenthsMm : RoundDotsToTenthsMm);
    geometry.printable = Inside(sheet->size, geometry.margins);
    if (paper.code == PaperCode::Custom && data.customRange())
        data.customSizes.entries.front().margins = geometry.margins;
}

void AdjustMargins(DriverDataRecord& data, const Target& target) {
    const ProductClass productClass = target.productClass;
    if (!IsPcl6Class(productClass) && !IsPs3Class(productClass) && !IsKrvClass(productClass)) return;
    for (PaperEntry& paper : data.papers) {
        for (const PaperMargins& row : target.device.margins) {
            if (RowAppliesTo(row.paper, paper.code, productClass))
                ApplyMargins(data, paper, MarginDotsOf(row.edges), target);
        }
    }
}

/// The finest comes first. A resolution that the device lacks leaves its row as a second 600 dpi.
void AdjustKrvResolutions(Resolutions& resolutions, bool has1200, bool has300) {
    const int16_t qualityOf600 = has1200 ? DMRES_MEDIUM : DMRES_HIGH;
    const int16_t qualityOf300 = has1200 ? DMRES_LOW : DMRES_MEDIUM;
    const ResolutionEntry standard{L"600 dpi", 600, qualityOf600};

    auto& rows = resolutions.entries;
    rows[0] = has1200 ? ResolutionEntry{L"1200 dpi", 1200, DMRES_HIGH} : standard;
    rows[1] = standard;
    if (rows.size() > 2) rows[2] = has300 ? ResolutionEntry{L"300 dpi", 300, qualityOf300} : standard;
    resolutions.defaultIndex = has1200 ? 1 : 0;
}

/// The finest comes last.
void AdjustPdlResolutions(Resolutions& resolutions, bool has1200, bool has300) {
    const ResolutionEntry fine{L"Fine", 600, DMRES_MEDIUM};

    const auto fromLast = resolutions.entries.rbegin();
    fromLast[0] = has1200 ? ResolutionEntry{L"Super Fine", 1200, DMRES_HIGH} : fine;
    fromLast[1] = fine;
    if (resolutions.entries.size() > 2) fromLast[2] = has300 ? ResolutionEntry{L"Quick", 300, DMRES_LOW} : fine;
}

void AdjustResolutions(Resolutions& resolutions, const Target& target) {
    if (resolutions.entries.size() < 2) return;
    const bool has1200 = target.has(FeatureId::Resolution1200);
    const bool has300 = target.has(FeatureId::Resolution300);
    if (IsKrvClass(target.productClass)) {
        AdjustKrvResolutions(resolutions, has1200, has300);
    } else if (IsPcl6Class(target.productClass) || IsPs3Class(target.productClass)) {
        AdjustPdlResolutions(resolutions, has1200, has300);
    }
}

void AdjustColor(DriverDataRecord& data, const Target& target) {
    const bool isMono = target.device.isMono();
    data.color = isMono ? TriState::Disable : TriState::On;
    data.defaultColorMode = isMono ? ColorMode::None : ColorMode::Auto;
    if (target.has(FeatureId::SfpMediaLibrary)) data.colorCalibration = {};
}

void AdjustDefaultFont(ResidentFonts& fonts, const DeviceRecord& device) {
    using enum ResidentFontSet;
    const ResidentFontSet set = device.enabled.has(FlagId::ResidentFonts) ? device.details.residentFonts : None;
    const bool isSmallSet = set == Set45 || set == Set80;
    const bool isLargeSet = set >= Set136 && set <= Set138Second;

    fonts.supported = {isSmallSet || isLargeSet};
    if (!fonts.supported) return;
    fonts.defaultFont.face = isSmallSet ? L"CourierHP" : L"Courier";
    fonts.defaultFont.id = isSmallSet ? kCourierHpId : kCourierId;
}

void AdjustCustomSizeLimits(SizeRange& range, const Target& target) {
    const DeviceRecord& device = target.device;
    const bool followsDevice = device.enabled.has(FlagId::ImprovedUserPaper);
    if (followsDevice) {
        const UserPaperRange& limits = device.userPaper;
        const int32_t longest = target.has(FeatureId::LongPaper) ? kLargestCustomSize.length : kLongestWithoutLongPaper;
        range.minSize = {std::max(limits.minWidth, kSmallestCustomSize.width),
                         std::max(limits.minLength, kSmallestCustomSize.length)};
        range.maxSize = {std::min(limits.maxWidth, kLargestCustomSize.width), std::min(limits.maxLength, longest)};
    }

    const ProductClass deviceClass = device.productClass;
    if (!IsKrvClass(deviceClass) && !IsPs3Class(deviceClass) && deviceClass != ProductClass::Zepl) return;
    if (device.enabled.has(FlagId::CustomPaper)) {
        range.maxSize.width = kWidestReducedSize;
        if (followsDevice) range.maxSize.length = kLargestCustomSize.length;
    } else if (!followsDevice) {
        range.maxSize.width = kLargestCustomSize.width;
    }
}

}  // namespace

void AdjustDriverDataForDevice(DriverDataRecord& data, const DeviceRecord& device) {
    const Target target{device, data.productClass};
    AdjustMargins(data, target);
    AdjustResolutions(data.resolutions, target);
    AdjustColor(data, target);
    if (IsPs3Class(data.productClass)) AdjustDefaultFont(data.fonts, device);
    if (data.customRange()) AdjustCustomSizeLimits(data.customSizes.entries.front(), target);
}

int32_t DotsToTenthsMm(uint16_t dots) {
    switch (dots) {
    case 118:
    case 119:
    case 120: return 50;
    case 236:
    case 238:
    case 240: return 100;
    case 298: return 126;
    default: return RoundDotsToTenthsMm(dots);
    }
}

}  // namespace velmo
