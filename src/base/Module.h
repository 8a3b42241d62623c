#pragma once

#include <cstddef>

#include "base/Bytes.h"
#include "base/Handles.h"
#include "base/Lock.h"

namespace velmo {

/// The module that this code is part of.
[[nodiscard]] HINSTANCE ModuleHandle();

/// Guards what the settings cores of one process share.
[[nodiscard]] CriticalSection& SettingsCoreLock();

/// Held while a printer is upgraded, so that one upgrade runs at a time.
[[nodiscard]] CriticalSection& UpgradeLock();

/// The module's private heap, made on first use. Null when the system has none to give; the next call tries again.
[[nodiscard]] HANDLE ModuleHeap();

/// Gives the heap back, with every block still in it.
void DestroyModuleHeap();

/// A zero-filled block of the module's heap: for plain data that the system fills or keeps a pointer to.
class HeapBlock {
public:
    HeapBlock() = default;
    /// Empty when memory runs out.
    explicit HeapBlock(size_t size);

    explicit operator bool() const { return static_cast<bool>(block_); }
    [[nodiscard]] std::byte* data() const { return block_.get(); }
    [[nodiscard]] size_t size() const { return block_ ? size_ : 0; }
    [[nodiscard]] MutableByteView bytes() const { return {data(), size()}; }

private:
    static void Free(std::byte* block);

    UniqueHandle<std::byte*, CloseWith<Free>> block_;
    size_t size_ = 0;
};

// The stashed error carries an error code past the calls that would overwrite the thread's last error.
// There is one for the whole module, and the last writer wins.

/// The stashed error, or the thread's last error when nothing is stashed.
[[nodiscard]] DWORD GetStashedLastError();

/// Stashes `error` and makes it the thread's last error.
void SetStashedLastError(DWORD error);

void ClearStashedLastError();

/// Makes the stashed error the thread's last error unless that already tells of a failure, and clears the stash.
void RestoreStashedLastError();

}  // namespace velmo
