/*
 * Fits the device-specific part of a job's finishing settings: special and service modes, print
 * origin, booklet making, job text, copy counts, folding, trimming and the secure watermark. These
 * are the later steps of FinishingValidator, called in a fixed order from its Run() after sorting,
 * stapling and the output tray. They correct pdl_ and look back at requested_ where the original
 * wish matters. An unsupported setting is cleared or put back to a default without an error being
 * reported. The trimming steps build on one another: the centre fold is settled first, then the
 * widths, then the pattern.
 */
#include <algorithm>

#include "base/Text.h"
#include "device/BookletLimits.h"
#include "device/TextChecks.h"
#include "device/validation/FinishingValidator.h"

namespace velmo::validation {
namespace {

constexpr Flags<OutputFlag> kTrim{OutputFlag::Trim, OutputFlag::TrimWidthGiven};

/// The value of a special mode that stands for "as set on the printer", where that is not 0.
constexpr uint8_t kBarcodeAdjustOff = 6;
constexpr uint8_t kSpecialServiceAOff = 9;
constexpr uint8_t kSpecialServiceBByPrinter = 4;

constexpr size_t kUsualJobTextLength = 16;
constexpr size_t kLongerJobTextLength = 22;

/// 0.1 mm to 0.01 inch, with halves rounded away from zero.
constexpr int ToHundredthsOfInch(int tenths) {
    // Adding 127, half the divisor, with the sign of the value makes the truncating division
    // round. 2 tenths give (200 + 127) / 254 = 1 and -2 give (-200 - 127) / 254 = -1; a fixed +127
    // would turn the latter into 0.
    return (tenths * 100 + (tenths < 0 ? -127 : 127)) / 254;
}

bool IsStacker(OutputTray tray) {
    constexpr OutputTray kSingleStacker{22};  // of devices before those with two
    return tray == kSingleStacker || tray == OutputTray::StackerAStack || tray == OutputTray::StackerBStack ||
           tray == OutputTray::StackerAAutoChange || tray == OutputTray::StackerBAutoChange;
}

}  // namespace

void FinishingValidator::FitSpecialModes() {
    // Falls back to the zero value of the mode's type. A mode whose neutral value may be another
    // one, such as the barcode adjustment, is corrected further down.
    const auto require = [&](FeatureId feature, auto& mode) {
        if (!has(feature)) mode = {};
    };
    require(FeatureId::LineRefine, pdl_.lineRefine);
    require(FeatureId::SpecialImageProcess, pdl_.specialImageProcessing);
    require(FeatureId::SuperSmoothing, pdl_.superSmoothing);
    require(FeatureId::BarcodeAdjust, pdl_.specialSettings1);
    require(FeatureId::PlainPaperModeReport, pdl_.plainPaperMode);
    require(FeatureId::SpecialImageMode, pdl_.specialImageMode);
    require(FeatureId::SkipBlankPages, pdl_.skipBlankPages);
    require(FeatureId::DotThinningMode, pdl_.dotThinningMode);
    require(FeatureId::WrinkleEscape, pdl_.wrinkleEscape);
    require(FeatureId::CurlCorrectionModes, pdl_.curlCorrectionMode);
    require(FeatureId::SpecialPrintMode, pdl_.specialPrintMode);
    require(FeatureId::FormMode, pdl_.formMode);

    // An out-of-range value first becomes 0, and 0 then becomes 6 on devices with
    // BarcodeAdjustMode3 or BarcodeAdjustMode4. A stored 7 thus ends as 6 there and as 0
    // elsewhere.
    if (pdl_.specialSettings1 > kBarcodeAdjustOff) pdl_.specialSettings1 = 0;
    if (pdl_.specialSettings1 == 0 && (has(FeatureId::BarcodeAdjustMode3) || has(FeatureId::BarcodeAdjustMode4))) {
        pdl_.specialSettings1 = kBarcodeAdjustOff;
    }
    if (pdl_.plainPaperMode > 4) pdl_.plainPaperMode = 0;
    if (pdl_.skipBlankPages == SkipBlankPages{1}) pdl_.skipBlankPages = SkipBlankPages::PrinterDefault;
    if (!has(FeatureId::StillnessMode)) pdl_.stillnessMode = OffOnDefault::PrinterDefault;

    if (!has(FeatureId::FullColorFix) || record_.graphics.colorMode == OutputColor::Monochrome) {
        pdl_.output.Clear(OutputFlag::FullColorFix);
    }
    if (!has(FeatureId::TrayCheck)) pdl_.output.Clear(OutputFlag::SkipTraySizeCheck);
    if (!has(FeatureId::CurlCorrectionSwitch)) pdl_.finisher.Clear(FinisherFlag::CurlCorrection);
    if (!has(FeatureId::KrvAdvancedSwitch)) pdl_.finisher.Clear(FinisherFlag::KrvAdvancedSwitch);
    if (context_.spoolingDisabled()) pdl_.finisher.Clear(FinisherFlag::PageRotation);

    // The modes of devices that no product class drives any more.
    pdl_.output.Clear({OutputFlag::ImageProcessingOption, OutputFlag::FixingOption});
    pdl_.deviceModeA = pdl_.deviceModeB = pdl_.deviceModeC = pdl_.specialSmoothingMode = pdl_.feedDirection = 0;
    pdl_.deviceOption = DefaultOnOff::PrinterDefault;
    pdl_.processingPriority = 1;
}

void FinishingValidator::FitServiceModes() {
    // The accepted values are 0 to 4 and 9, so a stored 5, for example, goes back to 0.
    if (has(FeatureId::SpecialServiceA) && pdl_.specialService > 4 && pdl_.specialService != kSpecialServiceAOff) {
        pdl_.specialService = 0;
    }
    const bool lastIsOffered = has(FeatureId::SpecialServiceBPrinterDefault);
    // The bool is subtracted as 0 or 1: the highest value allowed is 4 where the printer default
    // is offered and 3 where it is not. A stored 4 becomes 0 in the second case.
    if (!has(FeatureId::SpecialServiceB) || pdl_.specialServiceB > kSpecialServiceBByPrinter - !lastIsOffered) {
        pdl_.specialServiceB = 0;
    }

    OffOnDefault& serviceC = pdl_.specialServiceC;
    // PrinterDefault is the neutral value without the feature and for a value out of range. A
    // device that has the feature but no printer default for it gets Off instead.
    if (!has(FeatureId::SpecialServiceC) || serviceC > OffOnDefault::PrinterDefault) {
        serviceC = OffOnDefault::PrinterDefault;
    } else if (serviceC == OffOnDefault::PrinterDefault && !has(FeatureId::SpecialServiceCPrinterDefault)) {
        serviceC = OffOnDefault::Off;
    }

    const bool oneSided = page_.layout == PageLayout::Normal && !page_.flags.has(PageFlag::TwoSided) &&
                          record_.dm.dmDuplex == DMDUP_SIMPLEX && !perfectBound();
    if (has(FeatureId::DuplexCheck) && oneSided) {
        pdl_.output.Clear(OutputFlag::DuplexCheck);
        pdl_.finisher.Clear(FinisherFlag::DuplexCheckByPrinter);
    }

    constexpr Flags<FinisherFlag> kFineLineModes{FinisherFlag::ColorDeviceOptionA, FinisherFlag::ColorDeviceOptionB};
    if (record_.graphics.mode == GraphicsMode::Raster && pdl_.finisher.has(kFineLineModes)) {
        pdl_.output.Clear(OutputFlag::ColorDeviceOption);
        pdl_.finisher.Clear(kFineLineModes);
    }
}

/// A device takes the print origin in millimetres, in tenths of them, or for each side.
void FinishingValidator::FitOriginShift() {
    // Whole millimetres become tenths, so 3 turns into 30. std::exchange empties the coarse fields
    // at the same time; otherwise the next conversion would overwrite a newer fine shift. With
    // both coarse shifts 0, the stored fine shift stays.
    if (has(FeatureId::FinePrintPosition)) {
        if (pdl_.coarseShiftX != 0 || pdl_.coarseShiftY != 0) {
            pdl_.fineShiftX = static_cast<int16_t>(std::exchange(pdl_.coarseShiftX, 0) * 10);
            pdl_.fineShiftY = static_cast<int16_t>(std::exchange(pdl_.coarseShiftY, 0) * 10);
        }
    } else if (!has(FeatureId::PrintPositionPerSide) && (pdl_.fineShiftX != 0 || pdl_.fineShiftY != 0)) {
        // The division truncates toward zero: 37 tenths become 3 mm, -37 become -3, and the
        // remainder is lost.
        pdl_.coarseShiftX = static_cast<int8_t>(std::exchange(pdl_.fineShiftX, 0) / 10);
        pdl_.coarseShiftY = static_cast<int8_t>(std::exchange(pdl_.fineShiftY, 0) / 10);
    }
    // Comes after the conversions, so that both units are emptied whichever one the device uses.
    if (has(FeatureId::NoPrintStartPosition) ||
        (!has(FeatureId::PrintPositionInRasterMode) && record_.graphics.mode == GraphicsMode::Raster)) {
        pdl_.output.Clear(OutputFlag::ShiftOrigin);
        pdl_.coarseShiftX = pdl_.coarseShiftY = 0;
        pdl_.fineShiftX = pdl_.fineShiftY = 0;
    }
    if (!has(FeatureId::PrintPositionPerSide)) {
        pdl_.frontShiftRight = pdl_.frontShiftTop = pdl_.backShiftRight = pdl_.backShiftTop = 0;
    }
}

/// Decides whether the device, the host or the application makes a booklet.
void FinishingValidator::FitDeviceBooklet() {
    const auto leaveToHost = [&] {
        pdl_.output.Clear(OutputFlag::DeviceBooklet);
        pdl_.finisher.Clear(FinisherFlag::ApplicationBooklet);
    };
    const auto byApplication = [&] { return pdl_.finisher.has(FinisherFlag::ApplicationBooklet); };
    const bool disabled = context_.spoolingDisabled();
    const bool deviceCan = has(FeatureId::BookletPrintProcess);

    if (deviceCan) {
        // This also clears ApplicationBooklet, so with spooling disabled the next line switches
        // the device booklet straight back on.
        if (record_.job.flags.has({JobFlag::DyrkSeparateLayouts, JobFlag::DyrkUnitedLayout})) leaveToHost();
        if (disabled && !byApplication()) pdl_.output.Set(OutputFlag::DeviceBooklet);
        if (!disabled && booklet() && Flags(record_.job.operation).has(JobOperation::Folverin)) leaveToHost();
        // Such a device does not make booklets at 1200 dpi. With spooling disabled the application
        // has to do it; otherwise the HostBooklet page flag hands the work to the host.
        if (has(FeatureId::DeviceBookletConflicts1200Dpi) && booklet() && record_.graphics.resolution == 1200 &&
            pdl_.output.has(OutputFlag::DeviceBooklet)) {
            leaveToHost();
            disabled ? pdl_.finisher.Set(FinisherFlag::ApplicationBooklet) : page_.flags.Set(PageFlag::HostBooklet);
        }
    } else {
        // A PostScript 3 job that is being normalised keeps its device booklet flag even on a
        // device without the booklet process; the creep and application settings are reset either
        // way.
        const bool storedPostScript =
            context_.mergeMode == MergeMode::Normalize && context_.language() == PdlCode::PostScript3;
        if (!storedPostScript) pdl_.output.Clear(OutputFlag::DeviceBooklet);
        pdl_.output.Clear(OutputFlag::CreepCorrection);
        pdl_.finisher.Clear(FinisherFlag::ApplicationBooklet);
        pdl_.creepSetting = CreepSetting::ByDevice;
        pdl_.creepWidth = 0;
    }

    // With spooling enabled this reads the requested flag and not pdl_, so a device booklet that
    // was asked for counts even when leaveToHost() has just cleared it.
    const bool onDevice = disabled ? !byApplication() : deviceCan && requested_.output.has(OutputFlag::DeviceBooklet);
    if (booklet() && onDevice && has(FeatureId::PrintPositionPerSide) && has(FeatureId::PrintPositionInRasterMode)) {
        pdl_.output.Clear(OutputFlag::ShiftOrigin);
    }
}

// Judges the text in the form the device takes. Empty text passes. With LongJobText the length is
// unlimited here unless ShortJobText is present too, which allows 22 characters. Otherwise at most
// 16 are allowed and they must pass the single-byte test, for which wide text is converted first.
bool FinishingValidator::acceptsJobText(bool wide) const {
    const size_t length = wide ? FieldText(pdl_.jobText).size() : FieldText(pdl_.ansiJobText).size();
    if (length == 0) return true;
    if (has(FeatureId::LongJobText)) return !has(FeatureId::ShortJobText) || length <= kLongerJobTextLength;
    const std::string text = wide ? WideToAnsi(FieldText(pdl_.jobText)) : std::string(FieldText(pdl_.ansiJobText));
    return length <= kUsualJobTextLength && ValidateTextCharacters(text, TextCharacters::SingleByteUnquoted);
}

// At most one of the two text fields survives: the wide one on a UnicodeJobText device, the ANSI
// one otherwise. Refused text is emptied whole instead of being cut to length.
void FinishingValidator::FitJobText() {
    const bool wide = has(FeatureId::UnicodeJobText);
    const bool kept = has(FeatureId::UserPanelText) && acceptsJobText(wide);
    if (!kept || !wide) pdl_.jobText[0] = L'\0';
    if (!kept || wide) pdl_.ansiJobText[0] = '\0';
}

void FinishingValidator::FitCopyCounts() {
    const auto most = static_cast<uint16_t>(GetMaxCopyCount(device_));
    const bool offsets = has(FeatureId::Offset) && !lacksDeviceSort();
    pdl_.copiesPerOffset = offsets ? std::min(pdl_.copiesPerOffset, most) : 1;

    // Compares the tray that was requested, whereas the stacker test below uses the current one in
    // pdl_, which earlier steps may have changed.
    if (has(FeatureId::StackDetail) && requested_.outputTray != OutputTray::StackerAStack) {
        pdl_.ejectTiming = EjectTiming::PrinterDefault;
    }
    const bool stacks = has(FeatureId::CopyForStack);
    pdl_.copiesPerStack = stacks ? std::min(pdl_.copiesPerStack, most) : 1;
    if (!stacks || !IsStacker(pdl_.outputTray) || grouped() || deviceBooklet()) {
        pdl_.finisher.Clear(FinisherFlag::CopiesPerStack);
    }
}

/// A stitched booklet is folded too; one that is only folded can be trimmed by some devices alone.
void FinishingValidator::FitCenterFold() {
    // A stitched, untrimmed job gets the fold set where the device can saddle stitch. With neither
    // stitching nor trimming, the fold stays only on a device that has a saddle stitcher. A
    // trimmed fold without stitches needs VFoldTrim; lacking that, trim and fold are both dropped.
    const bool trimmed = pdl_.output.has(OutputFlag::Trim);
    const bool stitches = device_.finishing.has(Finishing::SaddleStitch);
    if (saddleStitched()) {
        if (stitches && !trimmed) pdl_.finisher.Set(FinisherFlag::CenterFold);
    } else if (!trimmed) {
        if (!stitches) pdl_.finisher.Clear(FinisherFlag::CenterFold);
    } else if (pdl_.finisher.has(FinisherFlag::CenterFold) && !enabled(FlagId::VFoldTrim)) {
        pdl_.output.Clear(OutputFlag::Trim);
        pdl_.finisher.Clear(FinisherFlag::CenterFold);
    }
    pdl_.output.Assign(OutputFlag::MetricUnits, metric());
}

// Compares in the unit that is shown but stores tenths of a millimetre. If limits.inches.max were
// 50, a value of 128 would show as 50 and stay, while 129 would show as 51 and be set to
// limits.metric.max. Comparing the metric value directly could move one that is still within the
// limit in inches.
void FinishingValidator::LimitAdjustment(int16_t& value, const AdjustLimits& limits) const {
    const bool inInches = has(FeatureId::TopBottomTrimmer) && !metric();
    const int shown = inInches ? ToHundredthsOfInch(value) : value;
    const AdjustRange& range = inInches ? limits.inches : limits.metric;
    if (shown < range.min) value = limits.metric.min;
    if (shown > range.max) value = limits.metric.max;
}

TrimAdjustment FinishingValidator::trimAdjustment() const {
    return perfectBound() ? TrimAdjustment::BoundWidth : TrimAdjustment::BookletWidth;
}

void FinishingValidator::FitForeTrim() {
    const AdjustLimits limits = GetTrimmerAdjustLimits(device_, trimAdjustment());
    const bool hasTrimmer = device_.finishing.has(Finishing::ForeTrimmer);
    // With VFoldTrim and a fore trimmer the centre fold decides; elsewhere only saddle stitching
    // counts as folded. FitCenterFold must have run before, since it settles the flag read here.
    const bool folded =
        has(FeatureId::VFoldTrim) && hasTrimmer ? pdl_.finisher.has(FinisherFlag::CenterFold) : saddleStitched();
    if (!device_.shown.has(ShownFlagId::ForeTrimmer) || (!hasTrimmer && !perfectBound()) ||
        (!device_.shown.has(ShownFlagId::PerfectBinder) && !folded)) {
        pdl_.output.Clear(kTrim);
        pdl_.foreTrimWidth = limits.metric.initial;
    }
    LimitAdjustment(pdl_.foreTrimWidth, limits);
}

void FinishingValidator::FitTopBottomTrim() {
    const AdjustLimits limits = GetBindingAdjustLimits(trimAdjustment());
    const bool threeSides = device_.finishing.hasAll({Finishing::ForeTrimmer, Finishing::TopBottomTrimmer});
    // A device with both trimmers works with a given width, so the flag is set again even if
    // FitForeTrim has just cleared it.
    if (threeSides) pdl_.output.Set(OutputFlag::TrimWidthGiven);
    if (!device_.finishing.has(Finishing::TopBottomTrimmer) && !pdl_.output.has(OutputFlag::Trim)) {
        pdl_.output.Clear(OutputFlag::TrimWidthGiven);
    }
    if ((!threeSides && !perfectBound()) || (!device_.shown.has(ShownFlagId::PerfectBinder) && !saddleStitched())) {
        pdl_.topBottomTrimWidth = limits.metric.initial;
    }
    LimitAdjustment(pdl_.topBottomTrimWidth, limits);
}

void FinishingValidator::FitTrimPattern() {
    using enum FinisherFlag;
    Flags<FinisherFlag>& finisher = pdl_.finisher;
    const auto widthGiven = [&] { return pdl_.output.has(OutputFlag::TrimWidthGiven); };
    // Perfect binding counts as trimming three sides here, while in FitTopBottomTrim the same name
    // stands for having both trimmers.
    const bool threeSides = device_.finishing.has(Finishing::TopBottomTrimmer) || perfectBound();

    if (has(FeatureId::ForeTrimmer) && !threeSides && widthGiven()) {
        // Height is not trimmed without the third side, so a request for width and height turns
        // into fore edge trimming unless TrimToWidth was chosen as well.
        finisher.Clear(TrimToWidthAndHeight);
        if (!finisher.has(TrimToWidth)) finisher.Set(TrimForeEdgeOnly);
    }
    if (has(FeatureId::ExternalController)) {
        if (pdl_.output.has(OutputFlag::Trim) && !widthGiven()) {
            pdl_.output.Set(OutputFlag::TrimWidthGiven);
            finisher.Set(TrimForeEdgeOnly);
        }
        if (!threeSides) finisher.Clear(TrimToWidthAndHeight);
        if (threeSides && !enabled(FlagId::TrimmingPattern)) finisher.Clear({TrimForeEdgeOnly, TrimToWidth});
    }
    if (has(FeatureId::TopBottomTrim13x19) && paper_ == PaperCode::Size13x19 && widthGiven() &&
        !finisher.has({TrimForeEdgeOnly, TrimToWidth})) {
        finisher.Set(TrimForeEdgeOnly);
        finisher.Clear(TrimToWidthAndHeight);
    }
    // Stands last because the branches above can set TrimForeEdgeOnly without having asked for the
    // ForeTrimmer feature.
    if (!has(FeatureId::ForeTrimmer) || !widthGiven()) finisher.Clear(TrimForeEdgeOnly);
}

void FinishingValidator::FitFoldedSheets() {
    const DeviceDetails& details = device_.details;
    if (context_.mergeMode != MergeMode::Normalize) {
        // A limit of 1 forces the count to 1, which also lifts a stored 0; a higher limit only
        // cuts what exceeds it.
        const uint8_t most = GetMaxFoldedSheetsPerSet(device_);
        pdl_.foldedSheetsPerSet = most == 1 ? 1 : std::min(pdl_.foldedSheetsPerSet, most);
    }

    uint8_t& sheets = pdl_.saddleFoldSheetsPerSet;
    const auto keepUpTo = [&](uint8_t most) {
        // A count out of range goes back to 1, not down to the limit: 6 sheets with a limit of 5
        // become 1.
        if (sheets < 1 || sheets > most) sheets = 1;
    };
    if (!has(FeatureId::SaddleFold)) {
        sheets = 1;
    } else if (pdl_.finisher.has(FinisherFlag::SaddleFold)) {
        const FoldSheetsLimit limit = details.saddleFoldSheetsPerSet;
        keepUpTo(limit == FoldSheetsLimit::Max5 ? 5 : limit == FoldSheetsLimit::Max3 ? 3 : 1);
    } else if (details.saddleCFoldSheetsPerSet == FoldSheetsLimit::Max5) {
        keepUpTo(5);
    } else if (details.saddleCFoldSheetsPerSet == FoldSheetsLimit::Max6) {
        keepUpTo(6);
    } else {
        // With the saddle fold not selected and a C-fold limit other than Max5 or Max6, the count
        // is fixed at 5 whatever was stored.
        sheets = 5;
    }
}

void FinishingValidator::FitFoldWidth() {
    const AdjustLimits limits = GetFoldAdjustLimits(paper_);
    // The limits depend on the paper, so a width set for another size gives way to the initial
    // one. std::exchange notes the current paper, which lets a later run keep a width chosen for
    // it.
    if (std::exchange(pdl_.foldWidthPaper, paper_) != paper_) pdl_.foldWidth = limits.metric.initial;
    if (pdl_.finisher.has(FinisherFlag::SaddleCFold)) LimitAdjustment(pdl_.foldWidth, limits);
}

void FinishingValidator::FitSecureWatermark() {
    if (!has(FeatureId::SecureWatermark) || !device_.functions.has(DeviceFunction::SecureWatermark) ||
        deviceBooklet() || perfectBound()) {
        pdl_.output.Clear(OutputFlag::SecureWatermark);
    }
}

}  // namespace velmo::validation
