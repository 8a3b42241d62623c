#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace velmo {

/// Stored words of 24 flags each, addressed by ids whose top byte is the word and whose other bits are the flags.
/// An id beyond the last word reads as clear and changes nothing.
template <class Id, size_t WordCount>
struct FlagMask {
    static constexpr uint32_t kFlagBits = 0x00FFFFFF;

    uint32_t words[WordCount];

    /// True when any of the id's bits is set.
    constexpr bool has(Id id) const { return wordOf(id) < WordCount && (words[wordOf(id)] & bitsOf(id)) != 0; }

    constexpr void Set(Id id) {
        if (wordOf(id) < WordCount) words[wordOf(id)] |= bitsOf(id);
    }
    constexpr void Clear(Id id) {
        if (wordOf(id) < WordCount) words[wordOf(id)] &= ~bitsOf(id);
    }
    constexpr void Assign(Id id, bool on) { on ? Set(id) : Clear(id); }

    constexpr void Set(std::initializer_list<Id> ids) {
        for (const Id id : ids) Set(id);
    }
    constexpr void Clear(std::initializer_list<Id> ids) {
        for (const Id id : ids) Clear(id);
    }

    friend constexpr bool operator==(const FlagMask&, const FlagMask&) = default;

private:
    static constexpr size_t wordOf(Id id) { return std::to_underlying(id) >> 24; }
    static constexpr uint32_t bitsOf(Id id) { return std::to_underlying(id) & kFlagBits; }
};

}  // namespace velmo
