/*
 * Answers whether a quality detail is offered for the context's device, from its features, its
 * enabled flags and whether it prints in colour. Two settings are offered on every device, a
 * generic compatible driver gets nothing beyond them, and the rest are decided one by one in the
 * switch. Nothing is stored, so the answer follows the context at each call.
 */
#include "settings/quality/QualityDetails.h"

#include "context/DriverContext.h"

namespace velmo {

bool IsQualityDetailOffered(const DriverContext& context, SettingId setting) {
    const auto has = [&](FeatureId feature) { return context.has(feature); };
    // Must stay ahead of the next test, as these two are offered to a generic compatible driver
    // too.
    if (setting == SettingId::UsePrinterFonts || setting == SettingId::TrueTypeMode) return true;
    if (has(FeatureId::GenericCompatible)) return false;

    const DeviceRecord& device = context.device();
    const bool color = device.isColor();
    // A colour device with SpecialMonochrome still counts as colour for the cases that test
    // `color` alone, such as ColorHalftoning.
    const bool fullColor = color && !has(FeatureId::SpecialMonochrome);
    const bool external = has(FeatureId::ExternalController);

    switch (setting) {
    case SettingId::GraphicsModeDetail:
    case SettingId::TonerSave:
    case SettingId::MonoHighGradation: return true;
    case SettingId::Resolution: return has(FeatureId::Resolution1200);
    case SettingId::ColorDepth: return has(FeatureId::PixelDepth);
    // This and ColorHalftoning exclude each other by `color`. An external controller rules out the
    // monochrome one but not the colour one.
    case SettingId::MonoHalftoning: return has(FeatureId::Halftones) && !color && !external;
    case SettingId::ColorHalftoning: return has(FeatureId::Halftones) && color;
    case SettingId::GetCalibrationInfo: return has(FeatureId::GetCalibration);
    case SettingId::TonerDensityAdjust: return device.enabled.has(FlagId::TonerDensity);
    case SettingId::AdvancedSmooth: return has(FeatureId::AdvancedSmoothing);
    case SettingId::TonerReductionMode: return has(FeatureId::TonerReduction);
    case SettingId::LineControl: return has(FeatureId::LineControl);
    case SettingId::Sharpness: return has(FeatureId::Sharpness);
    case SettingId::HyperSharpness: return has(FeatureId::HyperSharpness);
    case SettingId::DeviceImageDither: return !color;
    case SettingId::DensityAdjust: return has(FeatureId::DensityFineAdjust);
    case SettingId::MonoDistinctionMode: return device.enabled.has(FlagId::MonoDistinctionMode);
    case SettingId::GrayOut: return fullColor && !external;
    // Needs the external controller that GrayOut must not have, so the two are not offered
    // together.
    case SettingId::GrayCompensation: return color && external;
    case SettingId::GradationSmoothing: return has(FeatureId::GradationSmoothing);
    case SettingId::ImageCompression: return has(FeatureId::ImageCompression);
    case SettingId::ImageCompressionMixed:
        // Gives way to the plain ImageCompression setting, so at most one of the two is offered.
        return has(FeatureId::MixedImageCompression) && !has(FeatureId::ImageCompression);
    case SettingId::JpegCompression: return color && !external;
    case SettingId::ColorModeExtension: return has(FeatureId::ColorModeExtension);
    case SettingId::PrintStrokeWidthMode: return has(FeatureId::StrokeWidth);
    case SettingId::Trapping: return has(FeatureId::SimpleTrapping) || has(FeatureId::ComplexTrapping);
    case SettingId::TonerVolumeForColor: return has(FeatureId::TonerVolumeForColor);
    case SettingId::BlackDensityIncreaseMode: return has(FeatureId::BlackDensityIncrease);
    case SettingId::Clarvex: return fullColor;
    case SettingId::SharpenText: return has(FeatureId::SharpenText);
    case SettingId::HighlightThinLine: return has(FeatureId::HighlightThinLine);
    // A setting added to SettingId stays hidden until it gets a case here.
    default: return false;
    }
}

}  // namespace velmo
