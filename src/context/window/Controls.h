#pragma once

#include "base/Windows.h"

#include <span>
#include <string>

#include "base/ResourceIds.h"

// Switching, finding and focusing the controls of a dialog. A control that the dialog lacks is skipped.

namespace velmo {

/// The control's window, or null when the dialog has none of that id.
HWND DlgItem(HWND dialog, ControlId control);

/// The caption or the content of a window; empty for a null one.
std::wstring GetControlText(HWND control);

void EnableDlgItem(HWND dialog, ControlId control, bool enable);

/// Shows and enables the control, or hides and disables it.
void ShowDlgItem(HWND dialog, ControlId control, bool show);

/// Where the control lies in the dialog's client area; empty for a control that the dialog lacks.
RECT GetDlgItemPlace(HWND dialog, ControlId control);

/// Where a child window lies in the dialog's client area.
RECT GetChildPlace(HWND dialog, HWND child);

/// Moves and sizes the control to `place`, in the dialog's client coordinates.
void SetDlgItemPlace(HWND dialog, ControlId control, const RECT& place);

/// Moves a child window of a dialog up by `units` dialog units, rounded as the dialog rounds its template; it keeps
/// its left edge and its size.
void MoveControlUp(HWND child, int units);

/// The same for every control of the dialog. Windows inside a control stay where their control puts them.
void MoveControlsUp(HWND dialog, int units);

/// Makes a visible control, and what it covers, paint again.
void RepaintDlgItem(HWND dialog, ControlId control);

/// Shows `icon` in a static control. The icon stays the caller's.
void SetStaticIcon(HWND dialog, ControlId control, HICON icon);

/// Which controls a list of ids stands for.
enum class ControlScope {
    Listed,
    /// Every descendant window of the dialog that is not in the list.
    AllExceptListed,
};

void DisableControls(HWND dialog, ControlScope scope, std::span<const ControlId> controls);
void HideAndDisableControls(HWND dialog, ControlScope scope, std::span<const ControlId> controls);
void DisableChildControlsExcept(HWND dialog, std::span<const ControlId> controls);

enum class ControlClassKind { Other, Button, ListBox, ComboBox, Edit, Static };

/// The kind of a system control, by the exact name of its window class.
ControlClassKind GetControlClassKind(HWND window);

/// When `control` is disabled, gives the focus to the next enabled tab stop, so that the keyboard keeps working. A
/// default push button passes its default style on when that stop is a push button.
void MoveFocusFromDisabledControl(HWND control, HWND dialog);

/// Keeps the default-button look with the focus for the push buttons of `dialog`, however the focus leaves them: one
/// that has the look gives it to the push button that takes the focus, or else back to the default button of the
/// window that holds the dialog. A focus that goes to another window leaves the look as it is.
void KeepDefaultLookWithFocus(HWND dialog);

enum class DragHandling { Suppress, Restore };

/// Makes a control ignore mouse moves while the left button alone is down, or undoes that.
void SubclassDlgItem(HWND dialog, ControlId control, DragHandling handling);

}  // namespace velmo
