#pragma once

#include "base/Windows.h"

namespace velmo::picture {

// The colours of the driver's pictures, those of its icons too.
constexpr COLORREF kPaper = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kOutline = RGB(0x4A, 0x55, 0x68);
constexpr COLORREF kPrinted = RGB(0xA0, 0xAE, 0xC0);
constexpr COLORREF kDevice = RGB(0xE2, 0xE8, 0xF0);
constexpr COLORREF kSubject = RGB(0x2B, 0x6C, 0xB0);
constexpr COLORREF kWarm = RGB(0xDD, 0x6B, 0x20);

/// Fills or frames `area` in one colour.
void Fill(HDC dc, const RECT& area, COLORREF colour);
void Frame(HDC dc, const RECT& area, COLORREF colour);

}  // namespace velmo::picture
