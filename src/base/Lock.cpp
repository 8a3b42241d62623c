#include "base/Lock.h"

#include <array>
#include <new>

namespace velmo {
namespace {

/// A lock that the calling thread holds, and how it is let go.
struct HeldLock {
    void (*release)(void*);
    void* lock;
};

/// Locks nested deeper than the list is long still work; they only stay held after a fault.
struct HeldLocks {
    std::array<HeldLock, 16> locks;
    size_t count;
};

constinit thread_local HeldLocks heldLocks{};

void LeaveSection(void* section) {
    LeaveCriticalSection(static_cast<CRITICAL_SECTION*>(section));
}

/// Notes the lock as the newest held, and answers how many were held before it.
size_t NoteHeld(HeldLock held) {
    const size_t before = heldLocks.count;
    if (before < heldLocks.locks.size()) heldLocks.locks[before] = held;
    heldLocks.count = before + 1;
    return before;
}

}  // namespace

HRESULT InitializeCriticalSectionGuarded(CRITICAL_SECTION& section) {
    __try {
        InitializeCriticalSection(&section);
    } __except (EXCEPTION_EXECUTE_HANDLER) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

CriticalSection::CriticalSection() {
    if (FAILED(InitializeCriticalSectionGuarded(section_))) throw std::bad_alloc();
}

CriticalSection::~CriticalSection() {
    DeleteCriticalSection(&section_);
}

ScopedLock::ScopedLock(CriticalSection& lock) : section_(lock.section_) {
    EnterCriticalSection(&section_);
    heldBefore_ = NoteHeld({LeaveSection, &section_});
}

ScopedLock::~ScopedLock() {
    heldLocks.count = heldBefore_;
    LeaveCriticalSection(&section_);
}

size_t ScopedLock::heldCount() {
    return heldLocks.count;
}

void ScopedLock::ReleaseAbandoned(size_t count) {
    while (heldLocks.count > count) {
        const size_t newest = --heldLocks.count;
        if (newest < heldLocks.locks.size()) heldLocks.locks[newest].release(heldLocks.locks[newest].lock);
    }
}

HeldLockNote::HeldLockNote(void (*release)(void*), void* lock) : heldBefore_(NoteHeld({release, lock})) {}

HeldLockNote::~HeldLockNote() {
    heldLocks.count = heldBefore_;
}

}  // namespace velmo
