#include "support/Threads.h"

#include <doctest/doctest.h>

#include <vector>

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

}  // namespace velmo::test
