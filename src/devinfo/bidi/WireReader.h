#pragma once

#include <cstdint>
#include <span>

#include "base/Bytes.h"

namespace velmo {

/// Reads the binary values that a device sends: unsigned big-endian numbers of one, two or four bytes, and byte strings
/// after their length. A field is stored only when the bytes left hold it whole; the first that does not ends the
/// reading for good, and what was stored before it stays.
class WireReader {
public:
    explicit WireReader(ByteView bytes) : reader_(bytes) {}

    [[nodiscard]] bool ok() const { return reader_.ok(); }
    /// True once every byte is read, and after a failure.
    [[nodiscard]] bool atEnd() const { return reader_.atEnd(); }

    /// Reads a number of `width` bytes (1, 2 or 4) into `field`, which is left as it was when it does not fit.
    template <typename Field>
    bool Number(Field& field, size_t width) {
        const ByteView bytes = reader_.Take(width);
        if (!reader_.ok()) return false;
        uint32_t value = 0;
        for (const std::byte byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
        field = static_cast<Field>(value);
        return true;
    }
    bool Byte(auto& field) { return Number(field, 1); }
    bool U16(auto& field) { return Number(field, 2); }
    bool U32(auto& field) { return Number(field, 4); }

    /// A number that is only needed for a moment; zero when it does not fit.
    uint32_t Take(size_t width) {
        uint32_t value = 0;
        Number(value, width);
        return value;
    }

    bool Skip(size_t count) { return reader_.Skip(count); }

    /// Reads a text of `length` bytes: clears `field`, copies as much as `limit` (at most the field) allows, and passes
    /// over the rest. Nothing is written when the text is not all there.
    bool Text(std::span<char> field, size_t length, size_t limit) {
        const ByteView bytes = reader_.Take(length);
        if (!reader_.ok()) return false;
        std::ranges::fill(field, '\0');
        CopyBytes(std::as_writable_bytes(field.first(limit < field.size() ? limit : field.size())), bytes);
        return true;
    }
    bool Text(std::span<char> field, size_t length) { return Text(field, length, field.size()); }

private:
    ByteReader reader_;
};

}  // namespace velmo
