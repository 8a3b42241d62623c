#pragma once

#include <string>

#include "base/Windows.h"

namespace velmo {

/// The text on the clipboard; empty when it holds none or cannot be opened.
std::wstring ReadClipboardText();

/// Opens the clipboard for `owner`, waiting a few seconds at most while another program of the display has it open.
bool OpenClipboardWithin(HWND owner);

/// Held by a test for as long as it uses the clipboard. Every program of the display shares one, so test programs
/// that run side by side take turns with it rather than empty each other's text.
class ClipboardTurn {
public:
    ClipboardTurn();
    ~ClipboardTurn();
    ClipboardTurn(const ClipboardTurn&) = delete;
    ClipboardTurn& operator=(const ClipboardTurn&) = delete;

private:
    HANDLE mutex_;
};

}  // namespace velmo
