/*
 * Opens a dialog or page through a WindowDriver and lets a test work it like a user. The
 * constructor hands Run to the driver, and Run stays in the window until that closes; meanwhile
 * the test reaches controls through page() and buttons through frame(). A press that closes the
 * window finishes the driver, after which result() holds what Run recorded. ChangedPages listens
 * in on the sheet, and the free functions combine such steps.
 */
#include "support/TestDialog.h"

#include <doctest/doctest.h>
#include <array>
#include <span>
#include <utility>

#include "UI/favourites/PDLCmBsProc.h"
#include "context/DriverContext.h"
#include "context/messages/PCMessage.h"
#include "context/window/PropertyPages.h"
#include "host/HostError.h"
#include "ids/DetailSettings.h"
#include "ids/MediaLibrary.h"

namespace velmo {
namespace {

std::vector<PageDefinition> EntriesOf(const DriverContext& context, std::span<const DialogId> pages) {
    std::vector<PageDefinition> entries;
    for (const DialogId page : pages) entries.push_back(GetDialogEntry(context, page));
    return entries;
}

}  // namespace

// driver_ is declared after the members that Run uses, so they are set before it can start.
TestDialog::TestDialog(DriverContext& context, PageDefinition definition, Sheet sheet)
    : context_(context), definition_(std::move(definition)), sheet_(sheet), driver_([this] { Run(); }) {
    // A message that is shown during initialisation lies on top.
    frame_ = GetAncestor(driver_.top().handle(), GA_ROOTOWNER);
}

// The list must name at least one page: the first is read without a check, and the rest keep their
// order in morePages_.
TestDialog::TestDialog(DriverContext& context, std::initializer_list<DialogId> pages)
    : context_(context),
      definition_(GetDialogEntry(context, *pages.begin())),
      morePages_(EntriesOf(context, {pages.begin() + 1, pages.end()})),
      sheet_(Sheet::Host),
      driver_([this] { Run(); }) {
    frame_ = GetAncestor(driver_.top().handle(), GA_ROOTOWNER);
}

void TestDialog::Run() {
    // As a sheet's page opens it: it reads through what the sheet keeps, where the context keeps that.
    EnteredReadScope entered;
    entered.Enter(context_.sheetReads());
    const auto layout = DialogTemplate::Load(context_.languageModule(), definition_.layout);
    if (!layout) throw HostError(Format(L"There is no template %u", std::to_underlying(definition_.layout)));
    // A main page opens as its sheets open it, shorter where it shows no favourites strip.
    const int heightReduction = GetStripHeightReduction(context_, definition_.dialog);
    if (sheet_ == Sheet::Host) {
        if (!(layout->style() & WS_CHILD)) throw HostError(L"Only a page opens on the host's sheet");
        ScopedSettingsCopy copy(context_);
        PropertyPages pages(context_, context_.settings());
        pages.Add(definition_, PageKind::HostPage, heightReduction);
        for (const PageDefinition& more : morePages_) {
            pages.Add(more, PageKind::HostPage, GetStripHeightReduction(context_, more.dialog));
        }
        const INT_PTR result = pages.RunPropertySheet(nullptr, L"Printing Preferences", 0);
        // Only a positive result commits the copy; on 0 or an error Commit is not called and
        // changed is false.
        result_ = {.result = result, .changed = result > 0 && copy.Commit()};
        return;
    }
    const SheetDefinition sheet{.pages = {&definition_, 1}, .heightReduction = heightReduction};
    result_ = layout->style() & WS_CHILD ? RunSettingsDialogWithItems(context_, nullptr, sheet)
                                         : RunSettingsDialog(context_, nullptr, definition_);
}

// The frame holds the controls itself if it has no page titles or runs the definition's own dialog
// procedure. Otherwise they are on the sheet's current page.
Window TestDialog::page() {
    return frame().pageTitles().empty() || GetWindowLongPtrW(frame_, DWLP_DLGPROC) == LONG_PTR(definition_.procedure)
               ? frame()
               : frame().currentPage();
}

// GetFocus would answer only for the calling thread, so the focus is asked of the frame's thread.
ControlId TestDialog::focused() {
    GUITHREADINFO thread{.cbSize = sizeof(thread)};
    GetGUIThreadInfo(GetWindowThreadProcessId(frame_, nullptr), &thread);
    return static_cast<ControlId>(GetDlgCtrlID(thread.hwndFocus));
}

// Only the notification is sent: the up-down control itself is not moved, and iPos is 0 whatever
// it shows.
void TestDialog::Spin(ControlId spin, int delta) {
    NMUPDOWN change{
        .hdr = {.hwndFrom = control(spin).handle(), .idFrom = std::to_underlying(spin), .code = UDN_DELTAPOS},
        .iDelta = delta};
    page().Send(WM_NOTIFY, change.hdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

MessageId TestDialog::Dismiss(int button) {
    // Read before the answer closes the message. On None no button is pressed, so the dialog
    // itself is not answered by mistake.
    const MessageId message = context_.userData().messages()->showing();
    if (message != MessageId::None) driver_.top().Answer(button);
    return message;
}

bool TestDialog::Press(int button) {
    frame().Answer(button);
    if (!driver_.finished()) return false;
    driver_.Finish();
    return true;
}

// The object's address is the subclass id, which keeps several recorders on one sheet apart and
// leads Record back to its object.
ChangedPages::ChangedPages(TestDialog& dialog) : driver_(dialog.driver()), sheet_(dialog.frame().handle()) {
    // A subclass is set up on the thread of its window.
    driver_.Perform([this] { SetWindowSubclass(sheet_, Record, reinterpret_cast<UINT_PTR>(this), 0); });
}

ChangedPages::~ChangedPages() {
    if (sheet_ != nullptr)
        driver_.Perform([this] { RemoveWindowSubclass(sheet_, Record, reinterpret_cast<UINT_PTR>(this)); });
}

LRESULT CALLBACK ChangedPages::Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    auto* self = reinterpret_cast<ChangedPages*>(id);
    if (message == PSM_CHANGED) self->pages_.push_back(reinterpret_cast<HWND>(wParam));
    // This is the last message a window gets, so the subclass comes off here, and the null tells
    // the destructor that nothing is left to remove.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, Record, id);
        self->sheet_ = nullptr;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

bool HasNameValueColumns(const Window& list) {
    RECT client{};
    GetClientRect(list.handle(), &client);
    const bool scrolls = (list.style() & WS_VSCROLL) != 0;
    // The client width lacks a visible scroll bar, so it is added back before room for one is
    // taken off. With a bar of 17, a client width of 218 without it or 201 beside it gives 201,
    // split into 101 and 100.
    const auto room = client.right + (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0) - GetSystemMetrics(SM_CXVSCROLL);
    return list.Send(LVM_GETCOLUMNWIDTH, 0) == (room + 1) / 2 &&
           list.Send(LVM_GETCOLUMNWIDTH, 1) == room - (room + 1) / 2;
}

std::wstring ListCell(const Window& list, int row, int column) {
    // Text beyond 127 characters is cut, as the buffer also holds the terminating null.
    std::array<wchar_t, 128> text{};
    LVITEMW cell{.iSubItem = column, .pszText = text.data(), .cchTextMax = static_cast<int>(text.size())};
    list.Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    return text.data();
}

void ChooseInMediaLibrary(TestDialog& owner, ControlId button, std::wstring_view medium) {
    owner.control(button).Click();
    const Window library = owner.driver().top();
    library.control(control::MediaList).Select(medium);
    library.Answer(IDOK);
}

void CheckChangeToldOnlyForMediumChosen(TestDialog& page, std::initializer_list<ControlId> looked, ControlId button,
                                        std::wstring_view medium) {
    const ChangedPages changed(page);
    // The cancelled openings come before the choice because the recorded pages are not cleared in
    // between: one notification would fail each later check for emptiness.
    for (const ControlId opener : looked) {
        CAPTURE(std::to_underlying(opener));
        page.control(opener).Click();
        page.driver().top().Answer(IDCANCEL);
        CHECK(changed.pages().empty());
    }
    ChooseInMediaLibrary(page, button, medium);
    CHECK_FALSE(changed.pages().empty());
}

OpenedDetails OpenDetails(TestDialog& dialog, std::wstring_view row) {
    dialog.control(control::DetailsList).Select(row);
    dialog.control(control::DetailsButton).Click();
    const Window opened = dialog.driver().top();
    constexpr int kSheetTabsId = 0x3020;
    // Title and page titles are read before Cancel closes their window. The tab control tells a
    // sheet from a plain dialog, which has no page titles to ask for.
    OpenedDetails details{.title = opened.text()};
    if (GetDlgItem(opened.handle(), kSheetTabsId) != nullptr) details.pageTitles = opened.pageTitles();
    opened.Answer(IDCANCEL);
    return details;
}

}  // namespace velmo
