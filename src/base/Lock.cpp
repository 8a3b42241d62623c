#include "base/Lock.h"

#include <array>
#include <new>

namespace velmo {
namespace {

/// Locks nested deeper than the list is long still work; they only stay held after a fault.
struct HeldLocks {
    std::array<CRITICAL_SECTION*, 16> sections;
    size_t count;
};

constinit thread_local HeldLocks heldLocks{};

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

ScopedLock::ScopedLock(CriticalSection& lock) : section_(lock.section_), heldBefore_(heldLocks.count) {
    EnterCriticalSection(&section_);
    if (heldBefore_ < heldLocks.sections.size()) heldLocks.sections[heldBefore_] = &section_;
    heldLocks.count = heldBefore_ + 1;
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
        if (newest < heldLocks.sections.size()) LeaveCriticalSection(heldLocks.sections[newest]);
    }
}

}  // namespace velmo
