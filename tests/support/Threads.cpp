#include "support/Threads.h"

#include <doctest/doctest.h>

#include <vector>

#include <sddl.h>

#include "base/Handles.h"
#include "base/PrinterStoreLock.h"

namespace velmo::test {
namespace {

struct ThreadWork {
    const std::function<void(size_t)>* work;
    size_t number;
    HANDLE start;
};

DWORD WINAPI RunThread(void* parameter) {
    const auto& thread = *static_cast<const ThreadWork*>(parameter);
    // They all begin together, so that their calls overlap.
    WaitForSingleObject(thread.start, INFINITE);
    (*thread.work)(thread.number);
    return 0;
}

DWORD WINAPI RunWrite(void* parameter) {
    return (*static_cast<const std::function<bool()>*>(parameter))() ? 0 : 1;
}

struct LockAttempt {
    std::wstring_view printerName;
    StoreLockAttempt result;
};

DWORD WINAPI AttemptLock(void* parameter) {
    auto& attempt = *static_cast<LockAttempt*>(parameter);
    const DWORD start = GetTickCount();
    const PrinterStoreLock lock(attempt.printerName);
    attempt.result = {
        .held = static_cast<bool>(lock), .error = lock ? 0 : GetLastError(), .milliseconds = GetTickCount() - start};
    return 0;
}

}  // namespace

void RunOnThreads(size_t count, const std::function<void(size_t)>& work) {
    const UniqueKernelHandle start(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    REQUIRE(start);
    std::vector<ThreadWork> threads(count);
    std::vector<UniqueKernelHandle> handles;
    for (size_t number = 0; number < count; ++number) {
        threads[number] = {&work, number, start.get()};
        handles.emplace_back(CreateThread(nullptr, 0, RunThread, &threads[number], 0, nullptr));
        REQUIRE(handles.back());
    }
    SetEvent(start.get());
    for (const auto& handle : handles) REQUIRE(WaitForSingleObject(handle.get(), INFINITE) == WAIT_OBJECT_0);
}

WriteBehindStoreLock WriteWhileStoreLocked(std::wstring_view printerName, const std::function<bool()>& write,
                                           const std::function<void()>& whileHeld) {
    WriteBehindStoreLock result;
    UniqueKernelHandle thread;
    {
        const PrinterStoreLock other(printerName);
        REQUIRE(other);
        thread.reset(
            CreateThread(nullptr, 0, RunWrite, const_cast<void*>(static_cast<const void*>(&write)), 0, nullptr));
        REQUIRE(thread);
        result.waited = WaitForSingleObject(thread.get(), 300) == WAIT_TIMEOUT;
        if (whileHeld) whileHeld();
    }
    REQUIRE(WaitForSingleObject(thread.get(), 10'000) == WAIT_OBJECT_0);
    DWORD answer = 1;
    result.succeeded = GetExitCodeThread(thread.get(), &answer) && answer == 0;
    return result;
}

StoreLockAttempt TakeStoreLockOnAnotherThread(std::wstring_view printerName) {
    LockAttempt attempt{.printerName = printerName};
    const UniqueKernelHandle thread(CreateThread(nullptr, 0, AttemptLock, &attempt, 0, nullptr));
    REQUIRE(thread);
    REQUIRE(WaitForSingleObject(thread.get(), 10'000) == WAIT_OBJECT_0);
    return attempt.result;
}

UniqueKernelHandle MakeClosedStoreLock(std::wstring_view printerName) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    REQUIRE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:", SDDL_REVISION_1, &descriptor, nullptr));
    const UniqueLocal<void> owned(descriptor);
    SECURITY_ATTRIBUTES attributes{.nLength = sizeof(attributes), .lpSecurityDescriptor = descriptor};
    UniqueKernelHandle closed(CreateMutexW(&attributes, FALSE, PrinterStoreLockName(printerName).c_str()));
    REQUIRE(closed);
    // One that was there already would keep its own access list.
    REQUIRE(GetLastError() != ERROR_ALREADY_EXISTS);
    return closed;
}

}  // namespace velmo::test
