#include "support/KeyboardDriving.h"

#include <commctrl.h>

#include <cwctype>
#include <set>

#include "base/Text.h"

namespace velmo {

HWND Focus(WindowDriver& driver) {
    HWND focus = nullptr;
    driver.Perform([&] { focus = GetFocus(); });
    return focus;
}

void Press(WindowDriver& driver, UINT key) {
    driver.Perform([&] {
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
        PostMessageW(GetFocus(), WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
    });
}

void PressAlt(WindowDriver& driver, wchar_t letter) {
    driver.Perform([&] { PostMessageW(GetFocus(), WM_SYSCHAR, std::towlower(letter), 1 | (1u << 29)); });
}

void Type(WindowDriver& driver, std::wstring_view text) {
    for (const wchar_t each : text) driver.Perform([&] { PostMessageW(GetFocus(), WM_CHAR, each, 1); });
}

std::wstring NameOf(HWND control) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)), L'\0');
    GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1);
    return Format(L"%d \"%s\"", GetDlgCtrlID(control), text.c_str());
}

std::vector<HWND> TabStops(WindowDriver& driver, const Window& window) {
    std::vector<HWND> stops;
    for (HWND child = GetWindow(window.handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        const Window control(driver, child);
        const DWORD type = style & BS_TYPEMASK;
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
        if (!label.hasClass(WC_STATICW) || (style & SS_NOPREFIX) || !label.visible()) continue;
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(child)), L'\0');
        GetWindowTextW(child, text.data(), static_cast<int>(text.size()) + 1);
        const size_t mark = text.find(L'&');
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
    for (size_t press = 0; press < 2 * stops.size() + 8; ++press) {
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
        // A label names the control that follows it; one that is off takes no key.
        const HWND field = GetWindow(label, GW_HWNDNEXT);
        if (!IsWindowEnabled(field) || !IsWindowVisible(field)) continue;
        PressAlt(driver, key);
        if (Focus(driver) != field) wrong += L"\n    " + NameOf(label) + L" reaches " + NameOf(Focus(driver));
    }
    return wrong;
}

}  // namespace velmo
