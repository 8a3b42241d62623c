#include "device/accounts/SecuredPrintStore.h"
#include "device/hooks/Pcl6Merge.h"
#include "device/validation/ObjectivePreset.h"
#include "device/validation/PresetValues.h"
#include "device/validation/Validators.h"

namespace velmo::validation {
namespace {

using Objective = PrintObjective;

constexpr Flags<GraphicsFlag> kMetafileSpooling{GraphicsFlag::MetafileSpooling, GraphicsFlag::MetafileSpoolingAllowed};
constexpr Flags<QualityFlag> kDensityAdjustments{QualityFlag::DensityAdjustment, QualityFlag::DensityFineAdjustment};

/// The objectives that go by another number on devices with the simple colour adjustment.
constexpr std::pair<Objective, Objective> kRenumberedObjectives[] = {
    {Objective::Publication, Objective::PublicationMode},
    {Objective::Cad, Objective::CadMode},
    {Objective::HighDefinition, Objective::HighDefinitionMode},
};

/// The built-in favourite whose settings have no objective on a colour device.
constexpr int32_t kFavoriteWithoutObjective = 17;

class QualityValidator {
public:
    explicit QualityValidator(ValidationContext& context) : context_(context), record_(context.record) {}

    void Run() {
        quality_ = context_.sourceRecord.pdl.quality;
        if (!highGradation()) quality_.monoHighGradationOff = 1;
        FitColorMode();
        context_.enabled(FlagId::Objective) ? FitObjective() : DropObjective();

        const uint8_t bitsAsked = graphics_.bitsPerPixel;
        FitColorDepth();
        FitDensity();
        ResetMissingAdjustments();
        FitHyperSharpness();
        if (!context_.enabled(FlagId::Resolution1200)) LeaveResolution(1200);
        FitMetafileSpooling();
        color_ ? FitColorDevice() : FitMonochromeDevice();
        if (!has(FeatureId::AdvancedSmoothing)) quality_.advancedSmoothing = preset_.advancedSmoothing;

        if (context_.changed.colorMode) RestartAfterColorChange();
        FitHostProcessing();
        FitRenderingFlags(bitsAsked);
        FitHalftoning();
        FitResolution();
        FitColorDepthToRendering();
        FitTrapping();
        FitRemainingSwitches();
        if (!keepsColorModeExtension()) quality_.colorModeExtension = 0;
    }

private:
    bool has(FeatureId feature) const { return context_.has(feature); }
    bool highGradation() const { return graphics_.flags.has(GraphicsFlag::MonoHighGradation); }
    bool monochromeJob() const { return graphics_.colorMode == OutputColor::Monochrome; }
    bool rasterMode() const { return graphics_.mode == GraphicsMode::Raster; }
    bool lacksAutoColor() const {
        return context_.driverHas(FeatureId::ExternalController) && !context_.driverHas(FeatureId::GenericCompatible);
    }
    bool defaultsToMonochrome() const {
        return context_.driverHas(FeatureId::GenericCompatible) && context_.enabled(FlagId::PrintProcessor);
    }

    /// With high gradation the application goes on drawing in colour, whatever is printed.
    void SetColorMode(OutputColor mode) {
        graphics_.colorMode = mode;
        if (highGradation()) return;
        record_.dm.dmColor = mode == OutputColor::Monochrome ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
        if (mode == OutputColor::Color) record_.dm.dmFields |= DM_COLOR;
    }

    void SwitchColorMode(OutputColor mode) {
        SetColorMode(mode);
        graphics_.flags.Assign(GraphicsFlag::AutoColor, mode == OutputColor::Auto);
        record_.color.monochrome = mode == OutputColor::Monochrome;
    }

    void ForceMonochrome() {
        SwitchColorMode(OutputColor::Monochrome);
        if (!IsKrvClass(record_.productClass()) || !color_) quality_.flags.Clear(QualityFlag::DriverColorMatching);
    }

    void FitColorMode() {
        if (graphics_.colorMode == OutputColor::Auto && lacksAutoColor()) {
            SetColorMode(OutputColor::Color);
            graphics_.flags.Clear(GraphicsFlag::AutoColor);
            record_.page.flags.Clear(PageFlag::HostAutoColor);
        } else if (graphics_.colorMode == OutputColor::Auto && defaultsToMonochrome()) {
            ForceMonochrome();
            record_.page.flags.Clear(PageFlag::HostAutoColor);
        }
        if (context_.device.isMono() || context_.enabled(FlagId::MonoFixedMode)) {
            if (!monochromeJob()) ForceMonochrome();
            quality_.flags.Clear(QualityFlag::TwoColorPrinting);
            quality_.secondColor = 0;
        }
    }

    void ApplyDefaultObjective() {
        record_.quality.objective = defaultObjective_;
        ApplyObjectivePreset(context_.driverData.productClass, context_.device, record_, preset_);
    }

    bool deviceLacks(Objective objective) const {
        const DeviceRecord& device = context_.device;
        const bool pcl6 = IsPcl6Class(context_.driverData.productClass);
        switch (objective) {
        case Objective::SpecialRed: return !device.has(FeatureId::ChinaRed);
        case Objective::HighDefinition:
        case Objective::HighDefinitionMode: return !device.has(FeatureId::Objectives1200Dpi);
        case Objective::Draft: return !device.has(FeatureId::Resolution300);
        case Objective::General: return pcl6 && device.isMono();
        case Objective::DocumentAndTable: return pcl6 && color_;
        default: return false;
        }
    }

    void FitObjective() {
        const Objective objective = record_.quality.baseObjective();
        const bool otherDevice = context_.changed.colorMode || context_.changed.deviceKind;
        if ((otherDevice && objective != defaultObjective_) || deviceLacks(objective)) return ApplyDefaultObjective();

        const bool simple = context_.device.has(FeatureId::SimpleColorAdjust);
        for (const auto& [usual, renumbered] : kRenumberedObjectives) {
            if (objective == (simple ? usual : renumbered)) {
                record_.quality.objective = simple ? renumbered : usual;
                return;
            }
        }
        const bool colorEffect = objective >= Objective::BlueMode && objective <= Objective::VividMode;
        const bool onlyUsual =
            objective == Objective::Custom ||
            (objective < Objective::BlueMode && objective != Objective::General && objective != Objective::SpecialRed);
        if (simple ? onlyUsual : colorEffect) ApplyDefaultObjective();
    }

    /// For a device that offers no choice of objectives.
    void DropObjective() {
        const Objective objective = record_.quality.baseObjective();
        const ProductClass driver = context_.driverData.productClass;
        const bool favoriteNeedsOne =
            (driver == ProductClass::Krv || driver == ProductClass::Zepl || driver == ProductClass::KrvDl) && color_ &&
            record_.favorite.id == kFavoriteWithoutObjective;
        if (objective == Objective::Other ? favoriteNeedsOne : objective != defaultObjective_) {
            ApplyDefaultObjective();
        } else if (has(FeatureId::GenericCompatible)) {
            constexpr Flags<GraphicsFlag> kFontChoices{GraphicsFlag::DownloadTrueType, GraphicsFlag::UsePrinterFonts};
            const Flags<GraphicsFlag> fonts = graphics_.flags & kFontChoices;
            ApplyDefaultObjective();
            graphics_.flags.Clear(kFontChoices);
            graphics_.flags.Set(fonts);
        }
    }

    void FitColorDepth() {
        if (!has(FeatureId::PixelDepth)) {
            depth_ = color_ ? preset_.colorDepth.standard : preset_.colorDepth.first;
        } else if (depth_ == (color_ ? ColorDepth::Standard : ColorDepth::Highest)) {
            depth_ = preset_.colorDepth.standard;
        }
    }

    void FitDensity() {
        if (!has(FeatureId::TonerDensity)) {
            quality_.flags.Clear(kDensityAdjustments);
            TakeTonerDensities(quality_, preset_);
            TakeDensityLevels(quality_, preset_);
        } else if (context_.enabled(FlagId::DensityAdjust)) {
            quality_.flags.Assign(QualityFlag::DensityFineAdjustment,
                                  quality_.flags.has(QualityFlag::DensityAdjustment));
        } else {
            quality_.flags.Clear(QualityFlag::DensityFineAdjustment);
            TakeDensityLevels(quality_, preset_);
        }
    }

    void ResetMissingAdjustments() {
        const auto resetWithout = [&](FeatureId feature, auto& value, auto presetValue) {
            if (!has(feature)) value = presetValue;
        };
        resetWithout(FeatureId::Sharpness, quality_.sharpness, preset_.sharpness);
        resetWithout(FeatureId::ImageCompression, quality_.imageCompression, preset_.imageCompression);
        resetWithout(FeatureId::MixedImageCompression, quality_.mixedImageCompression, preset_.mixedImageCompression);
        resetWithout(FeatureId::OutputAdjustmentMode, quality_.deviceQualityOption, preset_.deviceQualityOption);
        resetWithout(FeatureId::StrokeWidth, quality_.strokeWidthMode, preset_.strokeWidthMode);
        resetWithout(FeatureId::BlackDensityIncrease, quality_.blackDensityIncrease, preset_.blackDensityIncrease);
        resetWithout(FeatureId::TonerReduction, quality_.tonerReduction, preset_.tonerReduction);
        resetWithout(FeatureId::TonerVolumeForColor, quality_.colorTonerVolume, preset_.colorTonerVolume);
        if (!has(FeatureId::ComplexTrapping)) {
            if (!has(FeatureId::SimpleTrapping)) TakeTrapping(quality_, preset_);
            TakeTrappingDetails(quality_, preset_);
        }
        if (context_.enabled(FlagId::OfficeHalftone) && color_ && quality_.colorHalftoning == Halftoning::Pattern7) {
            quality_.colorHalftoning = preset_.colorHalftoning.first;
        }
    }

    bool keepsHyperSharpness() const {
        if (!has(FeatureId::HyperSharpness)) return false;
        const ProductClass driver = context_.driverData.productClass;
        if (driver == ProductClass::Zepl || IsPs3Class(driver)) {
            return quality_.hyperSharpness != HyperSharpness::Blurring || has(FeatureId::ComplexSharpness);
        }
        return !context_.changed.colorMode && (quality_.hyperSharpness != HyperSharpness::PrinterDefault ||
                                               context_.enabled(FlagId::HyperSharpnessPrinterDefault));
    }

    void FitHyperSharpness() {
        if (!keepsHyperSharpness()) quality_.hyperSharpness = preset_.hyperSharpness;
    }

    void LeaveResolution(int16_t dpi) {
        if (graphics_.resolution == dpi) SetResolution(record_, 600);
    }

    bool asksAtPrintTime() const {
        const DeviceRecord& device = context_.device;
        const AccountUse account = record_.pdl.account.use;
        const bool managed = device.management.has({ManagementMode::Department, ManagementMode::User});
        return account == AccountUse::Given || (account == AccountUse::PrinterSetting && managed) ||
               context_.leadsTo(JobOperation::Secured) ||
               (context_.leadsTo(JobOperation::Hold) && context_.enabled(FlagId::HoldQueue)) ||
               (context_.leadsTo(JobOperation::Store) && context_.enabled(FlagId::BoxNumber)) ||
               (Flags(record_.job.operation).has(JobOperation::Store) &&
                device.functions.has(DeviceFunction::StoreOnly));
    }

    bool confirmsUserName() const {
        const Flags<DeviceFunction> functions = context_.device.functions;
        if (!functions.has(DeviceFunction::SetUserInformation)) return false;
        return IsUserNameConfirmed({context_.core.printer(), context_.core.printerName()}, context_.device);
    }

    /// A job that asks its user something has to be rendered in the user's own session.
    void FitMetafileSpooling() {
        if (context_.deviceOptions.flags().has(DeviceOptionFlag::UserAuthentication)) {
            graphics_.flags.Set(kMetafileSpooling);
        } else if (graphics_.flags.has(kMetafileSpooling) && (asksAtPrintTime() || confirmsUserName())) {
            graphics_.flags.Clear(kMetafileSpooling);
        }
    }

    void SetMonoRasterOption(bool on) {
        quality_.flags.Assign(QualityFlag::MonoRasterOption, on);
        quality_.userFlags.Assign(QualityFlag::MonoRasterOption, on);
    }

    void FitColorDevice() {
        if (has(FeatureId::PresetGraphicsMode) && !has(FeatureId::FixedGraphicsMode) && rasterMode()) {
            graphics_.mode = preset_.graphicsMode;
        }
        if (!has(FeatureId::Resolution300)) LeaveResolution(300);
        if (quality_.monoHalftoning != Halftoning::Pattern2) quality_.monoHalftoning = preset_.monoHalftoning.standard;
        if (has(FeatureId::NoGraphicsPrecision) && record_.quality.smoothing != OffOnDefault::Off) {
            graphics_.flags.Clear(GraphicsFlag::Smoothing);
            record_.quality.smoothing = OffOnDefault::Off;
        }
        SetMonoRasterOption(false);
        if (has(FeatureId::ColorOptions) && graphics_.flags.has(GraphicsFlag::Clarvex) &&
            (context_.spoolingDisabled() || monochromeJob() || context_.enabled(FlagId::PrintProcessor))) {
            graphics_.flags.Clear(kPhotoEnhancement);
        }
        if (context_.changed.colorMode) record_.quality.grayCompensation = preset_.grayCompensation;
    }

    void FitMonochromeDevice() {
        quality_.colorHalftoning = preset_.colorHalftoning.standard;
        record_.quality.grayCompensation = preset_.grayCompensation;
        graphics_.flags.Clear(kPhotoEnhancement);
    }

    void TakePresetHalftoning() {
        quality_.monoHalftoning = preset_.monoHalftoning.standard;
        quality_.colorHalftoning = preset_.colorHalftoning.standard;
    }

    void RestartAfterColorChange() {
        if (color_ && !context_.enabled(FlagId::MonoFixedMode)) {
            if (lacksAutoColor()) {
                SwitchColorMode(OutputColor::Color);
                record_.page.flags.Clear(PageFlag::HostAutoColor);
            } else {
                SwitchColorMode(defaultsToMonochrome() ? OutputColor::Monochrome : OutputColor::Auto);
            }
            if (context_.enabled(FlagId::MonoDepartment)) SetColorMode(OutputColor::Color);
        }
        SetRenderingDepth(record_, preset_.renderingDepth.standard);
        if (context_.language() == PdlCode::Pcl6) quality_.flags.Clear(QualityFlag::OneBitRendering);
        TakePresetHalftoning();
        depth_ = preset_.colorDepth.standard;
        record_.quality.imageLevel = preset_.imageLevel;
    }

    /// PCL6 cannot tell colour pages from black ones, so the host has to look at them first.
    void FitHostProcessing() {
        if (color_ && context_.language() == PdlCode::Pcl6 && graphics_.colorMode == OutputColor::Auto &&
            !context_.spoolingDisabled()) {
            RequireHostProcessing(record_);
        }
    }

    void FitRenderingFlags(uint8_t bitsAsked) {
        Flags<QualityFlag>& flags = quality_.flags;
        if (context_.changed.deviceKind || context_.changed.colorMode) {
            SetMonoRasterOption(context_.driverHas(FeatureId::MonoSfpQualityDefault));
        }
        if (highGradation() ? !monochromeJob() : record_.dm.dmColor == DMCOLOR_COLOR) {
            if (!graphics_.flags.has(GraphicsFlag::ManualColor)) {
                if (!context_.driverHas(FeatureId::ColorAdjustment)) flags.Clear(QualityFlag::DriverColorMatching);
                flags.Clear(QualityFlag::DeviceColorMatching);
            }
            if (bitsAsked == 1) flags.Clear(QualityFlag::OneBitRendering);
        }
        if (context_.driverHas(FeatureId::TrueCms)) flags.Clear(QualityFlag::DriverColorMatching);

        if (context_.driverData.productClass != ProductClass::Zepl) return;
        if (flags.has(QualityFlag::MonoRasterOption) && graphics_.bitsPerPixel == 1 &&
            graphics_.surfaceBitsPerPixel == 1) {
            SetRenderingDepth(record_, RenderingDepth::OneBitThroughout);
        }
        if (bitsAsked == 1 && flags.has(QualityFlag::OneBitRendering) && rasterMode()) {
            graphics_.flags.Clear(GraphicsFlag::ManualColor);
        }
    }

    void FitHalftoning() {
        if (has(FeatureId::ColorHalftones)) {
            if (!monochromeJob() && quality_.colorHalftoning == Halftoning::Black) {
                quality_.colorHalftoning = preset_.colorHalftoning.standard;
            }
        } else if (quality_.monoHalftoning == Halftoning::Black && rasterMode() && graphics_.resolution == 600 &&
                   !color_ && graphics_.bitsPerPixel == 1 && graphics_.surfaceBitsPerPixel == 24 &&
                   depth_ == ColorDepth::High) {
            quality_.monoHalftoning = Halftoning::Pattern1;
        }
    }

    void FitResolution() {
        if ((has(FeatureId::SingleBox) && context_.leadsTo(JobOperation::Store)) ||
            IsTooLargeFor1200Dpi(record_.page.paper.form)) {
            LeaveResolution(1200);
        }
    }

    void FitColorDepthToRendering() {
        if (!has(FeatureId::PixelDepth)) {
            depth_ = IsPcl6Class(record_.productClass()) && !color_ ? ColorDepth::PrinterDefault : ColorDepth::Standard;
        } else {
            if (has(FeatureId::LowDepthAt1200Dpi) && graphics_.resolution == 1200) depth_ = ColorDepth::Standard;
            if (has(FeatureId::MfpDepthConflict) && quality_.colorHalftoning == Halftoning::ErrorDiffusion) {
                depth_ = ColorDepth::PrinterDefault;
            }
            if (!color_ && rasterMode() && depth_ == ColorDepth::PrinterDefault) depth_ = ColorDepth::Standard;
            if ((depth_ == ColorDepth::High && has(FeatureId::MonoDepthResetWhenHigh)) ||
                (depth_ == ColorDepth::PrinterDefault && has(FeatureId::MonoDepthResetWhenDefault))) {
                record_.quality.tonerSave = DefaultOffOn::Off;
            }
        }
        if (rasterMode() && !color_ && quality_.monoHalftoning == Halftoning::PrinterDefault) {
            quality_.monoHalftoning = Halftoning::Pattern1;
        }
        if (!has(FeatureId::GrayCompensation)) {
            record_.quality.colorProcessing = kFixedColorProcessing;
        } else if (rasterMode()) {
            record_.quality.colorProcessing = preset_.colorProcessing;
        }
    }

    void FitTrapping() {
        const bool simple = has(FeatureId::SimpleTrapping);
        const Flags<OutputFlag> output = context_.sourceRecord.pdl.finishing.output;
        const bool ruledOut = monochromeJob() || quality_.flags.has(QualityFlag::BlackTextOption) ||
                              output.has({OutputFlag::SecureWatermark, OutputFlag::CopySetNumbering}) ||
                              context_.leadsTo(JobOperation::Store);
        if (ruledOut && (simple || has(FeatureId::ComplexTrapping))) quality_.trapping = DefaultOnOff::Off;
        if (simple && quality_.trappingWidth == 0) quality_.trappingWidth = 1;
        if (simple && quality_.trappingDensity == 0) quality_.trappingDensity = 100;
        if (has(FeatureId::StrokeWidth) && quality_.trapping == DefaultOnOff::On) {
            quality_.strokeWidthMode = DefaultOnOff::Off;
        }
    }

    void FitRemainingSwitches() {
        Flags<QualityFlag>& flags = quality_.flags;
        const DefaultOffOn tonerSave = record_.quality.tonerSave;
        if (has(FeatureId::MonoDensityAdjust) && has(FeatureId::TonerDensity) &&
            (tonerSave == DefaultOffOn::PrinterDefault || tonerSave == DefaultOffOn::On)) {
            flags.Clear(kDensityAdjustments);
        }
        if (context_.language() == PdlCode::ZeplLX) {
            if (context_.changed.colorMode) flags.Clear(QualityFlag::HostHalftoning);
            if (!has(FeatureId::KrvColorSwitch) || rasterMode()) flags.Set(QualityFlag::HostHalftoning);
        }
        if (!has(FeatureId::GetCalibration)) flags.Clear(QualityFlag::UseCalibration);
        if (!has(FeatureId::MatchingOption)) quality_.matchingFlags.Clear(MatchingFlag::AlternativeGeneral);
        if (!has(FeatureId::TwoColor) || (context_.leadsTo(JobOperation::Hold) && !has(FeatureId::TwoColorInHold)) ||
            (context_.leadsTo(JobOperation::Store) && !has(FeatureId::TwoColorInBox))) {
            flags.Clear(QualityFlag::TwoColorPrinting);
        }
        if (!has(FeatureId::Halftones)) TakePresetHalftoning();
    }

    bool keepsColorModeExtension() const {
        const bool lowEnd = has(FeatureId::LowEndDevice);
        if (!has(FeatureId::ColorModeExtension) || (record_.dm.dmDuplex != DMDUP_SIMPLEX && !lowEnd) ||
            monochromeJob() || graphics_.resolution == 1200 || quality_.flags.has(QualityFlag::TwoColorPrinting)) {
            return false;
        }
        if (lowEnd || context_.language() == PdlCode::PostScript3 || has(FeatureId::TrueCms)) return true;
        return quality_.flags.has(QualityFlag::DeviceColorMatching) ||
               (quality_.flags.has(QualityFlag::DriverColorMatching) &&
                record_.color.objects[ColorSettings::kImages].matching == MatchingState::On);
    }

    ValidationContext& context_;
    WorkingSettingsRecord& record_;
    GraphicsSettings& graphics_ = record_.graphics;
    PdlQualitySettings& quality_ = record_.pdl.quality;
    ColorDepth& depth_ = record_.quality.colorDepth;
    const bool color_ = context_.device.isColor();
    const Objective defaultObjective_ = DefaultObjective(context_.driverData.productClass, context_.device);
    const ClassCapabilityMask preset_ =
        GetClassCapabilityMask(record_.productClass(), defaultObjective_, context_.device);
};

}  // namespace

void ValidateColourAndQuality(ValidationContext& context) {
    QualityValidator(context).Run();
}

}  // namespace velmo::validation
