#pragma once

// The one place that includes the everyday platform headers, so that every file sees them configured alike.
// Large, specialised ones (shell, MSXML, CryptoAPI, WMI) are included after this file by the code that needs them.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

// clang-format off
#include <windows.h>
#include <winspool.h>
#include <commctrl.h>
#include <objbase.h>
// clang-format on
