#pragma once

// Works a dialog as a user would. The call that shows it runs on a thread of its own, and every action returns once
// the dialog has dealt with it, even when that opened another one. What a user could not do throws `HostError`.
//
//     WindowDriver driver([&] { chosen = EditSettings(printer, settings); });
//     const Window page = driver.top().SelectPage(L"Finishing");
//     page.control(kStaple).Click();
//     driver.top().Answer(IDYES);  // the message box that the click opened
//     driver.top().Answer(IDOK);
//     driver.Finish();

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handles.h"
#include "base/ResourceIds.h"
#include "base/Text.h"

namespace velmo {

class WindowDriver;

/// A dialog, a page or a control. Texts come without their access-key marks.
class Window {
public:
    Window(WindowDriver& driver, HWND handle) : driver_(&driver), handle_(handle) {}

    [[nodiscard]] HWND handle() const { return handle_; }
    [[nodiscard]] int id() const { return GetDlgCtrlID(handle_); }
    [[nodiscard]] DWORD style() const { return static_cast<DWORD>(GetWindowLongW(handle_, GWL_STYLE)); }
    [[nodiscard]] bool hasClass(std::wstring_view name) const;
    [[nodiscard]] bool isPushButton() const;
    [[nodiscard]] bool exists() const { return IsWindow(handle_) != FALSE; }
    [[nodiscard]] bool enabled() const { return IsWindowEnabled(handle_) != FALSE; }
    [[nodiscard]] bool visible() const;
    [[nodiscard]] bool checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    /// The caption, label or content; of a combo box, the chosen entry.
    [[nodiscard]] std::wstring text() const;
    /// The labels that show in a dialog, one to a line: of a message box, its message.
    [[nodiscard]] std::wstring message() const;

    /// The entries of a combo box, list box, list view (first column) or tab control.
    [[nodiscard]] std::vector<std::wstring> items() const;
    /// The index of the chosen entry; -1 for none.
    [[nodiscard]] int selection() const;

    /// Every window within, at any depth.
    [[nodiscard]] std::vector<Window> controls() const;
    /// The control after this one among its siblings, which is the next in the tab order; none for the last.
    [[nodiscard]] std::optional<Window> next() const;
    /// The control with this id or text. Of several, one that shows is preferred.
    [[nodiscard]] std::optional<Window> FindControl(int id) const;
    [[nodiscard]] Window control(int id) const;
    [[nodiscard]] Window control(ControlId id) const { return control(static_cast<int>(id)); }
    [[nodiscard]] Window control(std::wstring_view text) const;

    void Click() const;
    /// Replaces the content of an edit field, key by key. The field keeps the focus.
    void Type(std::wstring_view text) const;
    /// Replaces the content of an edit field with `text` from the clipboard, as Ctrl+V does.
    void Paste(std::wstring_view text) const;
    /// Moves the focus on, as the Tab key does.
    void Leave() const;
    /// Chooses an entry of a combo box, list box or list view.
    void Select(int index) const;
    void Select(std::wstring_view item) const;
    /// Drags a slider.
    void Slide(int position) const;
    /// Presses a button of a dialog or message box: `IDOK`, `IDCANCEL`, `IDYES`.
    void Answer(int button) const;

    /// The tabs of a property sheet; none for another dialog.
    [[nodiscard]] std::vector<std::wstring> pageTitles() const;
    [[nodiscard]] Window currentPage() const;
    /// Turns to a page and returns the one that then shows, which is the old one if that refused to be left.
    Window SelectPage(int index) const;
    Window SelectPage(std::wstring_view title) const;

    /// Writes the window, frame included, to a PNG file.
    void SavePicture(ZStringView path) const;

    LRESULT Send(UINT message, WPARAM first = 0, LPARAM second = 0) const {
        return SendMessageW(handle_, message, first, second);
    }

private:
    /// Runs `action` on the window's thread, provided that a user could reach the window.
    void Use(std::function<void(const Window&)> action) const;
    void NotifyParent(WORD code) const;

    WindowDriver* driver_;
    HWND handle_;
};

/// Runs a call that shows modal windows, and gives access to them.
class WindowDriver {
public:
    /// How long the windows may take to wait for input again before they count as not responding.
    static constexpr DWORD kPatienceMilliseconds = 60'000;

    /// Starts `show` and returns when its first window waits for input, or when it has ended.
    /// `show` must make no test assertions: it runs on another thread. Windows that are watched instruction by
    /// instruction are given more patience.
    explicit WindowDriver(std::function<void()> show, DWORD patienceMilliseconds = kPatienceMilliseconds);
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;
    /// Cancels whatever is still open.
    ~WindowDriver();

    /// The dialog or message box that takes the user's input.
    [[nodiscard]] Window top();
    /// How many dialogs are open, one above the other.
    [[nodiscard]] size_t depth() const { return Dialogs().size(); }
    /// Whether the call has returned.
    [[nodiscard]] bool finished() const;

    /// Runs `action` on the windows' thread, and returns when that thread waits for input again or has ended.
    void Perform(std::function<void()> action);

    /// Cancels dialogs until no more than `depth` are open. False when one will not go.
    bool CancelDownTo(size_t depth);

    /// Makes sure that the call has returned, and passes on what it threw.
    void Finish();

    /// Every dialog of the call, the topmost first, one a line: its title, whether it shows and takes input, and its
    /// owner. For the report of a dialog that would not go.
    [[nodiscard]] std::wstring DescribeDialogs() const;

private:
    static DWORD WINAPI ThreadMain(void* self);
    void Post(std::function<void()> action) const;
    void WaitUntilIdle();
    [[nodiscard]] std::vector<HWND> Dialogs() const;

    std::function<void()> show_;
    std::exception_ptr failure_;
    UniqueKernelHandle idle_;
    UniqueKernelHandle thread_;
    DWORD threadId_ = 0;
    HWND mailbox_ = nullptr;
    DWORD patience_;
};

}  // namespace velmo
