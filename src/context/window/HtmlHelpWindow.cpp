/*
 * Passes help commands to the `HtmlHelpW` export and keeps the window handle that it returns,
 * since a later close is aimed at that handle alone.
 */
#include "context/window/HtmlHelpWindow.h"

#include <htmlhelp.h>

#include <utility>

#include "base/Library.h"

namespace velmo {

void HtmlHelpWindow::ShowHtmlHelp(HWND caller, ZStringView file, UINT command, DWORD_PTR data) {
    if (command == HH_CLOSE_ALL) {
        CloseWindow();
        return;
    }
    if (!library_) library_ = LoadSystemLibrary(L"hhctrl.ocx");
    if (auto* htmlHelp = FindExport<decltype(HtmlHelpW)>(library_.get(), "HtmlHelpW")) {
        window_ = htmlHelp(caller, file.c_str(), command, data);
    }
}

void HtmlHelpWindow::CloseHtmlHelp() {
    // `SendMessageW` returns only once the window has handled WM_CLOSE, so the library is still
    // loaded meanwhile.
    CloseWindow();
    library_.reset();
}

void HtmlHelpWindow::CloseWindow() {
    HWND window = std::exchange(window_, nullptr);
    // The user may have closed the window already.
    if (window != nullptr && IsWindow(window)) SendMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace velmo
