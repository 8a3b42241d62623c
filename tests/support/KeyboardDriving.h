#pragma once

// Working a dialog with the keyboard alone: the keys are posted to the control that has the focus, so they go through
// the dialog's own message loop, as the keyboard's do.

#include <string>
#include <utility>
#include <vector>

#include "host/WindowDriver.h"

namespace velmo {

HWND Focus(WindowDriver& driver);

/// A key pressed and let go on the control that has the focus.
void Press(WindowDriver& driver, UINT key);

/// Alt with a letter, as the dialog's loop sees it once the keys are translated.
void PressAlt(WindowDriver& driver, wchar_t letter);

void Type(WindowDriver& driver, std::wstring_view text);

/// The caption as the control holds it, access-key mark included.
std::wstring CaptionOf(HWND control);

/// The id and caption of a control, for a test's message.
std::wstring NameOf(HWND control);

/// The controls of the window that the Tab key must reach: those that show, take input and are tab stops. Of a group
/// of option buttons the Tab key reaches only the chosen one, so they are left to the arrow keys.
std::vector<HWND> TabStops(WindowDriver& driver, const Window& window);

/// The labels with an access key, each with the control that the key is to reach.
std::vector<std::pair<HWND, wchar_t>> KeyedLabels(WindowDriver& driver, const Window& window);

/// The tab stops of the window that pressing Tab over and over from the first does not reach, one a line; empty
/// when it reaches them all.
std::wstring MissedTabStops(WindowDriver& driver, const Window& window);

/// The labels of the window whose access key does not reach the control after them, past any text, one a line with
/// what it reached instead; empty when every key goes where it should. A label before a control that is off takes no
/// key.
std::wstring StrayAccessKeys(WindowDriver& driver, const Window& window);

/// The tab stops that Tab reaches out of reading order, one a line with the stop before it: a stop is read after the
/// one before it when it lies lower, on the same line, or in a column further right.
std::wstring TabStopsOutOfOrder(WindowDriver& driver, const Window& window);

/// The option buttons from which Down does not take the focus to another button of their group, and the lists
/// in which Down (or Up, from the last item) does not move the choice, one a line. Groups and lists of fewer than two
/// choices that are on are left out.
std::wstring StuckArrowKeys(WindowDriver& driver, const Window& window);

/// The option buttons that stand alone, one a line: with no other option button next to them in the window's order
/// in the same group (the controls from one that starts a group to the next). The arrow keys move only among the
/// buttons of a group and stop at any other control, so from such a button they cannot reach the other choices.
/// Buttons that are hidden or off count too, as the layout is the same for every printer.
std::wstring LoneOptionButtons(WindowDriver& driver, const Window& window);

}  // namespace velmo
