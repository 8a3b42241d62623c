#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/Flags.h"
#include "core/ProductClass.h"
#include "core/record/PdlPrivateBlock.h"
#include "core/record/PdlSettingValues.h"
#include "core/record/SettingValues.h"

namespace velmo {

struct DeviceRecord;

/// One value for each `PdlQualitySettings::presetVariant`.
template <class T>
struct PresetVariants {
    T first;
    T standard;
    T third;

    constexpr PresetVariants(T value) : first(value), standard(value), third(value) {}

    /// Every variant but 0 and 2 takes the standard value.
    constexpr T operator[](uint8_t variant) const { return variant == 0 ? first : variant == 2 ? third : standard; }
};

/// One value for black-and-white printing and one for colour printing.
template <class T>
struct MonoAndColor {
    T mono;
    T color;

    constexpr MonoAndColor(T value) : mono(value), color(value) {}

    constexpr T For(bool colorPrinting) const { return colorPrinting ? color : mono; }
};

/// How many bits of a pixel the rendering side works with.
enum class RenderingDepth : uint8_t { OneBitThroughout = 1, OneBit = 2, FullColor = 3 };

/// The kinds of object that colour adjustment applies to.
enum class AdjustedObject : uint8_t { Images = 0x1, Graphics = 0x2, Text = 0x4 };

enum class PresetImageFlag : uint8_t {
    GrayAdjustment = 0x01,
    ColorTextOption = 0x04,
    Clarvex = 0x08,
    SoftenImages = 0x40,
    DeepenImages = 0x80,
};

enum class PresetPrintFlag : uint8_t { BlackTextOption = 0x1, SpecialPrintLock = 0x2, DensityFineAdjustment = 0x4 };

/// Switches that only the ZEPL driver reads.
enum class PresetZeplFlag : uint8_t { CustomObjective = 0x1, MonoSingleFunction = 0x4 };

enum class PresetPclFlag : uint8_t { Color = 0x1, DeviceImageDither = 0x2, GrayCompensation = 0x4 };

enum class PresetFontFlag : uint8_t { DownloadTrueType = 0x1, UsePrinterFonts = 0x2, ColorGraphics = 0x4 };

/// The objective preset: the quality and colour values that a product class gives to one print objective.
/// "@N" is a field's byte offset; the initial values are those of the KRV classes.
struct ClassCapabilityMask {
    uint8_t objective = std::to_underlying(PrintObjective::General);            // @0: the low byte
    GraphicsMode graphicsMode = GraphicsMode::Vector;                           // @1
    PresetVariants<RenderingDepth> renderingDepth = RenderingDepth::FullColor;  // @2
    uint8_t reserved5 = 0;
    PresetVariants<int16_t> resolution = int16_t{600};                        // @6
    PresetVariants<ColorDepth> colorDepth = ColorDepth::High;                 // @12
    PresetVariants<Halftoning> colorHalftoning = Halftoning::PrinterDefault;  // @15
    PresetVariants<Halftoning> monoHalftoning = Halftoning::Pattern2;         // @18
    PresetVariants<OffOnDefault> smoothing = OffOnDefault::Off;               // @21
    uint8_t imageLevel = 200;                                                 // @24
    GrayCompensation grayCompensation = GrayCompensation::TextAndGraphics;    // @25
    DefaultOffOn tonerSave = DefaultOffOn::Off;                               // @26
    SmoothingLevel gradationSmoothing = SmoothingLevel::Off;                  // @27
    SmoothingLevel advancedSmoothing = SmoothingLevel::PrinterDefault;        // @28
    LineControl lineControl = LineControl::PrinterDefault;                    // @29
    uint8_t sharpness = 7;                                                    // @30
    uint8_t density = 5;                                                      // @31
    uint8_t colorProcessing = 2;                                              // @32
    ImageCompression imageCompression = ImageCompression::PrinterDefault;     // @33
    uint8_t cyanDensity = kNeutralDensity;                                    // @34
    uint8_t magentaDensity = kNeutralDensity;                                 // @35
    uint8_t yellowDensity = kNeutralDensity;                                  // @36
    uint8_t blackDensity = kNeutralDensity;                                   // @37
    DefaultOnOff strokeWidthMode = DefaultOnOff::PrinterDefault;              // @38
    DefaultOnOff trapping = DefaultOnOff::PrinterDefault;                     // @39
    uint8_t trappingWidth = 1;                                                // @40
    uint8_t trappingDensity = 100;                                            // @41
    MonoAndColor<Flags<AdjustedObject>> adjustedObjects =                     // @42
        Flags<AdjustedObject>{AdjustedObject::Text, AdjustedObject::Graphics, AdjustedObject::Images};
    MonoAndColor<int8_t> contrast = int8_t{0};    // @44
    MonoAndColor<int8_t> brightness = int8_t{0};  // @46
    uint8_t reserved48 = 0;
    bool driverColorMatching = true;                                      // @49
    MonoAndColor<MatchingKind> imageMatching = MatchingKind::General;     // @50: the third matching entry
    MonoAndColor<MatchingKind> graphicsMatching = MatchingKind::General;  // @52: the second
    MonoAndColor<MatchingKind> textMatching = MatchingKind::General;      // @54: the first
    MonoAndColor<Gamma> gamma = Gamma::Level14;                           // @56
    Flags<PresetImageFlag> imageFlags = PresetImageFlag::GrayAdjustment;  // @58
    Flags<PresetPrintFlag> printFlags;                                    // @59
    Flags<PresetZeplFlag> zeplFlags;                                      // @60
    Flags<PresetFontFlag> fontFlags;                                      // @61
    Flags<PresetPclFlag> pclOptions;                                      // @62
    uint8_t reserved63 = 0;
    DensityLevels blackLevels{};                                        // @64
    DensityLevels cyanLevels{};                                         // @70
    DensityLevels magentaLevels{};                                      // @76
    DensityLevels yellowLevels{};                                       // @82
    DefaultOffOn deviceQualityOption = DefaultOffOn::PrinterDefault;    // @88
    JpegCompression jpegCompression = JpegCompression::Quality;         // @89
    int16_t objectiveProfile = 0;                                       // @90
    DefaultOnOff mixedImageCompression = DefaultOnOff::PrinterDefault;  // @92
    HyperSharpness hyperSharpness = HyperSharpness::Middle;             // @93
    uint8_t trappingWidthLower = 1;                                     // @94
    uint8_t trappingWidthLeft = 1;                                      // @95
    uint8_t trappingWidthRight = 1;                                     // @96
    uint8_t trappingDensityMagenta = 100;                               // @97
    uint8_t trappingDensityYellow = 100;                                // @98
    uint8_t reserved99 = 0;
    TonerReduction tonerReduction = TonerReduction::PrinterDefault;  // @100
    TonerVolume colorTonerVolume = TonerVolume::PrinterDefault;      // @102
    bool monoHighGradation = false;                                  // @103
    Flags<MatchingFlag> matchingFlags;                               // @104
    uint32_t applicationColorMatching = 0;                           // @108
    int16_t renderingVariant = 0;                                    // @112
    uint8_t rgbInputMode = 2;                                        // @114
    DefaultOffOn sharpenText = DefaultOffOn::PrinterDefault;         // @115
    DefaultOffOn highlightThinLines = DefaultOffOn::PrinterDefault;  // @116
    uint8_t objectType = 0;                                          // @117
    uint8_t colorModeExtension = 0;                                  // @118
    uint8_t reserved119 = 0;
    uint32_t reduceGraphics = 0;                                       // @120
    uint32_t keepImageData = 1;                                        // @124
    MonoDistinction monoDistinction = MonoDistinction::Off;            // @128
    DefaultOnOff blackDensityIncrease = DefaultOnOff::PrinterDefault;  // @129
    uint8_t reserved130[2] = {};
};
static_assert(sizeof(ClassCapabilityMask) == 132);
static_assert(std::has_unique_object_representations_v<ClassCapabilityMask>, "every byte of the preset is a field");
static_assert(offsetof(ClassCapabilityMask, imageMatching) == 50);
static_assert(offsetof(ClassCapabilityMask, blackLevels) == 64);
static_assert(offsetof(ClassCapabilityMask, matchingFlags) == 104);
static_assert(offsetof(ClassCapabilityMask, monoDistinction) == 128);

/// The preset that `productClass` gives to `objective` on this device. An objective that the class does not know gets
/// the class's plain values.
ClassCapabilityMask GetClassCapabilityMask(ProductClass productClass, PrintObjective objective,
                                           const DeviceRecord& device);

}  // namespace velmo
