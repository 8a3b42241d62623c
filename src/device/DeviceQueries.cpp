#include "device/DeviceQueries.h"

#include <string_view>

#include "core/datafile/DriverDataRecord.h"
#include "device/paper/PaperRules.h"

namespace velmo {
namespace {

constexpr AdjustLimits kShiftLimits{{-103, 102, 0}, {-41, 40, 0}};

}  // namespace

bool IsPunchFunctionOn(const DeviceRecord& device) {
    return device.finishing.has(Finishing::Punch) || device.punchKinds.has(PunchKind::ProPuncher);
}

bool HasInserter(const DeviceRecord& device) {
    const FeedUnits& feed = device.feed;
    return feed.inserter.option != FeedOption::None || feed.binderInserter.isFitted() || feed.folderInserter.isFitted();
}

int GetMaxCopyCount(const DeviceRecord& device) {
    switch (device.enabled.has(FlagId::MaxCopies) ? device.details.maxCopies : CopiesLimit::None) {
    case CopiesLimit::Max99: return 99;
    case CopiesLimit::Max9999: return 9999;
    default: return 999;
    }
}

MediaId GetSourceSelectionMode(const DeviceRecord& device) {
    return device.has(FeatureId::SfpSourceSelection) ? MediaId::PrinterDefault : kDefaultPaperType;
}

MediaId GetDefaultMediaForPaper(const DeviceRecord& device, PaperCode paper, MediaId defaultMedia) {
    if (IsPostcardPaperCode(paper)) return MediaId::Postcard;
    if (IsEnvelopePaperCode(paper)) return MediaId::Envelope;
    return defaultMedia != MediaId::PrinterDefault ? defaultMedia : GetSourceSelectionMode(device);
}

int GetSizeCodeDefaults(const DeviceRecord& device) {
    return device.sizeClass == SizeClass::A3 ? 4319 : 3557;
}

Flags<FinishingCapability> GetFinishingCapabilityBits(const DeviceRecord& device) {
    using enum FinishingCapability;
    Flags<FinishingCapability> bits{Collate, Group};
    bits.Assign(Rotate, device.enabled.has(FlagId::DeviceRotate));
    bits.Assign(Offset, device.functions.has(DeviceFunction::Shift));
    bits.Assign(Staple, device.finishing.has(Finishing::Staple));
    bits.Assign(Punch, device.has(FeatureId::Punch));
    bits.Assign({ZFold, Fold}, device.finishing.has(Finishing::Fold));
    bits.Assign(SaddleStitch, device.finishing.has(Finishing::SaddleStitch));
    return bits;
}

AdjustLimits GetFoldAdjustLimits(PaperCode code) {
    switch (code) {
    case PaperCode::Letter: return {{680, 1060, 931}, {268, 417, 367}};
    case PaperCode::Legal: return {{680, 1830, 1185}, {268, 720, 467}};
    case PaperCode::A3: return {{1290, 1470, 1400}, {508, 579, 551}};
    case PaperCode::B4: return {{730, 1910, 1213}, {287, 752, 478}};
    default: return {{680, 1240, 990}, {268, 488, 390}};
    }
}

AdjustLimits GetBindingAdjustLimits(TrimAdjustment adjustment) {
    switch (adjustment) {
    case TrimAdjustment::BookletWidth: return {{20, 150, 20}, {8, 60, 8}};
    case TrimAdjustment::BoundWidth: return {{65, 395, 65}, {26, 156, 26}};
    default: return kShiftLimits;
    }
}

AdjustLimits GetTrimmerAdjustLimits(const DeviceRecord& device, TrimAdjustment adjustment) {
    switch (adjustment) {
    case TrimAdjustment::BookletWidth:
        if (device.enabled.has(FlagId::ForeEdgeTrimWidth)) return {{20, 280, 20}, {8, 110, 8}};
        return {{20, 200, 20}, {8, 78, 8}};
    case TrimAdjustment::BoundWidth: return {{65, 495, 65}, {26, 195, 26}};
    default: return kShiftLimits;
    }
}

bool IsRuleFileNameEndingInE(const DriverDataRecord& driverData) {
    constexpr size_t kLongestShortName = 14;
    const std::string_view name = driverData.ruleSource.fileName;
    const size_t dot = name.find('.');
    return name.size() <= kLongestShortName && dot != std::string_view::npos && name.substr(0, dot).ends_with('E');
}

}  // namespace velmo
