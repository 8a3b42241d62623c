/*
 * Provokes real faults on purpose and checks what the guard makes of them: the caller's failure
 * value, one event log entry, and the release of what the faulting work had locked. The small
 * functions at the top each fault in one way and run only under the guard, since outside it they
 * would end the test process. The last case covers the stashed error code, which is separate from
 * the guard.
 */
#include "base/CrashGuard.h"

#include <malloc.h>

#include <stdexcept>

#include "base/Module.h"
#include "base/PrinterStoreLock.h"
#include "support/EventLogSpy.h"
#include "support/TestText.h"
#include "support/Threads.h"

namespace velmo {
namespace {

int ReadNowhere() {
    // The outer volatile makes the compiler load the pointer at run time; address 64 lies in the
    // lowest pages, which Windows keeps unmapped.
    const volatile int* volatile nowhere = reinterpret_cast<int*>(64);
    return *nowhere;
}

int Recurse(int depth) {
    // The addition after the call and the volatile frame keep the compiler from turning the
    // recursion into a loop, so the stack really runs out.
    volatile char frame[512]{};
    return depth < 0 ? 0 : Recurse(depth + 1) + frame[depth % 512];
}

int RaiseUnknown() {
    RaiseException(0xABC, 0, 0, nullptr);
    return 0;
}

int AllocateTooMuch() {
    // 2^60 bytes exceed the 64-bit user address space, so operator new throws; its exception text
    // is left unchecked below.
    const volatile size_t size = size_t{1} << 60;
    void* volatile block = operator new(size);
    return block ? 1 : 0;
}

TEST_CASE("a crash gives the failure value and one entry in the event log") {
    struct Case {
        int (*work)();
        std::wstring_view exception;
    };
    // Wine's unwinder needs more stack than it keeps in reserve, and a larger reserve needs a new guard page.
    ULONG reserve = 64 * 1024;
    REQUIRE(SetThreadStackGuarantee(&reserve));
    REQUIRE(_resetstkoflw());

    // The stack overflows twice to show that the first time leaves the guard page in place.
    const Case cases[] = {
        {ReadNowhere, L"ACCESS_VIOLATION"},
        {RaiseUnknown, L"ABC"},
        {[]() -> int { throw std::runtime_error("lost"); }, L"E06D7363"},
        {AllocateTooMuch, {}},
        {[] { return Recurse(0); }, L"STACK_OVERFLOW"},
        {[] { return Recurse(0); }, L"STACK_OVERFLOW"},
    };
    for (const Case& test : cases) {
        CAPTURE(test.exception);
        const EventLogSpy log(ModuleHandle());
        CHECK(Guarded(L"DrvDeviceCapabilities", -1, test.work) == -1);
        REQUIRE(log.events().size() == 1);
        const LoggedEvent& event = log.events().front();
        CHECK(event.source == L"VelmoPrinterDriver3");
        CHECK(event.type == EVENTLOG_ERROR_TYPE);
        CHECK(event.category == 0);
        CHECK(event.id == 0xC0000001);
        CHECK(event.dataSize == 0);
        CHECK(event.hasUser);
        REQUIRE(event.texts.size() == 4);
        CHECK(event.texts[0] == L"DrvDeviceCapabilities");
        CHECK(std::stoull(event.texts[1], nullptr, 16) == reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr)));
        if (!test.exception.empty()) CHECK(event.texts[3] == test.exception);
    }
}

TEST_CASE("work that ends well gives its own result and no entry") {
    const EventLogSpy log(ModuleHandle());
    CHECK(Guarded(L"DrvDeviceCapabilities", -1, [] { return 7; }) == 7);
    CHECK(log.events().empty());
}

bool AnotherThreadCanTake(CriticalSection& lock) {
    const UniqueKernelHandle thread(CreateThread(
        nullptr, 0,
        [](void* wanted) -> DWORD {
            // A critical section lets its owner in again, so only another thread can tell whether
            // it is free. If it is not, this blocks and the wait below times out.
            const ScopedLock taken(*static_cast<CriticalSection*>(wanted));
            return 0;
        },
        &lock, 0, nullptr));
    return WaitForSingleObject(thread.get(), 10000) == WAIT_OBJECT_0;
}

TEST_CASE("a fault releases the locks taken inside the guard, and only those") {
    CriticalSection outer;
    CriticalSection inner;
    const ScopedLock heldOutside(outer);
    CHECK_FALSE(RunGuarded(L"DrvUpgradePrinter", [&] {
        const ScopedLock first(inner);
        // The second lock raises the section's count to two; releasing it once would still shut
        // other threads out.
        const ScopedLock again(inner);
        ReadNowhere();
    }));
    CHECK(ScopedLock::heldCount() == 1);
    CHECK(AnotherThreadCanTake(inner));
}

TEST_CASE("a fault while a thread holds a printer's store lock lets it go for the other threads at once") {
    constexpr std::wstring_view kFaulting = L"Faulting Printer";
    bool held = false;
    CHECK_FALSE(RunGuarded(L"DrvPrinterEvent", [&] {
        const PrinterStoreLock lock(kFaulting);
        // Stored outside, because the fault skips the work's own result.
        held = static_cast<bool>(lock);
        ReadNowhere();
    }));
    REQUIRE(held);
    const test::StoreLockAttempt after = test::TakeStoreLockOnAnotherThread(kFaulting);
    CHECK(after.held);
    CHECK(after.milliseconds < 1'000);
}

TEST_CASE("the stashed error outlasts other calls, gives way to a later failure, and is gone once cleared") {
    SetStashedLastError(122);
    SetLastError(0);
    CHECK(GetStashedLastError() == 122);
    RestoreStashedLastError();
    CHECK(GetLastError() == 122);

    SetStashedLastError(122);
    SetLastError(5);
    CHECK(GetStashedLastError() == 122);
    // The last error is 5 here, not 0, so restoring takes that into the stash instead of putting
    // 122 back.
    RestoreStashedLastError();
    CHECK(GetStashedLastError() == 5);

    SetStashedLastError(122);
    ClearStashedLastError();
    SetLastError(0);
    RestoreStashedLastError();
    CHECK(GetLastError() == 0U);
}

}  // namespace
}  // namespace velmo
