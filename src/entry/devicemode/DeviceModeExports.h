#pragma once

// The device-mode interface as other programs call it.

#include "base/Windows.h"

namespace velmo {
struct DeviceModeBinding;
}

extern "C" {

/// Runs one settings command, `function` in `mode`, for the printer and the caller's settings record, which receives
/// the settings after a change. With the address of a binding from `VelmoDeviceModeInit` the printer and its context
/// stay open between calls. The command's result; 1 when the printer cannot be had, 6 for a record that is not the
/// driver's own or has no room for the answer.
DWORD WINAPI VelmoDeviceMode(void* reserved, const wchar_t* printerName, velmo::DeviceModeBinding** binding, DWORD mode,
                             DWORD function, DEVMODEW* settings, void* buffer);

/// `VelmoDeviceMode` without trace events.
DWORD WINAPI VelmoDeviceModeW(void* reserved, const wchar_t* printerName, velmo::DeviceModeBinding** binding,
                              DWORD mode, DWORD function, DEVMODEW* settings, void* buffer);

/// `VelmoDeviceMode` for programs that work in 8-bit text: the name, the record and the texts of the buffer.
DWORD WINAPI VelmoDeviceModeA(void* reserved, const char* printerName, velmo::DeviceModeBinding** binding, DWORD mode,
                              DWORD function, DEVMODEA* settings, void* buffer);

/// Opens the printer and builds a context for `settings`, which may be null. Null on failure.
velmo::DeviceModeBinding* WINAPI VelmoDeviceModeInit(const wchar_t* printerName, const DEVMODEW* settings);

/// Closes what `VelmoDeviceModeInit` opened. Always 0.
DWORD WINAPI VelmoDeviceModeTerm(velmo::DeviceModeBinding* binding);

}  // extern "C"
