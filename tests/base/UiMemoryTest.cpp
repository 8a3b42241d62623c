/*
 * Tests the arena behind operator new by asking Windows about the pages under its blocks. Arenas
 * made here show how blocks share chunks, when an emptied chunk is released, kept as a spare or
 * handed to a shared arena; the later cases go through the global operators and the scopes that
 * gather a call's blocks. Many checks read the state of an address after its block was freed,
 * which VirtualQuery allows because it never touches the memory itself.
 */
#include "base/UiMemory.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "base/SystemServices.h"

namespace velmo {
namespace {

// VirtualQuery rounds the address down to its page and measures the region from there on. Were the
// query to fail, the zeros left in State would match neither MEM_FREE nor MEM_COMMIT.
MEMORY_BASIC_INFORMATION RegionOf(const void* address) {
    MEMORY_BASIC_INFORMATION region{};
    VirtualQuery(address, &region, sizeof(region));
    return region;
}

[[gnu::noinline]] void AskForTooMuch() {
    operator delete(operator new(PTRDIFF_MAX / 2));
}

// The exception's record is valid only while the filter runs, so it is copied here, before control
// passes to the handler.
int NoteRaised(const EXCEPTION_POINTERS* exception, EXCEPTION_RECORD& raised) {
    raised = *exception->ExceptionRecord;
    return EXCEPTION_EXECUTE_HANDLER;
}

// A structured exception must be caught a call away from where it is raised.
[[gnu::noinline]] bool AskedForTooMuch(EXCEPTION_RECORD& raised) {
    __try {
        AskForTooMuch();
        return false;
    } __except (NoteRaised(static_cast<EXCEPTION_POINTERS*>(_exception_info()), raised)) {
        return true;
    }
}

TEST_CASE("blocks follow one another, aligned, in a chunk between inaccessible pages") {
    UiMemory arena;
    CHECK(arena.Allocate(0) == nullptr);
    auto* first = static_cast<char*>(arena.Allocate(1));
    // Blocks are spaced by multiples of 8: the first one-byte block takes 8 bytes and so does the
    // second, which puts the third at 16.
    CHECK(static_cast<char*>(arena.Allocate(1)) - first == 8);
    CHECK(static_cast<char*>(arena.Allocate(8)) - first == 16);
    CHECK(reinterpret_cast<uintptr_t>(arena.Allocate(16)) % 16 == 0);

    const auto region = RegionOf(first);
    // 57344 bytes are 64 KB less two pages of 4 KB, one page before the blocks and one behind
    // them.
    CHECK(region.RegionSize == 57344);
    CHECK_FALSE(IsReadableMemory(region.AllocationBase, 1));
    // One byte more than the region reaches into the page behind it.
    CHECK_FALSE(IsReadableMemory(region.BaseAddress, 57345));
}

TEST_CASE("a chunk goes back with its last block, and not before") {
    UiMemory arena;
    void* first = arena.Allocate(100);
    // Too large for what is left of the first chunk, this block opens a second one, and the next
    // small block joins it there.
    void* large = arena.Allocate(100000);
    void* second = arena.Allocate(100);
    CHECK(IsReadableMemory(large, 100000));
    CHECK(RegionOf(second).AllocationBase == RegionOf(large).AllocationBase);

    int foreign = 0;
    // An address that the arena did not hand out is passed over without harm to its blocks.
    arena.Free(&foreign);
    arena.Free(first);
    CHECK(RegionOf(first).State == MEM_FREE);
    arena.Free(large);
    CHECK(IsReadableMemory(second, 100));
    arena.Free(second);
    CHECK(RegionOf(second).State == MEM_FREE);
    // The largest size must fail rather than wrap to a small one when it is rounded up.
    CHECK(arena.Allocate(SIZE_MAX) == nullptr);
}

TEST_CASE("blocks of many chunks, freed in any order among new ones, each give back their own chunk alone") {
    UiMemory arena;
    // The fixed seed repeats the same order of frees on every run.
    std::mt19937 random(76);
    // A block of this size fills a chunk of its own, so that each block is found through the chunks' tree.
    constexpr size_t kBlockSize = 40000;
    struct Live {
        std::byte* block;
        std::byte tag;
    };
    std::vector<Live> live;
    uint8_t made = 0;
    const auto allocate = [&](size_t count) {
        for (size_t index = 0; index < count; ++index) {
            auto* block = static_cast<std::byte*>(arena.Allocate(kBlockSize));
            REQUIRE(block != nullptr);
            // Tags run from 1 to 255, then through 0 and on again, since 350 blocks are made in
            // all.
            const auto tag = std::byte{++made};
            std::fill_n(block, kBlockSize, tag);
            live.push_back({block, tag});
        }
    };
    const auto freeSome = [&](size_t count) {
        std::ranges::shuffle(live, random);
        for (size_t index = 0; index < count; ++index) {
            // The entry is copied out, so the pair outlives the pop on the next line.
            const auto [block, tag] = live.back();
            live.pop_back();
            CHECK(std::all_of(block, block + kBlockSize, [tag](std::byte byte) { return byte == tag; }));
            REQUIRE(arena.Free(block));
            CHECK(RegionOf(block).State == MEM_FREE);
        }
    };
    allocate(200);
    freeSome(100);
    // New chunks take addresses among those that are left, and some of those that were given back.
    allocate(150);
    freeSome(live.size());
}

TEST_CASE("emptied chunks are used again, as many as may be kept") {
    UiMemory arena(1);
    void* kept = arena.Allocate(40000);
    // The arena may keep one spare. The first chunk freed takes that place, so this one goes back
    // to the system.
    void* surplus = arena.Allocate(40000);
    arena.Free(kept);
    arena.Free(surplus);
    CHECK(RegionOf(surplus).State == MEM_FREE);

    void* large = arena.Allocate(100000);
    CHECK(IsReadableMemory(large, 100000));
    arena.Free(large);
    // The large block could not use the 56 KB spare and left it in place, but 50000 bytes fit in
    // it.
    CHECK(arena.Allocate(50000) == kept);
}

TEST_CASE("larger emptied chunks are kept up to their bytes, and a block takes the smallest spare that holds it") {
    // Exactly the chunks of the first two blocks, 120 KB and 248 KB.
    UiMemory arena(0, 376832);
    void* large = arena.Allocate(100000);
    void* larger = arena.Allocate(200000);
    // The budget is 122880 + 253952 = 376832 bytes. The first two chunks use it up, so this one is
    // released when it is emptied.
    void* beyond = arena.Allocate(100000);
    arena.Free(large);
    arena.Free(larger);
    arena.Free(beyond);
    CHECK(RegionOf(large).State == MEM_COMMIT);
    CHECK(RegionOf(larger).State == MEM_COMMIT);
    CHECK(RegionOf(beyond).State == MEM_FREE);

    // The larger chunk was emptied last, and leads the spares. Taking a spare gives its bytes back to the budget.
    CHECK(arena.Allocate(90000) == large);
    // 150000 bytes exceed the 122880 of the smaller chunk, so only the larger can serve them.
    CHECK(arena.Allocate(150000) == larger);
    arena.Free(large);
    arena.Free(larger);
    CHECK(RegionOf(large).State == MEM_COMMIT);
    CHECK(RegionOf(larger).State == MEM_COMMIT);
}

TEST_CASE("an arena of its own gives its emptied chunks to the shared one, and takes them from there") {
    // Declared first, the shared arena is destroyed last, after the arenas that refer to it.
    UiMemory shared(1);
    void* block = nullptr;
    {
        UiMemory own(shared);
        block = own.Allocate(100);
        own.Free(block);
        CHECK(RegionOf(block).State == MEM_COMMIT);
    }
    UiMemory own(shared);
    CHECK(own.Allocate(100) == block);
}

TEST_CASE("operator new takes from the arena, even for no bytes") {
    void* first = operator new(0);
    void* second = operator new[](0);
    // Allocate(0) gives null, but operator new must return distinct addresses even for no bytes.
    CHECK(first != second);
    for (void* block : {first, second}) {
        CHECK(IsReadableMemory(block, 1));
        // The unreadable page at the base of the allocation marks the block as the arena's.
        CHECK_FALSE(IsReadableMemory(RegionOf(block).AllocationBase, 1));
    }
    operator delete(first);
    operator delete[](second);
}

TEST_CASE("a call's blocks live on after it, unless a fault gives all of them back") {
    void* before = operator new(100);
    void* kept = nullptr;
    {
        const CallMemory call;
        kept = operator new(100);
        CHECK(RegionOf(kept).AllocationBase != RegionOf(before).AllocationBase);
        // A block from before the call can be freed during it.
        operator delete(before);
    }
    CHECK(IsReadableMemory(kept, 100));
    operator delete(kept);

    void* lost = nullptr;
    void* lostInside = nullptr;
    void* lasting = nullptr;
    {
        CallMemory call;
        lost = operator new(100);
        {
            const SharedAllocations shared;
            lasting = operator new(100);
        }
        {
            // The inner call ends before ReleaseAll, and its blocks pass to the outer call, which
            // gives them back too.
            const CallMemory inner;
            lostInside = operator new(100'000);
        }
        call.ReleaseAll();
    }
    CHECK(RegionOf(lost).State == MEM_FREE);
    CHECK(RegionOf(lostInside).State == MEM_FREE);
    CHECK(IsReadableMemory(lasting, 100));
    operator delete(lasting);
}

TEST_CASE("operator new without memory raises the system's reason, with no flags and no arguments") {
    REQUIRE_FALSE(VirtualAlloc(nullptr, PTRDIFF_MAX / 2, MEM_RESERVE, PAGE_NOACCESS));
    // The reason is read right after the failed request, before another call can replace it, and
    // serves as the expected exception code.
    const DWORD reason = GetLastError();
    EXCEPTION_RECORD raised{};
    REQUIRE(AskedForTooMuch(raised));
    CHECK(raised.ExceptionCode == reason);
    CHECK(raised.ExceptionFlags == 0);
    CHECK(raised.NumberParameters == 0);
}

}  // namespace
}  // namespace velmo
