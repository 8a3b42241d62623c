#pragma once

#include <cstddef>

#include "base/Lock.h"

namespace velmo {

/// The allocator behind `operator new`, which keeps the driver's objects out of the host's heap.
///
/// It hands out the bytes of large chunks one after another and counts each chunk's live blocks. Freed bytes are not
/// used again while their chunk has a live block; then it goes back to the system, unless it is kept as a spare. An
/// inaccessible page lies on either side of each chunk. Any thread may call it.
class UiMemory {
public:
    /// Up to `spareLimit` emptied chunks of the smallest size are kept for later blocks.
    explicit UiMemory(size_t spareLimit = 0) : spareLimit_(spareLimit) {}
    UiMemory(const UiMemory&) = delete;
    UiMemory& operator=(const UiMemory&) = delete;
    /// Gives back every chunk, live blocks or not.
    ~UiMemory();

    /// A block aligned for any object of its size. Null for a size of 0, and when the system has no more memory, which
    /// leaves its reason as the thread's last error.
    [[nodiscard]] void* Allocate(size_t size);

    /// Ignores null, and any other address that lies in no chunk.
    void Free(void* block);

private:
    struct Chunk;

    Chunk* TakeSpare(size_t blockSize);
    void Retire(Chunk* chunk);

    CriticalSection lock_;
    Chunk* newest_ = nullptr;
    Chunk* spares_ = nullptr;
    size_t spareCount_ = 0;
    const size_t spareLimit_;
};

}  // namespace velmo
