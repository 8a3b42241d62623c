#pragma once

#include <cstdint>
#include <memory>

#include "base/ResourceIds.h"
#include "base/Windows.h"
#include "context/ColourLibraries.h"
#include "context/window/PageNotify.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

class DriverContext;

/// The colour adjustment that the user chooses: each value from -5 to 5.
struct AdjustValues {
    int32_t x = 0;  ///< colour balance, cyan to red
    int32_t y = 0;  ///< colour balance, blue to yellow; positive is up
    int32_t l = 0;  ///< lightness
    int32_t c = 0;  ///< saturation

    friend bool operator==(const AdjustValues&, const AdjustValues&) = default;
};

inline constexpr int32_t kMostAdjustment = 5;

/// What the record and the colour-conversion module take: each value doubled.
constexpr AdjustValues DoubleAdjustValues(const AdjustValues& values) {
    return {values.x * 2, values.y * 2, values.l * 2, values.c * 2};
}

/// The maker's colour-conversion module, started for the device, which shows on the screen what an adjustment does
/// to the print. Ends the conversion and unloads the module when destroyed.
class ColorConversion {
public:
    /// Null without the module, or when it cannot start for this device.
    static std::unique_ptr<ColorConversion> Open(DriverContext& context);

    ColorConversion(ColourConversionLibrary library, uint64_t handle) : library_(std::move(library)), handle_(handle) {}
    ColorConversion(const ColorConversion&) = delete;
    ColorConversion& operator=(const ColorConversion&) = delete;
    ~ColorConversion();

    /// Converts red, green and blue triplets in place with `doubled` values. False when the module refused; the
    /// entries may then be partly converted.
    bool Convert(const AdjustValues& doubled, bool monochrome, std::span<uint8_t> triplets) const;

private:
    ColourConversionLibrary library_;
    uint64_t handle_;
};

/// What the colour adjustment page shows and its map reads and moves.
struct AdjustmentView {
    /// The device prints colour: only then can the balance be moved.
    bool colorOutput = false;
    /// False when colour matching rules adjustment out.
    bool available = true;
    bool editable = true;
    AdjustValues current;
    /// The row of the sample pictures, 1 to 4; 0 before the page has chosen one.
    uint32_t sampleKind = 0;

    bool mapActive() const { return colorOutput && available && editable; }
};

/// Which parts of the page `ColorAdjustmentProc::RefreshParts` brings up to date.
enum class AdjustmentPart : uint32_t {
    Map = 0x001,
    ArrowButtons = 0x002,
    AdjustedSample = 0x004,
    UnadjustedSample = 0x008,
    Sliders = 0x010,
    BalanceTexts = 0x020,
    RedrawButton = 0x040,
    DefaultsButton = 0x080,
    SampleChoice = 0x100,
};

/// What the map and the sliders tell the page, with `PageNotifyCode::ColorSample`.
struct ColorSampleBlock : PageNotifyBlock {
    enum class Kind : uint32_t {
        /// The user let the marker go: `parts` are out of date.
        Update = 0,
        /// Draw the adjusted sample with `values` at once.
        LivePreview = 1,
        /// Show `values` as the balance, without taking them yet.
        LiveValues = 2,
    };
    Kind kind = Kind::Update;
    uint32_t parts = 0;
    const AdjustValues* values = nullptr;
};

/// The picture of a sample, or of the marker, for the objects that the record adjusts and the chosen kind of sample.
BitmapId GetSamplePictureId(const ColorSettings& color, uint32_t sampleKind, bool colorOutput);
BitmapId GetMarkerPictureId(const ColorSettings& color, uint32_t sampleKind, bool colorOutput);

/// One sample to draw.
struct SampleDrawRequest {
    HDC target = nullptr;
    BitmapId picture = BitmapId::None;
    /// Converted as grey, as a device without colour prints it.
    bool monochrome = false;
    /// Already doubled.
    AdjustValues values;
    POINT origin{};
    /// Of the picture as drawn; 0 or less stands for its own size.
    SIZE size{};
};

/// Draws the bitmap resource as the conversion shows it: unchanged without a conversion, or when it fails.
void DrawAdjustedSample(DriverContext& context, const ColorConversion* conversion, const SampleDrawRequest& request);

}  // namespace velmo
