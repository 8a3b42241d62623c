/*
 * Collects the PSM_CHANGED messages sent to a plain popup window in a static list that all such
 * windows share, since a window procedure gets no object.
 */
#include "support/RecordingSheet.h"

#include <prsht.h>

#include "base/Module.h"

namespace velmo {
namespace {

LRESULT CALLBACK RecordChanges(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == PSM_CHANGED) RecordingSheet::changes.emplace_back(window, reinterpret_cast<HWND>(wParam));
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

RecordingSheet::RecordingSheet(HWND owner) {
    // A class name can be registered once per module, so the first sheet registers it and later
    // ones reuse the atom.
    static const ATOM kClass = [] {
        const WNDCLASSW windowClass{
            .lpfnWndProc = RecordChanges, .hInstance = ModuleHandle(), .lpszClassName = L"RecordingSheet"};
        return RegisterClassW(&windowClass);
    }();
    window_.reset(
        CreateWindowExW(0, MAKEINTATOM(kClass), L"", WS_POPUP, 0, 0, 10, 10, owner, nullptr, ModuleHandle(), nullptr));
}

}  // namespace velmo
