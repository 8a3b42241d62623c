#include "support/Threads.h"

#include <doctest/doctest.h>

#include <vector>

#include "base/Handles.h"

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

}  // namespace velmo::test
