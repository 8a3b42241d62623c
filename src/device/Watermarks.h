#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/Flags.h"
#include "base/Windows.h"

namespace velmo {

class CoreContext;
struct StampSettings;

enum class WatermarkKind : uint32_t { BuiltIn = 1, UserDefined = 2 };
enum class WatermarkDirection : int16_t { DiagonalUp = 1, DiagonalDown = 2, FreeAngle = 3 };
enum class WatermarkFrame : uint32_t { Framed = 0x1, Round = 0x2 };

/// One watermark as the lists of watermarks store it.
struct WatermarkPreset {
    uint16_t id;
    uint16_t reserved2;
    WatermarkKind kind;
    wchar_t name[33];  // in lists
    wchar_t text[33];  // on the page
    int16_t x;         // from the page's centre
    int16_t y;
    int16_t angle;  // degrees, with WatermarkDirection::FreeAngle
    WatermarkDirection direction;
    Flags<WatermarkFrame> frame;
    uint32_t superimposed;  // 1 to print over the page; else it shows through
    uint32_t firstPageOnly;
    COLORREF color;
    LOGFONTW font;  // its height is in points
    uint32_t reserved256;
};
static_assert(offsetof(WatermarkPreset, name) == 8 && offsetof(WatermarkPreset, text) == 74);
static_assert(offsetof(WatermarkPreset, x) == 140 && offsetof(WatermarkPreset, direction) == 146);
static_assert(offsetof(WatermarkPreset, frame) == 148 && offsetof(WatermarkPreset, color) == 160);
static_assert(offsetof(WatermarkPreset, font) == 164 && sizeof(WatermarkPreset) == 260);

/// Built-in watermarks have the ids from 1 to this.
constexpr uint32_t kBuiltinWatermarkCount = 5;

/// A built-in watermark in the language of the user interface; nothing for any other id.
std::optional<WatermarkPreset> BuildBuiltinWatermark(CoreContext& core, uint32_t id);

/// Gives the settings the text, font, colour, place and style of `preset`, but neither its name nor its id.
void TakeWatermarkLook(StampSettings& stamp, const WatermarkPreset& preset);

/// The watermark that the settings hold, as a user's own with the id 0.
WatermarkPreset DescribeWatermark(const StampSettings& stamp);

/// `preset` with its texts and numbers cut to what valid settings can hold.
WatermarkPreset WithinLimits(WatermarkPreset preset);

}  // namespace velmo
