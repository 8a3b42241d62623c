#pragma once

#include <cstdint>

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

/// The orientation (DMORIENT_) in which the sheet is seen, when pages of `orientation` are laid out on it. A booklet
/// turns the sheet, and so do two, six and eight pages on it.
short GetEffectiveOrientation(PageLayout layout, PagesPerSheet pages, short orientation);

/// The orientation in which a page of a booklet is seen; it turns only when it holds several document pages.
short GetEffectiveOrientationByFlags(PagesPerSheet pages, Flags<BookletFlag> booklet, short orientation);

}  // namespace velmo
