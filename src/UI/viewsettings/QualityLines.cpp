// The quality section of the settings report, and the quality and special-mode lines that other sections share.

#include <algorithm>
#include <utility>

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "context/DriverContext.h"
#include "core/customization/CustomizationSource.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/ResourceLocale.h"
#include "ids/ColorMatching.h"
#include "ids/CommonChoices.h"
#include "ids/Finishing.h"
#include "ids/Locales.h"
#include "ids/Quality.h"
#include "ids/QualityDetails.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "settings/conflict/CmSvConflict.h"
#include "settings/framework/CmSvMulti.h"

namespace velmo {

// Tests that the number exists, not what it is: a custom code of 0 counts too. Without a
// customization source the answer is no. WriteObjective uses this to decide whether the edit mark
// of a default counts.
bool IsCustomizedDriver(const DriverContext& context) {
    const auto customization = OpenCustomizationSource(context.core());
    return customization && customization->GetCustomNumber(CustomValueId::CustomCode).has_value();
}

namespace {

// Settings that this driver's pages do not have; the lines that they gate show once a page has them.
constexpr SettingId kMonoColorDepthSetting{3123};
constexpr SettingId kGraphicsModeSetting{3209};
constexpr SettingId kSmoothingSetting{3129};
constexpr SettingId kGrayAdjustmentSetting{3623};
constexpr SettingId kImageLevelSetting{3624};
constexpr SettingId kColorProcessingSetting{3148};
constexpr SettingId kBlackTextOptionSetting{3626};
constexpr SettingId kRgbInputModeSetting{3835};
constexpr SettingId kObjectTypeSetting{3840};

bool IsColor(const ReportBuilder& report) {
    return report.device().isColor();
}

/// Monochrome devices have the line only under the ZEPL class.
bool ColorOrZepl(const ReportBuilder& report) {
    return IsColor(report) || report.device().productClass == ProductClass::Zepl;
}

// Turns a feature into a plain function, so that a constant row can name it as its condition
// without a lambda of its own.
template <FeatureId kFeature>
bool Has(const ReportBuilder& report) {
    return report.has(kFeature);
}

// Shared by the two smoothing rows, kSmoothingLevelA and kSmoothingLevelB.
constexpr ReportValueName kSmoothingLevels[] = {
    {0, text::PrinterDefault}, {1, text::SwitchedOff}, {2, text::SmoothingLevel1}, {3, text::SmoothingLevel2}};
// This table and the next give 1 and 2 opposite meanings: here 1 is on, there 1 is off. A row with
// the wrong table would report the opposite of the setting.
constexpr ReportValueName kDefaultOnOff[] = {{0, text::PrinterDefault}, {1, text::On}, {2, text::Off}};
constexpr ReportValueName kDefaultOffOn[] = {{0, text::PrinterDefault}, {1, text::Off}, {2, text::On}};
constexpr ReportValueName kSwitchedOffOn[] = {{0, text::SwitchedOff}, {1, text::SwitchedOn}};
/// A set bit that turns something off.
constexpr ReportValueName kReversedOnOff[] = {{0, text::On}, {1, text::Off}};

// --- Rows of the quality page

constexpr ReportRow kSmoothingLevelB{
    .when = Has<FeatureId::AdvancedSmoothing>,
    .label = text::ReportAdvancedSmoothing,
    .field = REPORT_FIELD(pdl.quality.advancedSmoothing),
    .names = kSmoothingLevels,
};

constexpr ReportRow kUseCalibration{
    .when = Has<FeatureId::GetCalibration>,
    .label = text::ReportUseCalibration,
    .field = REPORT_FLAG(pdl.quality.flags, QualityFlag::UseCalibration),
    .names = kReportOnOff,
};

// The field holds 50, 100, 150 or 200. Another number, 0 for example, is left to the row's
// otherwise text.
constexpr ReportValueName kImageLevels[] = {{50, text::ReportImageLevel50},
                                            {100, text::ReportImageLevel100},
                                            {150, text::ReportImageLevel150},
                                            {200, text::ReportImageLevel200}};
// Two conditions must hold together: the setting is on the page, and the device prints in colour
// or is of the ZEPL class.
constexpr ReportRow kImageLevel{
    .when = [](const ReportBuilder& report) { return report.IsShown(kImageLevelSetting) && ColorOrZepl(report); },
    .label = text::ReportImageLevel,
    .field = REPORT_FIELD(quality.imageLevel),
    .names = kImageLevels,
    .otherwise = text::ReportImageLevelStandard,
};

constexpr ReportValueName kColorProcessings[] = {
    {0, text::OutputAuto}, {1, text::ReportColorProcessing1}, {2, text::ReportColorProcessing2}};
// The row needs the setting on the page, the gray compensation feature and a colour or ZEPL
// device; if one of them fails, it does not apply.
constexpr ReportRow kColorProcessing{
    .when =
        [](const ReportBuilder& report) {
            return report.IsShown(kColorProcessingSetting) && report.has(FeatureId::GrayCompensation) &&
                   ColorOrZepl(report);
        },
    .label = text::ReportColorProcessing,
    .field = REPORT_FIELD(quality.colorProcessing),
    .names = kColorProcessings,
};

constexpr ReportRow kColorTextOption{
    .when = Has<FeatureId::ColorTextSwitch>,
    .label = text::ReportColorTextOption,
    .field = REPORT_FLAG(pdl.quality.flags, QualityFlag::ColorTextOption),
    .names = kReportOnOff,
};

constexpr ReportRow kSmoothingLevelA{
    .when = Has<FeatureId::GradationSmoothing>,
    .label = text::ReportGradationSmoothing,
    .field = REPORT_FIELD(pdl.quality.gradationSmoothing),
    .names = kSmoothingLevels,
};

constexpr ReportRow kBlackTextOption{
    .when =
        [](const ReportBuilder& report) {
            return report.has(FeatureId::KrvColorQualitySwitch) && report.IsShown(kBlackTextOptionSetting);
        },
    .label = text::ReportBlackTextOption,
    .field = REPORT_FLAG(pdl.quality.flags, QualityFlag::BlackTextOption),
    .names = kReportOnOff,
};

constexpr ReportRow kBlackDensityIncrease{
    .when = Has<FeatureId::BlackDensityIncrease>,
    .label = text::ReportBlackDensity,
    .field = REPORT_FIELD(pdl.quality.blackDensityIncrease),
    .names = kDefaultOnOff,
};

// Only 1 and 3 have names of their own; 2, like 0, reads as the standard.
constexpr ReportValueName kRgbInputModes[] = {{1, text::ReportRgbInput1}, {3, text::ReportRgbInput3}};
constexpr ReportRow kRgbInputMode{
    .when =
        [](const ReportBuilder& report) {
            return report.IsShown(kRgbInputModeSetting) && report.has(FeatureId::GrayscaleConversion);
        },
    .label = text::ReportRgbInput,
    .field = REPORT_FIELD(pdl.quality.rgbInputMode),
    .names = kRgbInputModes,
    .otherwise = text::ReportRgbInputStandard,
};

constexpr ReportValueName kJpegCompressions[] = {
    {0, text::CompressForQuality}, {1, text::CompressForSpeed}, {2, text::CompressMost}};
// The row has no condition: WriteQualityDetails writes it for PCL 6 on colour devices without an
// external controller.
constexpr ReportRow kJpegCompression{
    .label = text::ReportJpegCompression,
    .field = REPORT_FIELD(pdl.quality.jpegCompression),
    .names = kJpegCompressions,
};

// 0 has no entry and reaches PrinterDefault through the row's otherwise text, as an unknown value
// does.
constexpr ReportValueName kThinLines[] = {{1, text::Off}, {2, text::On}};
constexpr ReportRow kHighlightThinLines{
    .when = Has<FeatureId::HighlightThinLine>,
    .label = text::ReportHighlightThinLines,
    .field = REPORT_FIELD(pdl.quality.highlightThinLines),
    .names = kThinLines,
    .otherwise = text::PrinterDefault,
};

// 0 has no entry, so it reads as the standard, like an unknown type.
constexpr ReportValueName kObjectTypes[] = {{1, text::ReportObjectsText}, {2, text::ReportObjectsImages}};
constexpr ReportRow kObjectType{
    .when = [](const ReportBuilder& report) { return report.IsShown(kObjectTypeSetting); },
    .label = text::ReportObjectType,
    .field = REPORT_FIELD(pdl.quality.objectType),
    .names = kObjectTypes,
    .otherwise = text::ReportObjectsStandard,
};

// 1 is the plain on, 2 and 3 are further kinds of it; other values, 0 included, read as off.
constexpr ReportValueName kColorExtensions[] = {
    {1, text::ColorExtensionOn}, {2, text::ReportColorExtension2}, {3, text::ReportColorExtension3}};
constexpr ReportRow kColorModeExtension{
    .when = Has<FeatureId::ColorModeExtension>,
    .label = text::ReportColorExtension,
    .field = REPORT_FIELD(pdl.quality.colorModeExtension),
    .names = kColorExtensions,
    .otherwise = text::Off,
};

constexpr ReportRow kOption13902{
    .when =
        [](const ReportBuilder& report) {
            // Colour devices of the ZEPL class have no such line, even if the page shows the
            // setting. WriteQualityDetails adds a test for NoGraphicsPrecision before it writes
            // the row.
            const bool zeplColor = report.device().productClass == ProductClass::Zepl && IsColor(report);
            return !zeplColor && report.IsShown(kSmoothingSetting);
        },
    .label = text::ReportSmoothing,
    .field = REPORT_FIELD(quality.smoothing),
    .names = kReportOnOff,
    .otherwise = text::OutputAuto,
};

constexpr ReportRow kGrayAdjustment{
    .when = [](const ReportBuilder& report) { return report.IsShown(kGrayAdjustmentSetting); },
    .label = text::ReportGrayAdjustment,
    .field = REPORT_FLAG(graphics.flags, GraphicsFlag::GrayAdjustment),
    .names = kSwitchedOffOn,
};

// The field holds a colour depth and not a switch: kMonochromeBits reads as on, any other depth as
// off.
constexpr ReportValueName kSurfaceMonochrome[] = {{kMonochromeBits, text::SwitchedOn}};
constexpr ReportRow kSurfaceMode{
    .when = Has<FeatureId::KrvQualitySwitch>,
    .label = text::ReportSurfaceMode,
    .field = REPORT_FIELD(graphics.surfaceBitsPerPixel),
    .names = kSurfaceMonochrome,
    .otherwise = text::SwitchedOff,
};

// The set bit means that the reduction is off, hence the reversed names. WriteQualityDetails
// writes the row for the ZeplLX language alone.
constexpr ReportRow kReduceImageData{
    .label = text::ReportReduceImageData,
    .field = REPORT_FLAG(pdl.quality.flags, QualityFlag::ReduceImageData),
    .names = kReversedOnOff,
};

constexpr ReportValueName kTonerReductions[] = {{0, text::PrinterDefault},
                                                {1, text::ReportTonerReductionText},
                                                {2, text::LinesByGradation},
                                                {3, text::TonerTextFirst}};
// The otherwise text repeats the name of 0, so an unknown code reads as the printer's own setting.
constexpr ReportRow kTonerReduction{
    .when = Has<FeatureId::TonerReduction>,
    .label = text::ReportTonerReduction,
    .field = REPORT_FIELD(pdl.quality.tonerReduction),
    .names = kTonerReductions,
    .otherwise = text::PrinterDefault,
};

// The stored step runs from 0 to 6 and stands for -3 to +3, so the shown step is the stored one
// minus 3: 5 reads as +2. A value outside the range reads as the printer's default.
constexpr ReportValueName kSharpnessSteps[] = {
    {0, text::SharpnessMinus3}, {1, text::SharpnessMinus2}, {2, text::SharpnessMinus1}, {3, text::SharpnessZero},
    {4, text::SharpnessPlus1},  {5, text::SharpnessPlus2},  {6, text::SharpnessPlus3}};
constexpr ReportRow kSharpness{
    .when = Has<FeatureId::Sharpness>,
    .label = text::ReportSharpness,
    .field = REPORT_FIELD(pdl.quality.sharpness),
    .names = kSharpnessSteps,
    .otherwise = text::PrinterDefault,
};

constexpr ReportValueName kDistinctions[] = {
    {0, text::DistinctionOff}, {1, text::DistinctionByDensity}, {2, text::DistinctionByEdge}};
constexpr ReportRow kMonoDistinction{
    .when =
        [](const ReportBuilder& report) {
            // The setting has to be on the page and its flag enabled as well; one of the two is
            // not enough.
            return report.IsShown(SettingId::MonoDistinctionMode) && report.isEnabled(FlagId::MonoDistinctionMode);
        },
    .label = text::ReportMonoDistinction,
    .field = REPORT_FIELD(pdl.quality.monoDistinction),
    .names = kDistinctions,
};

// Neither this row nor kRenderingVariant has a condition; both are written for the ZeplLX language
// alone.
constexpr ReportRow kDeepenImages{
    .label = text::ReportDeepenImages,
    .field = REPORT_FLAG(pdl.quality.flags, QualityFlag::DeepenImages),
    .names = kReportOnOff,
};

constexpr ReportValueName kRenderingVariants[] = {{1, text::ReportRendering1}, {2, text::ReportRendering2}};
constexpr ReportRow kRenderingVariant{
    .label = text::ReportRenderingVariant,
    .field = REPORT_FIELD(pdl.quality.renderingVariant),
    .names = kRenderingVariants,
    .otherwise = text::ReportRenderingStandard,
};

// Again a bit that switches something off: when it is set, host halftoning reads as off.
constexpr ReportRow kHostHalftoning{
    .when = Has<FeatureId::KrvColorSwitch>,
    .label = text::ReportHostHalftoning,
    .field = REPORT_FLAG(pdl.quality.flags, QualityFlag::HostHalftoning),
    .names = kReversedOnOff,
};

// The codes are those of kDefaultOffOn, but the words are switched off and switched on.
constexpr ReportValueName kDefaultOffOnSwitched[] = {
    {0, text::PrinterDefault}, {1, text::SwitchedOff}, {2, text::SwitchedOn}};
constexpr ReportRow kDeviceQualityOption{
    .when = Has<FeatureId::OutputAdjustmentMode>,
    .label = text::ReportDeviceQualityOption,
    .field = REPORT_FIELD(pdl.quality.deviceQualityOption),
    .names = kDefaultOffOnSwitched,
    .otherwise = text::PrinterDefault,
};

constexpr ReportValueName kStrokeWidths[] = {{0, text::PrinterDefault}, {1, text::StrokeWidthOn}, {2, text::Off}};
constexpr ReportRow kStrokeWidth{
    .when = Has<FeatureId::StrokeWidth>,
    .label = text::ReportStrokeWidth,
    .field = REPORT_FIELD(pdl.quality.strokeWidthMode),
    .names = kStrokeWidths,
};

// A value beyond 3 gets the row's otherwise text, which differs from that of 0, so it is not taken
// for the printer's default.
constexpr ReportValueName kTonerVolumes[] = {
    {0, text::PrinterDefault}, {1, text::TonerVolumeOff}, {2, text::TonerVolumeLevel1}, {3, text::TonerVolumeLevel2}};
constexpr ReportRow kTonerVolume{
    .when =
        [](const ReportBuilder& report) {
            return report.IsShown(SettingId::TonerVolumeForColor) && report.has(FeatureId::TonerVolumeForColor);
        },
    .label = text::ReportTonerVolume,
    .field = REPORT_FIELD(pdl.quality.colorTonerVolume),
    .names = kTonerVolumes,
    .otherwise = text::ReportTonerVolumeOther,
};

// The test for the ZeplLX language is in WriteQualityDetails, since the row itself has no
// condition.
constexpr ReportRow kReduceGraphics{
    .label = text::ReportReduceGraphics,
    .field = REPORT_FLAG(pdl.quality.flags, QualityFlag::ReduceGraphics),
    .names = kReportOnOff,
};

// Uses the table in which 1 is off and 2 is on; kBlackDensityIncrease uses the opposite one.
constexpr ReportRow kSharpenText{
    .when = Has<FeatureId::SharpenText>,
    .label = text::ReportSharpenText,
    .field = REPORT_FIELD(pdl.quality.sharpenText),
    .names = kDefaultOffOn,
    .otherwise = text::PrinterDefault,
};

// --- Rows of the device's special modes

constexpr ReportValueName kDotThinning[] = {{0, text::PrinterDefault}, {1, text::ReportLevel1}, {2, text::ReportLevel2},
                                            {3, text::ReportLevel3},   {4, text::ReportLevel4}, {21, text::Off}};
// In this table 0 is the printer's default and 1 to 4 are levels; off has the code 21, so neither
// 0 nor a missing level can be read as off.
constexpr ReportRow kDotThinningMode{
    .when = Has<FeatureId::DotThinningMode>,
    .label = text::ReportDotThinning,
    .field = REPORT_FIELD(pdl.finishing.dotThinningMode),
    .names = kDotThinning,
};

constexpr ReportValueName kFormModes[] = {{0, text::ReportFormModeStandard},
                                          {1, text::ReportFormMode1},
                                          {2, text::ReportFormMode2},
                                          {3, text::ReportFormMode3}};
constexpr ReportRow kFormMode{
    .when = Has<FeatureId::FormMode>,
    .label = text::ReportFormMode,
    .field = REPORT_FIELD(pdl.finishing.formMode),
    .names = kFormModes,
};

constexpr ReportValueName kBarcodeAdjustments[] = {{0, text::PrinterDefault}, {1, text::ReportLevel1},
                                                   {2, text::ReportLevel2},   {3, text::ReportLevel3},
                                                   {4, text::ReportLevel4},   {5, text::ReportLevel5}};
// A value beyond 5 reads as switched off, while 0 reads as the printer's default.
constexpr ReportRow kBarcodeAdjust{
    .when = Has<FeatureId::BarcodeAdjust>,
    .label = text::ReportBarcodeAdjust,
    .field = REPORT_FIELD(pdl.finishing.specialSettings1),
    .names = kBarcodeAdjustments,
    .otherwise = text::SwitchedOff,
};

constexpr ReportRow kCustomSizeAsStandard{
    .label = text::ReportCustomSizeAsStandard,
    .field = REPORT_FLAG(pdl.layout.flags, PdlLayoutFlag::CustomSizeAsStandard),
    .names = kReportOnOff,
};

// --- Writers with more than one line, or whose value or mark follows a rule of its own

void WriteColorMode(ReportBuilder& report) {
    // Monochrome devices have no colour mode to report, so nothing is written for them.
    if (!IsColor(report)) return;
    static constexpr ReportValueName kModes[] = {
        {0, text::MonochromeColor}, {1, text::FullColor}, {2, text::AutoColor}};
    const auto current = static_cast<int32_t>(report.current().graphics.colorMode);
    // Not const, since the default may be translated below before the comparison.
    auto initial = static_cast<int32_t>(report.defaults().graphics.colorMode);
    // Where automatic colour is not offered, a default of automatic is what the page shows as colour or as black.
    if (initial == 2) {
        // With an external controller a default of automatic, 2, counts as full colour, 1, so a
        // full colour job is not marked. On a generic compatible device with the print processor
        // enabled it counts as monochrome, 0. Elsewhere it stays 2.
        if (report.has(FeatureId::ExternalController) && !report.has(FeatureId::GenericCompatible)) {
            initial = 1;
        } else if (report.has(FeatureId::GenericCompatible) && report.isEnabled(FlagId::PrintProcessor)) {
            initial = 0;
        }
    }
    report.Name(text::ReportColorMode);
    // The name comes from the job's own mode; the translated default serves the mark alone.
    report.Value(FindValueName(kModes, current, StringId::None), current != initial);
}

void WriteManualColor(ReportBuilder& report) {
    // A colour device with the special monochrome feature gets the gray label, like a monochrome
    // one; the value and the mark are worked out the same way for both.
    const bool colorLabel = IsColor(report) && !report.device().has(FeatureId::SpecialMonochrome);
    report.Name(colorLabel ? text::ReportManualColor : text::ReportManualGray);
    // One lambda reads the bit from a given record, so that the value and the mark rest on the
    // same test. The writers below follow the same pattern with Differs.
    const auto manual = [](const WorkingSettingsRecord& r) { return r.graphics.flags.has(GraphicsFlag::ManualColor); };
    report.Value(manual(report.current()) ? text::ReportYes : text::ReportNo, Differs(report, manual));
}

void WriteColorDepth(ReportBuilder& report) {
    // The feature is asked of the report and of the device record, and both must have it.
    if (!report.has(FeatureId::PixelDepth) || !report.device().has(FeatureId::PixelDepth)) return;
    // Either of the two depth settings on the page is enough for the line.
    if (!report.IsShown(SettingId::ColorDepth) && !report.IsShown(kMonoColorDepthSetting)) return;
    // The table cannot be static and constant like the others, because the name of 2 depends on
    // the device. 3 has no entry and reads as the printer's default.
    const ReportValueName depths[] = {{0, text::PrinterDefault},
                                      {1, text::DepthStandard},
                                      {2, IsColor(report) ? text::DepthHigh : text::ReportDepthHighMono},
                                      {4, text::DepthHighest}};
    const auto depth = [](const WorkingSettingsRecord& r) { return static_cast<int32_t>(r.quality.colorDepth); };
    report.Name(text::ReportColorDepth);
    report.Value(FindValueName(depths, depth(report.current()), text::PrinterDefault), Differs(report, depth));
}

void WriteQualityPriority(ReportBuilder& report) {
    // Declared outside the block because the second line uses it as well: a changed image
    // compression also marks the mixed line. Without the first feature it stays false, and the
    // mixed line is marked by its own value.
    bool bold = false;
    if (report.has(FeatureId::ImageCompression)) {
        static constexpr ReportValueName kCompressions[] = {{0, text::PrinterDefault},
                                                            {1, text::CompressForQuality},
                                                            {2, text::CompressStandard},
                                                            {3, text::CompressForSpeed}};
        const auto compression = [](const WorkingSettingsRecord& r) {
            return static_cast<int32_t>(r.pdl.quality.imageCompression);
        };
        bold = Differs(report, compression);
        report.Name(text::ReportImageCompression);
        report.Value(FindValueName(kCompressions, compression(report.current())), bold);
    }
    if (report.has(FeatureId::MixedImageCompression)) {
        const auto mixed = [](const WorkingSettingsRecord& r) {
            return static_cast<int32_t>(r.pdl.quality.mixedImageCompression);
        };
        report.Name(text::ReportMixedCompression);
        report.Value(FindValueName(kDefaultOnOff, mixed(report.current())), bold || Differs(report, mixed));
    }
}

/// Trapping as devices with one width and one density set it.
void WriteSimpleTrapping(ReportBuilder& report) {
    if (!report.has(FeatureId::SimpleTrapping)) return;
    static constexpr ReportValueName kWidths[] = {
        {1, text::TrappingPixels1}, {2, text::TrappingPixels2}, {3, text::TrappingPixels3}};
    static constexpr ReportValueName kDensities[] = {
        {25, text::TrappingPercent25}, {50, text::TrappingPercent50}, {75, text::TrappingPercent75}};
    // The first row is the switch and the rest are its details. The order matters, because the
    // details are reached by skipping the first row with subspan(1).
    static constexpr ReportRow kRows[] = {
        {.label = text::ReportTrapping, .field = REPORT_FIELD(pdl.quality.trapping), .names = kDefaultOnOff},
        {.label = text::ReportTrappingWidth,
         .indent = ReportIndent::One,
         .field = REPORT_FIELD(pdl.quality.trappingWidth),
         .names = kWidths,
         .otherwise = text::TrappingPixels1},
        {.label = text::ReportTrappingDensity,
         .indent = ReportIndent::One,
         .field = REPORT_FIELD(pdl.quality.trappingDensity),
         .names = kDensities,
         .otherwise = text::TrappingPercent100},
    };
    WriteRow(report, kRows[0]);
    // Width and density are listed only while the job has trapping on; off and the printer's
    // default both end after the first line.
    if (report.current().pdl.quality.trapping == DefaultOnOff::On) WriteRows(report, std::span(kRows).subspan(1));
}

void WriteClarvex(ReportBuilder& report) {
    if (!report.has(FeatureId::ColorOptions)) return;
    // Switch first, details after it, as in WriteSimpleTrapping. The details depend on the job's
    // own switch, so a default that has it on does not bring them into the report.
    static constexpr ReportRow kRows[] = {
        {.label = text::ReportClarvex,
         .field = REPORT_FLAG(graphics.flags, GraphicsFlag::Clarvex),
         .names = kSwitchedOffOn},
        {.label = text::ReportClarvexAll,
         .indent = ReportIndent::One,
         .field = REPORT_FLAG(graphics.flags, GraphicsFlag::ClarvexAll),
         .names = kReportOnOff},
        {.label = text::ReportClarvexVivid,
         .indent = ReportIndent::One,
         .field = REPORT_FLAG(graphics.flags, GraphicsFlag::ClarvexVivid),
         .names = kReportOnOff},
    };
    WriteRow(report, kRows[0]);
    if (report.current().graphics.flags.has(GraphicsFlag::Clarvex)) WriteRows(report, std::span(kRows).subspan(1));
}

void WriteEdgeSharpness(ReportBuilder& report) {
    if (!report.has(FeatureId::HyperSharpness)) return;
    static constexpr ReportValueName kHyper[] = {{0, text::PrinterDefault},       {1, text::HyperSharpnessOff},
                                                 {2, text::HyperSharpnessWeak},   {3, text::HyperSharpnessMiddle},
                                                 {4, text::HyperSharpnessStrong}, {5, text::HyperSharpnessBlur}};
    static constexpr ReportValueName kSimple[] = {{0, text::PrinterDefault},
                                                  {1, text::SimpleSharpnessOff},
                                                  {2, text::SimpleSharpnessWeak},
                                                  {3, text::SimpleSharpnessMiddle},
                                                  {4, text::SimpleSharpnessStrong}};
    // The two tables use the same codes from 0 to 4 with texts of their own, and the finer one
    // adds 5 for blur. PCL 6 class devices get the finer one even without the ComplexSharpness
    // feature.
    const bool fineLevels = IsPcl6Class(report.device().productClass) || report.has(FeatureId::ComplexSharpness);
    const auto level = [](const WorkingSettingsRecord& r) {
        return static_cast<int32_t>(r.pdl.quality.hyperSharpness);
    };
    report.Name(text::ReportEdgeSharpness);
    // The two arrays differ in length and so in type; both are made spans before the conditional
    // operator can pick one.
    report.Value(
        FindValueName(fineLevels ? std::span<const ReportValueName>(kHyper) : std::span<const ReportValueName>(kSimple),
                      level(report.current())),
        Differs(report, level));
}

/// A step of the colour balance: 0 to 18 for -9 to +9.
std::wstring ChannelText(const ReportBuilder& report, int32_t channel) {
    // The neutral step is subtracted to get a signed number. With the middle of the range at 9, a
    // stored 12 gives 3 and the plus format, 9 gives 0, and 4 gives -5 and the minus format.
    const int32_t step = channel - kNeutralDensity;
    const StringId format = step < 0    ? text::ReportMinusNumber
                            : step == 0 ? text::ReportZeroNumber
                                        : text::ReportPlusNumber;
    return report.Format(format, {std::to_wstring(step)});
}

// Details are stored signed around 0, so nothing is subtracted here, unlike in ChannelText; the
// format is chosen in the same way.
std::wstring DetailText(const ReportBuilder& report, int32_t detail) {
    const StringId format = detail < 0    ? text::ReportMinusNumber
                            : detail == 0 ? text::ReportZeroNumber
                                          : text::ReportPlusNumber;
    return report.Format(format, {std::to_wstring(detail)});
}

// Describes one toner by member pointers instead of values, so that WriteDensityChannel can read
// the same fields from the current and the default record.
struct DensityChannel {
    StringId label;
    uint8_t PdlQualitySettings::* density;
    DensityLevels PdlQualitySettings::* levels;
};

// Writes the toner's density at the first indent and, with details, its three ranges one level
// deeper. Each line is marked by its own comparison, so a changed low density leaves the toner's
// own line plain.
void WriteDensityChannel(ReportBuilder& report, const DensityChannel& channel, bool details) {
    const PdlQualitySettings& current = report.current().pdl.quality;
    const PdlQualitySettings& initial = report.defaults().pdl.quality;
    report.Name(channel.label, ReportIndent::One);
    report.Value(ChannelText(report, current.*channel.density), current.*channel.density != initial.*channel.density);
    if (!details) return;
    const DensityLevels& levels = current.*channel.levels;
    const DensityLevels& initialLevels = initial.*channel.levels;
    // Pairs each label with the field it describes; the order of the pairs is the order of the
    // lines.
    const std::pair<StringId, int16_t DensityLevels::*> kLevels[] = {
        {text::ReportHighDensity, &DensityLevels::high},
        {text::ReportMediumDensity, &DensityLevels::medium},
        {text::ReportLowDensity, &DensityLevels::low},
    };
    for (const auto& [label, level] : kLevels) {
        report.Name(label, ReportIndent::Two);
        report.Value(DetailText(report, levels.*level), levels.*level != initialLevels.*level);
    }
}

/// The toner density of each colour, with the fine adjustment of each density range where the device has it.
void WriteColorBalance(ReportBuilder& report) {
    if (!report.has(FeatureId::TonerDensity)) return;
    const auto adjusted = [](const WorkingSettingsRecord& r) {
        return r.pdl.quality.flags.has(QualityFlag::DensityAdjustment);
    };
    report.Name(text::ReportTonerDensity);
    // Without an adjustment the report ends with this one line and lists no densities, even if the
    // record holds some. The line is still marked if the default has the adjustment on.
    if (!adjusted(report.current())) {
        report.Value(report.has(FeatureId::ColorTonerDensity) ? text::DensityNotAdjusted : text::DensityOfPrinter,
                     Differs(report, adjusted));
        return;
    }
    report.Value(text::DensityAdjusted, Differs(report, adjusted));

    // The fine adjustment needs the flag first. Only devices with DensityAdjustNotInBox then look
    // at where the job goes; on other devices a stored or held job keeps its details.
    bool details = report.isEnabled(FlagId::DensityAdjust);
    if (details && report.has(FeatureId::DensityAdjustNotInBox)) {
        const WorkingSettingsRecord& current = report.current();
        // A job that goes to a mailbox or a hold queue, now or after editing, is printed by the device's own densities.
        const auto stored = [](JobOperation operation) {
            return operation == JobOperation::Store || operation == JobOperation::Hold;
        };
        const JobOperation operation = current.job.operation;
        const auto bits = std::to_underlying(operation);
        // The operation is tested as a set of bits, so Store or Hold among them is enough. With
        // the Folverin bit the saved operation decides, and that one must equal Store or Hold
        // exactly: Folverin with a saved Hold drops the details.
        const bool boxJob =
            (bits & (std::to_underlying(JobOperation::Store) | std::to_underlying(JobOperation::Hold))) != 0 ||
            ((bits & std::to_underlying(JobOperation::Folverin)) != 0 && stored(current.pdl.job.savedOperation));
        details = !boxJob;
    }
    // Cyan, magenta and yellow are listed for a colour device without the special monochrome
    // feature whose job is not monochrome. The loop is skipped otherwise, and black after it is
    // the one density shown.
    if (IsColor(report) && report.current().graphics.colorMode != OutputColor::Monochrome &&
        !report.has(FeatureId::SpecialMonochrome)) {
        for (const DensityChannel& channel : {
                 DensityChannel{text::ReportCyan, &PdlQualitySettings::cyanDensity, &PdlQualitySettings::cyanLevels},
                 DensityChannel{text::ReportMagenta, &PdlQualitySettings::magentaDensity,
                                &PdlQualitySettings::magentaLevels},
                 DensityChannel{text::ReportYellow, &PdlQualitySettings::yellowDensity,
                                &PdlQualitySettings::yellowLevels},
             }) {
            WriteDensityChannel(report, channel, details);
        }
    }
    WriteDensityChannel(
        report, {text::ReportBlack, &PdlQualitySettings::blackDensity, &PdlQualitySettings::blackLevels}, details);
}

// --- Objective, resolution and halftones

void WriteObjective(ReportBuilder& report) {
    // Photo gets its name after the lookup, because that name depends on the device. A code that
    // the table lacks reads as ReportOther.
    static constexpr ReportValueName kObjectives[] = {
        {0, text::ReportObjectiveOther},
        {1, text::ObjectiveDocument},
        {2, text::ObjectivePublication},
        {3, text::ObjectiveGraphics},
        {5, text::ReportObjectiveTonerSave},
        {6, text::ObjectiveCad},
        {7, text::ObjectiveGeneral},
        {8, text::ReportObjectiveSet8},
        {9, text::ReportObjectiveSet9},
        {10, text::ReportObjectiveSet10},
        {11, text::ReportOther},
        {12, text::ObjectiveHighDefinition},
        {13, text::ObjectiveSpecialRed},
        {14, text::ObjectiveDraft},
        {15, text::ObjectiveBlue},
        {16, text::ObjectiveGreen},
        {17, text::ObjectiveRed},
        {18, text::ObjectiveDark},
        {19, text::ObjectiveLight},
        {20, text::ObjectiveSmooth},
        {21, text::ObjectiveClear},
        {22, text::ObjectiveFresh},
        {23, text::ObjectiveVivid},
        {24, text::ObjectiveCadMode},
        {25, text::ObjectiveHighDefinitionMode},
        {26, text::ObjectivePublicationMode},
        {256, text::ReportObjectiveCustom},
    };
    report.Name(text::ReportObjective);
    // The mark of an edit is removed from the job's value, since the table knows the bare codes:
    // objective 2 with the mark still reads as publication.
    const auto current =
        static_cast<uint16_t>(std::to_underlying(report.current().quality.objective) & ~kObjectiveEdited);
    // The default keeps its mark at first. If it stays, the default differs from the bare current
    // value, and the line is bold even for the same objective.
    auto initial = static_cast<uint16_t>(std::to_underlying(report.defaults().quality.objective));
    // Where nobody can have edited the objective's details, the default's mark of an edit counts for nothing.
    if (report.context().printer().isPseudo() || IsCustomizedDriver(report.context())) {
        // The operator ~ works on int, so the cast brings the mask back to 16 bits before it is
        // applied.
        initial &= static_cast<uint16_t>(~kObjectiveEdited);
    }
    StringId name = FindValueName(kObjectives, current, text::ReportOther);
    // The vivid name needs a colour device without the NoColorimetricMatching feature; in the
    // other cases the plain photo name applies.
    if (current == std::to_underlying(PrintObjective::Photo)) {
        name = IsColor(report) && !report.has(FeatureId::NoColorimetricMatching) ? text::ObjectiveVividPhoto
                                                                                 : text::ObjectivePhoto;
    }
    report.Value(name, current != initial);
}

constexpr ReportValueName kTwoColorSwitch[] = {{0, text::ReportTwoColorOff}, {1, text::ReportTwoColorOn}};

void WriteTwoColor(ReportBuilder& report) {
    static constexpr ReportValueName kColors[] = {{0, text::ReportSecondRed},   {1, text::ReportSecondBlue},
                                                  {2, text::ReportSecondGreen}, {3, text::ReportSecondMagenta},
                                                  {4, text::ReportSecondCyan},  {5, text::ReportSecondYellow}};
    static constexpr ReportRow kRows[] = {
        {.label = text::ReportTwoColor,
         .field = REPORT_FLAG(pdl.quality.flags, QualityFlag::TwoColorPrinting),
         .names = kTwoColorSwitch},
        {.label = text::ReportSecondColor,
         .indent = ReportIndent::One,
         .field = REPORT_FIELD(pdl.quality.secondColor),
         .names = kColors},
    };
    WriteRow(report, kRows[0]);
    // The second colour is reported only while the job prints in two colours; otherwise the stored
    // colour is left out.
    if (report.current().pdl.quality.flags.has(QualityFlag::TwoColorPrinting)) WriteRow(report, kRows[1]);
}

void WriteCatalog(ReportBuilder& report) {
    if (!report.IsShown(SettingId::Catalog)) return;
    // Catalog is one of the page layouts and not a flag, so on and off come from comparing the
    // layout. If the job and the default have two different layouts but neither is the catalog,
    // the line reads off and stays plain.
    const bool current = report.current().page.layout == PageLayout::Catalog;
    const bool initial = report.defaults().page.layout == PageLayout::Catalog;
    report.Name(text::ReportCatalog);
    report.Value(current ? text::On : text::Off, current != initial);
}

void WriteGraphicsMode(ReportBuilder& report) {
    // The line needs the setting on the page, and a device with a preset graphics mode has none.
    if (!report.IsShown(kGraphicsModeSetting) || report.has(FeatureId::PresetGraphicsMode)) return;
    const auto mode = [](const WorkingSettingsRecord& r) { return static_cast<int32_t>(r.graphics.mode); };
    // Any mode but 0 reads as raster. The name of 0 depends on the product class: vector for the
    // KRV class, automatic for the others.
    StringId name = text::ReportGraphicsRaster;
    if (mode(report.current()) == 0) {
        name = IsKrvClass(report.context().productClass()) ? text::ReportGraphicsVector : text::ReportGraphicsAuto;
    }
    report.Name(text::ReportGraphicsMode);
    report.Value(name, Differs(report, mode));
}

void WriteModeDetail(ReportBuilder& report) {
    if (!report.IsShown(SettingId::GraphicsModeDetail)) return;
    const GraphicsSettings& current = report.current().graphics;
    const GraphicsSettings& initial = report.defaults().graphics;
    // A copy, because the depth may be replaced for the comparison while the default record stays
    // as it is.
    uint8_t initialBits = initial.bitsPerPixel;
    // At 1200 dpi the driver renders in colour however the default is stored.
    if (initial.resolution == 1200 && initialBits == kMonochromeBits) initialBits = kFullColorBits;

    bool bold = current.bitsPerPixel != initialBits;
    StringId name = StringId::None;
    // The name depends on two depths, the job's and the surface's. Monochrome on a full colour
    // surface is one-bit or high speed, as the OneBitRendering flag says; monochrome on monochrome
    // is one-bit; full colour on full colour is high quality.
    if (current.bitsPerPixel == kMonochromeBits) {
        bold = bold || current.surfaceBitsPerPixel != initial.surfaceBitsPerPixel;
        if (current.surfaceBitsPerPixel == kFullColorBits) {
            const auto oneBit = [](const WorkingSettingsRecord& r) {
                return r.pdl.quality.flags.has(QualityFlag::OneBitRendering);
            };
            // The flag counts for the mark only here, where it chooses between two names. With a
            // monochrome surface the name is the same either way and the flag is not compared.
            bold = bold || Differs(report, oneBit);
            name = oneBit(report.current()) ? text::OneBitGraphics : text::HighSpeedGraphics;
        } else if (current.surfaceBitsPerPixel == kMonochromeBits) {
            name = text::OneBitGraphics;
        }
    } else if (current.bitsPerPixel == kFullColorBits) {
        bold = bold || current.surfaceBitsPerPixel != initial.surfaceBitsPerPixel;
        if (current.surfaceBitsPerPixel == kFullColorBits) name = text::HighQualityGraphics;
    }
    report.Name(text::ReportModeDetail);
    // The raw depth goes along with the name, which is still StringId::None for a combination not
    // covered above.
    WriteNamedValue(report, name, current.bitsPerPixel, bold);
}

/// Whether the resolution list offers any choice at all.
bool OffersResolution(const ReportBuilder& report) {
    // The setting can be on the page while there is no conflict data, or no entry for it. Both
    // pointers are tested before use, and either being null counts as no choice.
    if (!report.IsShown(SettingId::Resolution) || report.conflict() == nullptr) return false;
    const auto* resolution = report.conflict()->Find<CmSvMulti>(SettingId::Resolution);
    if (resolution == nullptr) return false;
    // An empty list, or one whose rows are all hidden, gives false, and WriteResolution then
    // writes nothing.
    return std::ranges::any_of(resolution->options(), [](const OptionRow& row) { return row.shown; });
}

void WriteResolution(ReportBuilder& report) {
    // Colour devices of the ZEPL class leave here, before the options are looked at.
    if (report.device().productClass == ProductClass::Zepl && IsColor(report)) return;
    if (!OffersResolution(report)) return;
    static constexpr ReportValueName kResolutions[] = {
        {300, text::Resolution300}, {600, text::Resolution600}, {1200, text::Resolution1200}};
    const auto dpi = [](const WorkingSettingsRecord& r) { return static_cast<int32_t>(r.graphics.resolution); };
    report.Name(text::ReportResolution);
    // The number goes along with the name for a resolution that the table lacks, such as 400.
    WriteNamedValue(report, FindValueName(kResolutions, dpi(report.current())), dpi(report.current()),
                    Differs(report, dpi));
}

// The codes have gaps, such as 0, 3, 9 and 10; the lookups below turn those into the printer's
// default. The table serves both the colour and the monochrome halftones.
constexpr ReportValueName kHalftones[] = {
    {1, text::HalftoneResolution},      {2, text::HalftoneGradation}, {4, text::ReportHalftoneDither},
    {5, text::ReportHalftoneTone},      {6, text::HalftoneBlack},     {7, text::HalftoneErrorDiffusion},
    {8, text::HalftoneHighResolution},  {11, text::HalftonePattern1}, {12, text::HalftonePattern2},
    {13, text::HalftonePattern3},       {14, text::HalftonePattern4}, {15, text::HalftonePattern5},
    {16, text::HalftonePattern6},       {17, text::HalftonePattern7}, {18, text::ReportHalftonePattern8},
    {19, text::ReportHalftonePattern9},
};

void WriteHalftoning(ReportBuilder& report) {
    if (!report.has(FeatureId::Halftones)) return;
    // Colour and monochrome devices keep their halftones in different fields. The colour branch
    // returns at its end, so a device gets one line at most.
    if (IsColor(report)) {
        const auto halftone = [](const WorkingSettingsRecord& r) {
            return static_cast<int32_t>(r.pdl.quality.colorHalftoning);
        };
        report.Name(report.has(FeatureId::ColorHalftones) ? text::ReportMonoHalftones : text::ReportHalftones);
        report.Value(FindValueName(kHalftones, halftone(report.current()), text::PrinterDefault),
                     Differs(report, halftone));
        return;
    }
    // On monochrome devices the setting must be on the page, and neither an external controller
    // nor the ColorHalftones feature may be present.
    if (!report.IsShown(SettingId::MonoHalftoning) || report.has(FeatureId::ExternalController) ||
        report.has(FeatureId::ColorHalftones)) {
        return;
    }
    const auto halftone = [](const WorkingSettingsRecord& r) {
        return static_cast<int32_t>(r.pdl.quality.monoHalftoning);
    };
    const int32_t current = halftone(report.current());
    report.Name(text::ReportMonoHalftones);
    // Here the table counts only up to 15: 15 reads as pattern 5, while 16 to 19, which have names
    // for colour devices, read as the printer's default.
    report.Value(current >= 16 ? text::PrinterDefault : FindValueName(kHalftones, current, text::PrinterDefault),
                 Differs(report, halftone));
}

void WriteMonoHighGradation(ReportBuilder& report) {
    if (!report.IsShown(SettingId::MonoHighGradation)) return;
    const WorkingSettingsRecord& current = report.current();
    // On takes two things together: the graphics flag is set, and monoHighGradationOff is not 1. A
    // flag that is set with the field at 1 therefore reads as off.
    const bool on =
        current.graphics.flags.has(GraphicsFlag::MonoHighGradation) && current.pdl.quality.monoHighGradationOff != 1;
    report.Name(text::ReportMonoHighGradation);
    report.Value(on ? text::On : text::Off,
                 Differs(report, [](const WorkingSettingsRecord& r) { return r.pdl.quality.monoHighGradationOff; }));
}

/// Trapping as devices that set each side and each toner apart have it.
void WriteComplexTrapping(ReportBuilder& report) {
    if (!report.has(FeatureId::ComplexTrapping)) return;
    // Unlike in WriteSimpleTrapping, 0 is a choice of its own here, for the widths and for the
    // densities.
    static constexpr ReportValueName kWidths[] = {
        {0, text::TrappingPixels0}, {1, text::TrappingPixels1}, {2, text::TrappingPixels2}, {3, text::TrappingPixels3}};
    static constexpr ReportValueName kDensities[] = {{0, text::TrappingPercent0},
                                                     {25, text::TrappingPercent25},
                                                     {50, text::TrappingPercent50},
                                                     {75, text::TrappingPercent75},
                                                     {100, text::TrappingPercent100}};
    static constexpr ReportRow kTrapping{
        .label = text::ReportTrapping, .field = REPORT_FIELD(pdl.quality.trapping), .names = kDefaultOnOff};
    // The top row reads trappingWidth, and the cyan row further down reads trappingDensity. These
    // are the fields that WriteSimpleTrapping uses as its one width and one density; the other
    // sides and toners have fields of their own.
    static constexpr ReportRow kWidthRows[] = {
        {.label = text::ReportTrappingTop,
         .indent = ReportIndent::One,
         .field = REPORT_FIELD(pdl.quality.trappingWidth),
         .names = kWidths},
        {.label = text::ReportTrappingBottom,
         .indent = ReportIndent::One,
         .field = REPORT_FIELD(pdl.quality.trappingWidthLower),
         .names = kWidths},
        {.label = text::ReportTrappingLeft,
         .indent = ReportIndent::One,
         .field = REPORT_FIELD(pdl.quality.trappingWidthLeft),
         .names = kWidths},
        {.label = text::ReportTrappingRight,
         .indent = ReportIndent::One,
         .field = REPORT_FIELD(pdl.quality.trappingWidthRight),
         .names = kWidths},
    };
    static constexpr ReportRow kDensityRows[] = {
        {.label = text::ReportTrappingCyan,
         .indent = ReportIndent::One,
         .field = REPORT_FIELD(pdl.quality.trappingDensity),
         .names = kDensities},
        {.label = text::ReportTrappingMagenta,
         .indent = ReportIndent::One,
         .field = REPORT_FIELD(pdl.quality.trappingDensityMagenta),
         .names = kDensities},
        {.label = text::ReportTrappingYellow,
         .indent = ReportIndent::One,
         .field = REPORT_FIELD(pdl.quality.trappingDensityYellow),
         .names = kDensities},
    };
    WriteRow(report, kTrapping);
    // Off and the printer's default both end here, so sides and toners are listed only while
    // trapping is on.
    if (report.current().pdl.quality.trapping != DefaultOnOff::On) return;

    // A group heading stands above its rows but is marked if one of them differs, so the rows are
    // compared before they are written, through their own field readers. With a changed left width
    // alone, the width heading is bold and the density heading plain.
    const auto anyDiffers = [&report](std::span<const ReportRow> rows) {
        return std::ranges::any_of(rows, [&report](const ReportRow& row) {
            return row.field(report.current()) != row.field(report.defaults());
        });
    };
    report.Heading(text::ReportTrappingWidthGroup, anyDiffers(kWidthRows));
    WriteRows(report, kWidthRows);
    report.Heading(text::ReportTrappingDensityGroup, anyDiffers(kDensityRows));
    WriteRows(report, kDensityRows);
}

}  // namespace

void WriteByte691Mode(ReportBuilder& report) {
    // Two kinds of device share this line. With the switch feature it is a plain on or off from
    // the finisher flag; with the modes feature it names a mode. If a device has both, the switch
    // wins.
    const bool switched = report.has(FeatureId::CurlCorrectionSwitch);
    if (!switched && !report.has(FeatureId::CurlCorrectionModes)) return;
    const auto curl = [](const WorkingSettingsRecord& r) {
        return r.pdl.finishing.finisher.has(FinisherFlag::CurlCorrection);
    };
    report.Name(text::ReportCurlCorrection);
    if (switched) {
        report.OnOff(curl(report.current()), curl(report.defaults()));
        return;
    }
    static constexpr ReportValueName kModes[] = {
        {0, text::PrinterDefault}, {1, text::Off}, {2, text::ReportLevel1}, {3, text::ReportLevel2}};
    const auto mode = [](const WorkingSettingsRecord& r) { return r.pdl.finishing.curlCorrectionMode; };
    const int32_t current = mode(report.current());
    // The flag marks the line too, although the shown value comes from the mode alone.
    const bool bold = Differs(report, mode) || Differs(report, curl);
    const StringId name = FindValueName(kModes, current);
    // A mode outside 0 to 3 has no entry in the table, so its number is passed along with the
    // name.
    WriteNamedValue(report, name, current, bold);
}

void WriteOption13926Bits(ReportBuilder& report) {
    const auto enhanced = [](const WorkingSettingsRecord& r) { return r.graphics.flags.has(GraphicsFlag::Clarvex); };
    // The two options are marked with the switch, whatever they hold themselves.
    const bool bold = Differs(report, enhanced);
    const Flags<GraphicsFlag> flags = report.current().graphics.flags;
    report.Name(text::ReportClarvex);
    report.Value(enhanced(report.current()) ? text::On : text::Off, bold);
    // With the switch off the two options are left out. Unlike WriteClarvex, this writer tests no
    // feature and does not indent the options.
    if (!enhanced(report.current())) return;
    report.Name(text::ReportClarvexAll);
    report.Value(flags.has(GraphicsFlag::ClarvexAll) ? text::On : text::Off, bold);
    report.Name(text::ReportClarvexVivid);
    report.Value(flags.has(GraphicsFlag::ClarvexVivid) ? text::On : text::Off, bold);
}

void WriteFlagAndText696(ReportBuilder& report) {
    const auto given = [](const WorkingSettingsRecord& r) {
        return r.pdl.finishing.finisher.has(FinisherFlag::DocumentNameGiven);
    };
    report.Name(text::ReportDocumentName);
    report.OnOff(given(report.current()), given(report.defaults()));
    // Without the flag the stored name is not shown, even if the field holds one.
    if (!given(report.current())) return;
    const std::wstring_view current = FieldText(report.current().pdl.finishing.documentName);
    const std::wstring_view initial = FieldText(report.defaults().pdl.finishing.documentName);
    report.Name(text::ReportDocumentNameText, ReportIndent::One);
    // The page can leave the name empty; the line then says so rather than reading as a heading.
    const bool bold = current != initial;
    // The two calls pass a text id and a string, which have no common type, so the conditional
    // chooses between whole calls and not between arguments.
    current.empty() ? report.Value(text::ReportNoTrayName, bold) : report.Value(current, bold);
}

void WriteQualityDetails(ReportBuilder& report) {
    // The data file's language gates rows that have no such test themselves: ZeplLX for reduced
    // image data, deepened images, the rendering variant and reduced graphics, and PCL 6 for JPEG
    // compression.
    const PdlCode language = report.context().driverData().pdl.code;
    // Generic compatible devices skip this block, get the two options after it and then leave. For
    // the other devices the order of the calls is the order of the lines.
    if (!report.has(FeatureId::GenericCompatible)) {
        WriteGraphicsMode(report);
        WriteModeDetail(report);
        WriteResolution(report);
        WriteColorDepth(report);
        WriteHalftoning(report);
        WriteRow(report, kObjectType);
        // The feature is tested here because the row's own condition covers only the product class
        // and the setting on the page.
        if (!report.has(FeatureId::NoGraphicsPrecision)) WriteRow(report, kOption13902);
        WriteRow(report, kUseCalibration);
        if (language == PdlCode::ZeplLX) WriteRow(report, kReduceImageData);
        WriteTonerSave(report);
        WriteColorBalance(report);
        WriteRow(report, kSmoothingLevelB);
        WriteRow(report, kTonerReduction);
        WriteGradationPriority(report);
        WriteRow(report, kSharpness);
        WriteEdgeSharpness(report);
    }
    WriteOption15966(report);
    WriteOption15967(report);
    if (report.has(FeatureId::GenericCompatible)) return;

    WriteOption15972(report);
    WriteRow(report, kGrayAdjustment);
    WriteRow(report, kImageLevel);
    WriteDensityAdjustment(report);
    WriteRow(report, kColorProcessing);
    WriteRow(report, kMonoDistinction);
    WriteRow(report, kBlackTextOption);
    if (language == PdlCode::ZeplLX) {
        WriteRow(report, kDeepenImages);
        WriteRow(report, kRenderingVariant);
    }
    WriteItem231Mode(report);
    WriteRow(report, kSmoothingLevelA);
    WriteRow(report, kColorTextOption);
    WriteQualityPriority(report);
    if (language == PdlCode::Pcl6 && IsColor(report) && !report.has(FeatureId::ExternalController)) {
        WriteRow(report, kJpegCompression);
    }
    WriteRow(report, kHostHalftoning);
    WriteRow(report, kColorModeExtension);
    WriteRow(report, kSurfaceMode);
    WriteRow(report, kDeviceQualityOption);
    WriteRow(report, kRgbInputMode);
    WriteRow(report, kStrokeWidth);
    // Each trapping writer tests its own feature and returns without a line if it is missing, so
    // no choice between them is needed here.
    WriteSimpleTrapping(report);
    WriteComplexTrapping(report);
    WriteRow(report, kTonerVolume);
    WriteMonoHighGradation(report);
    if (language == PdlCode::ZeplLX) WriteRow(report, kReduceGraphics);
    WriteRow(report, kBlackDensityIncrease);
    WriteClarvex(report);
    WriteRow(report, kSharpenText);
    WriteRow(report, kHighlightThinLines);
}

void WriteQualitySection(ReportBuilder& report) {
    // The objective leads the section, followed by the colour lines and then the details. The rows
    // bring conditions of their own, whereas WriteObjective has none and depends on this test.
    if (report.isEnabled(FlagId::Objective)) WriteObjective(report);
    // WriteColorMode itself asks only for a colour device, so the special monochrome feature has
    // to be ruled out here.
    if (!report.has(FeatureId::SpecialMonochrome)) WriteColorMode(report);
    if (report.has(FeatureId::TwoColor)) WriteTwoColor(report);
    if (!report.has(FeatureId::GenericCompatible)) {
        WriteManualColor(report);
        WriteCatalog(report);
        // The locale and the product class together decide how much stands between the catalog
        // line and the details. Overseas devices outside the KRV class never get the catalog
        // flags, and they get the catalog layout only with manual colour.
        const bool overseas = MatchesResourceString(report.context().core(), text::OverseasLocale);
        if (overseas && !IsKrvClass(report.context().productClass())) {
            // Without manual colour settings the objective decides the colours, so there is no matching to show.
            if (!report.current().graphics.flags.has(GraphicsFlag::ManualColor)) {
                // Returning here skips the catalog layout and the colour matching, but the details
                // are still due, so they are written first.
                WriteQualityDetails(report);
                return;
            }
            WriteCatalogLayout(report);
        } else {
            // Other locales, and the KRV class in any locale, get both catalog writers and go on
            // to the matching whether or not manual colour is set.
            WriteCatalogLayout(report);
            WriteCatalogFlags(report);
        }
        if (!report.has(FeatureId::LegacyDevice)) WriteColorMatching(report);
    }
    // Generic compatible devices come straight here after the objective and colour lines;
    // WriteQualityDetails then cuts its own list short for them.
    WriteQualityDetails(report);
}

// The feature test is part of the row, so the writer adds none. The same holds for the form mode
// and barcode writers that follow.
void WriteByte694Mode(ReportBuilder& report) {
    WriteRow(report, kDotThinningMode);
}

void WriteByte617Mode(ReportBuilder& report) {
    WriteRow(report, kFormMode);
}

void WriteByte613Mode(ReportBuilder& report) {
    WriteRow(report, kBarcodeAdjust);
}

// This row has no condition, unlike those of the three writers before it, so a caller that wants
// one must test it before the call.
void WriteLayoutFlagBit7(ReportBuilder& report) {
    WriteRow(report, kCustomSizeAsStandard);
}

}  // namespace velmo
