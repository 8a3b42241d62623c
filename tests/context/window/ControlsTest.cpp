/*
 * Runs the control helpers against real windows: switching controls off, filtering mouse moves,
 * handing on the focus, and keeping the selection of lists off unusable rows. The Dialog fixture
 * makes a visible popup of the dialog class, and each case adds the controls that it needs. The
 * checks ask Windows for the resulting state, so a helper has to change the control itself.
 */
#include "context/window/Controls.h"

#include <vector>

#include "context/window/OptionLists.h"
#include "ids/Entry.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

struct Dialog {
    // WS_TABSTOP makes each control a candidate when the dialog looks for the next one to focus.
    // For a child window the menu argument carries the control's id.
    HWND Add(const wchar_t* windowClass, int id, DWORD style = 0) const {
        return CreateWindowW(windowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 80, 80, window.get(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    UniqueWindow window{
        CreateWindowW(L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr)};
};

LONG ButtonType(HWND button) {
    return GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK;
}

TEST_CASE_FIXTURE(Dialog, "controls are switched off by a list, or by all that it leaves out") {
    HWND listed = Add(L"Button", 10);
    HWND other = Add(L"Edit", 11);
    HWND label = Add(L"Static", -1);
    // 99 names no control and must be passed over. 0xFFFF is the label's id of -1 cut to 16 bits,
    // yet listing it does not spare the label below.
    constexpr ControlId kList[] = {ControlId{10}, ControlId{99}, ControlId{0xFFFF}};

    HideAndDisableControls(window.get(), ControlScope::AllExceptListed, kList);
    CHECK((IsWindowEnabled(listed) && IsWindowVisible(listed)));
    CHECK_FALSE((IsWindowEnabled(other) || IsWindowVisible(other) || IsWindowVisible(label)));

    // Has to undo both halves of the hiding, since the edit field is expected to be enabled as
    // well as visible afterwards.
    ShowDlgItem(window.get(), ControlId{11}, true);
    DisableControls(window.get(), ControlScope::Listed, kList);
    CHECK((!IsWindowEnabled(listed) && IsWindowVisible(listed)));
    CHECK((IsWindowEnabled(other) && IsWindowVisible(other)));
}

// Global because a window procedure cannot capture anything; the case that uses it clears it
// first.
std::vector<WPARAM> movesSeen;

LRESULT CALLBACK NoteMoves(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_MOUSEMOVE) movesSeen.push_back(wParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

TEST_CASE_FIXTURE(Dialog, "a control ignores moves of the mouse while the left button alone is down, until restored") {
    HWND list = Add(L"ListBox", 12);
    REQUIRE(SetWindowSubclass(list, NoteMoves, 1, 0));
    movesSeen.clear();

    // Installed after NoteMoves and therefore called before it, so movesSeen holds just the moves
    // that were let through. The move with the left button alone is swallowed; the one with Shift
    // and the one without a button arrive.
    SubclassDlgItem(window.get(), ControlId{12}, DragHandling::Suppress);
    for (const WPARAM keys : {WPARAM{MK_LBUTTON}, WPARAM{MK_LBUTTON | MK_SHIFT}, WPARAM{0}}) {
        SendMessageW(list, WM_MOUSEMOVE, keys, 0);
    }
    CHECK(movesSeen == std::vector<WPARAM>{MK_LBUTTON | MK_SHIFT, 0});

    SubclassDlgItem(window.get(), ControlId{12}, DragHandling::Restore);
    SendMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, 0);
    CHECK(movesSeen.back() == WPARAM{MK_LBUTTON});
    RemoveWindowSubclass(list, NoteMoves, 1);
}

TEST_CASE_FIXTURE(Dialog, "a disabled default button hands on the focus and its default style") {
    HWND first = Add(L"Button", 10, BS_DEFPUSHBUTTON | WS_DISABLED);
    Add(L"Button", 11, WS_DISABLED);
    HWND third = Add(L"Button", 12);

    // Button 11 is disabled too and is skipped. The default style has to leave the first button as
    // it reaches the third, or the dialog would show two default buttons.
    MoveFocusFromDisabledControl(first, window.get());
    CHECK(GetFocus() == third);
    CHECK(ButtonType(first) == BS_PUSHBUTTON);
    CHECK(ButtonType(third) == BS_DEFPUSHBUTTON);

    // With nowhere to go, the search has to end.
    EnableWindow(third, FALSE);
    MoveFocusFromDisabledControl(third, window.get());
    CHECK(GetFocus() != first);
}

TEST_CASE_FIXTURE(Dialog, "a list skips an unusable row in the direction of the move, else back") {
    HWND list = Add(L"ListBox", 10);
    ListOptionRow rows[] = {
        {.value = 10}, {.value = 11, .usable = false}, {.value = 12}, {.value = 13, .usable = false}};
    for (ListOptionRow& row : rows) {
        const LRESULT entry = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"row"));
        // The item data is the address of the row, so the rows must outlive the list, and a later
        // change to a row takes effect without refilling.
        SendMessageW(list, LB_SETITEMDATA, entry, reinterpret_cast<LPARAM>(&row));
    }
    const struct {
        int previousValue, moveTo, expected;
    } moves[] = {{10, 1, 2}, {12, 1, 0}, {10, 3, 2}, {99, 1, 0}};
    // From value 10 to entry 1 the move goes down and ends on 2; from 12 it goes up and ends on 0.
    // Entry 3 is the last and unusable, so the search turns back to 2. No row has the value 99,
    // and that case ends on 0.
    for (const auto [previousValue, moveTo, expected] : moves) {
        SendMessageW(list, LB_SETCURSEL, moveTo, 0);
        CHECK(SkipDisabledListSelection(list, previousValue));
        CHECK(SendMessageW(list, LB_GETCURSEL, 0, 0) == expected);
    }

    rows[0].usable = rows[2].usable = false;
    SendMessageW(list, LB_SETCURSEL, -1, 0);
    // False reports that no row is usable, although the list then stands on entry 0.
    CHECK_FALSE(SkipDisabledListSelection(list, 10));
    CHECK(SendMessageW(list, LB_GETCURSEL, 0, 0) == 0);
}

TEST_CASE_FIXTURE(Dialog, "a combo box lists the shown rows, and goes back when none is usable") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    HWND combo = Add(L"ComboBox", 10, CBS_DROPDOWNLIST);
    ListOptionRow rows[] = {{1, text::QualityTitle}, {2, text::PageSetupTitle, false}, {3, text::FinishingTitle}};

    FillComboFromOptionTable(*context, combo, 3, rows);
    CHECK(SendMessageW(combo, CB_GETCOUNT, 0, 0) == 2);
    CHECK(SendMessageW(combo, CB_GETCURSEL, 0, 0) == 1);
    CHECK(SendMessageW(combo, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(L"Finishing")) == 1);
    // The hidden row gets no entry, so entry 1 belongs to rows[2]. Code that handles the selection
    // must go by the item data and not use the entry as an index into the table.
    CHECK(SendMessageW(combo, CB_GETITEMDATA, 1, 0) == reinterpret_cast<LRESULT>(&rows[2]));

    // A usable choice stays; one that is not moves on in the direction of the move.
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    CHECK_FALSE(SkipDisabledComboSelection(combo, 0, [](int) { return true; }));
    CHECK(SendMessageW(combo, CB_GETCURSEL, 0, 0) == 1);
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    // The move from 1 to 0 goes up, and nothing lies above 0, so the search turns round and finds
    // entry 1. Unlike the list's function, this one takes the previous entry, not its value, and
    // returns true when it finds nothing usable.
    CHECK_FALSE(SkipDisabledComboSelection(combo, 1, [](int entry) { return entry == 1; }));
    CHECK(SendMessageW(combo, CB_GETCURSEL, 0, 0) == 1);

    CHECK(SkipDisabledComboSelection(combo, 0, [](int) { return false; }));
    CHECK(SendMessageW(combo, CB_GETCURSEL, 0, 0) == 0);
}

}  // namespace
}  // namespace velmo
