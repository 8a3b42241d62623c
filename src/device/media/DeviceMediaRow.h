#pragma once

#include <cstddef>
#include <cstdint>

#include "core/PaperIds.h"

namespace velmo {

/// The surface or make of a medium.
enum class Material : uint16_t {
    Plain = 1,
    OneSideCoated = 2,
    TwoSideCoated = 3,
    Recycled = 4,
    Embossed = 5,
    Transparency = 6,
    Labels = 7,
    Postcard = 8,
    Vellum = 9,
    Bond = 10,
    Carbonless = 11,
    MatteCoated = 12,
    Film = 13,
    Polypropylene = 14,
    Polyester = 15,
    Magnetic = 16,
    WaterResistant = 17,
};

enum class MediaKind : uint16_t {
    Ordinary = 1,
    Tab = 2,
    Prepunched = 3,
    Envelope = 4,
    Letterhead = 5,
    MedicineEnvelope = 6,
};

/// Devices report further colours under the numbers between these.
enum class MediaColor : uint16_t {
    White = 1,
    Colored = 2,
    Clear = 12,
    Translucent = 13,
    TranslucentAlias = 269,  // how some devices report translucent film
};

#pragma pack(push, 2)

/// One medium of the device's media library, as stored in the printer's data and in each user's cache.
struct DeviceMediaRow {
    MediaChoice key;
    uint16_t weight;  // g/m2
    Material material;
    MediaKind kind;
    MediaColor color;
    uint16_t attribute;
    char name[112];  // in the device's code page; not always terminated

    // Passed through from the device's answer.
    double extraReal;
    uint32_t extraLong;
    uint16_t extraShort;
    uint8_t extraByte;
    uint8_t reserved[3];
};

#pragma pack(pop)

static_assert(offsetof(DeviceMediaRow, weight) == 4 && offsetof(DeviceMediaRow, color) == 10);
static_assert(offsetof(DeviceMediaRow, name) == 14 && offsetof(DeviceMediaRow, extraReal) == 126);
static_assert(offsetof(DeviceMediaRow, extraByte) == 140 && sizeof(DeviceMediaRow) == 144);

}  // namespace velmo
