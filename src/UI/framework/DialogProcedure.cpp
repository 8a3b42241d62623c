#include "UI/framework/DialogProcedure.h"

#include <memory>

#include "UI/framework/CmProc.h"
#include "UI/registry/DialogRegistry.h"
#include "base/CrashGuard.h"
#include "base/SpoolerReadScope.h"

namespace velmo {
namespace {

/// What a window's user data points to.
struct Attachment {
    std::unique_ptr<CmProc> page;
    /// The window, and each message that is being handled: a window can be destroyed while a handler waits in a
    /// message box, and the page has to last until that handler returns.
    int users = 1;
};

void Release(Attachment* attachment) {
    if (--attachment->users == 0) delete attachment;
}

void Attach(HWND window, const PageParameters& parameters) {
    const DialogRow* row = FindDialog(parameters.dialog);
    if (row == nullptr || row->create == nullptr) return;
    auto* attachment = new Attachment{row->create({window, parameters, row->helpTopic})};
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(attachment));
}

/// Each message of a sheet's pages and dialogs reads through what the sheet has read.
INT_PTR Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, EnteredReadScope& entered) {
    if (message == WM_INITDIALOG) {
        const PageParameters& parameters = PageParameters::FromInitDialog(lParam);
        entered.Enter(parameters.context.sheetReads());
        Attach(window, parameters);
    }
    auto* attachment = reinterpret_cast<Attachment*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (attachment == nullptr) return FALSE;
    entered.Enter(attachment->page->context().sheetReads());

    // The last message takes the window's share over.
    if (message == WM_DESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    } else {
        ++attachment->users;
    }
    const UniqueHandle<Attachment*, CloseWith<Release>> share(attachment);
    return attachment->page->HandleMessage(message, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK DispatchPageMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = FALSE;
    EnteredReadScope entered;
    if (RunGuarded(L"DispatchPageMessage", [&] { result = Dispatch(window, message, wParam, lParam, entered); })) {
        return result;
    }

    // A dialog that could not be set up might not even close, and its host would wait for it for ever.
    if (message == WM_INITDIALOG && PageParameters::FromInitDialog(lParam).kind == PageKind::Dialog) {
        EndDialog(window, IDCANCEL);
    }
    return FALSE;
}

}  // namespace velmo
