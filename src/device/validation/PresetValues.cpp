#include "device/validation/PresetValues.h"

#include <algorithm>

#include "base/Text.h"

namespace velmo::validation {

void SetRenderingDepth(WorkingSettingsRecord& record, RenderingDepth depth) {
    const bool oneBit = depth == RenderingDepth::OneBitThroughout || depth == RenderingDepth::OneBit;
    record.graphics.bitsPerPixel = oneBit ? 1 : 24;
    record.graphics.surfaceBitsPerPixel = 24;
    record.pdl.quality.flags.Assign(QualityFlag::OneBitRendering, depth == RenderingDepth::OneBitThroughout);
}

void SetResolution(WorkingSettingsRecord& record, int16_t dpi) {
    record.graphics.resolution = dpi;
    record.dm.dmPrintQuality = dpi;
}

bool IsTooLargeFor1200Dpi(PaperCode paper) {
    return paper == PaperCode::A0 || paper == PaperCode::A1 || paper == PaperCode::B1 || paper == PaperCode::B2;
}

void TakeTonerDensities(PdlQualitySettings& quality, const ClassCapabilityMask& preset) {
    quality.cyanDensity = preset.cyanDensity;
    quality.magentaDensity = preset.magentaDensity;
    quality.yellowDensity = preset.yellowDensity;
    quality.blackDensity = preset.blackDensity;
}

void TakeDensityLevels(PdlQualitySettings& quality, const ClassCapabilityMask& preset) {
    quality.blackLevels = preset.blackLevels;
    quality.cyanLevels = preset.cyanLevels;
    quality.magentaLevels = preset.magentaLevels;
    quality.yellowLevels = preset.yellowLevels;
}

void TakeTrapping(PdlQualitySettings& quality, const ClassCapabilityMask& preset) {
    quality.trapping = preset.trapping;
    quality.trappingWidth = preset.trappingWidth;
    quality.trappingDensity = preset.trappingDensity;
}

void TakeTrappingDetails(PdlQualitySettings& quality, const ClassCapabilityMask& preset) {
    quality.trappingWidthLower = preset.trappingWidthLower;
    quality.trappingWidthLeft = preset.trappingWidthLeft;
    quality.trappingWidthRight = preset.trappingWidthRight;
    quality.trappingDensityMagenta = preset.trappingDensityMagenta;
    quality.trappingDensityYellow = preset.trappingDensityYellow;
}

void TakeImageValues(PdlQualitySettings& quality, const ClassCapabilityMask& preset) {
    quality.gradationSmoothing = preset.gradationSmoothing;
    quality.advancedSmoothing = preset.advancedSmoothing;
    quality.lineControl = preset.lineControl;
    quality.sharpness = preset.sharpness;
    quality.hyperSharpness = preset.hyperSharpness;
    quality.imageCompression = preset.imageCompression;
    quality.mixedImageCompression = preset.mixedImageCompression;
    quality.jpegCompression = preset.jpegCompression;
    quality.strokeWidthMode = preset.strokeWidthMode;
    quality.renderingVariant = preset.renderingVariant;
    quality.rgbInputMode = preset.rgbInputMode;
    quality.objectType = preset.objectType;
}

void TakeTonerValues(PdlQualitySettings& quality, const ClassCapabilityMask& preset) {
    TakeTonerDensities(quality, preset);
    TakeDensityLevels(quality, preset);
    TakeTrapping(quality, preset);
    TakeTrappingDetails(quality, preset);
    quality.density = preset.density;
    quality.tonerReduction = preset.tonerReduction;
    quality.deviceQualityOption = preset.deviceQualityOption;
    quality.blackDensityIncrease = preset.blackDensityIncrease;
}

void TakeMatchingKinds(ColorSettings& color, const ClassCapabilityMask& preset, bool colorPrinting) {
    color.objects[ColorSettings::kImages].kind = preset.imageMatching.For(colorPrinting);
    color.objects[ColorSettings::kGraphics].kind = preset.graphicsMatching.For(colorPrinting);
    color.objects[ColorSettings::kText].kind = preset.textMatching.For(colorPrinting);
}

void TakeAdjustedObjects(ColorSettings& color, const ClassCapabilityMask& preset, bool colorPrinting) {
    const Flags<AdjustedObject> objects = preset.adjustedObjects.For(colorPrinting);
    color.adjustImages = objects.has(AdjustedObject::Images);
    color.adjustGraphics = objects.has(AdjustedObject::Graphics);
    color.adjustText = objects.has(AdjustedObject::Text);
}

void TakeBrightnessAndContrast(ColorSettings& color, const ClassCapabilityMask& preset, bool colorPrinting) {
    for (ObjectColor& object : color.objects) {
        object.adjustment.brightness = preset.brightness.For(colorPrinting);
        object.adjustment.contrast = preset.contrast.For(colorPrinting);
    }
}

void ClearColorBalance(ColorSettings& color) {
    for (ObjectColor& object : color.objects) object.adjustment.balanceX = object.adjustment.balanceY = 0;
}

void SetGamma(ColorSettings& color, Gamma gamma) {
    for (ObjectColor& object : color.objects) object.gamma = gamma;
}

void SetMatchingState(ColorSettings& color, MatchingState state) {
    for (ObjectColor& object : color.objects) object.matching = state;
}

void SetProfileFiles(ColorSettings& color, std::string_view name) {
    for (ObjectColor& object : color.objects) SetFieldText(object.profileFile, name);
}

void ClearCustomProfile(PdlQualitySettings& quality) {
    std::ranges::fill(quality.customProfileName, L'\0');
}

void ResetMonitorProfiles(PdlQualitySettings& quality) {
    constexpr int16_t kStandardMonitorProfile = -5;
    quality.imageProfileId = quality.graphicsProfileId = quality.textProfileId = kStandardMonitorProfile;
}

void StopDriverMatching(PdlQualitySettings& quality) {
    quality.flags.Clear(QualityFlag::DriverColorMatching);
    quality.matchingFlags.Clear(MatchingFlag::DriverMatching);
}

}  // namespace velmo::validation
