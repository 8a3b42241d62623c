#include <algorithm>
#include <cstdint>

#include "base/Windows.h"
#include "rules/Platform.h"

namespace velmo::rules {

size_t FreeStackBytes() {
    // A stack is one allocation and grows down towards its base.
    MEMORY_BASIC_INFORMATION stack{};
    if (!VirtualQuery(&stack, &stack, sizeof stack)) return 0;
    return reinterpret_cast<uintptr_t>(&stack) - reinterpret_cast<uintptr_t>(stack.AllocationBase);
}

size_t ReadableBytes(const void* start, size_t wanted) {
    const auto* first = static_cast<const std::byte*>(start);
    size_t readable = 0;
    MEMORY_BASIC_INFORMATION region{};
    while (readable < wanted && VirtualQuery(first + readable, &region, sizeof region) && region.State == MEM_COMMIT &&
           (region.Protect & (PAGE_NOACCESS | PAGE_GUARD | PAGE_EXECUTE)) == 0) {
        readable = static_cast<const std::byte*>(region.BaseAddress) + region.RegionSize - first;
    }
    return std::min(readable, wanted);
}

}  // namespace velmo::rules
