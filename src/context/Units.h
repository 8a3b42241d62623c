#pragma once

#include <cstdint>

#include "base/Flags.h"
#include "core/record/SettingValues.h"

namespace velmo {

// Paper lengths, each rounded to the nearest unit. Stored sizes depend on exactly this rounding.

constexpr uint32_t ConvertHundredthsInchToTenthsMm(uint32_t length) {
    return (length * 254 / 10 + 5) / 10;
}
constexpr uint32_t ConvertTenthsMmToHundredthsInch(uint32_t length) {
    return (length * 1000 / 254 + 5) / 10;
}
constexpr uint32_t ConvertTenthsMmToTenthsInch(uint32_t length) {
    return (length * 10 + 127) / 254;
}

// The same for shifts and adjustments, which may be negative: halves round away from zero. The arithmetic also turns
// millimetres into tenths of an inch, and hundredths of a millimetre into thousandths.

constexpr int32_t ConvertMmTenthsToInchHundredths(int32_t length) {
    return static_cast<int32_t>((int64_t{length} * 1000 / 254 + (length < 0 ? -5 : 5)) / 10);
}
constexpr int32_t InchHundredthsToMmTenths(int32_t length) {
    return static_cast<int32_t>((int64_t{length} * 254 / 10 + (length < 0 ? -5 : 5)) / 10);
}

/// The orientation (DMORIENT_) in which the sheet is seen, when pages of `orientation` are laid out on it. A booklet
/// turns the sheet, and so do two, six and eight pages on it.
short GetEffectiveOrientation(PageLayout layout, PagesPerSheet pages, short orientation);

/// The orientation in which a page of a booklet is seen; it turns only when it holds several document pages.
short GetEffectiveOrientationByFlags(PagesPerSheet pages, Flags<BookletFlag> booklet, short orientation);

}  // namespace velmo
