#pragma once

#include "base/Windows.h"

namespace velmo {

/// The source under which crashes appear in the Application event log.
inline constexpr wchar_t kCrashEventSource[] = L"VelmoPrinterDriver3";

/// Writes one error entry: who ran it, `entryName`, where this module lies, and where and what the exception was.
/// Takes no memory from the driver's own allocators, which the crash may have damaged.
void ReportCrashToEventLog(const wchar_t* entryName, DWORD exceptionCode, const void* exceptionAddress);

namespace detail {
bool RunGuarded(const wchar_t* entryName, void (*call)(void*), void* work);
}

/// Runs `work` so that neither a fault nor a C++ exception reaches the host. Either is reported to the event log
/// under `entryName`, and the answer is then false.
///
/// A fault runs no destructors. Locks taken with `ScopedLock` are released by the guard; anything else that must be
/// released after a fault has to be owned outside `work`.
template <typename Work>
bool RunGuarded(const wchar_t* entryName, Work work) {
    return detail::RunGuarded(entryName, [](void* state) { (*static_cast<Work*>(state))(); }, &work);
}

/// `RunGuarded` for work that has a result, which after a crash is `crashResult`.
///
///     OpenedPrinter printer;  // closed even after a fault
///     return Guarded<BOOL>(L"DrvPrinterEvent", FALSE, [&] { ... });
template <typename Result, typename Work>
Result Guarded(const wchar_t* entryName, Result crashResult, Work work) {
    Result result = crashResult;
    return RunGuarded(entryName, [&] { result = work(); }) ? result : crashResult;
}

}  // namespace velmo
