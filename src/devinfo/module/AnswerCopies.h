#pragma once

// Private copies of the answers of the device-information module. The module hands an answer to the completion
// callback in memory of its own that lives only while the callback runs; the copies made here keep the module's
// layout byte for byte, and every pointer in them reaches a block that the copy owns, never the module's memory.
// Texts get a terminating zero byte after their length; byte blocks and item arrays are copied exactly.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/Bytes.h"

namespace velmo::quor {

/// How far a pointer field of a module block reaches.
enum class BlockKind : uint8_t {
    Text,            // `count` bytes of text, copied with a zero byte after them
    Bytes,           // `count` bytes, copied exactly
    Items,           // `count` items of `itemSize` bytes, or of `item`'s layout
    AttributeValue,  // the value of the attribute whose id lies at +0 of the block, by the shape of that id
    Dropped,         // a pointer that a copy does not take over: null in the copy
};

struct BlockLayout;
struct AttributeShapes;

/// A pointer field of a module block, and the field that tells its length or count.
struct PointerField {
    uint8_t pointerAt = 0;
    BlockKind kind = BlockKind::Bytes;
    uint8_t countAt = 0;
    uint8_t countWidth = 1;  // bytes: 1 or 2
    uint16_t itemSize = 1;
    const BlockLayout* item = nullptr;
    const AttributeShapes* shapes = nullptr;
    /// For attribute values: the offset of a 16-bit status that must be 0 for the value to be copied; 0 for none.
    uint8_t statusAt = 0;
    /// A larger count is cut to this in the copy; 0 for no limit.
    uint16_t maxCount = 0;
    /// A count of 0 still gets a block (of no bytes), where the readers tell an empty block from a missing one.
    bool blockWhenEmpty = false;
};

/// Bytes of a block that a copy takes over; the others stay zero.
struct KeptRange {
    uint8_t offset;
    uint8_t size;
};

/// One block of the module's memory: its size, the parts that a copy takes over (none listed: all of it), and the
/// pointer fields, which the copy replaces by its own blocks.
struct BlockLayout {
    uint16_t size = 0;
    std::span<const PointerField> pointers;
    std::span<const KeptRange> kept;
};

/// The value shapes of the attribute ids that one kind of answer knows.
struct AttributeShape {
    uint16_t attribute;
    const BlockLayout* layout;
};
struct AttributeShapes {
    std::span<const AttributeShape> shapes;
    [[nodiscard]] const BlockLayout* Find(uint16_t attribute) const;
};

/// The shapes of the values in the answers of entries 19, 13 and 15.
extern const AttributeShapes kAttributeGroupsShapes;
extern const AttributeShapes kObjectAttributesShapes;
extern const AttributeShapes kIdBatchShapes;

/// A deep copy of a block of the module's memory, with every block it reaches. Empty when there was nothing to copy or
/// no memory for it. Moving it keeps its pointers valid.
class ModuleCopy {
public:
    ModuleCopy() = default;
    ModuleCopy(ModuleCopy&&) noexcept = default;
    ModuleCopy& operator=(ModuleCopy&&) noexcept = default;
    ModuleCopy(const ModuleCopy&) = delete;
    ModuleCopy& operator=(const ModuleCopy&) = delete;
    ~ModuleCopy() = default;

    /// The copy of `source` by `layout`; an empty copy when there was no memory left, and nothing of it remains.
    static ModuleCopy Make(const void* source, const BlockLayout& layout) noexcept;

    [[nodiscard]] explicit operator bool() const { return !blocks_.empty(); }
    /// The copied block, in the module's layout; empty for an empty copy.
    [[nodiscard]] ByteView root() const;
    [[nodiscard]] const std::byte* data() const { return root().data(); }

    /// Takes a block of `size` zero bytes that the copy owns.
    std::byte* NewBlock(size_t size);
    /// The copied block, to have its pointers set.
    std::byte* writableData() { return blocks_.empty() ? nullptr : blocks_.front().get(); }
    /// Takes over the blocks of `other`, which is left empty.
    void Adopt(ModuleCopy&& other);

private:
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    size_t rootSize_ = 0;
    friend class BlockCopier;
};

/// Answers by the entry of the module's interface that gives them.
extern const BlockLayout kObjectAttributesAnswer;  // entry 13
extern const BlockLayout kListAnswer;              // entry 16
extern const BlockLayout kItemAnswer;              // entry 18
extern const BlockLayout kPlainCredentialAnswer;   // entry 17
extern const BlockLayout kCredentialAnswer;        // entry 22
extern const BlockLayout kAttributeGroupsAnswer;   // entry 19
extern const BlockLayout kValueListAnswer;         // entry 20

/// The entries whose answers need more than a layout: named values and row tables.
ModuleCopy CopyOperationAnswer(const void* answer) noexcept;  // entry 14
ModuleCopy CopyIdBatchAnswer(const void* answer) noexcept;    // entry 15
ModuleCopy CopyTableAnswer(const void* answer) noexcept;      // entry 21

/// The layout of a row of an entry-21 table of that kind; null for a kind that has no rows the driver knows.
const BlockLayout* FindTableRowLayout(uint16_t tableKind);

}  // namespace velmo::quor
