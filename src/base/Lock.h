#pragma once

#include <cstddef>

#include "base/Windows.h"

namespace velmo {

/// Initialises `section`. `E_OUTOFMEMORY` when the system raises an exception instead, else `S_OK`.
HRESULT InitializeCriticalSectionGuarded(CRITICAL_SECTION& section);

/// A lock that its holder may take again. Take it with `ScopedLock`.
class CriticalSection {
public:
    /// Throws `std::bad_alloc` when the system cannot set the lock up.
    CriticalSection();
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    ~CriticalSection();

private:
    friend class ScopedLock;
    CRITICAL_SECTION section_{};
};

/// Holds a lock until the scope ends. A fault runs no destructors, so each thread also keeps a list of what it holds,
/// from which the crash guard releases the locks that would otherwise block the host's other threads for ever.
class ScopedLock {
public:
    explicit ScopedLock(CriticalSection& lock);
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;
    ~ScopedLock();

    /// How many locks the calling thread holds.
    [[nodiscard]] static size_t heldCount();

    /// Releases the calling thread's newest locks, whose scopes a fault has abandoned, until `count` are left.
    static void ReleaseAbandoned(size_t count);

private:
    CRITICAL_SECTION& section_;
    size_t heldBefore_ = 0;
};

/// Puts a lock of another kind, which the calling thread has just taken, on the thread's list of what it holds, so
/// that after a fault the crash guard lets it go with `release`. The note is forgotten as the scope ends, and the
/// holder lets the lock go itself.
class HeldLockNote {
public:
    HeldLockNote(void (*release)(void*), void* lock);
    HeldLockNote(const HeldLockNote&) = delete;
    HeldLockNote& operator=(const HeldLockNote&) = delete;
    ~HeldLockNote();

private:
    size_t heldBefore_;
};

}  // namespace velmo
