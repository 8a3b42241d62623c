#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmo {

static_assert(std::endian::native == std::endian::little, "stored records are read in place");

using Bytes = std::vector<std::byte>;
using ByteView = std::span<const std::byte>;
using MutableByteView = std::span<std::byte>;

/// A value that is fully described by its bytes: a number, an enum, a record or an array of them; never a view.
template <typename T>
concept PlainData = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::ranges::view<T>;

/// The bytes of a number or record.
template <PlainData T>
[[nodiscard]] ByteView BytesOf(const T& value) {
    return {reinterpret_cast<const std::byte*>(&value), sizeof(T)};
}

/// The bytes of a number or record, to be filled.
template <PlainData T>
[[nodiscard]] MutableByteView WritableBytesOf(T& value) {
    return {reinterpret_cast<std::byte*>(&value), sizeof(T)};
}

/// A buffer that arrives as pointer and size; empty for a null pointer.
[[nodiscard]] inline ByteView BytesAt(const void* data, size_t size) {
    return {static_cast<const std::byte*>(data), data ? size : 0};
}
[[nodiscard]] inline MutableByteView WritableBytesAt(void* data, size_t size) {
    return {static_cast<std::byte*>(data), data ? size : 0};
}

/// Bytes seen as 8-bit text, terminators included.
[[nodiscard]] inline std::string_view AsChars(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// `size` bytes from `offset`; nothing when they do not all lie inside `bytes`.
template <typename Byte>
[[nodiscard]] constexpr std::optional<std::span<Byte>> Slice(std::span<Byte> bytes, size_t offset, size_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
    return bytes.subspan(offset, size);
}

/// Copies as much of `source` as fits and returns the number of bytes copied. The two may overlap.
inline size_t CopyBytes(MutableByteView destination, ByteView source) {
    const size_t size = source.size() < destination.size() ? source.size() : destination.size();
    if (size != 0) std::memmove(destination.data(), source.data(), size);
    return size;
}

/// The value at `offset`, whatever its alignment; nothing when it does not lie inside `bytes`.
template <PlainData T>
[[nodiscard]] std::optional<T> LoadAt(ByteView bytes, size_t offset = 0) {
    const auto source = Slice(bytes, offset, sizeof(T));
    if (!source) return std::nullopt;
    T value;
    CopyBytes(WritableBytesOf(value), *source);
    return value;
}

/// Stores `value` at `offset`. False, with nothing written, when it does not fit.
template <PlainData T>
bool StoreAt(MutableByteView bytes, size_t offset, const T& value) {
    const auto destination = Slice(bytes, offset, sizeof(T));
    if (destination) CopyBytes(*destination, BytesOf(value));
    return destination.has_value();
}

/// A field of a caller's structure at `offset`, whatever the structure's alignment: a number, a record or a pointer.
/// That the structure reaches so far is the caller's to check. Null reads as zero.
template <typename T>
    requires std::is_trivially_copyable_v<T>
[[nodiscard]] T FieldAt(const void* structure, size_t offset = 0) {
    T value{};
    if (structure != nullptr) std::memcpy(&value, static_cast<const std::byte*>(structure) + offset, sizeof(T));
    return value;
}

/// Stores into a field of a caller's structure, whatever its alignment. Null is left alone.
template <typename T>
    requires std::is_trivially_copyable_v<T>
void StoreFieldAt(void* structure, size_t offset, const T& value) {
    if (structure != nullptr) std::memcpy(static_cast<std::byte*>(structure) + offset, &value, sizeof(T));
}

/// Adds to the end of a growing buffer.
inline void AppendBytes(Bytes& buffer, ByteView bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}
template <PlainData T>
void Append(Bytes& buffer, const T& value) {
    AppendBytes(buffer, BytesOf(value));
}
template <std::integral T>
void AppendBigEndian(Bytes& buffer, T value) {
    Append(buffer, std::byteswap(value));
}

/// The position in a buffer that `ByteReader` and `ByteWriter` share. The first step past the end fails it for good,
/// so a run of reads or writes needs one test of `ok()`, made before the results are relied on.
template <typename Byte>
class ByteCursor {
public:
    explicit ByteCursor(std::span<Byte> bytes) : bytes_(bytes) {}

    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] size_t position() const { return position_; }
    [[nodiscard]] size_t size() const { return bytes_.size(); }
    /// Bytes after the position; none once the cursor has failed.
    [[nodiscard]] size_t remaining() const { return ok_ ? bytes_.size() - position_ : 0; }
    [[nodiscard]] bool atEnd() const { return remaining() == 0; }
    [[nodiscard]] std::span<Byte> rest() const { return bytes_.subspan(position_, remaining()); }

    /// The next `count` bytes, passed over; empty, and a failure, when there are fewer.
    std::span<Byte> Take(size_t count) {
        if (count > remaining()) Fail();
        if (!ok_) return {};
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    bool Skip(size_t count) {
        Take(count);
        return ok_;
    }

    /// Moves to `offset`, counted from the start; the end itself is a valid place.
    bool Seek(size_t offset) {
        if (offset > bytes_.size()) Fail();
        if (ok_) position_ = offset;
        return ok_;
    }

    /// Moves on to the next multiple of `alignment`, counted from the start.
    bool Align(size_t alignment) { return Skip((alignment - position_ % alignment) % alignment); }

    /// Fails the cursor for a reason that the caller found, such as a wrong signature.
    void Fail() { ok_ = false; }

private:
    std::span<Byte> bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};

/// Reads bytes that come from outside. A read past the end gives zero or an empty view and clears `ok()`.
class ByteReader : public ByteCursor<const std::byte> {
public:
    using ByteCursor::ByteCursor;

    /// The next little-endian number, enum or record.
    template <PlainData T>
    T Read() {
        return LoadAt<T>(Take(sizeof(T))).value_or(T{});
    }

    template <std::integral T>
    T ReadBigEndian() {
        return std::byteswap(Read<T>());
    }

    /// Reads into a field or array, which is left as it was on failure.
    template <PlainData T>
    bool ReadInto(T& value) {
        return ReadBytes(WritableBytesOf(value));
    }

    /// Fills all of `destination`, which is left as it was on failure.
    bool ReadBytes(MutableByteView destination) {
        CopyBytes(destination, Take(destination.size()));
        return ok();
    }

    /// 8-bit text up to its terminator, which is passed over. Text without one is a failure.
    std::string_view ReadTerminatedText() {
        const std::string_view text = AsChars(rest());
        const size_t length = text.find('\0');
        if (length == std::string_view::npos) Fail();
        return Skip(length + 1) ? text.substr(0, length) : std::string_view{};
    }
};

/// Fills a buffer of fixed size. A write that does not fit writes nothing and clears `ok()`.
class ByteWriter : public ByteCursor<std::byte> {
public:
    using ByteCursor::ByteCursor;

    /// Writes a number, enum or record, little-endian.
    template <PlainData T>
    bool Write(const T& value) {
        return WriteBytes(BytesOf(value));
    }

    template <std::integral T>
    bool WriteBigEndian(T value) {
        return Write(std::byteswap(value));
    }

    bool WriteBytes(ByteView bytes) {
        CopyBytes(Take(bytes.size()), bytes);
        return ok();
    }

    bool WriteZeros(size_t count) {
        for (std::byte& byte : Take(count)) byte = std::byte{0};
        return ok();
    }
};

}  // namespace velmo
