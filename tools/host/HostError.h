#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Text.h"
#include "base/Windows.h"

namespace velmo {

/// How the host's operations fail: it ends the program with a message, or fails the test case.
class HostError : public std::runtime_error {
public:
    explicit HostError(std::wstring_view what) : std::runtime_error(WideToMultiByte(what, CP_UTF8)) {}
};

/// Throws, naming the thread's last error, when a system call that was to do `what` has failed.
inline void Require(bool succeeded, std::wstring_view what) {
    if (succeeded) return;
    const DWORD error = GetLastError();
    throw HostError(L"Cannot " + std::wstring(what) + L" (error " + std::to_wstring(error) + L")");
}

}  // namespace velmo
