// A colour-conversion module for the tests. It inverts the colours while the balance is as far to the red as it goes,
// and darkens greys by 16 for every step of lightness; anything else stays as it is.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/Windows.h"

namespace {

constexpr uint64_t kHandle = 0x5EED;
/// Twice the largest step, as the driver hands the values on.
constexpr int16_t kMostRed = 10;

struct Adjustment {
    int16_t x = 0;
    int16_t lightness = 0;
    bool displayDefaults = false;
};

Adjustment adjustment;

}  // namespace

extern "C" {

uint64_t WINAPI TNL_startExt(const char* deviceName, uint16_t) {
    return deviceName != nullptr && std::strlen(deviceName) < 64 ? kHandle : 0;
}

BOOL WINAPI TNL_endExt(uint64_t handle) {
    return handle == kHandle;
}

BOOL WINAPI TNL_SetDefaultForDisplay(uint64_t handle) {
    adjustment.displayDefaults = true;
    return handle == kHandle;
}

BOOL WINAPI TNL_SetColor(uint64_t handle, int16_t x, int16_t) {
    adjustment.x = x;
    return handle == kHandle;
}

BOOL WINAPI TNL_SetLC(uint64_t handle, int16_t lightness, int16_t) {
    adjustment.lightness = lightness;
    return handle == kHandle;
}

BOOL WINAPI TNL_1Line_RGB_S2S(uint64_t handle, uint8_t* entries, uint32_t count) {
    if (handle != kHandle || !adjustment.displayDefaults) return FALSE;
    if (adjustment.x == kMostRed)
        std::transform(entries, entries + 3 * count, entries, [](uint8_t v) { return 255 - v; });
    return TRUE;
}

BOOL WINAPI TNL_1Line_GRAY_S2S(uint64_t handle, uint8_t* entries, uint32_t count) {
    if (handle != kHandle || !adjustment.displayDefaults) return FALSE;
    const int darker = adjustment.lightness / 2 * 16;
    std::transform(entries, entries + count, entries,
                   [=](uint8_t v) { return static_cast<uint8_t>(std::clamp(v - darker, 0, 255)); });
    return TRUE;
}

}  // extern "C"
