#include "base/PrinterStoreLock.h"

#include <string>

namespace velmo {
namespace {

/// A writer holds the lock for a read and a write of the printer's data, a few milliseconds.
constexpr DWORD kLongestWait = 3000;

/// One name per printer, whatever the case of the printer's name, within the length that names of objects may have.
/// Two printers that share a name only wait for each other.
std::wstring LockName(std::wstring_view printerName, std::wstring_view space) {
    std::wstring folded(printerName);
    if (!folded.empty()) CharLowerBuffW(folded.data(), static_cast<DWORD>(folded.size()));
    uint64_t hash = 0xCBF2'9CE4'8422'2325;  // FNV-1a
    for (const wchar_t each : folded) {
        hash = (hash ^ static_cast<uint16_t>(each)) * 0x0000'0100'0000'01B3;
    }
    wchar_t digits[17] = {};
    for (int at = 15; at >= 0; --at, hash >>= 4) digits[at] = L"0123456789abcdef"[hash & 0xF];
    return std::wstring(space) + L"Qtrx90ui.PrinterStore." + digits;
}

/// The machine's lock, which the spooler's writers share with the programs'; the session's where another user's
/// program made the machine's without letting this one in.
UniqueKernelHandle OpenStoreMutex(std::wstring_view printerName) {
    for (const std::wstring_view space : {L"Global\\", L"Local\\"}) {
        const std::wstring name = LockName(printerName, space);
        if (UniqueKernelHandle mutex(CreateMutexW(nullptr, FALSE, name.c_str())); mutex) return mutex;
        if (UniqueKernelHandle mutex(OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, name.c_str())); mutex) {
            return mutex;
        }
    }
    return UniqueKernelHandle();
}

void ReleaseStoreMutex(void* mutex) {
    ReleaseMutex(static_cast<HANDLE>(mutex));
}

}  // namespace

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
