#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "base/Bytes.h"

namespace velmo {

/// How the writers of a stored block share one of its fields.
enum class FieldMerge : uint8_t {
    Whole,  // one value, such as a number or a text: a writer's change replaces it whole
    Bits,   // switches side by side, each bit a value of its own
};

/// A field of a stored block, or `rows` fields of `size` bytes each, one after the other.
struct StoredField {
    size_t offset;
    size_t size;
    size_t rows = 1;
    FieldMerge merge = FieldMerge::Whole;

    constexpr size_t end() const { return offset + size * rows; }
};

/// Whether each field starts where the one before it ended, or after; the merge relies on it.
constexpr bool AreInOrder(std::span<const StoredField> fields) {
    for (size_t at = 1; at < fields.size(); ++at) {
        if (fields[at].offset < fields[at - 1].end()) return false;
    }
    return true;
}

/// Takes into `mine` what another writer changed from `base` to `theirs`, field by field: a field in which `mine`
/// differs from `base` stays as it is, whole, and any other is taken whole from `theirs`. So where two writers set one
/// field at once, it holds the value of one of them, never a mix. In a field of bits, each bit counts as a field.
/// The bytes between two fields, and after the last, count as one field. `fields` are in order; nothing happens when
/// the three blocks differ in size.
void KeepChangedFields(std::span<const StoredField> fields, ByteView base, ByteView theirs, MutableByteView mine);

}  // namespace velmo

// Macros, because a pointer to member reaches neither into nested structs nor into arrays. A member path cannot stand
// in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELMO_MEMBER_TYPE(Record, path) std::remove_cvref_t<decltype(std::declval<Record&>().path)>
/// The field at `path` of `Record`, such as `accounts.departmentId`.
#define STORED_FIELD(Record, path)                                      \
    ::velmo::StoredField {                                              \
        offsetof(Record, path), sizeof(VELMO_MEMBER_TYPE(Record, path)) \
    }
/// The field at `path`, whose bits are each a value of their own.
#define STORED_BITS(Record, path)                                                                     \
    ::velmo::StoredField {                                                                            \
        offsetof(Record, path), sizeof(VELMO_MEMBER_TYPE(Record, path)), 1, ::velmo::FieldMerge::Bits \
    }
/// Each element of the array at `path` as a field.
#define STORED_ROWS(Record, path)                                                              \
    ::velmo::StoredField {                                                                     \
        offsetof(Record, path), sizeof(std::remove_extent_t<VELMO_MEMBER_TYPE(Record, path)>), \
            std::extent_v<VELMO_MEMBER_TYPE(Record, path)>                                     \
    }
/// Each byte of the field at `path` as a field, for a struct or array of one-byte values.
#define STORED_BYTES(Record, path)                                         \
    ::velmo::StoredField {                                                 \
        offsetof(Record, path), 1, sizeof(VELMO_MEMBER_TYPE(Record, path)) \
    }
// NOLINTEND(bugprone-macro-parentheses)
