#include <algorithm>
#include <cstdint>

#include "base/Windows.h"
#include "rules/Platform.h"

namespace velmo::rules {

size_t FreeStackBytes() {
    // A stack is one allocation and grows down towards its base, which the thread's own block keeps: reading it costs
    // no call into the system, and the rule engine asks on every call.
    ULONG_PTR base = 0;
    ULONG_PTR top = 0;
    GetCurrentThreadStackLimits(&base, &top);
    const auto here = reinterpret_cast<uintptr_t>(&base);
    return here > base && here <= top ? here - base : 0;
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
