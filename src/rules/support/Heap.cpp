#include "rules/support/Heap.h"

#include <algorithm>

namespace velmo::rules {

const char* Region::CopyText(std::string_view text) {
    char* copy = static_cast<char*>(Allocate(text.size() + 1));
    *std::ranges::copy(text, copy).out = '\0';
    return copy;
}

void* Region::Allocate(size_t size) {
    constexpr size_t kBlockSize = 64 * 1024;

    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (size > room_.size()) {
        const size_t capacity = std::max(size, kBlockSize);
        blocks_.push_back(Block(xmalloc(capacity)));
        room_ = {static_cast<std::byte*>(blocks_.back().get()), capacity};
    }
    void* memory = room_.data();
    room_ = room_.subspan(size);
    usedBytes_ += size;
    return memory;
}

}  // namespace velmo::rules
