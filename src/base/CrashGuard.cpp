#include "base/CrashGuard.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/Handles.h"
#include "base/Lock.h"
#include "base/Module.h"

namespace velmo {
namespace {

constexpr DWORD kCrashEventId = 0xC0000001;

/// The code by which Windows tools know a C++ exception.
constexpr DWORD kCppExceptionCode = 0xE06D7363;

struct ExceptionName {
    DWORD code;
    const wchar_t* name;
};

constexpr ExceptionName kExceptionNames[] = {
    {EXCEPTION_ACCESS_VIOLATION, L"ACCESS_VIOLATION"},
    {EXCEPTION_DATATYPE_MISALIGNMENT, L"DATATYPE_MISALIGNMENT"},
    {EXCEPTION_GUARD_PAGE, L"GUARD_PAGE"},
    {EXCEPTION_IN_PAGE_ERROR, L"IN_PAGE_ERROR"},
    {EXCEPTION_ILLEGAL_INSTRUCTION, L"ILLEGAL_INSTRUCTION"},
    {EXCEPTION_NONCONTINUABLE_EXCEPTION, L"NONCONTINUABLE_EXCEPTION"},
    {EXCEPTION_INVALID_DISPOSITION, L"INVALID_DISPOSITION"},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, L"ARRAY_BOUNDS_EXCEEDED"},
    {EXCEPTION_FLT_DENORMAL_OPERAND, L"FLT_DENORMAL_OPERAND"},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, L"FLT_DIVIDE_BY_ZERO"},
    {EXCEPTION_FLT_INEXACT_RESULT, L"FLT_INEXACT_RESULT"},
    {EXCEPTION_FLT_INVALID_OPERATION, L"FLT_INVALID_OPERATION"},
    {EXCEPTION_FLT_OVERFLOW, L"FLT_OVERFLOW"},
    {EXCEPTION_FLT_STACK_CHECK, L"FLT_STACK_CHECK"},
    {EXCEPTION_FLT_UNDERFLOW, L"FLT_UNDERFLOW"},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, L"INT_DIVIDE_BY_ZERO"},
    {EXCEPTION_INT_OVERFLOW, L"INT_OVERFLOW"},
    {EXCEPTION_PRIV_INSTRUCTION, L"PRIV_INSTRUCTION"},
    {EXCEPTION_STACK_OVERFLOW, L"STACK_OVERFLOW"},
};

using ReportText = std::array<wchar_t, 32>;

template <typename Value>
ReportText FormatForReport(const wchar_t* format, Value value) {
    ReportText text{};
    _snwprintf(text.data(), text.size() - 1, format, value);
    return text;
}

ReportText NameException(DWORD code) {
    const auto* known = std::ranges::find(kExceptionNames, code, &ExceptionName::code);
    return known != std::end(kExceptionNames) ? FormatForReport(L"%s", known->name) : FormatForReport(L"%X", code);
}

/// A token's user, with room for the identifier that it points to.
struct UserOfToken {
    TOKEN_USER token;
    std::array<BYTE, SECURITY_MAX_SID_SIZE> identifier;
};

/// The user whom the thread impersonates, else the process's; null when neither can be read.
PSID FindCurrentUser(UserOfToken& storage) {
    UniqueKernelHandle token;
    DWORD size = 0;
    const bool opened = OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.put()) ||
                        OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put());
    return opened && GetTokenInformation(token.get(), TokenUser, &storage, sizeof(storage), &size)
               ? storage.token.User.Sid
               : nullptr;
}

struct Crash {
    DWORD code;
    const void* address;
};

/// The filter only takes notes: after a stack overflow there is no room here to do more.
int NoteCrash(const EXCEPTION_POINTERS* exception, Crash& crash) {
    crash = {exception->ExceptionRecord->ExceptionCode, exception->ExceptionRecord->ExceptionAddress};
    return EXCEPTION_EXECUTE_HANDLER;
}

// The two kinds of handler need a function each: `__except` sees faults in called functions only, and a C++ exception
// must never get as far as it.
[[gnu::noinline]] bool RunCatchingExceptions(void (*call)(void*), void* work) {
    try {
        call(work);
        return true;
    } catch (...) {
        return false;
    }
}

[[gnu::noinline]] bool RunCatchingFaults(void (*call)(void*), void* work, Crash& crash) {
    __try {
        return RunCatchingExceptions(call, work);
    } __except (NoteCrash(static_cast<EXCEPTION_POINTERS*>(_exception_info()), crash)) {
        return false;
    }
}

}  // namespace

void ReportCrashToEventLog(const wchar_t* entryName, DWORD exceptionCode, const void* exceptionAddress) {
    const LastErrorKeeper keepError;
    const UniqueHandle<HANDLE, CloseWith<DeregisterEventSource>> source(
        RegisterEventSourceW(nullptr, kCrashEventSource));
    if (!source) return;

    const ReportText moduleBase = FormatForReport(L"%p", static_cast<const void*>(ModuleHandle()));
    const ReportText address = FormatForReport(L"%p", exceptionAddress);
    const ReportText exception = NameException(exceptionCode);
    std::array texts{entryName ? entryName : L"?", moduleBase.data(), address.data(), exception.data()};
    UserOfToken user{};
    ReportEventW(source.get(), EVENTLOG_ERROR_TYPE, 0, kCrashEventId, FindCurrentUser(user), texts.size(), 0,
                 texts.data(), nullptr);
}

bool detail::RunGuarded(const wchar_t* entryName, void (*call)(void*), void* work) {
    const size_t locksHeld = ScopedLock::heldCount();
    Crash crash{.code = kCppExceptionCode, .address = nullptr};
    if (RunCatchingFaults(call, work, crash)) return true;

    // Without a new guard page, the host's next stack overflow would end the process.
    if (crash.code == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
    ScopedLock::ReleaseAbandoned(locksHeld);
    ReportCrashToEventLog(entryName, crash.code, crash.address);
    return false;
}

}  // namespace velmo
