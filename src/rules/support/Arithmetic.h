#pragma once

#include <cstdint>
#include <optional>

// The arithmetic of the rule language: 32 bits, wrapping around. Only a zero divisor has no result.

namespace velmo::rules::arithmetic {

using Result = std::optional<int32_t>;
using Operation = Result (*)(int32_t, int32_t);

constexpr Result Wrap(int64_t value) {
    return static_cast<int32_t>(value);
}

constexpr Result Add(int32_t a, int32_t b) {
    return Wrap(int64_t{a} + b);
}

constexpr Result Subtract(int32_t a, int32_t b) {
    return Wrap(int64_t{a} - b);
}

constexpr Result Multiply(int32_t a, int32_t b) {
    return Wrap(int64_t{a} * b);
}

constexpr Result Divide(int32_t a, int32_t b) {
    return b == 0 ? Result{} : Wrap(int64_t{a} / b);
}

constexpr Result Remainder(int32_t a, int32_t b) {
    return b == 0 ? Result{} : Wrap(int64_t{a} % b);
}

constexpr Result And(int32_t a, int32_t b) {
    return a & b;
}

constexpr Result Or(int32_t a, int32_t b) {
    return a | b;
}

constexpr Result ShiftLeft(int32_t value, int32_t count) {
    return value << (count & 31);
}

constexpr Result ShiftRight(int32_t value, int32_t count) {
    return value >> (count & 31);
}

}  // namespace velmo::rules::arithmetic
