#include <algorithm>
#include <initializer_list>

#include "core/record/RecordChecks.h"
#include "device/validation/Validation.h"

namespace velmo {
namespace {

/// A field and the largest value that it may hold; none may be negative.
struct Range {
    int64_t value;
    int64_t most;

    template <class T>
    Range(T field, int64_t largest) : value(static_cast<int64_t>(field)), most(largest) {}
};

bool AllWithin(std::initializer_list<Range> ranges) {
    return std::ranges::all_of(ranges,
                               [](const Range& range) { return range.value >= 0 && range.value <= range.most; });
}

template <class T>
bool IsOneOf(T value, std::initializer_list<int> allowed) {
    return std::ranges::count(allowed, static_cast<int>(value)) != 0;
}

bool IsTrappingDensity(uint8_t percent) {
    return IsOneOf(percent, {0, 25, 50, 75, 100});
}

class RangeCheck {
public:
    RangeCheck(const DeviceRecord& device, const WorkingSettingsRecord& record) : device_(device), record_(record) {}

    bool userQuality() const {
        const PdlQualitySettings& q = record_.pdl.quality;
        return IsStorableBitsPerPixel(q.userBitsPerPixel) && IsStorableSurfaceBitsPerPixel(q.userSurfaceBitsPerPixel) &&
               IsStorableResolution(q.userResolution) && IsOneOf(q.userColorDepth, {0, 1, 2, 3, 4, 255}) &&
               AllWithin({{q.userMonoHalftoning, 19},
                          {q.userSmoothing, 2},
                          {q.userTonerSave, 2},
                          {q.lastObjective, INT16_MAX}}) &&
               (has(FeatureId::LegacyDevice) || AllWithin({{q.userObjective, INT16_MAX}}));
    }

    // clang-format off
    bool quality() const {
        const PdlQualitySettings& q = record_.pdl.quality;
        return AllWithin({
                   {q.monoHalftoning, 19}, {q.gradationSmoothing, 3}, {q.advancedSmoothing, 3}, {q.density, 5},
                   {q.imageCompression, 3}, {q.sharpness, 7}, {q.lineControl, 2}, {q.cyanDensity, 17},
                   {q.magentaDensity, 17}, {q.yellowDensity, 17}, {q.blackDensity, 17}, {q.trapping, 2},
                   {q.trappingWidth, 3}, {q.jpegCompression, 2}, {q.mixedImageCompression, 2}, {q.hyperSharpness, 5},
                   {q.colorTonerVolume, 3}, {q.sharpenText, 2}, {q.highlightThinLines, 2}, {q.objectType, 2}}) &&
               IsTrappingDensity(q.trappingDensity) &&
               (!has(FeatureId::ComplexTrapping) || trappingDetails()) &&
               (!has(FeatureId::TonerReduction) || AllWithin({{q.tonerReduction, 3}}));
    }

    bool finishing() const {
        const PdlFinishingSettings& f = record_.pdl.finishing;
        return AllWithin({
                   {f.mixedPaper.pattern, 4}, {f.superSmoothing, 2}, {f.specialSmoothingMode, 4}, {f.skipBlankPages, 3},
                   {f.outputTray, 41}, {f.lineRefine, 2}, {f.outputFace, 2}, {f.deviceModeA, 2}, {f.deviceModeB, 3},
                   {f.specialImageProcessing, 3}, {f.plainPaperMode, 5}, {f.deviceModeC, 2}, {f.creepSetting, 2},
                   {f.bindingCoverPrinting, 2}, {f.bindingFrontCover, 3}, {f.bindingBackCover, 3}, {f.feedDirection, 1},
                   {f.deviceOption, 2}, {f.foldPattern, 3}, {f.specialServiceB, 4}, {f.punchType, 8},
                   {f.specialImageMode, 6}, {f.specialSettings1, 6}, {f.formMode, 3}, {f.ejectTiming, 4},
                   {f.pageRotation, 2}, {f.reserved1209, 2},
                   {f.bindingCoverExtent.width, INT32_MAX}, {f.bindingCoverExtent.length, INT32_MAX},
                   {f.bindingBodyExtent.width, INT32_MAX}, {f.bindingBodyExtent.length, INT32_MAX},
                   {f.bindingFinishedExtent.width, INT32_MAX}, {f.bindingFinishedExtent.length, INT32_MAX}}) &&
               IsOneOf(f.processingPriority, {1, 2, 3}) &&
               IsOneOf(f.specialService, {0, 1, 2, 3, 4, 9, 10}) &&
               IsTextTerminatedWithin(f.callerText) &&
               (has(FeatureId::UnicodeJobText) ? IsWideTextTerminatedWithin(f.jobText)
                                               : IsTextTerminatedWithin(f.ansiJobText));
    }

    bool job() const {
        const PdlPrivateBlock& pdl = record_.pdl;
        return AllWithin({
                   {pdl.paper.tabCreateInInches, 1}, {pdl.paper.tabInsertInInches, 1},
                   {pdl.paper.insertSheetCount, kMaxInsertSheets}, {pdl.account.use, 2}, {pdl.account.confirm, 1},
                   {pdl.overlay.side, 2}}) &&
               IsWideTextTerminatedWithin(pdl.securedPrint.pin) &&
               IsWideTextTerminatedWithin(pdl.securedPrint.userName) &&
               IsWideTextTerminatedWithin(pdl.account.departmentId) &&
               IsWideTextTerminatedWithin(pdl.account.pin) &&
               IsWideTextTerminatedWithin(pdl.overlay.formName) &&
               IsOneOf(pdl.job.savedOperation, {1, 2, 4, 8, 16, 64, 128, 256, 512});
    }
    // clang-format on

private:
    bool has(FeatureId feature) const { return IsDeviceFeatureAvailable(record_.productClass(), device_, feature); }

    bool trappingDetails() const {
        const PdlQualitySettings& q = record_.pdl.quality;
        return AllWithin({{q.trappingWidthLower, 3}, {q.trappingWidthLeft, 3}, {q.trappingWidthRight, 3}}) &&
               IsTrappingDensity(q.trappingDensityMagenta) && IsTrappingDensity(q.trappingDensityYellow);
    }

    const DeviceRecord& device_;
    const WorkingSettingsRecord& record_;
};

}  // namespace

bool IsPdlPrivateBlockInRange(const DeviceRecord& device, const WorkingSettingsRecord& record) {
    const RangeCheck inRange(device, record);
    return record.hasPrivatePart() && inRange.userQuality() && inRange.quality() && inRange.finishing() &&
           inRange.job();
}

}  // namespace velmo
