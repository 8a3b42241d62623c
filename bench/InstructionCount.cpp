#include "InstructionCount.h"

#include <atomic>

#include "base/Windows.h"

namespace velmo {
namespace {

constexpr DWORD kTrapFlag = 0x100;

std::atomic<DWORD> countedThread = 0;
std::atomic<bool> counting = false;
uint64_t counted = 0;

/// Each instruction of the counted thread ends in a single-step exception while its trap flag is set; this counts it
/// and sets the flag again for the next one, until the count ends.
LONG CALLBACK CountStep(EXCEPTION_POINTERS* exception) {
    if (exception->ExceptionRecord->ExceptionCode != EXCEPTION_SINGLE_STEP ||
        GetCurrentThreadId() != countedThread.load(std::memory_order_relaxed)) {
        return EXCEPTION_CONTINUE_SEARCH;
    }
    ++counted;
    if (counting.load(std::memory_order_relaxed)) {
        exception->ContextRecord->EFlags |= kTrapFlag;
    } else {
        exception->ContextRecord->EFlags &= ~kTrapFlag;
    }
    return EXCEPTION_CONTINUE_EXECUTION;
}

[[gnu::noinline]] void SetTrapFlag() {
    asm volatile("pushfq\n\torq $0x100, (%%rsp)\n\tpopfq" ::: "memory", "cc");
}

}  // namespace

uint64_t CountInstructions(const std::function<void()>& call) {
    void* const handler = AddVectoredExceptionHandler(1, CountStep);
    countedThread = GetCurrentThreadId();
    counted = 0;
    counting = true;
    SetTrapFlag();
    call();
    counting = false;
    // The step that sees the count ended clears the flag.
    const uint64_t count = counted;
    countedThread = 0;
    RemoveVectoredExceptionHandler(handler);
    return count;
}

}  // namespace velmo
