/*
 * Checks that an answer held in a module's memory, a block with raw pointers to further blocks,
 * becomes a ModuleCopy with blocks of its own. Each test builds such an image with Block, writing
 * bytes at offsets and linking blocks by address, then picks a BlockLayout, makes the copy and
 * walks it with PointerAt and Reached. Addresses differ between source and copy, so they are
 * zeroed before headers are compared, and followed separately. The source blocks have to live
 * until the copying call returns. The first tests take single attribute values, the later ones
 * whole answers whose entries choose their layout by id.
 */
#include <cstring>
#include <string>
#include <vector>

#include "devinfo/ModuleBlocks.h"
#include "devinfo/module/AnswerCopies.h"
#include "support/TestText.h"

namespace velmo::quor {
namespace {

// Bytes added by resize are zero, so a case can list the 8 leading bytes of a header and still be
// compared with all 16.
Bytes Padded(Bytes bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

/// The `size` bytes that the pointer at `offset` of `block` reaches.
Bytes Reached(const std::byte* block, size_t offset, size_t size) {
    const std::byte* reached = PointerAt(block, offset);
    // Stops the test here, since the range built below would otherwise start at a null pointer.
    REQUIRE(reached != nullptr);
    // The pointer carries no length, so the caller must not ask for more than the copy allotted. A
    // text of 5 letters allows 6 bytes, because of its closing zero.
    return {reached, reached + size};
}

/// The copied bytes of a block without its pointers, which cannot be literals.
Bytes WithoutPointers(ByteView bytes, std::initializer_list<size_t> pointers) {
    Bytes copy(bytes.begin(), bytes.end());
    // Clears 8 bytes per offset on a 64-bit build, which is why the offsets in these tests leave 8
    // bytes for each pointer.
    for (const size_t offset : pointers) std::memset(copy.data() + offset, 0, sizeof(void*));
    return copy;
}

// Looks the id up in one kind of answer and copies the value by the layout found, by default as
// entry 19 does. Make gets the bare address without a size, so the block must be at least as large
// as the layout expects.
ModuleCopy CopyValue(uint16_t attribute, const Block& value, const AttributeShapes& shapes = kAttributeGroupsShapes) {
    const BlockLayout* layout = shapes.Find(attribute);
    REQUIRE(layout != nullptr);
    return ModuleCopy::Make(value.data(), *layout);
}

// The same id can have another width in another kind of answer, so the lookup has to go through
// the right table. For example, 4036 takes 1 byte in entry 19 and 4 bytes in entry 15, while entry
// 13 does not know it.
TEST_CASE("fixed values are copied whole at the width that their id has in each kind of answer") {
    struct Case {
        uint16_t attribute;
        size_t groups;   // width in entry-19 answers; 0: not known there
        size_t object;   // in entry-13 answers
        size_t idBatch;  // in entry-15 answers
    };
    const Case cases[] = {
        {115, 1, 1, 0},   {10617, 2, 0, 4}, {4036, 1, 0, 4},    {4121, 1, 0, 4},   {2462, 4, 0, 0},
        {1008, 6, 0, 0},  {11616, 6, 0, 0}, {180, 8, 0, 8},     {1082, 20, 20, 0}, {2405, 28, 0, 0},
        {11615, 0, 0, 0}, {9999, 0, 0, 0},  {11608, 0, 0, 104},
    };
    // Sized for the widest row, 104 bytes. The leading bytes all differ, so a copy that starts at
    // the wrong place shows up even at small widths.
    const Block value(Block(104).Set(0, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA}));
    for (const Case& row : cases) {
        CAPTURE(row.attribute);
        const std::pair<const AttributeShapes*, size_t> kinds[] = {{&kAttributeGroupsShapes, row.groups},
                                                                   {&kObjectAttributesShapes, row.object},
                                                                   {&kIdBatchShapes, row.idBatch}};
        for (const auto& [shapes, width] : kinds) {
            const BlockLayout* layout = shapes->Find(row.attribute);
            // An unknown id must give no layout at all, not a layout of width 0, because callers
            // test the pointer.
            if (width == 0) {
                CHECK(layout == nullptr);
                continue;
            }
            REQUIRE(layout != nullptr);
            if (row.attribute == 11608) continue;  // a record with blocks, below
            const ModuleCopy copy = ModuleCopy::Make(value.data(), *layout);
            // Has to hold before the bytes are compared: a copy of the module's next bytes as well
            // would be as wrong as a short one.
            REQUIRE(copy.root().size() == width);
            CHECK(std::ranges::equal(copy.root(), ByteView(value.bytes).first(width)));
        }
    }
}

// A list header is 16 bytes, with the count at its front and the item pointer at +8. The 0xEE
// bytes stand where the header has nothing to keep, so they must turn to 0. They also fix the
// width of the count: 209 with 02 EE has to give 2, not 0xEE02, whereas 1097 has its 0xEE behind a
// 16-bit count.
TEST_CASE("a list keeps its count and its items, and nothing else of its header") {
    const Block items{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case {
        uint16_t attribute;
        Bytes head;      // the first 8 bytes of the module's header
        Bytes copyHead;  // what the copy keeps of them
        // Count times item width: 3 items of 4 bytes for 63, 4 of 3 bytes for 2157 and 2 of 6
        // bytes for 2062 all make 12.
        size_t size;     // bytes of the items
    };
    const Case cases[] = {
        {89, Of({3, 0xEE, 0xEE, 0xEE, 0, 0, 0, 0xEE}), Of({3, 0, 0, 0, 0, 0, 0, 0}), 3},          // ByteList
        {209, Of({2, 0xEE, 0, 0, 0, 0, 0, 0}), Of({2, 0, 0, 0, 0, 0, 0, 0}), 4},                  // WordList
        {1097, Of({2, 0, 0xEE, 0, 0, 0, 0, 0}), Of({2, 0, 0, 0, 0, 0, 0, 0}), 4},                 // WordList16
        {63, Of({3, 0, 0, 0, 0, 0, 0, 0}), Of({3, 0, 0, 0, 0, 0, 0, 0}), 12},                     // DwordList16
        {2157, Of({4, 0, 0, 0, 0, 0, 0, 0}), Of({4, 0, 0, 0, 0, 0, 0, 0}), 12},                   // TripleList
        {2062, Of({2, 0, 0, 0, 0, 0, 0, 0}), Of({2, 0, 0, 0, 0, 0, 0, 0}), 12},                   // SixByteList16
        {2234, Of({1, 0xEE, 0, 0, 0, 0, 0, 0}), Of({1, 0, 0, 0, 0, 0, 0, 0}), 8},                 // QwordList
        {2151, Of({1, 0xEE, 0x12, 0, 0, 0, 0, 0x34}), Of({1, 0xEE, 0x12, 0, 0, 0, 0, 0x34}), 8},  // 2151 keeps it
    };
    for (const Case& row : cases) {
        CAPTURE(row.attribute);
        Block value(16);
        std::ranges::copy(row.head, value.bytes.begin());
        value.Put(8, items);
        const ModuleCopy copy = CopyValue(row.attribute, value);
        REQUIRE(copy.root().size() == 16);
        CHECK(WithoutPointers(copy.root(), {8}) == Padded(row.copyHead, 16));
        CHECK(Reached(copy.data(), 8, row.size) == Bytes(items.bytes.begin(), items.bytes.begin() + row.size));
        // Equal bytes would also be found through the module's own pointer, so this proves that
        // the items were really copied.
        CHECK(PointerAt(copy.data(), 8) != items.bytes.data());
    }

    SUBCASE("a count of 0, or no items, gives no block") {
        Block empty(16);
        empty.Put(8, items);
        CHECK(PointerAt(CopyValue(89, empty).data(), 8) == nullptr);
        // Here the count says 3 but the item pointer is null. The copy keeps the 3, so code that
        // walks a copied list must test the pointer and not rely on the count.
        Block missing(16);
        missing.Set(0, {3});
        const ModuleCopy copy = CopyValue(89, missing);
        CHECK(copy.root()[0] == std::byte{3});
        CHECK(PointerAt(copy.data(), 8) == nullptr);
    }
}

TEST_CASE("a text is copied with a zero byte after its length, and a text of no length gives no block") {
    const Block text{'V', 'e', 'l', 'm', 'o', '!'};
    // The length at +2 is 5 while the source has 6 letters. The '!' must therefore stay behind,
    // and the sixth byte of the copy is the added zero.
    Block shortText = Block(16).Set(0, {0x07, 0x00, 5}).Put(8, text);
    ModuleCopy copy = CopyValue(1056, shortText);
    CHECK(WithoutPointers(copy.root(), {8}) == Padded(Of({0x07, 0x00, 5}), 16));
    CHECK(Reached(copy.data(), 8, 6) == Of({'V', 'e', 'l', 'm', 'o', 0}));

    Block longText = Block(16).Set(0, {0x07, 0x00, 3, 1}).Put(8, text);  // 259 bytes: the text is read no further
    // The length bytes 03 01 make 3 + 256 = 259, so a length read from one byte would copy 3
    // letters. This buffer has exactly 259 bytes and no zero of its own, and it replaces the short
    // text before the copy is made.
    std::vector<std::byte> long259(259, std::byte{'x'});
    longText.PutPointer(8, long259.data());
    copy = CopyValue(11918, longText);
    // One byte more than the length: index 258 is the last letter and index 259 the zero that the
    // copy adds.
    const Bytes reached = Reached(copy.data(), 8, 260);
    CHECK(reached[258] == std::byte{'x'});
    CHECK(reached[259] == std::byte{0});

    // The text pointer is still set, so the length alone decides that no block is made.
    shortText.Set(2, {0});
    CHECK(PointerAt(CopyValue(1056, shortText).data(), 8) == nullptr);
}

TEST_CASE("the items of a list get blocks of their own: texts with a zero byte, byte blocks exactly") {
    const Block name{'T', 'r', 'a', 'y'};
    const Block block{9, 8, 7};
    // Attribute 2150: items of 56 bytes, the name counted at +10 with its pointer at +16, a block at +32 and +40.
    Block item(56);
    // The single bytes at 0, 24 and 52 are plain data between the pointers and must arrive
    // unchanged. Name and block carry their own lengths, 4 and 3.
    item.Set(0, {0x21}).Set(10, {4}).Put(16, name).Set(24, {0x55}).Set(32, {3}).Put(40, block).Set(52, {0x77});
    Block items(112);
    std::ranges::copy(item.bytes, items.bytes.begin());
    // The second item is a byte copy of the first and so shares its name and block pointers. Its
    // first byte is changed below, which makes a wrong step between items visible.
    std::ranges::copy(item.bytes, items.bytes.begin() + 56);
    items.Set(56, {0x22});
    const Block list = Block(16).Set(0, {2}).Put(8, items);
    const ModuleCopy copy = CopyValue(2150, list);
    CHECK(copy.root()[0] == std::byte{2});
    const Bytes copied = Reached(copy.data(), 8, 112);
    for (size_t index = 0; index < 2; ++index) {
        const std::byte* row = PointerAt(copy.data(), 8) + index * 56;
        // Compares all 56 bytes of the item except the two pointers, which are followed one by one
        // below.
        CHECK(WithoutPointers(ByteView(row, 56), {16, 40}) ==
              WithoutPointers(ByteView(items.bytes).subspan(index * 56, 56), {16, 40}));
        // A name of 4 letters takes 5 bytes in the copy, so it can be used as a C string. The byte
        // block after it is checked for its 3 bytes alone.
        CHECK(Reached(row, 16, 5) == Of({'T', 'r', 'a', 'y', 0}));
        CHECK(Reached(row, 40, 3) == Of({9, 8, 7}));
        CHECK(PointerAt(row, 16) != name.bytes.data());
    }

    SUBCASE("a block whose length is 0 gives no block, though its pointer was set") {
        Block record(24);
        // The items of 11613 are 24 bytes long, with the block's length at +8 and its pointer at
        // +16.
        record.Set(0, {5}).Set(8, {0}).Put(16, block);
        const Block blocks = Block(16).Set(0, {1}).Put(8, record);
        const ModuleCopy calibration = CopyValue(11613, blocks);
        const std::byte* row = PointerAt(calibration.data(), 8);
        REQUIRE(row != nullptr);
        CHECK(row[0] == std::byte{5});
        CHECK(PointerAt(row, 16) == nullptr);
    }
}

// Unlike an item that is copied whole, these are put together field by field, so bytes between the
// fields must come out as 0. The sources are filled with 0xEE first, and each 0xEE that got
// through would break a comparison.
TEST_CASE("rebuilt items and records take over their named fields only") {
    const Block name{'D', 'e', 'c', 'k'};
    const Block values{1, 2};
    Block deck(48);
    std::ranges::fill(deck.bytes, std::byte{0xEE});
    deck.Set(0, {0x03})
        .Set(8, {0x34, 0x12})
        .Set(10, {4})
        .Put(16, name)
        .Set(24, {0x05, 0x06})
        .Set(32, {2})
        .Put(40, values);
    // The 16-byte list header is a temporary and is gone after this line, so the checks below can
    // lean on nothing but the copy.
    const ModuleCopy copy = CopyValue(2315, Block(16).Set(0, {1}).Put(8, deck));
    const std::byte* row = PointerAt(copy.data(), 8);
    REQUIRE(row != nullptr);
    const Bytes fields = WithoutPointers(ByteView(row, 48), {16, 40});
    // The counts at +10 and +32 are followed by 0xEE in the source and by 0 here, so each is taken
    // as one byte: 4 and 2.
    CHECK(fields == Block(48).Set(0, {0x03}).Set(8, {0x34, 0x12, 4}).Set(24, {0x05, 0x06}).Set(32, {2}).bytes);
    CHECK(Reached(row, 16, 5) == Of({'D', 'e', 'c', 'k', 0}));
    CHECK(Reached(row, 40, 2) == Of({1, 2}));

    // Attribute 2404: a label of 24 bytes.
    Block label(24);
    std::ranges::fill(label.bytes, std::byte{0xEE});
    // The value is the record itself, without a list header, so its fields are found directly in
    // the root. The length of the name is at +10, behind two plain bytes.
    label.Set(0, {0x01, 0x02, 0x03, 0x04}).Set(8, {0x05, 0x06, 4}).Put(16, name);
    const ModuleCopy labelCopy = CopyValue(2404, label);
    CHECK(WithoutPointers(labelCopy.root(), {16}) ==
          Block(24).Set(0, {0x01, 0x02, 0x03, 0x04}).Set(8, {0x05, 0x06, 4}).bytes);
    CHECK(Reached(labelCopy.data(), 16, 5) == Of({'D', 'e', 'c', 'k', 0}));

    // Attribute 2296: three byte blocks and nothing else.
    const Block first{1}, second{2, 3}, third{4, 5, 6};
    Block three(48);
    std::ranges::fill(three.bytes, std::byte{0xEE});
    // Three times the same pattern, a length and 8 bytes later its pointer. The lengths 1, 2 and 3
    // differ, so a block copied with its neighbour's length is noticed.
    three.Set(0, {1}).Put(8, first).Set(16, {2}).Put(24, second).Set(32, {3}).Put(40, third);
    const ModuleCopy threeCopy = CopyValue(2296, three);
    CHECK(WithoutPointers(threeCopy.root(), {8, 24, 40}) == Block(48).Set(0, {1}).Set(16, {2}).Set(32, {3}).bytes);
    CHECK(Reached(threeCopy.data(), 40, 3) == Of({4, 5, 6}));
}

TEST_CASE("a mixed record gives each of its entries a block of its own, an empty one for no bytes") {
    const Block words{1, 0, 0, 0, 2, 0, 0, 0};
    const Block a{0xA1, 0xA2}, b{0xB1};
    Block entries(48);
    // Each entry is 16 bytes, with its length at +2 and its pointer at +8. The middle one has
    // length 0 but a pointer that is set.
    entries.Set(2, {2}).Put(8, a).Set(18, {0}).Put(24, b).Set(34, {1}).Put(40, b);
    Block mixed(48);
    std::ranges::fill(mixed.bytes, std::byte{0xEE});
    // The 2 at +8 counts 32-bit words, so 8 bytes are copied from +16.
    mixed.Set(0, {0x01, 0x02}).Set(8, {2}).Put(16, words).Set(24, {0x10, 0x20, 0x30, 0x40, 0x50});
    // This count is 16 bits wide, so its high byte has to be cleared of the 0xEE from the fill.
    mixed.Set(32, {3, 0}).Put(40, entries);
    const ModuleCopy copy = CopyValue(282, mixed);
    CHECK(WithoutPointers(copy.root(), {16, 40}) ==
          Block(48).Set(0, {0x01, 0x02}).Set(8, {2}).Set(24, {0x10, 0x20, 0x30, 0x40, 0x50}).Set(32, {3}).bytes);
    CHECK(Reached(copy.data(), 16, 8) == words.bytes);
    const std::byte* copied = PointerAt(copy.data(), 40);
    REQUIRE(copied != nullptr);
    CHECK(Reached(copied, 8, 2) == Of({0xA1, 0xA2}));
    // This differs from the byte blocks of lists, where a length of 0 gives a null pointer.
    CHECK(PointerAt(copied + 16, 8) != nullptr);  // no bytes, yet a block
    CHECK(Reached(copied + 32, 8, 1) == Of({0xB1}));
    CHECK(PointerAt(copied + 32, 8) != PointerAt(copied, 8));
}

// Four levels hang together by count and pointer: a group counts items at +8, an item counts its
// sub-items at +24 beside a name of its own, and a sub-item counts elements of 8 bytes at +8. Each
// pointer follows 8 bytes after its count.
TEST_CASE("grouped lists copy their groups, items, sub-items and elements") {
    const Block name{'S', 't'};
    const Block elements{1, 0, 0, 0, 0x10, 0, 0, 0};
    Block subItem(24);
    subItem.Set(8, {1}).Put(16, elements);
    Block item(40);
    item.Set(0, {7}).Set(10, {2}).Put(16, name).Set(24, {1}).Put(32, subItem);
    Block group(24);
    group.Set(0, {9}).Set(8, {1}).Put(16, item);
    const Block list = Block(16).Set(0, {1}).Put(8, group);

    const ModuleCopy sub = CopyValue(2463, list);
    // From the inside out, +8 of the list header gives the first group, and +16 of that group its
    // first item.
    const std::byte* copiedItem = PointerAt(PointerAt(sub.data(), 8), 16);
    REQUIRE(copiedItem != nullptr);
    CHECK(copiedItem[0] == std::byte{7});
    CHECK(Reached(copiedItem, 16, 3) == Of({'S', 't', 0}));
    CHECK(Reached(PointerAt(copiedItem, 32), 16, 8) == elements.bytes);

    // Attribute 2321: the item's +32 are elements themselves.
    item.Put(32, elements);
    // The list can be used again as it is: it reaches the item by address, so the new pointer at
    // +32 is already part of it. The id alone makes the copy read one level less.
    const ModuleCopy text = CopyValue(2321, list);
    CHECK(Reached(PointerAt(PointerAt(text.data(), 8), 16), 32, 8) == elements.bytes);
}

// An answer leads to groups at +8, and a group to its entries at +8, counted at +4. An entry is 16
// bytes: a 16-bit id, a status at +2 and the value pointer at +8. The id picks the layout of the
// value, as 20 04 makes 0x0420 = 1056.
TEST_CASE("attribute answers copy each value by the shape of its id, and a value they do not know stays null") {
    const Block model{'M', '1'};
    const Block name = Block(16).Set(2, {2}).Put(8, model);
    const Block level{4};
    Block entries(64);
    entries.Set(0, {0x20, 0x04}).Put(8, name);                 // 1056
    entries.Set(16, {0x73, 0x00, 0x01, 0x00}).Put(24, level);  // 115, with a status: the device lacks it
    entries.Set(32, {0x9F, 0x2C}).Put(40, level);              // 11423: no shape
    entries.Set(48, {0x73, 0x00}).Put(56, level);              // 115
    Block groups(16);
    groups.Set(0, {0x65, 0, 0, 0, 4, 0}).Put(8, entries);
    const Block answer = Block(40).Set(0, {1}).Set(16, {0xAB}).Put(8, groups);

    const ModuleCopy copy = ModuleCopy::Make(answer.data(), kAttributeGroupsAnswer);
    CHECK(WithoutPointers(copy.root(), {8}) == Block(40).Set(0, {1}).Set(16, {0xAB}).bytes);
    const std::byte* group = PointerAt(copy.data(), 8);
    REQUIRE(group != nullptr);
    CHECK(WithoutPointers(ByteView(group, 16), {8}) == Block(16).Set(0, {0x65, 0, 0, 0, 4}).bytes);
    const std::byte* entry = PointerAt(group, 8);
    REQUIRE(entry != nullptr);
    CHECK(Reached(PointerAt(entry, 8), 8, 3) == Of({'M', '1', 0}));
    CHECK(entry[17] == std::byte{0x00});
    // The status survives in the copy, so a reader can still tell why the value pointer of this
    // entry is null.
    CHECK(entry[18] == std::byte{0x01});
    CHECK(PointerAt(entry, 24) == nullptr);
    CHECK(PointerAt(entry, 40) == nullptr);
    // The same id and the same value as in the second entry, but with status 0. It shows that the
    // status, not the id, kept the other value out.
    CHECK(Reached(entry, 56, 1) == Of({4}));

    SUBCASE("entry 13 keeps only the id of each entry and drops the pointers at 24 and 40") {
        Block objectAnswer(48);
        Block objectEntries(32);
        // The 0xEE bytes stand where entry 19 has its status. Here they do not hold the value
        // back, and they are not copied either.
        objectEntries.Set(0, {0x20, 0x04, 0xEE, 0xEE}).Put(8, name).Set(16, {0xB6, 0x08}).Put(24, level);  // 2230
        objectAnswer.Set(8, {2}).Put(16, objectEntries).Put(24, level).Put(40, level);
        const ModuleCopy object = ModuleCopy::Make(objectAnswer.data(), kObjectAttributesAnswer);
        CHECK(PointerAt(object.data(), 24) == nullptr);
        CHECK(PointerAt(object.data(), 40) == nullptr);
        const std::byte* objectEntry = PointerAt(object.data(), 16);
        REQUIRE(objectEntry != nullptr);
        CHECK(WithoutPointers(ByteView(objectEntry, 32), {8, 24}) ==
              Block(32).Set(0, {0x20, 0x04}).Set(16, {0xB6, 0x08}).bytes);
        CHECK(Reached(PointerAt(objectEntry, 8), 8, 3) == Of({'M', '1', 0}));
        CHECK(PointerAt(objectEntry, 24) == nullptr);

        // The entries pointer is still set, so the count of 0 alone leaves the copy without
        // entries.
        objectAnswer.Set(8, {0});
        CHECK(PointerAt(ModuleCopy::Make(objectAnswer.data(), kObjectAttributesAnswer).data(), 16) == nullptr);
    }

    SUBCASE("entry 15 counts the entries of every group in its header and gives 4036 four bytes") {
        const Block four{0x78, 0x56, 0x34, 0x12};
        Block batchEntries(32);
        batchEntries.Set(0, {0xC4, 0x0F}).Put(8, four).Set(16, {0x19, 0x10}).Put(24, four);  // 4036, 4121
        Block batchGroups(32);
        batchGroups.Set(0, {0x05}).Put(8, batchEntries).Set(16, {0x06}).Put(24, batchEntries);
        // The first 2 counts the groups and the second, at +2, the entries of each group. The
        // groups have no count of their own, so both are read with the header's.
        const Block batch = Block(40).Set(0, {2, 0, 2, 0}).Put(8, batchGroups);
        const ModuleCopy copied = CopyIdBatchAnswer(batch.data());
        const std::byte* second = PointerAt(copied.data(), 8) + 16;
        CHECK(second[0] == std::byte{0x06});
        CHECK(Reached(PointerAt(second, 8), 8, 4) == four.bytes);
        CHECK(Reached(PointerAt(second, 8), 24, 4) == four.bytes);

        // The groups are still copied when the header counts no entries, but their entry pointers
        // become null.
        const Block noEntries = Block(40).Set(0, {2, 0, 0, 0}).Put(8, batchGroups);
        CHECK(PointerAt(PointerAt(CopyIdBatchAnswer(noEntries.data()).data(), 8), 8) == nullptr);
    }
}

// These layouts keep count and pointer at places of their own: +16 and +24 for value lists, +14
// and +16 for lists, +10 and +16 for items. The elements are 32-bit in all three.
TEST_CASE("value lists, credentials and operations are copied as their entries lay them out") {
    std::vector<uint32_t> ids(300);
    for (uint32_t index = 0; index < ids.size(); ++index) ids[index] = index + 1;
    Block values(56);
    values.Set(0, {0x0C, 0x00}).Set(16, {0x2C, 0x01}).PutPointer(24, ids.data());  // 300 entries
    const ModuleCopy list = ModuleCopy::Make(values.data(), kValueListAnswer);
    // The bytes 2C 01 make 300, but the copy holds 128 elements and lowers its count to match, so
    // count and block agree. That makes 128 * 4 = 512 bytes, and the last element, at 508, is the
    // number 128.
    CHECK(list.root()[16] == std::byte{128});
    CHECK(list.root()[17] == std::byte{0});
    CHECK(list.root()[0] == std::byte{0x0C});
    const Bytes copied = Reached(list.data(), 24, 512);
    CHECK(copied[508] == std::byte{128});

    Block paged(48);
    paged.Set(14, {2}).PutPointer(16, ids.data());
    CHECK(Reached(ModuleCopy::Make(paged.data(), kListAnswer).data(), 16, 8) == Of({1, 0, 0, 0, 2, 0, 0, 0}));
    Block item(48);
    item.Set(10, {1}).PutPointer(16, ids.data());
    CHECK(Reached(ModuleCopy::Make(item.data(), kItemAnswer).data(), 16, 4) == Of({1, 0, 0, 0}));

    const Block text{'o', 'k'};
    const Block block{1, 2, 3, 4, 5};
    Block credential(72);
    // Two counted parts in one record: 2 letters at +16, which get a closing zero, and 5 bytes at
    // +40, which are copied as they are.
    credential.Set(0, {7}).Set(4, {9}).Set(8, {2}).Put(16, text).Set(24, {1, 1}).Set(32, {5}).Put(40, block);
    const ModuleCopy verdict = ModuleCopy::Make(credential.data(), kCredentialAnswer);
    CHECK(WithoutPointers(verdict.root(), {16, 40}) == WithoutPointers(credential.bytes, {16, 40}));
    CHECK(Reached(verdict.data(), 16, 3) == Of({'o', 'k', 0}));
    CHECK(Reached(verdict.data(), 40, 5) == block.bytes);

    const Block plain{1, 0, 0, 0, 0, 1, 0, 0};
    CHECK(std::ranges::equal(ModuleCopy::Make(plain.data(), kPlainCredentialAnswer).root(), plain.bytes));

    // Entry 14: a data block, or, for object 601 kind 144, a named value.
    Block operation(48);
    // Object 0 with kind 0x2010 is not the named value, so the 5 at +16 is the length of the block
    // at +8. The pointer at +24 is not taken over.
    operation.Set(0, {0x00, 0x00, 0x91, 0x01, 0x10, 0x20}).Put(8, block).Set(16, {5}).Put(24, block).Put(40, block);
    const ModuleCopy data = CopyOperationAnswer(operation.data());
    CHECK(Reached(data.data(), 8, 5) == block.bytes);
    CHECK(PointerAt(data.data(), 24) == nullptr);

    const Block value{'2', '4'};
    Block named(48);
    named.Set(8, {2}).Put(16, text).Set(32, {2}).Put(40, value);
    // Now 59 02 makes 601 and 90 00 makes 144, so the same pointer is read as a record of 48
    // bytes. The length at +16 still says 5 and has no part in that. Both of the record's texts
    // get a closing zero, the one at +40 too, which in a credential is a plain block.
    operation.Set(0, {0x59, 0x02, 0x00, 0x00, 0x90, 0x00}).Put(8, named);
    const ModuleCopy namedCopy = CopyOperationAnswer(operation.data());
    const std::byte* copiedNamed = PointerAt(namedCopy.data(), 8);
    REQUIRE(copiedNamed != nullptr);
    CHECK(Reached(copiedNamed, 16, 3) == Of({'o', 'k', 0}));
    CHECK(Reached(copiedNamed, 40, 3) == Of({'2', '4', 0}));
    operation.PutPointer(8, nullptr);
    const ModuleCopy withoutValue = CopyOperationAnswer(operation.data());
    // A null value is no failure: the copy exists and its own pointer is null as well.
    CHECK(static_cast<bool>(withoutValue));
    CHECK(PointerAt(withoutValue.data(), 8) == nullptr);
}

TEST_CASE("table answers copy their rows by kind, and a kind without rows is kept without them") {
    const Block text{'A', '4'};
    const Block words{0xFE, 0xFF, 0x02, 0x00};
    Block row(40);
    row.Set(0, {0x01, 0x00, 0x02, 0x00}).Set(8, {0x03, 0x00, 2}).Put(16, text).Set(24, {2}).Put(32, words);
    // A table reaches its rows through an array of pointers, not through rows laid end to end, and
    // a pointer in that array may be null.
    const void* rows[] = {row.data(), nullptr};
    Block table(48);
    table.Set(0, {0x05, 0x00}).Set(8, {0x55, 0x01}).Set(14, {2}).PutPointer(16, rows);  // kind 341
    const ModuleCopy copy = CopyTableAnswer(table.data());
    CHECK(WithoutPointers(copy.root(), {16}) == WithoutPointers(table.bytes, {16}));
    const std::byte* copiedRows = PointerAt(copy.data(), 16);
    REQUIRE(copiedRows != nullptr);
    const std::byte* first = PointerAt(copiedRows, 0);
    REQUIRE(first != nullptr);
    CHECK(WithoutPointers(ByteView(first, 40), {16, 32}) == WithoutPointers(row.bytes, {16, 32}));
    CHECK(Reached(first, 16, 3) == Of({'A', '4', 0}));
    CHECK(Reached(first, 32, 4) == words.bytes);
    // The null row keeps its place in the copied array, so row numbers stay the same as in the
    // source.
    CHECK(PointerAt(copiedRows, 8) == nullptr);

    table.Set(8, {0x01, 0x00});  // kind 1: no rows that the driver knows
    const ModuleCopy unknown = CopyTableAnswer(table.data());
    CHECK(static_cast<bool>(unknown));
    // The count of 2 stays although no rows were copied, so a reader has to test the pointer at
    // +16 before using the count.
    CHECK(unknown.root()[14] == std::byte{2});
    CHECK(PointerAt(unknown.data(), 16) == nullptr);

    CHECK(FindTableRowLayout(2062)->size == 6);
    CHECK(FindTableRowLayout(2425)->size == 64);
    // A kind without rows gives null, so the result must be tested before its size is read.
    CHECK(FindTableRowLayout(2426) == nullptr);
}

}  // namespace
}  // namespace velmo::quor
