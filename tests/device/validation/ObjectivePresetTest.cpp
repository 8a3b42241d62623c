#include "device/validation/ObjectivePreset.h"

#include <doctest/doctest.h>

#include <array>
#include <memory>
#include <utility>

#include "base/Text.h"
#include "support/TestDevice.h"

namespace velmo {
namespace {

/// A colour job on a record whose objective values are all different from a preset's.
std::unique_ptr<WorkingSettingsRecord> UsedRecord() {
    auto record = std::make_unique<WorkingSettingsRecord>();
    record->graphics.colorMode = OutputColor::Color;
    record->graphics.bitsPerPixel = 8;
    record->quality.colorDepth = ColorDepth::Highest;
    record->page.paper.size = PaperCode::A0;
    record->pdl.quality.density = 3;
    record->pdl.quality.advancedSmoothing = SmoothingLevel::Level2;
    record->pdl.quality.colorHalftoning = Halftoning::Tone;
    for (ObjectColor& object : record->color.objects) SetFieldText(object.profileFile, "OWN.ICC");
    return record;
}

ClassCapabilityMask Preset() {
    ClassCapabilityMask preset;
    preset.resolution = int16_t{1200};
    preset.colorHalftoning = Halftoning::Pattern3;
    preset.advancedSmoothing = SmoothingLevel::Level1;
    preset.density = 1;
    return preset;
}

TEST_CASE("an objective on a black-and-white device leaves out colour, and 1200 dpi where the sheet is too large") {
    DeviceRecord device = BareDevice();
    device.colorClass = ColorClass::Mono;
    const auto record = UsedRecord();
    record->pdl.quality.presetVariant = 1;
    record->pdl.quality.customProfileName[0] = L'X';
    ClassCapabilityMask preset = Preset();
    preset.renderingDepth.first = RenderingDepth::OneBitThroughout;
    ApplyObjectivePreset(ProductClass::Pcl6, device, *record, preset);

    CHECK(record->graphics.resolution == 600);
    CHECK(record->dm.dmPrintQuality == 600);
    CHECK(std::to_underlying(record->pdl.quality.colorHalftoning) == 0);
    CHECK(std::to_underlying(record->pdl.quality.advancedSmoothing) == 1);
    CHECK(record->pdl.quality.density == 1);
    CHECK(record->color.monochrome == 1);
    CHECK(record->quality.grayCompensation == GrayCompensation::TextAndGraphics);
    CHECK(record->graphics.bitsPerPixel == 24);
    CHECK(record->color.objects[ColorSettings::kImages].kind == MatchingKind::Perceptual);
    CHECK(record->pdl.quality.customProfileName[0] == L'\0');
    for (const ObjectColor& object : record->color.objects) {
        CHECK(std::to_underlying(object.matching) == 0);
        CHECK(FieldText(object.profileFile) == "OWN.ICC");
    }
}

TEST_CASE("an objective's rendering depth sets the bits per pixel, and its toner densities are taken as they stand") {
    DeviceRecord device = BareDevice();
    const struct {
        RenderingDepth depth;
        uint8_t bitsPerPixel;
        bool oneBitThroughout;
    } cases[] = {
        {RenderingDepth::OneBitThroughout, 1, true},
        {RenderingDepth::OneBit, 1, false},
        {RenderingDepth::FullColor, 24, false},
    };
    for (const auto& [depth, bitsPerPixel, oneBitThroughout] : cases) {
        CAPTURE(std::to_underlying(depth));
        const auto record = UsedRecord();
        record->graphics.surfaceBitsPerPixel = 1;
        record->pdl.quality.flags.Assign(QualityFlag::OneBitRendering, !oneBitThroughout);
        record->pdl.quality.cyanDensity = record->pdl.quality.blackDensity = 9;
        ClassCapabilityMask preset = Preset();
        preset.renderingDepth = depth;
        preset.cyanDensity = 2;
        preset.blackDensity = 6;
        ApplyObjectivePreset(ProductClass::Pcl6, device, *record, preset);
        CHECK(record->graphics.bitsPerPixel == bitsPerPixel);
        CHECK(record->graphics.surfaceBitsPerPixel == 24);
        CHECK(record->pdl.quality.flags.has(QualityFlag::OneBitRendering) == oneBitThroughout);
        CHECK(record->pdl.quality.cyanDensity == 2);
        CHECK(record->pdl.quality.blackDensity == 6);
    }
}

TEST_CASE("an objective whose details the user edited replaces only the colour matching") {
    const DeviceRecord device = BareDevice();
    const auto record = UsedRecord();
    ApplyObjectivePreset(ProductClass::Pcl6, device, *record, Preset(), PresetScope::ColorMatching);

    CHECK(record->graphics.bitsPerPixel == 8);
    CHECK(record->quality.colorDepth == ColorDepth::Highest);
    CHECK(record->pdl.quality.density == 3);
    CHECK(record->pdl.quality.colorHalftoning == Halftoning::Tone);
    CHECK(record->color.monochrome == 0);
    CHECK(std::to_underlying(record->color.objects[2].matching) == 1);
    CHECK(FieldText(record->color.objects[0].profileFile) == "\\VLZSRGBC.ICC");
    CHECK(record->dm.dmICMMethod == 1);
    CHECK(record->dm.dmICMIntent == 2);
}

TEST_CASE("an objective rebuilds the quality flags and its own graphics flags of a colour job") {
    ClassCapabilityMask preset = Preset();
    preset.graphicsMode = GraphicsMode::Raster;
    preset.colorDepth = ColorDepth::Standard;
    preset.smoothing = OffOnDefault::On;
    preset.imageFlags = {PresetImageFlag::GrayAdjustment, PresetImageFlag::SoftenImages};
    preset.printFlags = {PresetPrintFlag::DensityFineAdjustment, PresetPrintFlag::BlackTextOption};
    preset.reduceGraphics = 1;
    preset.keepImageData = 0;
    preset.monoHighGradation = true;
    preset.fontFlags = PresetFontFlag::ColorGraphics;
    preset.grayCompensation = GrayCompensation::Text;
    preset.imageFlags.Set({PresetImageFlag::ColorTextOption, PresetImageFlag::DeepenImages});
    preset.brightness.color = 3;
    preset.contrast.color = -1;
    const auto record = UsedRecord();
    // Manual colour and bit 7 belong to the objective and go; automatic colour does not and stays.
    record->graphics.flags = Flags<GraphicsFlag>::FromWord(0x4082);
    for (ObjectColor& object : record->color.objects) {
        object.adjustment = {1, 2, 5, 6};
        object.option = 5;
    }
    ApplyObjectivePreset(ProductClass::Pcl6, BareDevice(), *record, preset);

    CHECK(record->pdl.quality.flags.word() == 0x18206280);
    for (const ObjectColor& object : record->color.objects) {
        CHECK(object.adjustment == ColorAdjustment{0, 0, 3, -1});
        CHECK(object.option == 0);
    }
    CHECK(record->graphics.flags.word() == 0x2005241);
    CHECK(record->graphics.mode == GraphicsMode::Raster);
    CHECK(record->quality.colorDepth == ColorDepth::Standard);
    CHECK(record->quality.smoothing == OffOnDefault::On);
    CHECK(record->quality.grayCompensation == GrayCompensation::Text);
    CHECK(record->pdl.quality.monoHighGradationOff == 0);

    // The black-text switch is the KRV classes' own.
    ApplyObjectivePreset(ProductClass::Krv, BareDevice(ProductClass::Krv), *record, preset);
    CHECK(record->pdl.quality.flags.has(QualityFlag::BlackTextOption));
}

TEST_CASE("the colour objectives of simple colour adjustment ask for density adjustment") {
    DeviceRecord device = BareDevice();
    device.enabled.Set({FlagId::Objective, FlagId::TrueCms, FlagId::SimpleColorAdjust});
    using enum PrintObjective;
    const std::pair<PrintObjective, bool> kObjectives[] = {{BlueMode, true},   {GreenMode, true}, {RedMode, true},
                                                           {DarkMode, true},   {FreshMode, true}, {VividMode, true},
                                                           {LightMode, false}, {General, false}};
    for (const auto& [objective, adjusted] : kObjectives) {
        CAPTURE(std::to_underlying(objective));
        ClassCapabilityMask preset = Preset();
        preset.objective = static_cast<uint8_t>(objective);
        const auto record = UsedRecord();
        ApplyObjectivePreset(ProductClass::Pcl6, device, *record, preset);
        CHECK(record->pdl.quality.flags.has(QualityFlag::DensityAdjustment) == adjusted);
    }
}

TEST_CASE("an objective starts trapping at the printer's own values where the device lets the user set it") {
    ClassCapabilityMask preset = Preset();
    preset.trapping = DefaultOnOff::On;
    preset.trappingWidth = 3;
    preset.trappingDensity = 50;
    preset.trappingWidthLower = 2;
    preset.trappingDensityYellow = 75;
    const auto trappingOf = [&](DetailLevel trapping) {
        DeviceRecord device = BareDevice();
        if (trapping != DetailLevel::Off) device.enabled.Set(FlagId::Trapping);
        device.details.trapping = trapping;
        const auto record = UsedRecord();
        ApplyObjectivePreset(ProductClass::Pcl6, device, *record, preset);
        const PdlQualitySettings& quality = record->pdl.quality;
        return std::array<int, 5>{std::to_underlying(quality.trapping), quality.trappingWidth, quality.trappingDensity,
                                  quality.trappingWidthLower, quality.trappingDensityYellow};
    };
    CHECK(trappingOf(DetailLevel::Off) == std::array{1, 3, 50, 2, 75});
    CHECK(trappingOf(DetailLevel::Simple) == std::array{0, 1, 100, 2, 75});
    CHECK(trappingOf(DetailLevel::Complex) == std::array{0, 1, 100, 1, 100});
}

TEST_CASE("an objective's output adjustment is off, on or the printer's own, and only where the device has it") {
    const auto adjustmentOf = [](bool adjustable, uint8_t value) {
        DeviceRecord device = BareDevice();
        if (adjustable) device.enabled.Set(FlagId::OutputAdjustmentMode);
        ClassCapabilityMask preset = Preset();
        preset.deviceQualityOption = DefaultOffOn{value};
        const auto record = UsedRecord();
        ApplyObjectivePreset(ProductClass::Pcl6, device, *record, preset);
        return std::to_underlying(record->pdl.quality.deviceQualityOption);
    };
    CHECK(adjustmentOf(true, 1) == 1);
    CHECK(adjustmentOf(true, 2) == 2);
    CHECK(adjustmentOf(true, 3) == 0);
    CHECK(adjustmentOf(false, 2) == 0);
}

}  // namespace
}  // namespace velmo
