#pragma once

// The entry through which another program opens one part of the user interface by itself: a dialog, a sheet, a
// message, the settings sheet or the watermarks.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/Windows.h"

namespace velmo {

/// The caller's request.
struct PinPointRequest {
    HWND parent;
    /// Null to open the printer by name.
    HANDLE printer;
    const wchar_t* printerName;
    const DEVMODEW* settings;
    uint32_t mode;
    /// The dialog (mode 1), the sheet (mode 3) or the message (mode 2).
    uint32_t id;
    /// Mode 2: the texts to insert, one after the other, each with its terminator; or null.
    const wchar_t* strings;
    uint32_t reserved48;
    /// Mode 2: the numbers to insert, ended by 0.
    int32_t numbers[3];
    /// For the print-time dialogs: the values to show, which receive the user's answers. Or null.
    void* data;
};
static_assert(offsetof(PinPointRequest, mode) == 32 && offsetof(PinPointRequest, strings) == 40);
static_assert(offsetof(PinPointRequest, numbers) == 52 && offsetof(PinPointRequest, data) == 64);

/// The text of a message with its insertion points filled, no longer than `capacity` characters: "%d" takes the next
/// of `numbers` (which end at the first 0), "%s" the next of `strings`; "%" before anything else keeps that character.
std::wstring ExpandMessageInserts(std::wstring_view text, const wchar_t* strings, const int32_t* numbers,
                                  size_t capacity);

}  // namespace velmo

extern "C" {

/// Opens what the request names and waits until it is closed. A print-time dialog, the watermark dialog, the settings
/// sheet and a message box answer how they were closed; any other dialog or sheet 1 when it changed the settings, else
/// 0; 0 also when nothing could be opened.
DWORD WINAPI NTPinPointUIOpen(velmo::PinPointRequest* request);

}  // extern "C"
