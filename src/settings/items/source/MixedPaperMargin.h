#pragma once

#include <cstdint>

namespace velmo {

/// The most tenths of an inch that, converted to whole millimetres by truncation, stay within `millimetres`.
constexpr int32_t MostInchTenthsWithin(int32_t millimetres) {
    return millimetres < 0 ? 0 : ((millimetres + 1) * 100 + 253) / 254 - 1;
}
static_assert(MostInchTenthsWithin(50) == 20 && MostInchTenthsWithin(0) == 0);

}  // namespace velmo
