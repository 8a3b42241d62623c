#include "host/WindowDriver.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "host/HostError.h"

namespace velmo {
namespace {

constexpr UINT kRunAction = WM_APP;

/// A handler may post itself further work; each round lets one generation of it run.
constexpr int kSettlingRounds = 3;
constexpr int kCancelAttempts = 12;

/// Any modal loop of the thread dispatches to this window, which is how actions get onto that thread.
LRESULT CALLBACK MailboxProcedure(HWND window, UINT message, WPARAM first, LPARAM second) {
    if (message != kRunAction) return DefWindowProcW(window, message, first, second);
    const std::unique_ptr<std::function<void()>> action(reinterpret_cast<std::function<void()>*>(second));
    (*action)();
    return 0;
}

/// Actions still queued when the last window has closed never run, and would be lost with the mailbox.
void DropQueuedActions(HWND mailbox) {
    MSG message{};
    while (PeekMessageW(&message, mailbox, kRunAction, kRunAction, PM_REMOVE)) {
        const std::unique_ptr<std::function<void()>> dropped(reinterpret_cast<std::function<void()>*>(message.lParam));
    }
}

HWND CreateMailbox() {
    const WNDCLASSW type{.lpfnWndProc = MailboxProcedure, .lpszClassName = L"WindowDriverMailbox"};
    RegisterClassW(&type);
    return CreateWindowW(type.lpszClassName, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

bool TakesInput(HWND dialog) {
    return IsWindowVisible(dialog) && IsWindowEnabled(dialog);
}

/// The button that leaves a dialog with the least effect.
int CancellingButton(HWND dialog) {
    for (const int button : {IDCANCEL, IDNO, IDOK}) {
        if (GetDlgItem(dialog, button)) return button;
    }
    return IDCANCEL;
}

}  // namespace

WindowDriver::WindowDriver(std::function<void()> show, DWORD patienceMilliseconds)
    : show_(std::move(show)), idle_(CreateEventW(nullptr, FALSE, FALSE, nullptr)), patience_(patienceMilliseconds) {
    thread_.reset(CreateThread(nullptr, 0, ThreadMain, this, 0, &threadId_));
    Require(static_cast<bool>(thread_), L"start a thread");
    WaitForSingleObject(idle_.get(), INFINITE);
    WaitUntilIdle();
}

WindowDriver::~WindowDriver() {
    try {
        if (CancelDownTo(0) && WaitForSingleObject(thread_.get(), patience_) == WAIT_OBJECT_0) return;
    } catch (const HostError&) {  // NOLINT(bugprone-empty-catch)
    }
    // The thread uses this object and the caller's variables, so there is no going on without it.
    std::wstring open;
    try {
        if (!Dialogs().empty()) open = L" \"" + top().text() + L"\": " + top().message();
    } catch (const HostError&) {  // NOLINT(bugprone-empty-catch)
    }
    std::printf("A window would not close.%s\n%s", WideToMultiByte(open, CP_UTF8).c_str(),
                WideToMultiByte(DescribeDialogs(), CP_UTF8).c_str());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

DWORD WINAPI WindowDriver::ThreadMain(void* self) {
    auto& driver = *static_cast<WindowDriver*>(self);
    const UniqueWindow mailbox(CreateMailbox());
    driver.mailbox_ = mailbox.get();
    SetEvent(driver.idle_.get());
    try {
        driver.show_();
    } catch (...) {
        driver.failure_ = std::current_exception();
    }
    // The caller posts only while it waits for this thread, so nothing can be queued after this.
    DropQueuedActions(mailbox.get());
    return 0;
}

Window WindowDriver::top() {
    const std::vector<HWND> dialogs = Dialogs();
    const auto found = std::ranges::find_if(dialogs, TakesInput);
    if (found != dialogs.end()) return {*this, *found};
    if (finished() && failure_) std::rethrow_exception(failure_);
    throw HostError(L"No dialog is open");
}

bool WindowDriver::finished() const {
    return WaitForSingleObject(thread_.get(), 0) == WAIT_OBJECT_0;
}

void WindowDriver::Perform(std::function<void()> action) {
    Post(std::move(action));
    WaitUntilIdle();
}

bool WindowDriver::CancelDownTo(size_t depth) {
    for (int attempt = 0; attempt < kCancelAttempts && Dialogs().size() > depth; ++attempt) {
        HWND dialog = top().handle();
        Perform([dialog] { SendMessageW(dialog, WM_COMMAND, CancellingButton(dialog), 0); });
    }
    return Dialogs().size() <= depth;
}

void WindowDriver::Finish() {
    if (!finished()) {
        throw HostError(L"\"" + top().text() + L"\" is still open: " + top().message() + L"\n" + DescribeDialogs());
    }
    if (failure_) std::rethrow_exception(failure_);
}

void WindowDriver::Post(std::function<void()> action) const {
    auto posted = std::make_unique<std::function<void()>>(std::move(action));
    if (PostMessageW(mailbox_, kRunAction, 0, reinterpret_cast<LPARAM>(posted.get()))) posted.release();
}

void WindowDriver::WaitUntilIdle() {
    const std::array waitedFor{thread_.get(), idle_.get()};
    const ULONGLONG deadline = GetTickCount64() + patience_;
    for (int calmRounds = 0; calmRounds < kSettlingRounds;) {
        Post([this] { SetEvent(idle_.get()); });
        const DWORD outcome = WaitForMultipleObjects(waitedFor.size(), waitedFor.data(), FALSE, patience_);
        if (outcome == WAIT_OBJECT_0) return;
        if (GetTickCount64() >= deadline) throw HostError(L"The windows do not respond:\n" + DescribeDialogs());

        // A dialog is shown only when its queue has run empty, and messages are also served between two dialogs.
        const std::vector<HWND> dialogs = Dialogs();
        const bool calm = std::ranges::any_of(dialogs, TakesInput);
        calmRounds = calm ? calmRounds + 1 : 0;
        if (!calm) Sleep(5);
    }
}

std::wstring WindowDriver::DescribeDialogs() const {
    // Read without a message, which a thread that has stopped would never answer.
    const auto title = [](HWND window) {
        std::array<wchar_t, 256> text{};
        const int length = InternalGetWindowText(window, text.data(), static_cast<int>(text.size()));
        return L'"' + std::wstring(text.data(), static_cast<size_t>(std::max(length, 0))) + L'"';
    };
    std::wstring lines;
    for (HWND dialog : Dialogs()) {
        const HWND owner = GetWindow(dialog, GW_OWNER);
        lines += L"  dialog " + title(dialog) + (IsWindowVisible(dialog) ? L", shown" : L", hidden") +
                 (IsWindowEnabled(dialog) ? L", enabled" : L", disabled") +
                 (owner ? L", owned by " + title(owner) : std::wstring()) + L'\n';
    }
    return lines;
}

std::vector<HWND> WindowDriver::Dialogs() const {
    std::vector<HWND> dialogs;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) {
        const bool isDialog = MAKEINTATOM(GetClassWord(window, GCW_ATOM)) == WC_DIALOG;
        if (isDialog) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    if (!finished()) EnumThreadWindows(threadId_, collect, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

}  // namespace velmo
