#pragma once

#include <cstddef>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// The DLL's `operator new` is an arena that takes a lock and reuses nothing, which suits neither the number nor the
// lifetime of the engine's objects. Everything here comes from the run-time heap instead.

namespace velmo::rules {

/// Never null: throws std::bad_alloc.
inline void* xmalloc(size_t size) {
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

template <typename T>
struct HeapAllocator {
    using value_type = T;

    HeapAllocator() = default;
    template <typename Other>
    HeapAllocator(const HeapAllocator<Other>&) {}

    T* allocate(size_t count) { return static_cast<T*>(xmalloc(sizeof(T[1]) * count)); }
    void deallocate(T* memory, size_t) { std::free(memory); }
    bool operator==(const HeapAllocator&) const = default;
};

template <typename T>
using Vector = std::vector<T, HeapAllocator<T>>;
template <typename T>
using Deque = std::deque<T, HeapAllocator<T>>;
template <typename Key, typename T>
using HashTable = std::unordered_map<Key, T, std::hash<Key>, std::equal_to<>, HeapAllocator<std::pair<const Key, T>>>;
using String = std::basic_string<char, std::char_traits<char>, HeapAllocator<char>>;

/// Memory for objects that need no destructor and all end with the region.
class Region {
public:
    template <typename T>
    T& Make(const T& value) {
        return Copy(std::span<const T>(&value, 1)).front();
    }

    template <typename T>
    std::span<T> Copy(std::span<const T> values) {
        static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= kAlignment);
        T* copy = static_cast<T*>(Allocate(values.size_bytes()));
        std::uninitialized_copy(values.begin(), values.end(), copy);
        return {copy, values.size()};
    }

    /// A terminated copy of `text`.
    const char* CopyText(std::string_view text);

    size_t usedBytes() const { return usedBytes_; }

private:
    static constexpr size_t kAlignment = 8;
    struct FreeBlock {
        void operator()(void* block) const { std::free(block); }
    };
    using Block = std::unique_ptr<void, FreeBlock>;

    void* Allocate(size_t size);

    Vector<Block> blocks_;
    std::span<std::byte> room_;
    size_t usedBytes_ = 0;
};

}  // namespace velmo::rules
