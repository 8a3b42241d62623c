#pragma once

#include "base/Windows.h"

namespace velmo {

class DriverContext;

/// A resolution in whole percent of 96 dots per inch, the resolution that all screen lengths are designed for.
struct DpiPercent {
    int x = 100;
    int y = 100;
};

/// The resolution of `dc`, truncated: 120 dpi is 125 percent and 100 dpi is 104.
DpiPercent GetDpiPercent(HDC dc);

/// `percent` percent of `length`, truncated toward zero.
constexpr int ScaleByPercent(int length, int percent) {
    return length * percent / 100;
}

/// Scales a length designed for 96 dpi to the resolution of `dc`.
int ScaleByDpiX(HDC dc, int length);
int ScaleByDpiY(HDC dc, int length);
SIZE ScaleByDpi(HDC dc, SIZE size);

/// Scales a length designed for 96 dpi to the resolution that the screen had when the context was made.
int ScaleByScreenDpiX(const DriverContext& context, int length);
int ScaleByScreenDpiY(const DriverContext& context, int length);

}  // namespace velmo
