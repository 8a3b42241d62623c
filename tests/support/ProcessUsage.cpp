#include "support/ProcessUsage.h"

#include <winternl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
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
namespace {

/// The live drawing objects of this process, counted by the type that the handle table gives them.
std::array<DWORD, 256> CountDrawingObjects() {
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
    std::array<DWORD, 256> counts{};
    const auto* environment = reinterpret_cast<const std::byte*>(NtCurrentTeb()->ProcessEnvironmentBlock);
    const auto* table = *reinterpret_cast<const HandleEntry* const*>(environment + kTableOffset);
    if (table == nullptr) return counts;
    const auto self = static_cast<uint16_t>(GetCurrentProcessId());
    for (size_t index = 0; index < kEntries; ++index) {
        if (table[index].type != 0 && (table[index].processId == self || table[index].processId == 0)) {
            ++counts[table[index].type];
        }
    }
    return counts;
}

}  // namespace

DWORD DrawingObjects() {
    const std::array<DWORD, 256> counts = CountDrawingObjects();
    return std::accumulate(counts.begin(), counts.end(), DWORD{0});
}

std::string DescribeDrawingObjects() {
    // The types as the handle table numbers them. Wine numbers bitmaps 9, where Windows numbers them 5, and gives 5 to
    // an object of its own that each device context of its cache for windows holds, which no call hands out.
    constexpr std::pair<uint8_t, const char*> kNames[] = {
        {0x01, "device contexts"}, {0x04, "regions"}, {0x05, "surfaces"}, {0x08, "palettes"},     {0x09, "bitmaps"},
        {0x0A, "fonts"},           {0x10, "brushes"}, {0x30, "pens"},     {0x50, "extended pens"}};
    const std::array<DWORD, 256> counts = CountDrawingObjects();
    std::string text;
    for (size_t type = 0; type < counts.size(); ++type) {
        if (counts[type] == 0) continue;
        const auto* named = std::ranges::find(kNames, type, &std::pair<uint8_t, const char*>::first);
        text += (text.empty() ? "" : ", ") + std::to_string(counts[type]) + ' ' +
                (named != std::end(kNames) ? named->second : "of type " + std::to_string(type));
    }
    return text;
}

}  // namespace velmo::test
