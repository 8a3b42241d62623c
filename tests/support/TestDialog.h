#pragma once

#include <atomic>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "UI/registry/DialogRegistry.h"
#include "context/messages/MessageId.h"
#include "host/WindowDriver.h"

namespace velmo {

/// One registered dialog, or one page on a sheet of its own or on the host's, open on a context and worked as a user
/// would. Like any sub-dialog it edits copies, which reach the context on OK. What is still open at the end is
/// cancelled.
///
///     TestSettings test(DeviceModel::Colour);
///     TestDialog dialog(test.context(), DialogId::Gutter);
///     dialog.control(control::Gutter).Type(L"99");
///     CHECK_FALSE(dialog.Confirm());
///     CHECK(dialog.Dismiss() == MessageId::GutterOutOfRange);
///     CHECK(dialog.focused() == control::Gutter);
class TestDialog {
public:
    /// The sheet that a page is opened on: one of the driver's own, or the one that the host shows for Printing
    /// Preferences, which offers Apply and so is told of each change.
    enum class Sheet { Own, Host };

    /// Throws `HostError` when the dialog does not open.
    TestDialog(DriverContext& context, DialogId id, Sheet sheet = Sheet::Own)
        : TestDialog(context, GetDialogEntry(context, id), sheet) {}
    TestDialog(DriverContext& context, PageDefinition definition, Sheet sheet = Sheet::Own);
    /// Those pages together on the host's sheet, the first one showing; `frame().SelectPage` turns to another.
    TestDialog(DriverContext& context, std::initializer_list<DialogId> pages);

    /// The window that has the title bar, and the one that has the controls. They differ for a page.
    Window frame() { return {driver_, frame_}; }
    Window page();
    Window control(ControlId id) { return page().control(id); }
    ControlId focused();

    /// Sends the page the notification of a click on an arrow of the up-down control `spin`.
    void Spin(ControlId spin, int delta);

    /// For what the dialog opens in turn.
    WindowDriver& driver() { return driver_; }

    /// Answers the message box that is open and tells which it was; `MessageId::None` when there is none.
    MessageId Dismiss(int button = IDOK);

    /// Each presses its button. True when the dialog has closed.
    bool Confirm() { return Press(IDOK); }
    bool Cancel() { return Press(IDCANCEL); }

    /// Once it has closed.
    SettingsDialogResult result() const { return result_; }

private:
    void Run();
    bool Press(int button);

    DriverContext& context_;
    PageDefinition definition_;
    std::vector<PageDefinition> morePages_;
    Sheet sheet_;
    SettingsDialogResult result_;
    WindowDriver driver_;
    HWND frame_ = nullptr;
};

/// While it lives, notes each page for which the sheet of `dialog` is told of a change (PSM_CHANGED), as a host that
/// offers Apply hears of it. Each recorder watches its own sheet, so sheets inside sheets do not mix.
class ChangedPages {
public:
    explicit ChangedPages(TestDialog& dialog);
    ChangedPages(const ChangedPages&) = delete;
    ChangedPages& operator=(const ChangedPages&) = delete;
    ~ChangedPages();

    /// Once for each time the sheet was told, in that order.
    const std::vector<HWND>& pages() const { return pages_; }

private:
    static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR self);

    WindowDriver& driver_;
    /// Null once the sheet has closed.
    std::atomic<HWND> sheet_;
    std::vector<HWND> pages_;
};

/// Whether the two columns of a list view share its width beside a scroll bar half and half, the first taking the odd
/// pixel. They were made while the list was empty, without its scroll bar.
bool HasNameValueColumns(const Window& list);

/// The text of a cell of a list view's row: column 0 is the row's own.
std::wstring ListCell(const Window& list, int row, int column);

/// What the Details button of a dialog with a details list opens: its title, and the titles of its pages if it is a
/// sheet.
struct OpenedDetails {
    std::wstring title;
    std::vector<std::wstring> pageTitles;
};

/// Chooses `row` of the details list of `dialog`, presses Details, and closes what that opened with Cancel.
OpenedDetails OpenDetails(TestDialog& dialog, std::wstring_view row);

/// Opens the media library by `button` of `owner`, chooses the row of `medium` in it and confirms the choice with OK.
void ChooseInMediaLibrary(TestDialog& owner, ControlId button, std::wstring_view medium);

/// Checks that `page`, on a sheet that records its changes, tells the sheet of none as each of `looked` opens a dialog
/// that is cancelled, and of one as `medium` is chosen in the media library of `button`.
void CheckChangeToldOnlyForMediumChosen(TestDialog& page, std::initializer_list<ControlId> looked, ControlId button,
                                        std::wstring_view medium);

}  // namespace velmo
