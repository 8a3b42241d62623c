/*
 * Opens a help topic's address after a question, and takes the context-help button off a window's
 * title bar for as long as an object lives. The constructor of that object remembers the frame
 * only if it changed it, and the destructor relies on this to restore no more than was taken.
 */
#include "UI/framework/PageHelp.h"

#include <shellapi.h>

#include "context/DriverContext.h"
#include "context/HelpTopics.h"
#include "context/messages/PCMessage.h"

namespace velmo {
namespace {

// A page has no title bar of its own, so its parent, the sheet, is the frame. Null means that the
// button is left alone.
HWND FrameOf(HWND page, const PageParameters& parameters) {
    switch (parameters.kind) {
    case PageKind::HostPage: return parameters.context.sheetMode() == SheetMode::Device ? nullptr : GetParent(page);
    case PageKind::OwnSheetPage: return GetParent(page);
    case PageKind::Dialog: return page;
    default: return nullptr;
    }
}

/// False when the frame was that way already.
bool ShowContextHelpButton(HWND frame, bool show) {
    const LONG style = GetWindowLongW(frame, GWL_EXSTYLE);
    if (((style & WS_EX_CONTEXTHELP) != 0) == show) return false;

    constexpr WPARAM kWholeFrame = 1;
    // The exclusive or only flips the bit, so it is right only after the test above has shown that
    // the bit differs.
    SetWindowLongW(frame, GWL_EXSTYLE, style ^ WS_EX_CONTEXTHELP);
    // A new style does not repaint the title bar by itself.
    SendMessageW(frame, WM_NCPAINT, kWholeFrame, 0);
    return true;
}

}  // namespace

void ShowOnlineHelp(const DriverContext& context, HWND owner, StringId topic) {
    PCMessage* messages = context.userData().messages();
    // A message box keeps dispatching messages, so a second request for help can arrive while the
    // question is open.
    if (topic == StringId::None || messages == nullptr || messages->showing() == MessageId::ConfirmOnlineHelp) return;
    if (messages->ShowMessage(owner, MessageId::ConfirmOnlineHelp) != IDYES) return;

    const std::wstring address = context.text(topic);
    if (!address.empty()) ShellExecuteW(nullptr, L"Open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

ContextHelpRemoval::ContextHelpRemoval(HWND page, const PageParameters& parameters) {
    const HWND frame = FrameOf(page, parameters);
    if (frame != nullptr && ShowContextHelpButton(frame, false)) frame_ = frame;
}

ContextHelpRemoval::~ContextHelpRemoval() {
    // False for null and for a frame that has been destroyed already, so this object may outlive
    // the window.
    if (IsWindow(frame_)) ShowContextHelpButton(frame_, true);
}

}  // namespace velmo
