/*
 * Keys are posted to the focused control through the driver, the focus or the choice is read back,
 * and the controls that fail are gathered in a text that stays empty when nothing is wrong. Child
 * windows are walked in their z-order, which is also the order that the Tab key follows. The
 * checks that press keys leave the focus, and sometimes the choices, changed, so a later check
 * starts from what an earlier one left.
 */
#include "support/KeyboardDriving.h"

#include <commctrl.h>

#include <algorithm>
#include <cwctype>
#include <set>

#include "base/Text.h"

namespace velmo {

HWND Focus(WindowDriver& driver) {
    HWND focus = nullptr;
    // GetFocus knows only the calling thread's message queue, so it has to be asked inside
    // Perform.
    driver.Perform([&] { focus = GetFocus(); });
    return focus;
}

void Press(WindowDriver& driver, UINT key) {
    driver.Perform([&] {
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
        // Bits 30 and 31 say that the key was down and is now let go; the 1 is the repeat count.
        PostMessageW(GetFocus(), WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
    });
}

void PressAlt(WindowDriver& driver, wchar_t letter) {
    // Bit 29 says that Alt is held. The letter goes in lower case, as it comes without Shift, so a
    // label's P is sent as p.
    driver.Perform([&] { PostMessageW(GetFocus(), WM_SYSCHAR, std::towlower(letter), 1 | (1u << 29)); });
}

void Type(WindowDriver& driver, std::wstring_view text) {
    // The focus is asked for anew at each character, so if one of them moves it, the rest go to
    // the new control.
    for (const wchar_t each : text) driver.Perform([&] { PostMessageW(GetFocus(), WM_CHAR, each, 1); });
}

std::wstring CaptionOf(HWND control) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)), L'\0');
    // The count includes the terminating null, which lands on the string's own: a caption of 5
    // characters is read with a count of 6.
    GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1);
    return text;
}

std::wstring NameOf(HWND control) {
    return Format(L"%d \"%s\"", GetDlgCtrlID(control), CaptionOf(control).c_str());
}

std::vector<HWND> TabStops(WindowDriver& driver, const Window& window) {
    std::vector<HWND> stops;
    for (HWND child = GetWindow(window.handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        const Window control(driver, child);
        const DWORD type = style & BS_TYPEMASK;
        // The type bits mean a kind of button only on a button; other classes use the same bits
        // for styles of their own, hence the class check.
        const bool option = control.hasClass(WC_BUTTONW) && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON);
        if ((style & WS_TABSTOP) && control.visible() && control.enabled() && !option) stops.push_back(child);
    }
    return stops;
}

std::vector<std::pair<HWND, wchar_t>> KeyedLabels(WindowDriver& driver, const Window& window) {
    std::vector<std::pair<HWND, wchar_t>> labels;
    for (HWND child = GetWindow(window.handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const Window label(driver, child);
        const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        // With SS_NOPREFIX an ampersand is shown as plain text and marks no key.
        if (!label.hasClass(WC_STATICW) || (style & SS_NOPREFIX) || !label.visible()) continue;
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(child)), L'\0');
        GetWindowTextW(child, text.data(), static_cast<int>(text.size()) + 1);
        const size_t mark = text.find(L'&');
        // "&Name" gives N, while "R&&D", which shows a single ampersand, and a mark at the very
        // end give no key.
        if (mark == std::wstring::npos || mark + 1 >= text.size() || text[mark + 1] == L'&') continue;
        labels.emplace_back(child, text[mark + 1]);
    }
    return labels;
}

std::wstring MissedTabStops(WindowDriver& driver, const Window& window) {
    const std::vector<HWND> stops = TabStops(driver, window);
    if (stops.empty()) return L"\n    no control takes the focus";
    driver.Perform([&] { SetFocus(stops.front()); });
    std::set<HWND> reached;
    // Three stops get 14 presses: two rounds, and some to spare for stops that the list leaves
    // out, such as the chosen option button of a group.
    for (size_t press = 0; press < 2 * stops.size() + 8; ++press) {
        // The focus is noted before the key is pressed, so the first stop counts as reached.
        reached.insert(Focus(driver));
        Press(driver, VK_TAB);
    }
    std::wstring missed;
    for (const HWND stop : stops) {
        if (!reached.contains(stop)) missed += L"\n    " + NameOf(stop);
    }
    return missed;
}

std::wstring StrayAccessKeys(WindowDriver& driver, const Window& window) {
    std::wstring wrong;
    for (const auto& [label, key] : KeyedLabels(driver, window)) {
        // A label names the control that follows it, past a text that shows what it holds; one that is off takes no
        // key.
        HWND field = GetWindow(label, GW_HWNDNEXT);
        while (field && Window(driver, field).hasClass(WC_STATICW)) field = GetWindow(field, GW_HWNDNEXT);
        if (field == nullptr) continue;
        if (!IsWindowEnabled(field) || !IsWindowVisible(field)) continue;
        PressAlt(driver, key);
        if (Focus(driver) != field) wrong += L"\n    " + NameOf(label) + L" reaches " + NameOf(Focus(driver));
    }
    return wrong;
}

std::wstring TabStopsOutOfOrder(WindowDriver& driver, const Window& window) {
    const std::vector<HWND> stops = TabStops(driver, window);
    if (stops.size() < 2) return {};
    driver.Perform([&] { SetFocus(stops.front()); });
    std::wstring wrong;
    HWND before = Focus(driver);
    for (size_t press = 1; press < stops.size(); ++press) {
        Press(driver, VK_TAB);
        const HWND now = Focus(driver);
        // Back at the first stop the round is over, and the jump up to it is no fault in the
        // order.
        if (now == stops.front()) break;
        RECT last{};
        RECT next{};
        GetWindowRect(before, &last);
        GetWindowRect(now, &next);
        // The middle of the new stop is measured against the top of the last. A stop from 10 to 30
        // has its middle at 20, so it is higher than one whose top is 25 but on the line of one
        // whose top is 15.
        const bool higher = (next.top + next.bottom) / 2 < last.top;
        if (higher && next.left < last.right) wrong += L"\n    " + NameOf(now) + L" after " + NameOf(before);
        before = now;
    }
    return wrong;
}

namespace {

bool IsOptionButton(HWND control) {
    const auto type = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)) & BS_TYPEMASK;
    return type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON;
}

bool TakesInput(const Window& control) {
    return control.visible() && control.enabled();
}

/// The option buttons that are on in each group of the window, a group being what follows a control that starts one.
std::vector<std::vector<HWND>> OptionGroups(WindowDriver& driver, const Window& window) {
    std::vector<std::vector<HWND>> groups(1);
    for (HWND child = GetWindow(window.handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const Window control(driver, child);
        // This is tested before the control's own state, so a hidden or disabled control that
        // starts a group still ends the one before.
        if ((control.style() & WS_GROUP) && !groups.back().empty()) groups.emplace_back();
        if (control.hasClass(WC_BUTTONW) && IsOptionButton(child) && TakesInput(control))
            groups.back().push_back(child);
    }
    // With fewer than two buttons that take input, the arrow has nowhere to go.
    std::erase_if(groups, [](const std::vector<HWND>& group) { return group.size() < 2; });
    return groups;
}

int ChoiceOf(const Window& list) {
    if (list.hasClass(WC_LISTVIEWW)) {
        // The search starts after the given index, so -1 takes in the first item. The answer is -1
        // when no item has the focus.
        return static_cast<int>(list.Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    }
    return list.selection();
}

/// Presses the key and returns the control that then has the focus in the window; a dialog that the choice opens is
/// cancelled, since the key has moved the choice for it to open.
HWND PressWithin(WindowDriver& driver, UINT key) {
    // The depth before the key tells whether the key opened a dialog. Without the cancelling, the
    // focus read next could be that dialog's and not the window's.
    const size_t depth = driver.depth();
    Press(driver, key);
    if (driver.depth() > depth) driver.CancelDownTo(depth);
    return Focus(driver);
}

}  // namespace

std::wstring StuckArrowKeys(WindowDriver& driver, const Window& window) {
    std::wstring stuck;
    for (const std::vector<HWND>& group : OptionGroups(driver, window)) {
        for (const HWND from : group) {
            if (!IsWindowEnabled(from)) continue;  // a choice before may have turned it off
            driver.Perform([&] { SetFocus(from); });
            const HWND now = PressWithin(driver, VK_DOWN);
            // Going round from the last button to the first is fine; staying put or leaving the
            // group is not.
            if (now == from || std::ranges::find(group, now) == group.end()) {
                stuck += L"\n    Down from " + NameOf(from) + L" reaches " + NameOf(now);
            }
        }
    }
    for (const Window& control : window.controls()) {
        // Of the combo boxes only the drop-down list is taken; those with an edit field are left
        // out.
        const bool list = control.hasClass(WC_LISTBOXW) || control.hasClass(WC_LISTVIEWW) ||
                          (control.hasClass(WC_COMBOBOXW) && (control.style() & 3) == CBS_DROPDOWNLIST);
        if (!list || !TakesInput(control) || control.items().size() < 2) continue;
        driver.Perform([&] { SetFocus(control.handle()); });
        const int before = ChoiceOf(control);
        // With four items and the choice on 3, 3 + 1 is 4, so Up is pressed, as Down could not
        // move. With no choice the index is -1 and Down is pressed.
        const bool last = before + 1 == static_cast<int>(control.items().size());
        PressWithin(driver, last ? VK_UP : VK_DOWN);
        if (ChoiceOf(control) == before) stuck += L"\n    " + NameOf(control.handle()) + L" keeps its choice";
    }
    return stuck;
}

std::wstring LoneOptionButtons(WindowDriver& driver, const Window& window) {
    // A run of option buttons ends at a control that starts a group and at any control that is not an option button,
    // since the arrow keys stop there.
    std::vector<std::vector<HWND>> runs(1);
    for (HWND child = GetWindow(window.handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const Window control(driver, child);
        const bool option = control.hasClass(WC_BUTTONW) && IsOptionButton(child);
        // A new run starts only when the last one holds something, so several other controls in a
        // row leave no empty runs between them.
        if (!runs.back().empty() && (!option || (control.style() & WS_GROUP))) runs.emplace_back();
        if (option) runs.back().push_back(child);
    }
    std::wstring lone;
    for (const std::vector<HWND>& run : runs) {
        // The last run may be empty, when the window ends with another control or has no option
        // buttons, so the size is compared with exactly 1.
        if (run.size() == 1) lone += L"\n    " + NameOf(run.front());
    }
    return lone;
}

}  // namespace velmo
