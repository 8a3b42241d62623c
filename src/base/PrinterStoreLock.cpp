#include "base/PrinterStoreLock.h"

#include <string>

#include <sddl.h>

namespace velmo {
namespace {

/// A writer holds the lock for a read and a write of the printer's data, a few milliseconds.
constexpr DWORD kLongestWait = 3000;

/// Every user's programs and the spooler may wait for the lock and let it go; only the system and administrators may
/// do more with it.
constexpr wchar_t kStoreMutexAccess[] = L"D:(A;;0x00100001;;;AU)(A;;GA;;;SY)(A;;GA;;;BA)";
static_assert(SYNCHRONIZE == 0x00100000 && MUTEX_MODIFY_STATE == 0x0001);

UniqueKernelHandle OpenExistingStoreMutex(const std::wstring& name) {
    return UniqueKernelHandle(OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, name.c_str()));
}

UniqueKernelHandle CreateStoreMutex(const std::wstring& name) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kStoreMutexAccess, SDDL_REVISION_1, &descriptor,
                                                              nullptr)) {
        return UniqueKernelHandle();
    }
    const UniqueLocal<void> owned(descriptor);
    SECURITY_ATTRIBUTES attributes{.nLength = sizeof(attributes), .lpSecurityDescriptor = descriptor};
    return UniqueKernelHandle(CreateMutexW(&attributes, FALSE, name.c_str()));
}

/// The machine's lock, which the spooler's writers share with every user's programs. Opened where it is there, so
/// that a program that may not make objects for the whole machine still finds the one that another made. There is
/// no lock of the session's instead: a writer under it would not keep out the writers under the machine's.
UniqueKernelHandle OpenStoreMutex(std::wstring_view printerName) {
    const std::wstring name = PrinterStoreLockName(printerName);
    if (auto mutex = OpenExistingStoreMutex(name)) return mutex;
    if (auto mutex = CreateStoreMutex(name)) return mutex;
    // Another may have made it between the two steps.
    const DWORD refused = GetLastError();
    if (auto mutex = OpenExistingStoreMutex(name)) return mutex;
    SetLastError(refused);
    return UniqueKernelHandle();
}

void ReleaseStoreMutex(void* mutex) {
    ReleaseMutex(static_cast<HANDLE>(mutex));
}

}  // namespace

// One name per printer, whatever the case of the printer's name, within the length that names of objects may have.
// Two printers that share a name only wait for each other.
std::wstring PrinterStoreLockName(std::wstring_view printerName) {
    std::wstring folded(printerName);
    if (!folded.empty()) CharLowerBuffW(folded.data(), static_cast<DWORD>(folded.size()));
    uint64_t hash = 0xCBF2'9CE4'8422'2325;  // FNV-1a
    for (const wchar_t each : folded) {
        hash = (hash ^ static_cast<uint16_t>(each)) * 0x0000'0100'0000'01B3;
    }
    wchar_t digits[17] = {};
    for (int at = 15; at >= 0; --at, hash >>= 4) digits[at] = L"0123456789abcdef"[hash & 0xF];
    return std::wstring(L"Global\\Qtrx90ui.PrinterStore.") + digits;
}

PrinterStoreLock::PrinterStoreLock(std::wstring_view printerName) : mutex_(OpenStoreMutex(printerName)) {
    if (!mutex_) return;
    // An abandoned lock was held by a thread that ended in the middle of a write, which the rereading repairs.
    const DWORD waited = WaitForSingleObject(mutex_.get(), kLongestWait);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
        held_.emplace(ReleaseStoreMutex, mutex_.get());
    } else if (waited == WAIT_TIMEOUT) {
        SetLastError(ERROR_TIMEOUT);
    }
}

PrinterStoreLock::~PrinterStoreLock() {
    if (!held_) return;
    held_.reset();
    ReleaseMutex(mutex_.get());
}

}  // namespace velmo
