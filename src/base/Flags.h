#pragma once

#include <initializer_list>
#include <type_traits>
#include <utility>

namespace velmo {

/// A word whose bits are named by the enum `Bit`. It has the size and layout of the enum's integer, so it can be a
/// field of a stored record, and it keeps bits that have no name.
template <class Bit>
class Flags {
public:
    using Word = std::underlying_type_t<Bit>;

    constexpr Flags() = default;
    constexpr Flags(Bit bit) : word_(std::to_underlying(bit)) {}
    constexpr Flags(std::initializer_list<Bit> bits) {
        for (const Bit bit : bits) Set(bit);
    }

    static constexpr Flags FromWord(Word word) { return Flags(Bit{word}); }
    constexpr Word word() const { return word_; }

    /// True when at least one of `bits` is set.
    constexpr bool has(Flags bits) const { return (word_ & bits.word_) != 0; }
    constexpr bool hasAll(Flags bits) const { return (word_ & bits.word_) == bits.word_; }
    constexpr bool empty() const { return word_ == 0; }

    constexpr void Set(Flags bits) { word_ |= bits.word_; }
    constexpr void Clear(Flags bits) { word_ &= static_cast<Word>(~bits.word_); }
    constexpr void Assign(Flags bits, bool on) { on ? Set(bits) : Clear(bits); }

    friend constexpr Flags operator|(Flags a, Flags b) { return FromWord(a.word_ | b.word_); }
    friend constexpr Flags operator&(Flags a, Flags b) { return FromWord(a.word_ & b.word_); }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Word word_ = 0;
};

}  // namespace velmo
