#include "base/StoredFields.h"

#include <doctest/doctest.h>

#include <array>

namespace velmo {
namespace {

// A number of two bytes, a byte of switches, a reserved byte, two one-byte rows, and two bytes that no field names.
constexpr auto kFields = std::to_array<StoredField>({
    {.offset = 0, .size = 2},
    {.offset = 2, .size = 1, .merge = FieldMerge::Bits},
    {.offset = 4, .size = 1, .rows = 2},
});
static_assert(AreInOrder(kFields));
static_assert(!AreInOrder(std::to_array<StoredField>({{.offset = 2, .size = 2}, {.offset = 3, .size = 1}})));

using Block = std::array<uint8_t, 8>;

Block Merged(const Block& base, const Block& theirs, Block mine) {
    KeepChangedFields(kFields, BytesOf(base), BytesOf(theirs), WritableBytesOf(mine));
    return mine;
}

TEST_CASE("a merge keeps whole each field that this writer changed, and takes the others from the other writer") {
    const Block base{0x00, 0x01, 0x0F, 0, 1, 1, 0, 0};
    struct Case {
        const char* what;
        Block theirs;
        Block mine;
        Block merged;
    };
    const Case cases[] = {
        {"each changed a field of its own",
         {0, 1, 0x0F, 0, 7, 1, 0, 9},
         {0x02, 0x01, 0x0F, 5, 1, 8, 0, 0},
         {0x02, 0x01, 0x0F, 5, 7, 8, 0, 9}},
        // Both set the number: the result is one of the two values, never some of each one's bytes.
        {"both changed one number",
         {0x00, 0x02, 0x0F, 0, 1, 1, 0, 0},
         {0x01, 0x01, 0x0F, 0, 1, 1, 0, 0},
         {0x01, 0x01, 0x0F, 0, 1, 1, 0, 0}},
        {"both changed the unnamed bytes",
         {0, 1, 0x0F, 0, 1, 1, 0x30, 0x00},
         {0, 1, 0x0F, 0, 1, 1, 0x00, 0x04},
         {0, 1, 0x0F, 0, 1, 1, 0x00, 0x04}},
        // Switches are values of their own, so each keeps the ones it turned.
        {"each turned switches of one byte",
         {0, 1, 0x1E, 0, 1, 1, 0, 0},
         {0, 1, 0x0D, 0, 1, 1, 0, 0},
         {0, 1, 0x1C, 0, 1, 1, 0, 0}},
        {"this writer changed nothing", {9, 9, 9, 9, 9, 9, 9, 9}, base, {9, 9, 9, 9, 9, 9, 9, 9}},
    };
    for (const Case& each : cases) {
        CAPTURE(each.what);
        CHECK(Merged(base, each.theirs, each.mine) == each.merged);
    }
}

TEST_CASE("blocks of different sizes, or fields past the end, are merged no further than the blocks go") {
    const std::array<uint8_t, 5> base{}, theirs{1, 1, 1, 1, 1};
    std::array<uint8_t, 5> mine{0, 0, 0, 0, 2};
    // The second row lies past the end: the first is merged as it stands.
    KeepChangedFields(kFields, BytesOf(base), BytesOf(theirs), WritableBytesOf(mine));
    CHECK(mine == std::array<uint8_t, 5>{1, 1, 1, 1, 2});

    std::array<uint8_t, 4> shorter{};
    KeepChangedFields(kFields, BytesOf(base), BytesOf(theirs), WritableBytesOf(shorter));
    CHECK(shorter == std::array<uint8_t, 4>{});
    const std::array<uint8_t, 4> theirsShorter{1, 1, 1, 1};
    mine = {};
    KeepChangedFields(kFields, BytesOf(base), BytesOf(theirsShorter), WritableBytesOf(mine));
    CHECK(mine == std::array<uint8_t, 5>{});
}

}  // namespace
}  // namespace velmo
