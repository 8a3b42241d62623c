#pragma once

#include "base/Windows.h"

namespace velmo {

/// The dialog procedure of every page and dialog. On WM_INITDIALOG it makes the object that the registry names for the
/// window's `PageParameters`, hands it that message and all later ones, and deletes it after WM_DESTROY. No fault and
/// no exception gets past it.
INT_PTR CALLBACK DispatchPageMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace velmo
