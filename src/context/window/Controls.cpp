#include "context/window/Controls.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace velmo {
namespace {

using ControlAction = void (*)(HWND);

void Disable(HWND control) {
    EnableWindow(control, FALSE);
}

void HideAndDisable(HWND control) {
    ShowWindow(control, SW_HIDE);
    Disable(control);
}

void ForEachUnlistedChild(HWND dialog, std::span<const ControlId> listed, ControlAction action) {
    struct Walk {
        std::span<const ControlId> listed;
        ControlAction action;
    } walk{listed, action};

    const WNDENUMPROC visit = [](HWND child, LPARAM parameter) -> BOOL {
        const Walk& walk = *reinterpret_cast<const Walk*>(parameter);
        const int id = GetDlgCtrlID(child);
        if (std::ranges::none_of(walk.listed, [id](ControlId control) { return std::to_underlying(control) == id; })) {
            walk.action(child);
        }
        return TRUE;
    };
    EnumChildWindows(dialog, visit, reinterpret_cast<LPARAM>(&walk));
}

void ForEachControl(HWND dialog, ControlScope scope, std::span<const ControlId> controls, ControlAction action) {
    if (scope == ControlScope::AllExceptListed) {
        ForEachUnlistedChild(dialog, controls, action);
        return;
    }
    for (const ControlId control : controls) {
        if (HWND window = DlgItem(dialog, control)) action(window);
    }
}

bool IsButtonOfType(HWND window, LONG type) {
    return GetControlClassKind(window) == ControlClassKind::Button &&
           (GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) == type;
}

HWND FindNextEnabledTabStop(HWND dialog, HWND start) {
    // A disabled start is never handed out again, so the first stop also has to end the round.
    HWND first = GetNextDlgTabItem(dialog, start, FALSE);
    for (HWND next = first; next != nullptr && next != start;) {
        if (IsWindowEnabled(next)) return next;
        next = GetNextDlgTabItem(dialog, next, FALSE);
        if (next == first) break;
    }
    return nullptr;
}

LRESULT CALLBACK SuppressDrag(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_MOUSEMOVE && wParam == MK_LBUTTON) return 0;
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, SuppressDrag, id);
    return DefSubclassProc(window, message, wParam, lParam);
}

bool IsPushButton(HWND window) {
    return (SendMessageW(window, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

bool HasDefaultLook(HWND window) {
    return (SendMessageW(window, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
}

bool IsOwnerDrawn(HWND button) {
    return IsButtonOfType(button, BS_OWNERDRAW);
}

/// The button of the dialog's default id in the window that holds the dialog; none where that id is not a button of
/// its own, as while an owner-drawn button of a page has the focus.
HWND StandingDefault(HWND root) {
    const LRESULT defaultId = SendMessageW(root, DM_GETDEFID, 0, 0);
    return HIWORD(defaultId) == DC_HASDEFID ? GetDlgItem(root, LOWORD(defaultId)) : nullptr;
}

/// The dialog manager moves the default look when the Tab key moves the focus, but not when a click does; so a push
/// button that took it kept it, beside the default button that had lost it.
void PassDefaultLook(HWND button, HWND next) {
    if (!HasDefaultLook(button)) return;
    // Another window taking the focus, such as a dialog that the button opened, leaves the look where it is.
    const HWND root = GetAncestor(button, GA_ROOT);
    if (next == nullptr || !IsChild(root, next)) return;
    const HWND standing = StandingDefault(root);
    if (button == standing) return;
    const HWND heir = IsPushButton(next) ? next : standing;
    SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (heir != nullptr) SendMessageW(heir, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

/// A push button that takes the focus takes the look too, however it came by the focus: the dialog manager gives
/// it only to a button reached by the Tab key, so one that a dialog focused as it opened showed no more than the
/// default button beside it.
void TakeDefaultLook(HWND button) {
    if (HasDefaultLook(button)) return;
    const HWND standing = StandingDefault(GetAncestor(button, GA_ROOT));
    if (standing != nullptr && HasDefaultLook(standing)) {
        SendMessageW(standing, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    SendMessageW(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

/// What an owner-drawn button keeps between messages: whether it has the default look, and the default id of the
/// window that holds it, which the button takes over while it has the focus.
struct DrawnButtonState {
    bool defaultLook = false;
    std::optional<WORD> displacedId;

    static DrawnButtonState Of(DWORD_PTR data) {
        const auto bits = static_cast<uint32_t>(data);
        return {.defaultLook = (bits & 1U) != 0,
                .displacedId = (bits & 2U) != 0 ? std::optional(static_cast<WORD>(bits >> 16U)) : std::nullopt};
    }
    DWORD_PTR data() const {
        return (defaultLook ? 1U : 0U) | (displacedId ? 2U | (uint32_t{*displacedId} << 16U) : 0U);
    }
};

LRESULT CALLBACK FollowFocusWithDefaultLook(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                            DWORD_PTR data);

void Keep(HWND button, UINT_PTR id, DrawnButtonState state) {
    SetWindowSubclass(button, FollowFocusWithDefaultLook, id, state.data());
}

/// An owner-drawn button is no push button to the dialog manager, so Enter pressed OK while it had the focus. It
/// answers as a push button does, keeps its own drawing whatever look it is given, and holds the dialog's default id
/// while it has the focus, so that Enter presses it.
LRESULT HandleDrawnButton(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                          DrawnButtonState state) {
    switch (message) {
    case WM_GETDLGCODE:
        return DefSubclassProc(button, message, wParam, lParam) |
               (state.defaultLook ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_SETSTYLE: {
        const auto type = static_cast<DWORD>(wParam) & BS_TYPEMASK;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
            state.defaultLook = type == BS_DEFPUSHBUTTON;
            Keep(button, id, state);
        }
        // Whatever type is asked for, the button stays owner-drawn.
        return DefSubclassProc(button, message, (wParam & ~WPARAM{BS_TYPEMASK}) | BS_OWNERDRAW, lParam);
    }
    case WM_SETFOCUS: {
        const HWND root = GetAncestor(button, GA_ROOT);
        const LRESULT defaultId = SendMessageW(root, DM_GETDEFID, 0, 0);
        const auto own = static_cast<WORD>(GetDlgCtrlID(button));
        if (HIWORD(defaultId) == DC_HASDEFID && LOWORD(defaultId) != own) state.displacedId = LOWORD(defaultId);
        Keep(button, id, state);
        SendMessageW(root, DM_SETDEFID, own, 0);
        break;
    }
    case WM_KILLFOCUS:
        state.defaultLook = false;
        Keep(button, id, {});
        if (state.displacedId) SendMessageW(GetAncestor(button, GA_ROOT), DM_SETDEFID, *state.displacedId, 0);
        break;
    default: break;
    }
    const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
    // The face, and the focus rectangle that its owner draws over it, follow the focus.
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) InvalidateRect(button, nullptr, TRUE);
    return result;
}

LRESULT CALLBACK FollowFocusWithDefaultLook(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                            DWORD_PTR data) {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(button, FollowFocusWithDefaultLook, id);
    if (IsOwnerDrawn(button)) {
        const LRESULT result = HandleDrawnButton(button, message, wParam, lParam, id, DrawnButtonState::Of(data));
        if (message == WM_SETFOCUS) TakeDefaultLook(button);
        return result;
    }
    const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
    if (message == WM_SETFOCUS) TakeDefaultLook(button);
    if (message == WM_KILLFOCUS) PassDefaultLook(button, reinterpret_cast<HWND>(wParam));
    return result;
}

}  // namespace

HWND DlgItem(HWND dialog, ControlId control) {
    return GetDlgItem(dialog, std::to_underlying(control));
}

std::wstring GetControlText(HWND control) {
    if (control == nullptr) return {};
    const int length = GetWindowTextLengthW(control);
    std::wstring text(length, L'\0');
    text.resize(GetWindowTextW(control, text.data(), length + 1));
    return text;
}

void EnableDlgItem(HWND dialog, ControlId control, bool enable) {
    if (HWND window = DlgItem(dialog, control)) EnableWindow(window, enable);
}

void ShowDlgItem(HWND dialog, ControlId control, bool show) {
    if (HWND window = DlgItem(dialog, control)) {
        ShowWindow(window, show ? SW_SHOW : SW_HIDE);
        EnableWindow(window, show);
    }
}

void MoveControlUp(HWND child, int units) {
    const HWND parent = GetParent(child);
    RECT eight{0, 0, 0, 8};
    if (parent == nullptr || !MapDialogRect(parent, &eight) || eight.bottom <= 0) return;
    const LONG unitsHigh = eight.bottom;  // pixels of 8 dialog units

    RECT bounds{};
    GetWindowRect(child, &bounds);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&bounds), 2);
    const LONG top = (bounds.top * 8 + unitsHigh / 2) / unitsHigh - units;
    MoveWindow(child, bounds.left, (top * unitsHigh + 4) / 8, bounds.right - bounds.left, bounds.bottom - bounds.top,
               TRUE);
}

RECT GetChildPlace(HWND dialog, HWND child) {
    RECT bounds{};
    GetWindowRect(child, &bounds);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

RECT GetDlgItemPlace(HWND dialog, ControlId control) {
    const HWND child = DlgItem(dialog, control);
    return child ? GetChildPlace(dialog, child) : RECT{};
}

void SetDlgItemPlace(HWND dialog, ControlId control, const RECT& place) {
    if (const HWND child = DlgItem(dialog, control)) {
        SetWindowPos(child, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void MoveControlsUp(HWND dialog, int units) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        MoveControlUp(child, units);
    }
}

void RepaintDlgItem(HWND dialog, ControlId control) {
    if (HWND window = DlgItem(dialog, control); window != nullptr && IsWindowVisible(window)) {
        ShowWindow(window, SW_HIDE);
        ShowWindow(window, SW_SHOW);
    }
}

void SetStaticIcon(HWND dialog, ControlId control, HICON icon) {
    if (HWND window = DlgItem(dialog, control)) SendMessageW(window, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

void DisableControls(HWND dialog, ControlScope scope, std::span<const ControlId> controls) {
    ForEachControl(dialog, scope, controls, Disable);
}

void HideAndDisableControls(HWND dialog, ControlScope scope, std::span<const ControlId> controls) {
    ForEachControl(dialog, scope, controls, HideAndDisable);
}

void DisableChildControlsExcept(HWND dialog, std::span<const ControlId> controls) {
    ForEachUnlistedChild(dialog, controls, Disable);
}

ControlClassKind GetControlClassKind(HWND window) {
    static constexpr std::pair<std::wstring_view, ControlClassKind> kClasses[] = {
        {L"Button", ControlClassKind::Button},     {L"ListBox", ControlClassKind::ListBox},
        {L"ComboBox", ControlClassKind::ComboBox}, {L"Edit", ControlClassKind::Edit},
        {L"Static", ControlClassKind::Static},
    };
    std::array<wchar_t, 16> buffer{};
    const std::wstring_view name(buffer.data(), GetClassNameW(window, buffer.data(), buffer.size()));
    for (const auto& [className, kind] : kClasses) {
        if (name == className) return kind;
    }
    return ControlClassKind::Other;
}

void MoveFocusFromDisabledControl(HWND control, HWND dialog) {
    if (IsWindowEnabled(control)) return;

    const bool wasDefault = IsButtonOfType(control, BS_DEFPUSHBUTTON);
    if (wasDefault) SendMessageW(control, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);

    HWND next = FindNextEnabledTabStop(dialog, control);
    if (next == nullptr) return;
    if (wasDefault && IsButtonOfType(next, BS_PUSHBUTTON)) SendMessageW(next, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    SetFocus(next);
}

void KeepDefaultLookWithFocus(HWND dialog) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        // One question of each control, as the dialog manager asks it, in place of its class and then its style; a
        // button that draws itself answers it only once it is followed.
        if (IsPushButton(child) || IsOwnerDrawn(child)) SetWindowSubclass(child, FollowFocusWithDefaultLook, 0, 0);
    }
}

void SubclassDlgItem(HWND dialog, ControlId control, DragHandling handling) {
    HWND window = DlgItem(dialog, control);
    if (window == nullptr) return;
    if (handling == DragHandling::Suppress) {
        SetWindowSubclass(window, SuppressDrag, 0, 0);
    } else {
        RemoveWindowSubclass(window, SuppressDrag, 0);
    }
}

}  // namespace velmo
