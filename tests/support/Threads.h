#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "base/Handles.h"

namespace velmo::test {

/// Runs `work` on `count` threads at once, each given its number, and returns when all have ended.
void RunOnThreads(size_t count, const std::function<void(size_t)>& work);

/// How a write went that started on a thread of its own while this thread held the printer's store lock, as another
/// program's writer would hold it.
struct WriteBehindStoreLock {
    bool waited = false;     ///< it had not ended 300 ms into the hold
    bool succeeded = false;  ///< it answered true once the lock was given back
};

/// Runs `write` so; `whileHeld` runs while the lock is held and the write waits for it.
WriteBehindStoreLock WriteWhileStoreLocked(std::wstring_view printerName, const std::function<bool()>& write,
                                           const std::function<void()>& whileHeld = {});

/// How a wait for the printer's store lock went on a thread of its own, which lets the lock go at once.
struct StoreLockAttempt {
    bool held = false;
    DWORD error = 0;         ///< the last error when it was not held
    DWORD milliseconds = 0;  ///< that the wait took
};

StoreLockAttempt TakeStoreLockOnAnotherThread(std::wstring_view printerName);

/// Makes the printer's store lock as a program would that lets nobody else open it: with an empty access list.
UniqueKernelHandle MakeClosedStoreLock(std::wstring_view printerName);

}  // namespace velmo::test
