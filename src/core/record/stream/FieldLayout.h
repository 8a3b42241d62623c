#pragma once

// How a field of the settings is named in the tag stream, where it lies in memory and which item it is.

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "core/record/ItemId.h"

/// The FieldPlace of `member`, which may be nested, inside `Record`. A member path cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses): a member path cannot stand in parentheses
#define FIELD_PLACE(Record, member)                                                              \
    (::velmo::FieldPlace::Of<std::remove_reference_t<decltype(std::declval<Record&>().member)>>( \
        offsetof(Record, member)))
// NOLINTEND(bugprone-macro-parentheses)

namespace velmo {

/// The byte that follows a field's number in the tag stream.
enum class WireType : uint8_t {
    Int16 = 1,
    Byte = 2,
    Dword = 3,
    Char = 4,
    Unsigned = 5,  // 16 bits wide in ANSI records; never written
    Word = 6,
    Long = 7,
    WideChar = 8,
    Double = 9,  // never written
    Color = 10,
    ColorBlock = 13,
    Point = 14,
    Size = 15,
    Rect = 16,
    ProfileChoice = 32,
    Nested = 100,
};

/// The data bytes of one number of that type; 0 for a type that is not a number.
constexpr size_t ScalarSize(WireType type) {
    using enum WireType;
    switch (type) {
    case Byte:
    case Char: return 1;
    case Int16:
    case Word:
    case WideChar: return 2;
    case Dword:
    case Unsigned:
    case Long:
    case Color: return 4;
    default: return 0;
    }
}

inline constexpr uint8_t kEndOfGroup = 0;
inline constexpr uint8_t kPdlPartTag = 101;
inline constexpr uint8_t kExtensionPartTag = 201;

/// A count byte of this value says that another follows.
inline constexpr uint8_t kCountContinues = 255;

enum class FieldShape : uint8_t {
    Scalar,
    Array,        // followed by a count of numbers
    Text,         // an array that holds a terminated text
    CountedText,  // followed by a 16-bit length
    Block,        // bytes as they lie in memory
    Group,        // followed by its members and kEndOfGroup
};

struct FieldPlace {
    uint16_t offset = 0;
    uint16_t size = 0;
    uint16_t elementSize = 0;  // `size` unless the field is an array

    template <class T>
    static consteval FieldPlace Of(size_t offset) {
        size_t element = sizeof(std::remove_extent_t<T>);
        if constexpr (requires { typename T::value_type; }) element = sizeof(typename T::value_type);
        return {static_cast<uint16_t>(offset), sizeof(T), static_cast<uint16_t>(element)};
    }

    constexpr size_t count() const { return size / elementSize; }
    template <class Byte>
    constexpr std::span<Byte> in(std::span<Byte> record) const {
        return record.subspan(offset, size);
    }
};

/// The numbers under which a field is an item; all 0 when it is none.
struct ItemNames {
    uint32_t internalId = 0;
    ItemId publicId = ItemId::None;
    uint16_t secondId = 0;
};

struct FieldLayout {
    uint8_t number;
    WireType type;
    FieldShape shape;
    FieldPlace place;
    ItemNames item{};
    const FieldLayout* firstMember = nullptr;
    uint8_t memberCount = 0;

    /// Of a group. Their places count from the start of the record, like the group's own.
    constexpr std::span<const FieldLayout> members() const { return {firstMember, memberCount}; }
};

using FieldList = std::span<const FieldLayout>;

namespace field {

constexpr FieldLayout Scalar(uint8_t number, WireType type, FieldPlace place, ItemNames item = {}) {
    return {number, type, FieldShape::Scalar, place, item};
}
constexpr FieldLayout Array(uint8_t number, WireType type, FieldPlace place) {
    return {number, type, FieldShape::Array, place};
}
constexpr FieldLayout Text(uint8_t number, FieldPlace place, ItemNames item = {}) {
    return {number, place.elementSize == 1 ? WireType::Char : WireType::WideChar, FieldShape::Text, place, item};
}
constexpr FieldLayout CountedText(uint8_t number, FieldPlace place) {
    return {number, WireType::WideChar, FieldShape::CountedText, place};
}
constexpr FieldLayout Block(uint8_t number, WireType type, FieldPlace place, ItemNames item = {}) {
    return {number, type, FieldShape::Block, place, item};
}
/// A group needs a place only when it is an item as a whole.
constexpr FieldLayout Group(uint8_t number, FieldList members, FieldPlace place = {}, ItemNames item = {}) {
    return {
        number, WireType::Nested, FieldShape::Group, place, item, members.data(), static_cast<uint8_t>(members.size())};
}

}  // namespace field

struct StreamSize {
    size_t tags = 0;
    size_t data = 0;

    constexpr StreamSize operator+(StreamSize other) const { return {tags + other.tags, data + other.data}; }
};

/// What StreamWriter::WriteFields writes for `fields`, whatever they hold.
constexpr StreamSize MeasureFields(FieldList fields) {
    constexpr size_t kNumberAndType = 2;
    StreamSize total;
    for (const FieldLayout& field : fields) {
        total.tags += kNumberAndType;
        switch (field.shape) {
        case FieldShape::Scalar:
        case FieldShape::Block: total.data += field.place.size; break;
        case FieldShape::Array:
        case FieldShape::Text:
            total = total + StreamSize{field.place.count() / kCountContinues + 1, field.place.size};
            break;
        case FieldShape::CountedText: total.tags += sizeof(uint16_t); break;
        case FieldShape::Group: total = total + MeasureFields(field.members()) + StreamSize{1, 0}; break;
        }
    }
    return total;
}

/// True when every number in `fields` is as wide in memory as in the stream, which the writer relies on.
constexpr bool HasMatchingWidths(FieldList fields) {
    for (const FieldLayout& field : fields) {
        if (field.shape == FieldShape::Group) {
            if (!HasMatchingWidths(field.members())) return false;
        } else if (field.shape != FieldShape::Block && field.place.elementSize != ScalarSize(field.type)) {
            return false;
        }
    }
    return true;
}

}  // namespace velmo
