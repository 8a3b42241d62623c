#include "support/ProcessUsage.h"

#include <winternl.h>

#include <cstdint>
#include <vector>

namespace velmo::test {

size_t HeapBytesInUse() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    size_t bytes = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

size_t PrivateBytes() {
    size_t bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (uintptr_t at = 0; VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof(region)) == sizeof(region);
         at = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
    }
    return bytes;
}

DWORD KernelHandles() {
    constexpr uintptr_t kHighestHandle = 0x8000;
    DWORD count = 0;
    for (uintptr_t value = 4; value <= kHighestHandle; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

DWORD Windows() {
    DWORD count = 0;
    const auto countOwn = [](HWND window, LPARAM counter) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId()) ++*reinterpret_cast<DWORD*>(counter);
        return TRUE;
    };
    EnumWindows(countOwn, reinterpret_cast<LPARAM>(&count));
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
         window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
        countOwn(window, reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

// Counted in the handle table that the system shares with the process. Windows and Wine both lay its entries out so,
// and both point to it from the process environment block.
DWORD DrawingObjects() {
    struct HandleEntry {
        uint64_t object;
        uint16_t processId;
        uint16_t count;
        uint16_t unique;
        uint8_t type;
        uint8_t flags;
        uint64_t userPointer;
    };
    static_assert(sizeof(HandleEntry) == 24);
    constexpr size_t kTableOffset = 0xF8;
    constexpr size_t kEntries = 0x10000;
    const auto* environment = reinterpret_cast<const std::byte*>(NtCurrentTeb()->ProcessEnvironmentBlock);
    const auto* table = *reinterpret_cast<const HandleEntry* const*>(environment + kTableOffset);
    if (table == nullptr) return 0;
    const auto self = static_cast<uint16_t>(GetCurrentProcessId());
    DWORD count = 0;
    for (size_t index = 0; index < kEntries; ++index) {
        if (table[index].type != 0 && (table[index].processId == self || table[index].processId == 0)) ++count;
    }
    return count;
}

}  // namespace velmo::test
