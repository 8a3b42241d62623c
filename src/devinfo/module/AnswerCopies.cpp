#include "devinfo/module/AnswerCopies.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace velmo::quor {

/// Copies blocks of the module's memory into blocks of a `ModuleCopy`, by their layouts. Runs out of memory by
/// throwing, and the copy that it filled is then dropped whole.
class BlockCopier {
public:
    explicit BlockCopier(ModuleCopy& copy) : copy_(copy) {}

    /// Fills `target`, `layout.size` zero bytes, from `source`.
    void CopyInto(std::byte* target, const std::byte* source, const BlockLayout& layout) {
        if (layout.kept.empty()) {
            std::memcpy(target, source, layout.size);
        } else {
            for (const KeptRange& range : layout.kept)
                std::memcpy(target + range.offset, source + range.offset, range.size);
        }
        for (const PointerField& field : layout.pointers) {
            StorePointer(target, field.pointerAt, nullptr);
            const std::byte* reached = LoadPointer(source, field.pointerAt);
            if (field.kind == BlockKind::Dropped) continue;
            if (field.kind == BlockKind::AttributeValue) {
                StorePointer(target, field.pointerAt, CopyAttributeValue(source, reached, field));
                continue;
            }
            size_t count = LoadCount(source, field);
            if (field.maxCount != 0 && count > field.maxCount) {
                count = field.maxCount;
                StoreCount(target, field, count);
            }
            StorePointer(target, field.pointerAt, CopyReached(reached, count, field));
        }
    }

    /// `count` items of `layout` from `source`, in one block; null for none.
    std::byte* CopyArray(const std::byte* source, size_t count, const BlockLayout& layout) {
        if (source == nullptr || count == 0) return nullptr;
        std::byte* items = copy_.NewBlock(count * layout.size);
        for (size_t index = 0; index < count; ++index) {
            CopyInto(items + index * layout.size, source + index * layout.size, layout);
        }
        return items;
    }

    static const std::byte* LoadPointer(const std::byte* block, size_t offset) {
        const std::byte* pointer = nullptr;
        std::memcpy(static_cast<void*>(&pointer), block + offset, sizeof(pointer));
        return pointer;
    }
    static void StorePointer(std::byte* block, size_t offset, const std::byte* pointer) {
        std::memcpy(block + offset, static_cast<const void*>(&pointer), sizeof(pointer));
    }

private:
    static size_t LoadCount(const std::byte* block, const PointerField& field) {
        if (field.countWidth == 1) return static_cast<uint8_t>(block[field.countAt]);
        uint16_t count = 0;
        std::memcpy(&count, block + field.countAt, sizeof(count));
        return count;
    }
    static void StoreCount(std::byte* block, const PointerField& field, size_t count) {
        if (field.countWidth == 1) {
            block[field.countAt] = static_cast<std::byte>(count);
            return;
        }
        const auto narrow = static_cast<uint16_t>(count);
        std::memcpy(block + field.countAt, &narrow, sizeof(narrow));
    }

    std::byte* CopyReached(const std::byte* source, size_t count, const PointerField& field) {
        if (count == 0) return field.blockWhenEmpty ? copy_.NewBlock(0) : nullptr;
        if (source == nullptr) return nullptr;
        switch (field.kind) {
        case BlockKind::Text: {
            std::byte* text = copy_.NewBlock(count + 1);
            std::memcpy(text, source, count);
            return text;
        }
        case BlockKind::Bytes: {
            std::byte* bytes = copy_.NewBlock(count);
            std::memcpy(bytes, source, count);
            return bytes;
        }
        case BlockKind::Items:
            if (field.item != nullptr) return CopyArray(source, count, *field.item);
            return CopyReached(source, count * field.itemSize, {.kind = BlockKind::Bytes});
        case BlockKind::AttributeValue:
        case BlockKind::Dropped: break;
        }
        return nullptr;
    }

    std::byte* CopyAttributeValue(const std::byte* entry, const std::byte* value, const PointerField& field) {
        if (value == nullptr || field.shapes == nullptr) return nullptr;
        if (field.statusAt != 0) {
            uint16_t status = 0;
            std::memcpy(&status, entry + field.statusAt, sizeof(status));
            if (status != 0) return nullptr;
        }
        uint16_t attribute = 0;
        std::memcpy(&attribute, entry, sizeof(attribute));
        const BlockLayout* layout = field.shapes->Find(attribute);
        if (layout == nullptr) return nullptr;
        std::byte* copy = copy_.NewBlock(layout->size);
        CopyInto(copy, value, *layout);
        return copy;
    }

    ModuleCopy& copy_;
};

namespace {

// Value shapes. A list's copy keeps only the count of its header; a text's keeps the whole header.

template <size_t Size>
constexpr BlockLayout kFixed{.size = Size};

constexpr KeptRange kCount8[] = {{0, 1}};
constexpr KeptRange kCount16[] = {{0, 2}};

template <uint8_t CountWidth, uint16_t ItemSize>
constexpr PointerField kListItems[] = {
    {.pointerAt = 8, .kind = BlockKind::Items, .countAt = 0, .countWidth = CountWidth, .itemSize = ItemSize}};

template <uint8_t CountWidth, uint16_t ItemSize>
constexpr BlockLayout kList{.size = 16,
                            .pointers = kListItems<CountWidth, ItemSize>,
                            .kept = CountWidth == 1 ? std::span<const KeptRange>(kCount8) : kCount16};

/// Attribute 2151 keeps the seven bytes after its count too.
constexpr KeptRange kWholeListHead[] = {{0, 8}};
constexpr BlockLayout kQwordList2151{.size = 16, .pointers = kListItems<1, 8>, .kept = kWholeListHead};

template <uint8_t LengthWidth>
constexpr PointerField kTextAt2[] = {
    {.pointerAt = 8, .kind = BlockKind::Text, .countAt = 2, .countWidth = LengthWidth}};
template <uint8_t LengthWidth>
constexpr BlockLayout kText{.size = 16, .pointers = kTextAt2<LengthWidth>};

constexpr PointerField Text8(uint8_t lengthAt, uint8_t pointerAt) {
    return {.pointerAt = pointerAt, .kind = BlockKind::Text, .countAt = lengthAt};
}
constexpr PointerField Text16(uint8_t lengthAt, uint8_t pointerAt) {
    return {.pointerAt = pointerAt, .kind = BlockKind::Text, .countAt = lengthAt, .countWidth = 2};
}
constexpr PointerField Block8(uint8_t lengthAt, uint8_t pointerAt) {
    return {.pointerAt = pointerAt, .kind = BlockKind::Bytes, .countAt = lengthAt};
}
constexpr PointerField Items(uint8_t countAt, uint8_t countWidth, uint8_t pointerAt, uint16_t itemSize) {
    return {.pointerAt = pointerAt,
            .kind = BlockKind::Items,
            .countAt = countAt,
            .countWidth = countWidth,
            .itemSize = itemSize};
}
constexpr PointerField ItemsOf(uint8_t countAt, uint8_t countWidth, uint8_t pointerAt, const BlockLayout& item) {
    return {.pointerAt = pointerAt,
            .kind = BlockKind::Items,
            .countAt = countAt,
            .countWidth = countWidth,
            .itemSize = item.size,
            .item = &item};
}

// Item lists with blocks inside: the items are taken over whole, then get their own blocks.
constexpr PointerField kNameAt10[] = {Text8(10, 16)};
constexpr BlockLayout kTextItem32{.size = 32, .pointers = kNameAt10};
constexpr BlockLayout kTextItem48{.size = 48, .pointers = kNameAt10};
constexpr PointerField kNameAndBlockAt32[] = {Text8(10, 16), Block8(32, 40)};
constexpr BlockLayout kTextBlockItem56{.size = 56, .pointers = kNameAndBlockAt32};
constexpr BlockLayout kTextBlockItem72{.size = 72, .pointers = kNameAndBlockAt32};
constexpr PointerField kNameAndBlockAt48[] = {Text8(10, 16), Block8(48, 56)};
constexpr BlockLayout kTextBlockItem64{.size = 64, .pointers = kNameAndBlockAt48};
constexpr PointerField kNameAndTwoBlocks[] = {Text8(10, 16), Block8(48, 56), Block8(64, 72)};
constexpr BlockLayout kTextBlockItem80{.size = 80, .pointers = kNameAndTwoBlocks};
constexpr PointerField kNameAt8AndBlock[] = {Text8(8, 16), Block8(80, 88)};
constexpr BlockLayout kTextBlockItem104{.size = 104, .pointers = kNameAt8AndBlock};
constexpr PointerField kBlockAt8[] = {Block8(8, 16)};
constexpr BlockLayout kBlockItem24{.size = 24, .pointers = kBlockAt8};
/// Rebuilt field by field: the bytes between the fields stay zero.
constexpr KeptRange kFieldItemFields[] = {{0, 1}, {8, 2}, {10, 1}, {24, 1}, {25, 1}, {32, 1}};
constexpr BlockLayout kFieldItem48{.size = 48, .pointers = kNameAndBlockAt32, .kept = kFieldItemFields};

template <uint8_t CountWidth, const BlockLayout& Item>
constexpr PointerField kListOf[] = {ItemsOf(0, CountWidth, 8, Item)};
template <uint8_t CountWidth, const BlockLayout& Item>
constexpr BlockLayout kItemList{.size = 16,
                                .pointers = kListOf<CountWidth, Item>,
                                .kept = CountWidth == 1 ? std::span<const KeptRange>(kCount8) : kCount16};

// Records with blocks inside.
constexpr BlockLayout kTextBlockRecord{.size = 48, .pointers = kNameAndBlockAt32};
constexpr KeptRange kLabelFields[] = {{0, 2}, {2, 1}, {3, 1}, {8, 2}, {10, 1}};
constexpr BlockLayout kLabelRecord{.size = 24, .pointers = kNameAt10, .kept = kLabelFields};
constexpr PointerField kThreeBlocks[] = {Block8(0, 8), Block8(16, 24), Block8(32, 40)};
constexpr KeptRange kThreeLengths[] = {{0, 1}, {16, 1}, {32, 1}};
constexpr BlockLayout kThreeBlockRecord{.size = 48, .pointers = kThreeBlocks, .kept = kThreeLengths};
constexpr PointerField kMixedEntryBlock[] = {
    {.pointerAt = 8, .kind = BlockKind::Bytes, .countAt = 2, .countWidth = 2, .blockWhenEmpty = true}};
constexpr BlockLayout kMixedEntry{.size = 16, .pointers = kMixedEntryBlock};
constexpr PointerField kMixedBlocks[] = {Items(8, 1, 16, 4), ItemsOf(32, 2, 40, kMixedEntry)};
constexpr KeptRange kMixedFields[] = {{0, 1}, {1, 1}, {8, 1}, {24, 4}, {28, 1}, {32, 2}};
constexpr BlockLayout kMixedRecord{.size = 48, .pointers = kMixedBlocks, .kept = kMixedFields};
constexpr PointerField kFourBlocks[] = {Block8(16, 24), Block8(40, 48), Block8(64, 72), Block8(88, 96)};
constexpr BlockLayout kFourBlockRecord{.size = 104, .pointers = kFourBlocks};

// Nested lists: groups of items, each item with a name and elements (or sub-items with elements).
constexpr PointerField kGroupedTextItemBlocks[] = {Text8(10, 16), Items(24, 1, 32, 8)};
constexpr BlockLayout kGroupedTextItem{.size = 40, .pointers = kGroupedTextItemBlocks};
constexpr PointerField kSubItemElements[] = {Items(8, 1, 16, 8)};
constexpr BlockLayout kSubItem{.size = 24, .pointers = kSubItemElements};
constexpr PointerField kGroupedSubItemBlocks[] = {Text8(10, 16), ItemsOf(24, 1, 32, kSubItem)};
constexpr BlockLayout kGroupedSubItem{.size = 40, .pointers = kGroupedSubItemBlocks};
constexpr PointerField kTextGroupItems[] = {ItemsOf(8, 1, 16, kGroupedTextItem)};
constexpr BlockLayout kTextGroup{.size = 24, .pointers = kTextGroupItems};
constexpr PointerField kSubGroupItems[] = {ItemsOf(8, 1, 16, kGroupedSubItem)};
constexpr BlockLayout kSubGroup{.size = 24, .pointers = kSubGroupItems};

constexpr const BlockLayout& kByteValue = kFixed<1>;
constexpr const BlockLayout& kWordValue = kFixed<2>;
constexpr const BlockLayout& kDwordValue = kFixed<4>;
constexpr const BlockLayout& kSixByteValue = kFixed<6>;
constexpr const BlockLayout& kByteWordWordValue = kFixed<6>;
constexpr const BlockLayout& kQwordValue = kFixed<8>;
constexpr const BlockLayout& kRecord20Value = kFixed<20>;
constexpr const BlockLayout& kRecord28Value = kFixed<28>;
constexpr const BlockLayout& kByteList = kList<1, 1>;
constexpr const BlockLayout& kWordList = kList<1, 2>;
constexpr const BlockLayout& kWordList16 = kList<2, 2>;
constexpr const BlockLayout& kDwordList16 = kList<2, 4>;
constexpr const BlockLayout& kTripleList = kList<1, 3>;
constexpr const BlockLayout& kSixByteList16 = kList<2, 6>;
constexpr const BlockLayout& kQwordList = kList<1, 8>;
constexpr const BlockLayout& kItem20List = kList<1, 20>;
constexpr const BlockLayout& kItem24List = kList<1, 24>;
constexpr const BlockLayout& kShortText = kText<1>;
constexpr const BlockLayout& kLongText = kText<2>;
constexpr const BlockLayout& kTextItem32List = kItemList<2, kTextItem32>;
constexpr const BlockLayout& kTextItem48List = kItemList<2, kTextItem48>;
constexpr const BlockLayout& kTextBlockItem56List = kItemList<1, kTextBlockItem56>;
constexpr const BlockLayout& kTextBlockItem64List = kItemList<1, kTextBlockItem64>;
constexpr const BlockLayout& kTextBlockItem72List = kItemList<1, kTextBlockItem72>;
constexpr const BlockLayout& kTextBlockItem80List = kItemList<1, kTextBlockItem80>;
constexpr const BlockLayout& kTextBlockItem104List = kItemList<1, kTextBlockItem104>;
constexpr const BlockLayout& kBlockItem24List = kItemList<1, kBlockItem24>;
constexpr const BlockLayout& kFieldItem48List = kItemList<1, kFieldItem48>;
constexpr const BlockLayout& kGroupedTextList = kItemList<1, kTextGroup>;
constexpr const BlockLayout& kGroupedSubList = kItemList<1, kSubGroup>;

/// The shapes of entry-19 values, by attribute id in ascending order.
constexpr AttributeShape kGroupsShapeRows[] = {
    {63, &kDwordList16},
    {64, &kDwordList16},
    {65, &kDwordList16},
    {89, &kByteList},
    {109, &kQwordList},
    {111, &kDwordList16},
    {115, &kByteValue},
    {161, &kByteValue},
    {178, &kByteValue},
    {179, &kByteValue},
    {180, &kQwordValue},
    {209, &kWordList},
    {210, &kWordList},
    {231, &kDwordList16},
    {282, &kMixedRecord},
    {288, &kQwordValue},
    {359, &kByteValue},
    {363, &kByteList},
    {1002, &kDwordList16},
    {1008, &kSixByteValue},
    {1016, &kTextItem48List},
    {1047, &kDwordList16},
    {1050, &kTextItem32List},
    {1056, &kShortText},
    {1064, &kTextBlockItem64List},
    {1082, &kRecord20Value},
    {1097, &kWordList16},
    {1098, &kWordList},
    {2050, &kWordList},
    {2058, &kWordList},
    {2062, &kSixByteList16},
    {2085, &kTextBlockItem104List},
    {2106, &kWordList},
    {2125, &kWordList},
    {2131, &kTextBlockRecord},
    {2150, &kTextBlockItem56List},
    {2151, &kQwordList2151},
    {2152, &kItem20List},
    {2153, &kTextBlockItem72List},
    {2157, &kTripleList},
    {2159, &kItem24List},
    {2163, &kTextBlockItem80List},
    {2234, &kQwordList},
    {2296, &kThreeBlockRecord},
    {2297, &kTextBlockItem56List},
    {2315, &kFieldItem48List},
    {2321, &kGroupedTextList},
    {2372, &kByteValue},
    {2404, &kLabelRecord},
    {2405, &kRecord28Value},
    {2408, &kByteValue},
    {2462, &kDwordValue},
    {2463, &kGroupedSubList},
    {2465, &kByteValue},
    {2466, &kByteList},
    {2467, &kFieldItem48List},
    {2469, &kByteList},
    {2470, &kByteList},
    {2487, &kWordList},
    {4026, &kWordList},
    {4036, &kByteValue},
    {4121, &kByteValue},
    {4122, &kWordList},
    {4140, &kByteList},
    {10601, &kShortText},
    {10617, &kWordValue},
    {10911, &kByteValue},
    {11610, &kByteValue},
    {11611, &kByteValue},
    {11612, &kByteValue},
    {11613, &kBlockItem24List},
    {11614, &kBlockItem24List},
    {11616, &kByteWordWordValue},
    {11617, &kByteValue},
    {11618, &kByteValue},
    {11619, &kByteValue},
    {11716, &kByteValue},
    {11804, &kShortText},
    {11806, &kQwordValue},
    {11918, &kLongText},
    {12012, &kByteList},
    {12502, &kShortText},
    {12506, &kByteValue},
    {12507, &kByteValue},
    {12508, &kShortText},
    {12513, &kWordList},
};

/// Entry 13 knows a few of these ids, each with its entry-19 shape.
constexpr AttributeShape kObjectShapeRows[] = {
    {115, &kByteValue},
    {209, &kWordList},
    {210, &kWordList},
    {1016, &kTextItem48List},
    {1056, &kShortText},
    {1082, &kRecord20Value},
    {2050, &kWordList},
    {2058, &kWordList},
    {2085, &kTextBlockItem104List},
    {2131, &kTextBlockRecord},
    {2150, &kTextBlockItem56List},
    {2151, &kQwordList2151},
    {2152, &kItem20List},
    {2153, &kTextBlockItem72List},
    {2163, &kTextBlockItem80List},
};

/// Entry 15 gives 4036, 4121 and 10617 four bytes, where entry 19 gives them one or two.
constexpr AttributeShape kIdBatchShapeRows[] = {
    {178, &kByteValue},         {179, &kByteValue},   {180, &kQwordValue},   {288, &kQwordValue},
    {4036, &kDwordValue},       {4121, &kDwordValue}, {10601, &kShortText},  {10617, &kDwordValue},
    {11608, &kFourBlockRecord}, {11804, &kShortText}, {11806, &kQwordValue}, {12502, &kShortText},
    {12506, &kByteValue},       {12507, &kByteValue},
};

constexpr bool IsAscending(std::span<const AttributeShape> rows) {
    return std::ranges::is_sorted(rows, {}, &AttributeShape::attribute) &&
           std::ranges::adjacent_find(rows, {}, &AttributeShape::attribute) == rows.end();
}
static_assert(IsAscending(kGroupsShapeRows) && IsAscending(kObjectShapeRows) && IsAscending(kIdBatchShapeRows));

// Table rows of entry 21, by table kind.
constexpr PointerField kRow242Elements[] = {Items(16, 1, 24, 16)};
constexpr BlockLayout kRow242{.size = 32, .pointers = kRow242Elements};
constexpr PointerField kRow321Blocks[] = {Text8(10, 16), Block8(24, 32)};
constexpr BlockLayout kRow321{.size = 40, .pointers = kRow321Blocks};
constexpr PointerField kRow341Blocks[] = {Text8(10, 16), Items(24, 1, 32, 2)};
constexpr BlockLayout kRow341{.size = 40, .pointers = kRow341Blocks};
constexpr PointerField kRow350Blocks[] = {Text16(10, 16), Items(24, 2, 32, 2), Items(40, 2, 48, 2)};
constexpr BlockLayout kRow350{.size = 56, .pointers = kRow350Blocks};
constexpr BlockLayout kRow2062{.size = 6};
constexpr PointerField kRow2356Blocks[] = {Text8(18, 24), Block8(32, 40)};
constexpr BlockLayout kRow2356{.size = 48, .pointers = kRow2356Blocks};
constexpr PointerField kRow2396Blocks[] = {Text8(18, 24), Items(32, 1, 40, 2)};
constexpr BlockLayout kRow2396{.size = 48, .pointers = kRow2396Blocks};
constexpr PointerField kRow2425Blocks[] = {Text16(18, 24), Items(32, 2, 40, 2), Items(48, 2, 56, 2)};
constexpr BlockLayout kRow2425{.size = 64, .pointers = kRow2425Blocks};

struct TableRowLayout {
    uint16_t tableKind;
    const BlockLayout* layout;
};
constexpr TableRowLayout kTableRowLayouts[] = {
    {242, &kRow242}, {321, &kRow321},   {322, &kRow321},   {341, &kRow341},   {342, &kRow341},   {350, &kRow350},
    {351, &kRow350}, {2062, &kRow2062}, {2356, &kRow2356}, {2396, &kRow2396}, {2425, &kRow2425},
};

// Answers.
constexpr PointerField kEntryValue13[] = {
    {.pointerAt = 8, .kind = BlockKind::AttributeValue, .shapes = &kObjectAttributesShapes}};
constexpr KeptRange kEntryId[] = {{0, 2}};
constexpr BlockLayout kObjectAttributesEntry{.size = 16, .pointers = kEntryValue13, .kept = kEntryId};
constexpr PointerField kObjectAttributesBlocks[] = {
    ItemsOf(8, 2, 16, kObjectAttributesEntry),
    {.pointerAt = 24, .kind = BlockKind::Dropped},
    {.pointerAt = 40, .kind = BlockKind::Dropped},
};

constexpr PointerField kEntryValue19[] = {
    {.pointerAt = 8, .kind = BlockKind::AttributeValue, .shapes = &kAttributeGroupsShapes, .statusAt = 2}};
constexpr BlockLayout kAttributeGroupsEntry{.size = 16, .pointers = kEntryValue19};
constexpr PointerField kGroupEntries[] = {ItemsOf(4, 2, 8, kAttributeGroupsEntry)};
constexpr BlockLayout kAttributeGroup{.size = 16, .pointers = kGroupEntries};
constexpr PointerField kAttributeGroupsBlocks[] = {ItemsOf(0, 2, 8, kAttributeGroup)};

constexpr PointerField kEntryValue15[] = {
    {.pointerAt = 8, .kind = BlockKind::AttributeValue, .shapes = &kIdBatchShapes}};
constexpr BlockLayout kIdBatchEntry{.size = 16, .pointers = kEntryValue15};
/// The entries of a group are counted by the answer, not by the group.
constexpr PointerField kIdBatchGroupEntries[] = {{.pointerAt = 8, .kind = BlockKind::Dropped}};
constexpr BlockLayout kIdBatchGroup{.size = 16, .pointers = kIdBatchGroupEntries};
constexpr PointerField kIdBatchGroups[] = {{.pointerAt = 8, .kind = BlockKind::Dropped}};
constexpr BlockLayout kIdBatchAnswer{.size = 40, .pointers = kIdBatchGroups};

constexpr PointerField kListAnswerValues[] = {Items(14, 2, 16, 4)};
constexpr PointerField kItemAnswerValues[] = {Items(10, 2, 16, 4)};
constexpr PointerField kValueListAnswerValues[] = {
    {.pointerAt = 24, .kind = BlockKind::Items, .countAt = 16, .countWidth = 2, .itemSize = 4, .maxCount = 128}};
constexpr PointerField kCredentialBlocks[] = {Block8(32, 40), Text8(8, 16)};

constexpr PointerField kNamedValueTexts[] = {Text8(8, 16), Text8(32, 40)};
constexpr BlockLayout kNamedValue{.size = 48, .pointers = kNamedValueTexts};
constexpr PointerField kOperationBlocks[] = {
    {.pointerAt = 8, .kind = BlockKind::Dropped},
    {.pointerAt = 24, .kind = BlockKind::Dropped},
    {.pointerAt = 40, .kind = BlockKind::Dropped},
};
constexpr BlockLayout kOperationAnswer{.size = 48, .pointers = kOperationBlocks};
constexpr PointerField kOperationData[] = {
    {.pointerAt = 8, .kind = BlockKind::Bytes, .countAt = 16, .countWidth = 2},
    {.pointerAt = 24, .kind = BlockKind::Dropped},
    {.pointerAt = 40, .kind = BlockKind::Dropped},
};
constexpr BlockLayout kOperationAnswerWithData{.size = 48, .pointers = kOperationData};

constexpr PointerField kTableRows[] = {{.pointerAt = 16, .kind = BlockKind::Dropped}};
constexpr BlockLayout kTableAnswer{.size = 48, .pointers = kTableRows};

template <PlainData T>
T Load(const std::byte* block, size_t offset) {
    T value;
    std::memcpy(&value, block + offset, sizeof(T));
    return value;
}

}  // namespace

const AttributeShapes kAttributeGroupsShapes{kGroupsShapeRows};
const AttributeShapes kObjectAttributesShapes{kObjectShapeRows};
const AttributeShapes kIdBatchShapes{kIdBatchShapeRows};

const BlockLayout kObjectAttributesAnswer{.size = 48, .pointers = kObjectAttributesBlocks};
const BlockLayout kListAnswer{.size = 48, .pointers = kListAnswerValues};
const BlockLayout kItemAnswer{.size = 48, .pointers = kItemAnswerValues};
const BlockLayout kPlainCredentialAnswer{.size = 8};
const BlockLayout kCredentialAnswer{.size = 72, .pointers = kCredentialBlocks};
const BlockLayout kAttributeGroupsAnswer{.size = 40, .pointers = kAttributeGroupsBlocks};
const BlockLayout kValueListAnswer{.size = 56, .pointers = kValueListAnswerValues};

const BlockLayout* AttributeShapes::Find(uint16_t attribute) const {
    const auto found = std::ranges::lower_bound(shapes, attribute, {}, &AttributeShape::attribute);
    return found != shapes.end() && found->attribute == attribute ? found->layout : nullptr;
}

const BlockLayout* FindTableRowLayout(uint16_t tableKind) {
    const auto* found = std::ranges::find(kTableRowLayouts, tableKind, &TableRowLayout::tableKind);
    return found != std::end(kTableRowLayouts) ? found->layout : nullptr;
}

ByteView ModuleCopy::root() const {
    return blocks_.empty() ? ByteView() : ByteView(blocks_.front().get(), rootSize_);
}

std::byte* ModuleCopy::NewBlock(size_t size) {
    blocks_.push_back(std::make_unique<std::byte[]>(size));
    return blocks_.back().get();
}

void ModuleCopy::Adopt(ModuleCopy&& other) {
    blocks_.reserve(blocks_.size() + other.blocks_.size());
    for (auto& block : other.blocks_) blocks_.push_back(std::move(block));
    other.blocks_.clear();
    other.rootSize_ = 0;
}

ModuleCopy ModuleCopy::Make(const void* source, const BlockLayout& layout) noexcept {
    if (source == nullptr) return {};
    try {
        ModuleCopy copy;
        std::byte* root = copy.NewBlock(layout.size);
        copy.rootSize_ = layout.size;
        BlockCopier(copy).CopyInto(root, static_cast<const std::byte*>(source), layout);
        return copy;
    } catch (...) {
        return {};
    }
}

ModuleCopy CopyOperationAnswer(const void* answer) noexcept {
    const auto* source = static_cast<const std::byte*>(answer);
    if (source == nullptr) return {};
    constexpr uint32_t kNamedValueObject = 601;
    constexpr uint16_t kNamedValueKind = 144;
    if (Load<uint32_t>(source, 0) != kNamedValueObject || Load<uint16_t>(source, 4) != kNamedValueKind) {
        return ModuleCopy::Make(answer, kOperationAnswerWithData);
    }
    ModuleCopy copy = ModuleCopy::Make(answer, kOperationAnswer);
    if (!copy) return copy;
    // A named value that cannot be copied leaves the answer without it; the answer still counts as copied.
    try {
        const std::byte* named = BlockCopier::LoadPointer(source, 8);
        if (named == nullptr) return copy;
        std::byte* value = copy.NewBlock(kNamedValue.size);
        BlockCopier(copy).CopyInto(value, named, kNamedValue);
        BlockCopier::StorePointer(copy.writableData(), 8, value);
    } catch (...) {
    }
    return copy;
}

ModuleCopy CopyIdBatchAnswer(const void* answer) noexcept {
    ModuleCopy copy = ModuleCopy::Make(answer, kIdBatchAnswer);
    if (!copy) return copy;
    const auto* source = static_cast<const std::byte*>(answer);
    auto* root = copy.writableData();
    try {
        BlockCopier copier(copy);
        const uint16_t groupCount = Load<uint16_t>(source, 0);
        const uint16_t entriesPerGroup = Load<uint16_t>(source, 2);
        const std::byte* sourceGroups = BlockCopier::LoadPointer(source, 8);
        std::byte* groups = copier.CopyArray(sourceGroups, groupCount, kIdBatchGroup);
        BlockCopier::StorePointer(root, 8, groups);
        for (size_t index = 0; groups != nullptr && index < groupCount; ++index) {
            const std::byte* entries = BlockCopier::LoadPointer(sourceGroups + index * kIdBatchGroup.size, 8);
            BlockCopier::StorePointer(groups + index * kIdBatchGroup.size, 8,
                                      copier.CopyArray(entries, entriesPerGroup, kIdBatchEntry));
        }
    } catch (...) {
        return {};
    }
    return copy;
}

ModuleCopy CopyTableAnswer(const void* answer) noexcept {
    ModuleCopy copy = ModuleCopy::Make(answer, kTableAnswer);
    if (!copy) return copy;
    const auto* source = static_cast<const std::byte*>(answer);
    const uint16_t rowCount = Load<uint16_t>(source, 14);
    const BlockLayout* row = FindTableRowLayout(Load<uint16_t>(source, 8));
    const std::byte* sourceRows = BlockCopier::LoadPointer(source, 16);
    if (rowCount == 0 || row == nullptr || sourceRows == nullptr) return copy;
    // Rows are copied whole or not at all; a table without them still counts as copied.
    ModuleCopy rows;
    try {
        BlockCopier copier(rows);
        std::byte* pointers = rows.NewBlock(rowCount * sizeof(void*));
        for (size_t index = 0; index < rowCount; ++index) {
            const std::byte* sourceRow = BlockCopier::LoadPointer(sourceRows, index * sizeof(void*));
            if (sourceRow == nullptr) continue;
            std::byte* copied = rows.NewBlock(row->size);
            copier.CopyInto(copied, sourceRow, *row);
            BlockCopier::StorePointer(pointers, index * sizeof(void*), copied);
        }
        copy.Adopt(std::move(rows));
        BlockCopier::StorePointer(copy.writableData(), 16, pointers);
    } catch (...) {
    }
    return copy;
}

}  // namespace velmo::quor
