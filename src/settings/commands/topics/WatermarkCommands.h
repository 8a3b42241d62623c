#pragma once

#include <cstddef>
#include <cstdint>

namespace velmo {

/// The value of SdkFunctionId::Watermark.
struct WatermarkValue {
    enum class Style : uint16_t { Regular = 0, Italic = 1, Bold = 2, BoldItalic = 3 };
    enum class Frame : uint16_t { None = 0, Round = 1, Square = 2 };

    wchar_t name[32];
    wchar_t text[32];
    wchar_t fontFace[32];
    uint32_t size;  // points
    int32_t angle;  // degrees
    int32_t x;
    int32_t y;
    Style style;
    uint16_t colour;       // one of the sixteen basic colours
    uint16_t transparent;  // 0 to print it over the page
    Frame frame;
    uint16_t firstPageOnly;
    uint16_t reserved;
};
static_assert(offsetof(WatermarkValue, style) == 208 && sizeof(WatermarkValue) == 220);

}  // namespace velmo
