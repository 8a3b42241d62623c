/*
 * Converts lengths designed for 96 dpi, using either the resolution of a device context or the one
 * stored in the context's user data.
 */
#include "context/window/Scaling.h"

#include "context/DriverContext.h"

namespace velmo {

DpiPercent GetDpiPercent(HDC dc) {
    // Multiplying first keeps the fraction: 100 dpi gives 10000 / 96 = 104, where dividing first
    // would give 100.
    const auto percent = [dc](int axis) { return GetDeviceCaps(dc, axis) * 100 / USER_DEFAULT_SCREEN_DPI; };
    return {percent(LOGPIXELSX), percent(LOGPIXELSY)};
}

int ScaleByDpiX(HDC dc, int length) {
    return ScaleByPercent(length, GetDpiPercent(dc).x);
}

int ScaleByDpiY(HDC dc, int length) {
    return ScaleByPercent(length, GetDpiPercent(dc).y);
}

SIZE ScaleByDpi(HDC dc, SIZE size) {
    const DpiPercent percent = GetDpiPercent(dc);
    return {ScaleByPercent(size.cx, percent.x), ScaleByPercent(size.cy, percent.y)};
}

// Needs no device context and does not follow later changes of resolution.
int ScaleByScreenDpiX(const DriverContext& context, int length) {
    return ScaleByPercent(length, context.userData().screenDpi().x);
}

int ScaleByScreenDpiY(const DriverContext& context, int length) {
    return ScaleByPercent(length, context.userData().screenDpi().y);
}

}  // namespace velmo
