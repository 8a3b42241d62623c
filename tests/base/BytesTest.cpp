/*
 * Tests byte reading and writing at the buffer's edge: a failure sticks to the reader, and a
 * refused write leaves the buffer as it was.
 */
#include "base/Bytes.h"

#include <doctest/doctest.h>

#include <array>

namespace velmo {
namespace {

TEST_CASE("a reader gives both byte orders, and stays failed once it has run out") {
    const uint8_t data[] = {1, 2, 3, 4, 'a', 0, 'b', 'c'};
    ByteReader reader(BytesOf(data));
    CHECK(reader.Read<uint16_t>() == 0x0201);
    CHECK(reader.ReadBigEndian<uint16_t>() == 0x0304);
    CHECK(reader.ReadTerminatedText() == "a");
    CHECK(reader.ok());

    // Six of the eight bytes are read by now. The two left are too few for a 32-bit number and
    // hold no terminating zero.
    SUBCASE("a number") {
        CHECK(reader.Read<uint32_t>() == 0);
    }
    SUBCASE("a text without end") {
        CHECK(reader.ReadTerminatedText().empty());
    }
    SUBCASE("a length that would wrap around") {
        CHECK(reader.Take(SIZE_MAX).empty());
    }
    SUBCASE("a place beyond the end") {
        CHECK_FALSE(reader.Seek(9));
    }
    CHECK_FALSE(reader.Seek(0));
    CHECK(reader.Read<uint8_t>() == 0);
    CHECK_FALSE(reader.ok());
}

TEST_CASE("a write that does not fit writes nothing") {
    std::array<uint8_t, 5> buffer{};
    ByteWriter writer(WritableBytesOf(buffer));
    CHECK(writer.Write(uint16_t{0x0102}));
    CHECK(writer.WriteBigEndian(uint16_t{0x0304}));
    CHECK_FALSE(writer.Write(uint16_t{0xFFFF}));
    // An offset of SIZE_MAX plus two bytes wraps to 1, which a check of the sum alone would
    // accept.
    CHECK_FALSE(StoreAt(WritableBytesOf(buffer), SIZE_MAX, uint16_t{0xFFFF}));
    CHECK(buffer == std::array<uint8_t, 5>{2, 1, 3, 4, 0});
}

}  // namespace
}  // namespace velmo
