#pragma once

// The driver data gives paper measures twice: in 0.1 mm, and in dots at 600 dpi.

#include <cstdint>

namespace velmo {

/// A paper measure in dots. It is rounded down to an even number, so that it is whole at 300 dpi as well.
constexpr int32_t TenthsMmToDots(int32_t tenths) {
    return static_cast<int32_t>(int64_t{tenths} * 300 / 254 * 2);
}

/// Dots in 0.1 mm, rounded to the nearest.
constexpr int32_t RoundDotsToTenthsMm(uint16_t dots) {
    return (dots * 254 + 300) / 600;
}

}  // namespace velmo
