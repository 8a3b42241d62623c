#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace velmo {

/// A short list that a constant table holds in place: `.related = {control::Label, control::Range}`.
template <class T, size_t Capacity>
class InlineList {
public:
    constexpr InlineList() = default;

    /// More than `Capacity` entries do not compile in a constant.
    constexpr InlineList(std::initializer_list<T> entries) {
        for (const T& entry : entries) entries_.at(size_++) = entry;
    }

    constexpr const T* begin() const { return entries_.data(); }
    constexpr const T* end() const { return entries_.data() + size_; }
    constexpr size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr bool contains(const T& entry) const { return std::find(begin(), end(), entry) != end(); }

    /// The same list, less `entry`.
    constexpr InlineList without(const T& entry) const {
        InlineList rest;
        for (const T& other : *this) {
            if (other != entry) rest.entries_.at(rest.size_++) = other;
        }
        return rest;
    }

private:
    std::array<T, Capacity> entries_{};
    uint8_t size_ = 0;
};

}  // namespace velmo
