#pragma once

#include "base/Handles.h"
#include "base/Text.h"

namespace velmo {

/// The driver's help window. The help library is loaded when help is first asked for.
class HtmlHelpWindow {
public:
    HtmlHelpWindow() = default;
    HtmlHelpWindow(const HtmlHelpWindow&) = delete;
    HtmlHelpWindow& operator=(const HtmlHelpWindow&) = delete;
    ~HtmlHelpWindow() { CloseHtmlHelp(); }

    /// Runs an HH_ command on a help file. HH_CLOSE_ALL closes this window only, and not the host program's help.
    void ShowHtmlHelp(HWND caller, ZStringView file, UINT command, DWORD_PTR data);

    /// Closes the window and unloads the library.
    void CloseHtmlHelp();

private:
    void CloseWindow();

    UniqueModule library_;
    HWND window_ = nullptr;
};

}  // namespace velmo
