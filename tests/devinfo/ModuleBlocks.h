#pragma once

// Blocks of the device-information module's memory, as tests lay them out: bytes, with pointers to other blocks.

#include <cstring>
#include <initializer_list>
#include <string_view>

#include "base/Bytes.h"

namespace velmo::quor {

struct Block {
    Bytes bytes;

    Block(std::initializer_list<int> values) {
        for (const int value : values) bytes.push_back(static_cast<std::byte>(value));
    }
    explicit Block(size_t size) : bytes(size) {}
    explicit Block(std::string_view text)
        : bytes(reinterpret_cast<const std::byte*>(text.data()),
                reinterpret_cast<const std::byte*>(text.data()) + text.size()) {}

    Block& Put(size_t offset, const Block& reached) { return PutPointer(offset, reached.bytes.data()); }
    Block& PutPointer(size_t offset, const void* pointer) {
        std::memcpy(bytes.data() + offset, static_cast<const void*>(&pointer), sizeof(pointer));
        return *this;
    }
    Block& Set(size_t offset, std::initializer_list<int> values) {
        for (const int value : values) bytes[offset++] = static_cast<std::byte>(value);
        return *this;
    }
    [[nodiscard]] const std::byte* data() const { return bytes.data(); }
};

inline Bytes Of(std::initializer_list<int> values) {
    return Block(values).bytes;
}

/// The pointer stored at `offset` of a block.
inline const std::byte* PointerAt(const std::byte* block, size_t offset) {
    const std::byte* pointer = nullptr;
    std::memcpy(static_cast<void*>(&pointer), block + offset, sizeof(pointer));
    return pointer;
}

}  // namespace velmo::quor
