/*
 * Copies the preset of a print objective into a settings record and adapts it to the printer
 * class, the device's features and the colour mode. A PresetWriter lives for one Apply() call and
 * holds references to the record and the preset. Colour matching is written for both scopes; the
 * rest of the preset follows only for the full scope. The order counts: colour matching reads the
 * colour processing that the record had before rendering replaces it, and the step for missing
 * features comes last in the full scope, so that the device has the final word.
 */
#include "device/validation/ObjectivePreset.h"

#include "device/validation/PresetValues.h"

namespace velmo {
namespace {

using namespace validation;

/// The graphics flags that belong to an objective: bits 0, 1, 6 to 13, 18, 19 and 21.
constexpr auto kObjectiveGraphicsFlags = Flags<GraphicsFlag>::FromWord(0x002C3FC3);

class PresetWriter {
public:
    PresetWriter(ProductClass productClass, const DeviceRecord& device, WorkingSettingsRecord& record,
                 const ClassCapabilityMask& preset)
        : class_(productClass), device_(device), record_(record), quality_(record.pdl.quality), preset_(preset) {}

    void Apply(PresetScope scope) {
        // Read at the start, because the flags may be rewritten below. A record in manual colour
        // keeps its monitor profiles.
        const bool wasManual = record_.graphics.flags.has(GraphicsFlag::ManualColor);
        WriteColorMatching();
        if (!wasManual) ResetMonitorProfiles(quality_);

        if (scope == PresetScope::Everything) {
            WriteQualityFlags();
            WriteGraphicsFlags();
            WriteRendering();
            WriteImageQuality();
            StartTrappingAtPrinterValues();
            SwitchOffWhatDeviceLacks();
        } else {
            // The full scope loses these two flags as well, since WriteQualityFlags() builds its
            // set anew. Here they are cleared by name so that the details the user edited stay.
            quality_.flags.Clear({QualityFlag::PrinterDefaultMatching, QualityFlag::DeviceColorMatching});
            if (!has(FeatureId::ColorOptions)) record_.graphics.flags.Clear(kPhotoEnhancement);
        }
        // Must come after the branches: WriteQualityFlags() replaces the whole set and would drop
        // this flag.
        quality_.flags.Assign(QualityFlag::DriverColorMatching, colorPrinting_ && preset_.driverColorMatching);
        record_.graphics.flags.Assign(GraphicsFlag::ApplicationColorMatching,
                                      preset_.applicationColorMatching || has(FeatureId::TrueCms));
    }

private:
    bool has(FeatureId feature) const { return IsDeviceFeatureAvailable(class_, device_, feature); }
    bool is(PrintObjective objective) const { return preset_.objective == std::to_underlying(objective); }

    OffOnDefault smoothing() const {
        if (has(FeatureId::NoGraphicsPrecision)) return OffOnDefault::Off;
        // Caps by enumerator order, so a preset value beyond PrinterDefault is taken as
        // PrinterDefault. The flag and the quality setting both use this method and therefore
        // agree.
        return std::min(preset_.smoothing[variant_], OffOnDefault::PrinterDefault);
    }

    void WriteQualityFlags() {
        using enum PrintObjective;
        // Starts from an almost empty set: TwoColorPrinting alone is carried over, and a flag that
        // is not assigned below ends up off.
        Flags<QualityFlag> flags = quality_.flags & QualityFlag::TwoColorPrinting;
        flags.Assign(QualityFlag::ColorTextOption,
                     device_.isColor() && preset_.imageFlags.has(PresetImageFlag::ColorTextOption));
        flags.Assign(QualityFlag::SoftenImages, preset_.imageFlags.has(PresetImageFlag::SoftenImages));
        flags.Assign(QualityFlag::DeepenImages, preset_.imageFlags.has(PresetImageFlag::DeepenImages));
        flags.Assign(QualityFlag::BlackTextOption,
                     has(FeatureId::KrvColorQualitySwitch) && preset_.printFlags.has(PresetPrintFlag::BlackTextOption));
        flags.Assign(QualityFlag::DensityFineAdjustment,
                     preset_.printFlags.has(PresetPrintFlag::DensityFineAdjustment));
        flags.Assign(QualityFlag::ReduceGraphics, preset_.reduceGraphics != 0);
        // The preset states the opposite of the flag, so 0 switches the reduction on.
        flags.Assign(QualityFlag::ReduceImageData, preset_.keepImageData == 0);
        flags.Assign(QualityFlag::DensityAdjustment,
                     has(FeatureId::SimpleColorAdjust) && (is(BlueMode) || is(GreenMode) || is(RedMode) ||
                                                           is(DarkMode) || is(FreshMode) || is(VividMode)));
        quality_.flags = flags;
    }

    void WriteGraphicsFlags() {
        Flags<GraphicsFlag>& flags = record_.graphics.flags;
        // Only flags in the two masks are cleared; the rest of the record's graphics flags pass
        // through.
        flags.Clear(kObjectiveGraphicsFlags | kPhotoEnhancement);
        flags.Set(GraphicsFlag::ObjectiveApplied);
        // The printer default counts as smoothing here; only an explicit Off leaves the flag
        // clear.
        flags.Assign(GraphicsFlag::Smoothing, smoothing() != OffOnDefault::Off);
        flags.Assign(GraphicsFlag::GrayAdjustment, preset_.imageFlags.has(PresetImageFlag::GrayAdjustment));
        flags.Assign(GraphicsFlag::MonoHighGradation, preset_.monoHighGradation);
        // For other classes these three flags are not taken from the preset.
        if (IsPcl6Class(class_)) {
            flags.Assign(GraphicsFlag::DownloadTrueType, preset_.fontFlags.has(PresetFontFlag::DownloadTrueType));
            flags.Assign(GraphicsFlag::UsePrinterFonts, preset_.fontFlags.has(PresetFontFlag::UsePrinterFonts));
            flags.Assign(GraphicsFlag::ColorGraphics, preset_.fontFlags.has(PresetFontFlag::ColorGraphics));
        }
        if (is(PrintObjective::LightMode) && has(FeatureId::SimpleColorAdjust) && has(FeatureId::ColorOptions) &&
            preset_.imageFlags.has(PresetImageFlag::Clarvex)) {
            flags.Set({GraphicsFlag::Clarvex, GraphicsFlag::ClarvexAll});
        }
    }

    void WriteRendering() {
        // A copy, because the standard depth may be replaced for this device while the preset is
        // shared and constant.
        PresetVariants<RenderingDepth> depths = preset_.renderingDepth;
        // Affects only a record whose variant selects the standard depth; the other variants keep
        // their own value.
        if (has(FeatureId::LegacyDevice) && !device_.isColor()) depths.standard = depths.first;
        SetRenderingDepth(record_, depths[variant_]);

        const int16_t resolution = preset_.resolution[variant_];
        // A preset of 1200 falls to 600 on paper that is too large for it; any other resolution is
        // used unchanged.
        SetResolution(record_, resolution == 1200 && IsTooLargeFor1200Dpi(record_.page.paper.size) ? 600 : resolution);
        if (!has(FeatureId::FixedGraphicsMode)) record_.graphics.mode = preset_.graphicsMode;

        QualitySettings& quality = record_.quality;
        quality.colorDepth = preset_.colorDepth.standard;
        // Here the preset's depth gives way to one derived from the device: High for colour,
        // Standard for mono.
        if (class_ == ProductClass::Zepl && !has(FeatureId::PixelDepth)) {
            quality.colorDepth = device_.isColor() ? ColorDepth::High : ColorDepth::Standard;
        }
        quality.smoothing = smoothing();
        quality.tonerSave = preset_.tonerSave;
        quality.imageLevel = preset_.imageLevel;
        // The value 0 needs gray compensation that is not off by default; in all other cases the
        // fixed value applies.
        quality.colorProcessing = has(FeatureId::GrayCompensation) && !has(FeatureId::GrayCompensationOffByDefault)
                                      ? 0
                                      : kFixedColorProcessing;
        quality.grayCompensation = grayCompensation();
    }

    GrayCompensation grayCompensation() const {
        // A mono device of this class gets Off whatever the preset says. Of the other classes, KRV
        // and PCL6 take the preset and the rest leave it to the printer.
        if (class_ == ProductClass::Zepl) return device_.isColor() ? preset_.grayCompensation : GrayCompensation::Off;
        return IsKrvClass(class_) || IsPcl6Class(class_) ? preset_.grayCompensation : GrayCompensation::PrinterDefault;
    }

    void WriteImageQuality() {
        const bool color = device_.isColor();
        // Goes by the device and not by the job's colour mode: a colour device gets a fixed mono
        // pattern and the preset's colour halftoning, even for a mono job. On a mono device only
        // the mono value comes from the preset.
        quality_.monoHalftoning = color ? Halftoning::Pattern2 : preset_.monoHalftoning[variant_];
        quality_.colorHalftoning = color ? preset_.colorHalftoning[variant_] : Halftoning::PrinterDefault;
        TakeImageValues(quality_, preset_);
        TakeTonerValues(quality_, preset_);
        quality_.colorTonerVolume = preset_.colorTonerVolume;
        quality_.sharpenText = preset_.sharpenText;
        quality_.highlightThinLines = preset_.highlightThinLines;
        quality_.colorModeExtension = preset_.colorModeExtension;
        quality_.monoDistinction = preset_.monoDistinction;
        // The inverse of the MonoHighGradation flag that WriteGraphicsFlags() sets from the same
        // preset value; the two have to change together.
        quality_.monoHighGradationOff = !preset_.monoHighGradation;
    }

    /// On a device with trapping the user sets it from the printer's own values; an objective only starts it there.
    void StartTrappingAtPrinterValues() {
        const bool detailed = has(FeatureId::ComplexTrapping);
        // Complex trapping fills both blocks, simple trapping the first one only. Without either
        // the trapping values are left as they are.
        if (detailed || has(FeatureId::SimpleTrapping)) {
            quality_.trapping = DefaultOnOff::PrinterDefault;
            quality_.trappingWidth = 1;
            quality_.trappingDensity = 100;
        }
        if (detailed) {
            quality_.trappingWidthLower = quality_.trappingWidthLeft = quality_.trappingWidthRight = 1;
            quality_.trappingDensityMagenta = quality_.trappingDensityYellow = 100;
        }
    }

    // Must run after the steps that copy preset values into the quality settings, or the preset
    // could switch a missing feature on again.
    void SwitchOffWhatDeviceLacks() {
        if (!device_.isColor()) quality_.advancedSmoothing = SmoothingLevel::Off;
        if (!has(FeatureId::HyperSharpness)) quality_.hyperSharpness = HyperSharpness::Off;
        if (!has(FeatureId::ImageCompression)) quality_.imageCompression = ImageCompression::Standard;
        if (!has(FeatureId::MixedImageCompression)) quality_.mixedImageCompression = DefaultOnOff::Off;
        if (!has(FeatureId::StrokeWidth)) quality_.strokeWidthMode = DefaultOnOff::Off;
        // A value beyond On is also brought back to the printer default, even if the device has
        // the mode.
        if (!has(FeatureId::OutputAdjustmentMode) || quality_.deviceQualityOption > DefaultOffOn::On) {
            quality_.deviceQualityOption = DefaultOffOn::PrinterDefault;
        }
        if (!has(FeatureId::BlackDensityIncrease)) quality_.blackDensityIncrease = DefaultOnOff::Off;
    }

    void WriteColorMatching() {
        ColorSettings& color = record_.color;
        const bool trueCms = has(FeatureId::TrueCms);

        TakeAdjustedObjects(color, preset_, colorPrinting_);
        // Sees the colour processing that the record came with, since WriteRendering() runs later.
        if (has(FeatureId::GrayCompensation) && record_.quality.colorProcessing == kProcessingWithoutImages) {
            color.adjustImages = false;
        }
        color.monochrome = !colorPrinting_;
        color.variant = ColorVariant::Current;
        color.colorCatalogStep = color.monoCatalogStep = 2;
        color.catalogOption = 0;

        ClearColorBalance(color);
        TakeBrightnessAndContrast(color, preset_, colorPrinting_);
        SetGamma(color, preset_.gamma.For(colorPrinting_));
        for (ObjectColor& object : color.objects) object.option = 0;
        // With TrueCms the matching state is Off and, on a colour device, no profile is named
        // below, although the job may print in colour.
        SetMatchingState(color, colorPrinting_ && !trueCms ? MatchingState::On : MatchingState::Off);
        TakeMatchingKinds(color, preset_, colorPrinting_);

        // A reference into the kinds that were just copied from the preset, so the change below
        // replaces the preset's choice for images alone.
        MatchingKind& imageKind = color.objects[ColorSettings::kImages].kind;
        if (device_.isColor()) {
            SetProfileFiles(color, trueCms ? kNoProfile : kDefaultProfile);
        } else if (imageKind == MatchingKind::General && !has(FeatureId::ColorMatching)) {
            imageKind = MatchingKind::Perceptual;
        }

        for (const MatchingFlag flag : {MatchingFlag::AlternativeGeneral, MatchingFlag::DriverMatching}) {
            // Assigning instead of setting also removes a flag left from an earlier objective, and
            // both flags go when the job prints in mono.
            quality_.matchingFlags.Assign(flag, colorPrinting_ && preset_.matchingFlags.has(flag));
        }
        ClearCustomProfile(quality_);
        quality_.objectiveProfile = preset_.objectiveProfile;
        // Turns off the colour management of Windows for the job, so that matching rests on the
        // values written here.
        record_.dm.dmICMMethod = DMICMMETHOD_NONE;
        record_.dm.dmICMIntent = colorPrinting_ && has(FeatureId::ExternalController) ? DMICM_SATURATE : DMICM_CONTRAST;
    }

    const ProductClass class_;
    const DeviceRecord& device_;
    WorkingSettingsRecord& record_;
    PdlQualitySettings& quality_;
    const ClassCapabilityMask& preset_;
    // Members are initialised in the order of their declaration, so this has to stay below
    // quality_, from which it reads.
    const uint8_t variant_ = quality_.presetVariant;
    // Worked out once, before anything is written. It is false for a mono job on a colour device,
    // whereas isColor() is still true; the steps above choose between the two with care for that
    // difference.
    const bool colorPrinting_ = record_.graphics.colorMode != OutputColor::Monochrome && device_.isColor() &&
                                !device_.enabled.has(FlagId::MonoFixedMode);
};

}  // namespace

void ApplyObjectivePreset(ProductClass productClass, const DeviceRecord& device, WorkingSettingsRecord& record,
                          const ClassCapabilityMask& preset, PresetScope scope) {
    // The writer keeps references only, which need to last no longer than this call.
    PresetWriter(productClass, device, record, preset).Apply(scope);
}

PrintObjective DefaultObjective(ProductClass productClass, const DeviceRecord& device) {
    // Both conditions are needed: a mono device of another class still starts with General.
    return IsPcl6Class(productClass) && device.isMono() ? PrintObjective::DocumentAndTable : PrintObjective::General;
}

}  // namespace velmo
