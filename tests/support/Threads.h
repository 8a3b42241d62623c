#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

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

}  // namespace velmo::test
