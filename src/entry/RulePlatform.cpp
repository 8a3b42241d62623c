#include <algorithm>
#include <cstdint>

#include "base/Windows.h"
#include "rules/Platform.h"

namespace velmo::rules {

size_t FreeStackBytes() {
    // A stack is one allocation and grows down towards its base. The rule engine asks on every call, a pre-set of all
    // settings some 1,500 times, so the bounds are kept for the stack whose top the thread's own block names; a fiber
    // runs on a stack of another top, whose bounds are asked for afresh.
    constinit thread_local ULONG_PTR keptBase = 0;
    constinit thread_local ULONG_PTR keptTop = 0;
    const auto top = reinterpret_cast<ULONG_PTR>(reinterpret_cast<const NT_TIB*>(NtCurrentTeb())->StackBase);
    if (top != keptTop) GetCurrentThreadStackLimits(&keptBase, &keptTop);
    const auto here = reinterpret_cast<uintptr_t>(&top);
    return here > keptBase && here <= keptTop ? here - keptBase : 0;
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
