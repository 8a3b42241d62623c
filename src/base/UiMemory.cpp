#include "base/UiMemory.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace velmo {
namespace {

constexpr size_t kGuardSize = 4096;
constexpr size_t kReservationStep = 65536;
constexpr size_t kSizeStep = 8;

/// The compiler counts on this for every block large enough to need it, and uses instructions that fault without it.
constexpr size_t kFullAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

/// Leaves room to round a size up without overflow.
constexpr size_t kLargestBlock = PTRDIFF_MAX;

constexpr size_t RoundUp(size_t size, size_t step) {
    return (size + step - 1) / step * step;
}

}  // namespace

/// The head of a chunk's committed memory; the blocks follow it. Each is a node of its arena's list, newest first, and
/// of a tree by address (a treap, whose priorities come from the addresses, so that it keeps balanced as chunks come
/// and go).
struct alignas(kFullAlignment) UiMemory::Chunk {
    Chunk* older;
    Chunk* newer = nullptr;
    Chunk* lower = nullptr;
    Chunk* higher = nullptr;
    size_t size;
    size_t used;
    size_t liveBlocks;

    static Chunk* Create(size_t blockSize, Chunk* older) {
        const size_t reserved = RoundUp(blockSize + sizeof(Chunk) + 2 * kGuardSize, kReservationStep);
        const size_t committed = reserved - 2 * kGuardSize;
        auto* reservation = static_cast<std::byte*>(VirtualAlloc(nullptr, reserved, MEM_RESERVE, PAGE_NOACCESS));
        if (!reservation) return nullptr;
        if (void* memory = VirtualAlloc(reservation + kGuardSize, committed, MEM_COMMIT, PAGE_READWRITE)) {
            return new (memory) Chunk{.older = older, .size = committed, .used = sizeof(Chunk), .liveBlocks = 0};
        }
        VirtualFree(reservation, 0, MEM_RELEASE);
        return nullptr;
    }

    void Release() { VirtualFree(start() - kGuardSize, 0, MEM_RELEASE); }

    /// Larger than the smallest chunk: made for one block of its own.
    [[nodiscard]] bool large() const { return size > kReservationStep; }

    std::byte* start() { return reinterpret_cast<std::byte*>(this); }

    [[nodiscard]] bool contains(const void* block) const {
        return reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(this) < size;
    }

    [[nodiscard]] uint64_t priority() const {
        return (reinterpret_cast<uintptr_t>(this) >> 16) * 0x9E37'79B9'7F4A'7C15;
    }

    /// The tree of `tree` with `chunk` in it.
    static Chunk* Insert(Chunk* tree, Chunk* chunk) {
        if (!tree) return chunk;
        if (chunk->priority() > tree->priority()) {
            Split(tree, chunk, chunk->lower, chunk->higher);
            return chunk;
        }
        Chunk*& side = chunk < tree ? tree->lower : tree->higher;
        side = Insert(side, chunk);
        return tree;
    }

    /// Parts `tree` into the chunks below `at` and those above it.
    static void Split(Chunk* tree, const Chunk* at, Chunk*& lower, Chunk*& higher) {
        if (!tree) {
            lower = higher = nullptr;
        } else if (tree < at) {
            Split(tree->higher, at, tree->higher, higher);
            lower = tree;
        } else {
            Split(tree->lower, at, lower, tree->lower);
            higher = tree;
        }
    }

    /// The tree of `tree` without `chunk`, which is in it.
    static Chunk* Remove(Chunk* tree, const Chunk* chunk) {
        if (tree == chunk) return Join(tree->lower, tree->higher);
        Chunk*& side = chunk < tree ? tree->lower : tree->higher;
        side = Remove(side, chunk);
        return tree;
    }

    /// One tree of two, all of whose chunks in `lower` lie below those in `higher`.
    static Chunk* Join(Chunk* lower, Chunk* higher) {
        if (!lower || !higher) return lower ? lower : higher;
        if (lower->priority() > higher->priority()) {
            lower->higher = Join(lower->higher, higher);
            return lower;
        }
        higher->lower = Join(lower, higher->lower);
        return higher;
    }

    /// The next `blockSize` bytes, or null when too few are left.
    void* Take(size_t blockSize) {
        const size_t offset = blockSize < kFullAlignment ? used : RoundUp(used, kFullAlignment);
        if (blockSize > size - offset) return nullptr;
        used = offset + blockSize;
        ++liveBlocks;
        return start() + offset;
    }
};

void UiMemory::ReleaseAll() {
    const ScopedLock lock(lock_);
    while (newest_) std::exchange(newest_, newest_->older)->Release();
    byAddress_ = nullptr;
    while (spares_) std::exchange(spares_, spares_->older)->Release();
    spareCount_ = 0;
    largeSpareBytes_ = 0;
}

void UiMemory::Link(Chunk* chunk) {
    chunk->older = newest_;
    chunk->newer = nullptr;
    if (newest_) newest_->newer = chunk;
    newest_ = chunk;
    chunk->lower = chunk->higher = nullptr;
    byAddress_ = Chunk::Insert(byAddress_, chunk);
}

void UiMemory::Unlink(Chunk* chunk) {
    (chunk->newer ? chunk->newer->older : newest_) = chunk->older;
    if (chunk->older) chunk->older->newer = chunk->newer;
    byAddress_ = Chunk::Remove(byAddress_, chunk);
}

UiMemory::Chunk* UiMemory::ChunkOf(const void* block) const {
    // The chunk that begins last at or before the block.
    Chunk* below = nullptr;
    for (Chunk* chunk = byAddress_; chunk;) {
        if (reinterpret_cast<uintptr_t>(chunk) <= reinterpret_cast<uintptr_t>(block)) {
            below = chunk;
            chunk = chunk->higher;
        } else {
            chunk = chunk->lower;
        }
    }
    return below && below->contains(block) ? below : nullptr;
}

void* UiMemory::Allocate(size_t size) {
    if (size == 0) return nullptr;
    size = RoundUp(std::min(size, kLargestBlock), kSizeStep);

    const ScopedLock lock(lock_);
    for (Chunk* chunk = newest_; chunk; chunk = chunk->older) {
        if (void* block = chunk->Take(size)) return block;
    }
    Chunk* chunk = TakeSpare(size);
    if (!chunk) chunk = Chunk::Create(size, newest_);
    if (!chunk) return nullptr;
    Link(chunk);
    return chunk->Take(size);
}

bool UiMemory::Free(void* block) {
    if (!block) return false;
    const ScopedLock lock(lock_);
    Chunk* chunk = ChunkOf(block);
    if (!chunk) return false;
    if (--chunk->liveBlocks == 0) {
        Unlink(chunk);
        Retire(chunk);
    }
    return true;
}

void UiMemory::Absorb(UiMemory& other) {
    // The other arena's lock first, as when it takes a spare of this one.
    const ScopedLock theirs(other.lock_);
    if (!other.newest_) return;
    const ScopedLock mine(lock_);
    // The other arena's chunks stay newer than this one's, in their order.
    Chunk* oldest = other.newest_;
    while (oldest->older) oldest = oldest->older;
    for (Chunk* chunk = oldest; chunk;) Link(std::exchange(chunk, chunk->newer));
    other.newest_ = nullptr;
    other.byAddress_ = nullptr;
}

UiMemory::Chunk* UiMemory::TakeSpare(size_t blockSize) {
    Chunk* chunk = nullptr;
    if (shared_) {
        const ScopedLock lock(shared_->lock_);
        chunk = shared_->PopSpare(blockSize);
    } else {
        chunk = PopSpare(blockSize);
    }
    if (!chunk) return nullptr;
    chunk->used = sizeof(Chunk);
    return chunk;
}

UiMemory::Chunk* UiMemory::PopSpare(size_t blockSize) {
    // The smallest that holds the block, so that a small block leaves the large chunks to the large blocks.
    Chunk** best = nullptr;
    for (Chunk** link = &spares_; *link; link = &(*link)->older) {
        const Chunk& chunk = **link;
        if (blockSize <= chunk.size - sizeof(Chunk) && (!best || chunk.size < (*best)->size)) best = link;
    }
    if (!best) return nullptr;
    Chunk* chunk = std::exchange(*best, (*best)->older);
    if (chunk->large()) {
        largeSpareBytes_ -= chunk->size;
    } else {
        --spareCount_;
    }
    return chunk;
}

void UiMemory::Retire(Chunk* chunk) {
    if (shared_) {
        const ScopedLock lock(shared_->lock_);
        shared_->Retire(chunk);
        return;
    }
    if (chunk->large() ? chunk->size > largeSpareLimit_ - largeSpareBytes_ : spareCount_ == spareLimit_) {
        chunk->Release();
        return;
    }
    chunk->older = std::exchange(spares_, chunk);
    if (chunk->large()) {
        largeSpareBytes_ += chunk->size;
    } else {
        ++spareCount_;
    }
}

namespace {

/// What one call without windows fills. Mapping and first touching that anew takes longer than all of the call's work.
constexpr size_t kSpareChunks = 8;

/// The lists of a call with as many papers as a user may store (1,000) take blocks larger than a chunk: the stored
/// block, the forms and the paper sizes, some 600 KB. Mapping them anew on each call made its cost for each paper
/// grow with their number.
constexpr size_t kLargeSpareBytes = 1024 * 1024;

/// Made before and destroyed after every other static object, since those may own blocks of it.
[[gnu::init_priority(101)]] UiMemory sharedArena(kSpareChunks, kLargeSpareBytes);

constinit thread_local CallMemory* currentCall = nullptr;
constinit thread_local size_t sharedScopes = 0;

UiMemory& ArenaForNewBlocks() {
    CallMemory* call = currentCall;
    return call && sharedScopes == 0 ? call->arena() : sharedArena;
}

void FreeBlock(void* block) {
    if (!block) return;
    // A block made before the call, or under SharedAllocations, lies in the shared arena.
    for (CallMemory* call = currentCall; call; call = call->outer()) {
        if (call->arena().Free(block)) return;
    }
    sharedArena.Free(block);
}

}  // namespace

CallMemory::CallMemory() : arena_(sharedArena), outer_(currentCall) {
    currentCall = this;
}

CallMemory::~CallMemory() {
    (outer_ ? outer_->arena_ : sharedArena).Absorb(arena_);
    currentCall = outer_;
}

SharedAllocations::SharedAllocations() {
    ++sharedScopes;
}

SharedAllocations::~SharedAllocations() {
    --sharedScopes;
}

}  // namespace velmo

// The library's array and sized forms call these.

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return velmo::ArenaForNewBlocks().Allocate(std::max<size_t>(size, 1));
}

void* operator new(size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    // The crash guard of the export that is running turns this into its failure value and logs the reason.
    RaiseException(GetLastError(), 0, 0, nullptr);
    throw std::bad_alloc();
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void operator delete(void* block) noexcept {
    velmo::FreeBlock(block);
}
