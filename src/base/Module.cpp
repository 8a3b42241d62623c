#include "base/Module.h"

#include <atomic>

// The linker places this symbol at the start of the image.
extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier, readability-identifier-naming)

namespace velmo {
namespace {

constexpr size_t kInitialHeapSize = 8192;

constinit std::atomic<HANDLE> moduleHeap{};
constinit std::atomic<DWORD> stashedError{ERROR_SUCCESS};

}  // namespace

HINSTANCE ModuleHandle() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

CriticalSection& SettingsCoreLock() {
    static CriticalSection lock;
    return lock;
}

CriticalSection& UpgradeLock() {
    static CriticalSection lock;
    return lock;
}

HANDLE ModuleHeap() {
    if (!moduleHeap) {
        HANDLE created = HeapCreate(0, kInitialHeapSize, 0);
        HANDLE none = nullptr;
        const bool anotherThreadWasFirst = !moduleHeap.compare_exchange_strong(none, created);
        if (anotherThreadWasFirst && created) HeapDestroy(created);
    }
    return moduleHeap;
}

void DestroyModuleHeap() {
    if (HANDLE heap = moduleHeap.exchange(nullptr)) HeapDestroy(heap);
}

HeapBlock::HeapBlock(size_t size) : size_(size) {
    if (HANDLE heap = ModuleHeap()) block_.reset(static_cast<std::byte*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, size)));
    if (!block_) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
}

void HeapBlock::Free(std::byte* block) {
    // A block held by a static object outlives the heap, and went with it.
    if (HANDLE heap = moduleHeap) HeapFree(heap, 0, block);
}

DWORD GetStashedLastError() {
    const DWORD error = stashedError;
    return error != ERROR_SUCCESS ? error : GetLastError();
}

void SetStashedLastError(DWORD error) {
    stashedError = error;
    SetLastError(error);
}

void ClearStashedLastError() {
    stashedError = ERROR_SUCCESS;
}

void RestoreStashedLastError() {
    const DWORD error = stashedError.exchange(ERROR_SUCCESS);
    if (GetLastError() == ERROR_SUCCESS) SetLastError(error);
}

}  // namespace velmo
