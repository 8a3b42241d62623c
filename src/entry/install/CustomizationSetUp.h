#pragma once

// The exports through which a customization tool lays a customization down on an installed printer.

#include <cstddef>
#include <cstdint>

#include "base/Windows.h"

namespace velmo {

/// The caller's request. Its size tells which fields it has.
struct CustomizeSetupRequest {
    uint32_t size;
    uint32_t reserved4;
    const wchar_t* printerName;
    /// The customization file to lay down; present when the size is 24 or more.
    const wchar_t* source;
};
static_assert(offsetof(CustomizeSetupRequest, printerName) == 8 && offsetof(CustomizeSetupRequest, source) == 16);

}  // namespace velmo

extern "C" {

/// Replaces the printer's customization by the one of the request's source, or only removes it when the request has
/// none; then sets the printer up as a new one and makes the customized defaults its default settings. A Win32 error,
/// also left as the thread's last error. When the source cannot be read, nothing is changed and the answer is 30.
DWORD WINAPI SetupCustomizedDriverEx(const velmo::CustomizeSetupRequest* request);

/// `SetupCustomizedDriverEx` for a request without a source.
DWORD WINAPI SetupCustomizedDriver(const wchar_t* printerName);

}  // extern "C"
