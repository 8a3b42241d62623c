/*
 * Lets a test run a dialog page without its real template and without real message boxes. A
 * PageWindow first creates an empty dialog, then takes controls through Add, and creates the page
 * in Open; from then on Forward passes the window's messages to the page. ScriptedMessages
 * redirects MessageBoxW to a function that records the box and returns a prepared answer, with its
 * script and its record in static members.
 */
#pragma once

#include <memory>
#include <optional>

#include "UI/framework/CmProc.h"
#include "ids/Help.h"
#include "support/ImportRedirect.h"

namespace velmo {

/// Stands in for the message boxes of the linked code. One at a time.
class ScriptedMessages {
public:
    // The script is static because MessageBoxW has no parameter to carry an object, so whatever an
    // earlier test left in it is cleared here.
    ScriptedMessages() {
        shown.clear();
        answer = IDOK;
        whileOpen = nullptr;
    }

    struct Box {
        std::wstring text;
        UINT style;
    };
    static inline std::vector<Box> shown;
    static inline int answer;
    static inline std::function<void()> whileOpen;

private:
    static int WINAPI Show(HWND, const wchar_t* text, const wchar_t*, UINT style) {
        shown.push_back({text, style});
        // The action is taken out before it runs, so a second box that opens during the action
        // does not start it again.
        if (const auto action = std::exchange(whileOpen, nullptr)) action();
        return answer;
    }

    ImportRedirect redirect_{ModuleHandle(), "MessageBoxW", Show};
};

/// A window without a template, on the test's own thread, that a `Page` serves once it is opened.
template <class Page>
class PageWindow {
public:
    /// `owner` stands for the sheet or dialog that the page belongs to.
    PageWindow(DriverContext& context, DialogId id, PageKind kind, int extraHeight = 0, HWND owner = nullptr)
        : PageWindow(context, context.settings(), id, kind, extraHeight, owner) {}
    /// For a page opened on other settings than the context's.
    PageWindow(DriverContext& context, WorkingSettingsRecord& settings, DialogId id, PageKind kind, int extraHeight = 0,
               HWND owner = nullptr)
        : parameters_{context, settings, id, kind, nullptr, extraHeight} {
        // Windows wants the template on a DWORD boundary, followed by menu, class and title. Three
        // zero words mean no menu, the standard dialog class and an empty title.
        struct alignas(DWORD) {
            DLGTEMPLATE header{
                .style = WS_POPUP | WS_VISIBLE, .dwExtendedStyle = WS_EX_CONTEXTHELP, .cx = 100, .cy = 100};
            WORD noMenuClassOrTitle[3]{};
        } empty;
        window_.reset(CreateDialogIndirectParamW(ModuleHandle(), &empty.header, owner, Forward, 0));
    }
    // The window goes while the page still exists, because the messages of its destruction are
    // still forwarded to the page.
    ~PageWindow() { window_.reset(); }

    HWND Add(const wchar_t* windowClass, ControlId id, DWORD style = 0) const {
        return CreateWindowW(windowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, 80, 80, window(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    Page& Open() {
        page_.emplace(PageCreation{window(), parameters_, text::FinishingHelp});
        // Until this pointer is set, Forward answers FALSE. The system's own WM_INITDIALOG came
        // before that, during creation, so the page gets one by a direct call below.
        SetWindowLongPtrW(window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&*page_));
        page_->HandleMessage(WM_INITDIALOG, 0, 0);
        return *page_;
    }

    HWND window() const { return window_.get(); }

    void SendCommand(ControlId control, WORD code = BN_CLICKED) const {
        SendMessageW(window(), WM_COMMAND, MAKEWPARAM(control, code),
                     reinterpret_cast<LPARAM>(DlgItem(window(), control)));
    }

    LRESULT Notify(UINT code) const {
        PSHNOTIFY notification{.hdr = {.code = code}};
        // When the page handles the message, the result is what it stored in DWLP_MSGRESULT, not
        // the TRUE that it returned.
        return SendMessageW(window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notification));
    }

private:
    static INT_PTR CALLBACK Forward(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* page = reinterpret_cast<Page*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        return page ? page->HandleMessage(message, wParam, lParam) : FALSE;
    }

    PageParameters parameters_;
    std::optional<Page> page_;
    UniqueWindow window_;
};

}  // namespace velmo
