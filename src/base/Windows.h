#pragma once

// The one place that includes the everyday platform headers, so that every file sees them configured alike.
// Specialised ones (shell objects, MSXML, WMI) are included after this file by the code that needs them.

#ifndef NOMINMAX
#define NOMINMAX
#endif

// clang-format off
#include <windows.h>
#include <winspool.h>
#include <commctrl.h>
#include <objbase.h>
// clang-format on
