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
    /// Up to `spareLimit` emptied chunks of the smallest size are kept for later blocks, and larger emptied chunks up
    /// to `largeSpareBytes` in all.
    explicit UiMemory(size_t spareLimit = 0, size_t largeSpareBytes = 0)
        : spareLimit_(spareLimit), largeSpareLimit_(largeSpareBytes) {}
    /// An arena of its own that takes its new chunks from the spares of `shared` and gives emptied ones back to it.
    explicit UiMemory(UiMemory& shared) : shared_(&shared), spareLimit_(0), largeSpareLimit_(0) {}
    UiMemory(const UiMemory&) = delete;
    UiMemory& operator=(const UiMemory&) = delete;
    /// Gives back every chunk, live blocks or not.
    ~UiMemory() { ReleaseAll(); }
    void ReleaseAll();

    /// A block aligned for any object of its size. Null for a size of 0, and when the system has no more memory, which
    /// leaves its reason as the thread's last error.
    [[nodiscard]] void* Allocate(size_t size);

    /// Ignores null, and any other address that lies in no chunk; false for those.
    bool Free(void* block);

    /// Takes over the chunks of `other`, with their live blocks, which this arena frees from then on.
    void Absorb(UiMemory& other);

private:
    struct Chunk;

    Chunk* TakeSpare(size_t blockSize);
    Chunk* PopSpare(size_t blockSize);
    void Retire(Chunk* chunk);
    /// Makes the chunk the newest, and findable by the addresses of its blocks.
    void Link(Chunk* chunk);
    void Unlink(Chunk* chunk);
    [[nodiscard]] Chunk* ChunkOf(const void* block) const;

    UiMemory* const shared_ = nullptr;
    CriticalSection lock_;
    Chunk* newest_ = nullptr;
    /// The same chunks ordered by address, so that a block is freed in time that grows with the logarithm of their
    /// number: a walk through all of them made freeing everything that a large ticket took grow with its square.
    Chunk* byAddress_ = nullptr;
    Chunk* spares_ = nullptr;
    size_t spareCount_ = 0;
    size_t largeSpareBytes_ = 0;
    const size_t spareLimit_;
    const size_t largeSpareLimit_;
};

/// Keeps what `operator new` gives this thread while it lives apart, in an arena of the call's own. A fault runs no
/// destructors, and whatever the call's frames held would otherwise stay allocated, and keep each chunk that holds
/// one of them, for the rest of the process.
///
/// When the call ends, the blocks that it left join those of the call around it, or the shared arena, and are freed
/// as any others. After a fault, `ReleaseAll` gives back all of them at once instead: that is for a call that leaves
/// nothing behind which outlasts it, except what it makes under `SharedAllocations`.
class CallMemory {
public:
    CallMemory();
    CallMemory(const CallMemory&) = delete;
    CallMemory& operator=(const CallMemory&) = delete;
    ~CallMemory();

    /// Gives back every block that the call made, freed or not. Nothing of them may be touched afterwards.
    void ReleaseAll() { arena_.ReleaseAll(); }

    UiMemory& arena() { return arena_; }
    CallMemory* outer() const { return outer_; }

private:
    UiMemory arena_;
    CallMemory* const outer_;
};

/// What is made while this lives comes from the shared arena, even during a call with a memory of its own: for what
/// outlasts every call, such as the caches of the process.
class SharedAllocations {
public:
    SharedAllocations();
    SharedAllocations(const SharedAllocations&) = delete;
    SharedAllocations& operator=(const SharedAllocations&) = delete;
    ~SharedAllocations();
};

/// What `make` gives, made from the shared arena: for the value of a static variable.
template <typename Make>
auto MadeForProcess(Make make) {
    const SharedAllocations shared;
    return make();
}

}  // namespace velmo
