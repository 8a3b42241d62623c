/*
 * Checks device medium codes against the driver's numbers: 3 gives 2, while 103 gives 0, as does
 * 0x10003, which must not be cut to its low half, 3.
 */
#include "devinfo/DeviceMediaCodes.h"

#include <doctest/doctest.h>

namespace velmo {
namespace {

TEST_CASE("device medium codes map to the driver's media, and unknown codes to none") {
    const struct {
        uint32_t code;
        uint16_t media;
    } cases[] = {{3, 2}, {90, 88}, {94, 64}, {101, 101}, {158, 143},  {0, 0},
                 {2, 0}, {5, 0},   {103, 0}, {159, 0},   {0x10003, 0}};
    for (const auto& c : cases) {
        CAPTURE(c.code);
        CHECK(static_cast<uint16_t>(MapDeviceMediaCode(c.code)) == c.media);
    }
}

}  // namespace
}  // namespace velmo
