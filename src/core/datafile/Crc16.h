#pragma once

#include <cstdint>
#include <string_view>

namespace velmo {

/// The CRC-16/ARC of `text`; 0 for an empty one. It is stored in settings records and in file names.
constexpr uint16_t Crc16OfString(std::string_view text) {
    constexpr uint16_t kReflectedPolynomial = 0xA001;
    uint16_t crc = 0;
    for (const char character : text) {
        crc ^= static_cast<uint8_t>(character);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? kReflectedPolynomial : 0);
    }
    return crc;
}

}  // namespace velmo
