/*
 * Shows tips by subclassing the windows of its tools and watching their messages. `Watch` sorts
 * the messages: mouse moves are compared with the tool's hot area and show or hide the tip, while
 * a combo box is followed through the drawing of its open list. Moves over the dialog itself come
 * in through `HitTest`. One tip shows at a time, and `HideTip` resets all the state that describes
 * it.
 */
#include "UI/controls/CmTooltip.h"

#include <windowsx.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/CrashGuard.h"
#include "base/Handles.h"
#include "context/DriverContext.h"
#include "context/window/Controls.h"
#include "ids/Entry.h"
#include "ids/PageFramework.h"

namespace velmo {
namespace {

// Longer texts are cut without notice, whichever source they come from.
constexpr size_t kLongestTip = 287;
/// The tools that one dialog can hold; those added beyond them get no tip.
constexpr size_t kMostTools = 20;

// Pixels between a tab and its tip
constexpr int kGapBesideTab = 5;

RECT FrameOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return frame;
}

/// In screen coordinates; empty when no tab has that title.
std::optional<RECT> FindTab(HWND tabs, std::wstring_view title) {
    for (int index = 0; index < TabCtrl_GetItemCount(tabs); ++index) {
        // Holds 63 characters and the terminator, so a longer title is not matched.
        wchar_t text[64]{};
        TCITEMW tab{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = std::size(text)};
        RECT area{};
        if (!TabCtrl_GetItem(tabs, index, &tab) || title != text || !TabCtrl_GetItemRect(tabs, index, &area)) continue;
        // The tab control reports the area in its own client coordinates; a null target maps it to
        // the screen.
        MapWindowRect(tabs, nullptr, &area);
        return area;
    }
    return std::nullopt;
}

/// The point to the right of an entry of an open list; empty while the entry is out of sight.
std::optional<POINT> FindPlaceBeside(HWND combo, int entry) {
    COMBOBOXINFO parts{.cbSize = sizeof(parts)};
    if (entry == CB_ERR || !ComboBox_GetDroppedState(combo) || !GetComboBoxInfo(combo, &parts)) return std::nullopt;

    const RECT list = FrameOf(parts.hwndList);
    const auto height = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    // Counted from the first entry in view: entry 7 with entry 5 on top is row 2, which at 20
    // pixels a row starts 40 below the top of the list.
    const int row = entry - static_cast<int>(SendMessageW(combo, CB_GETTOPINDEX, 0, 0));
    const int top = list.top + row * height;
    // More than half of a row must show. With the list ending at 400 and rows of 20, a row
    // starting at 389 counts and one at 390 does not.
    if (row < 0 || top >= list.bottom - height / 2) return std::nullopt;
    return POINT{list.right, top};
}

}  // namespace

// Has the signature of `TipText`, so it can serve as the `makeText` of a tool. The entry plays no
// part, as a label has none.
std::wstring GetOwnTipText(HWND control, int /*entry*/) {
    std::wstring text = GetControlText(control);
    if (text.size() > kMostOwnTipCharacters) text.resize(kMostOwnTipCharacters);
    return text;
}

CmTooltip::~CmTooltip() {
    // Goes first, because `current_` points into `tools_`. The subclasses must then be removed, as
    // they hold pointers to this object and its tools.
    HideTip();
    for (const Tool& tool : tools_) {
        RemoveWindowSubclass(tool.window, TooltipSubclassProc, reinterpret_cast<UINT_PTR>(this));
    }
}

void CmTooltip::AddTool(TooltipEntry entry) {
    if (tools_.size() >= kMostTools) return;
    // The tabs belong to the sheet, which is the parent of the page, so they are looked for among
    // the parent's children.
    const HWND window = entry.kind == ToolKind::SheetTab
                            ? FindWindowExW(GetParent(dialog_), nullptr, WC_TABCONTROLW, nullptr)
                            : DlgItem(dialog_, entry.control);
    if (window == nullptr) return;

    const bool enabled = entry.kind != ToolKind::ListEntries && entry.kind != ToolKind::InfoIcon;
    // The subclass keeps the address of this element. A list leaves its elements in place as it
    // grows; a vector would move them and leave the pointers dangling.
    Tool& tool = tools_.emplace_back(std::move(entry), window, enabled);
    // With the object as the id, the tooltips of several pages can subclass the same tab control
    // side by side, and each removes just its own.
    SetWindowSubclass(window, TooltipSubclassProc, reinterpret_cast<UINT_PTR>(this),
                      reinterpret_cast<DWORD_PTR>(&tool));
}

CmTooltip::Tool* CmTooltip::FindToolById(ControlId control) {
    const auto tool = std::ranges::find(tools_, control, &Tool::control);
    return tool == tools_.end() ? nullptr : &*tool;
}

// Disabling takes down a tip that is showing; enabling shows nothing until the next message brings
// up the tip.
void CmTooltip::EnableTool(ControlId control, bool enable) {
    Tool* tool = FindToolById(control);
    if (tool == nullptr) return;
    tool->enabled = enable;
    if (!enable && tool == current_) HideTip();
}

void CmTooltip::SetToolText(ControlId control, StringId text) {
    // A tip already on screen keeps its old text. Setting `StringId::None` brings `makeText` back
    // into play.
    if (Tool* tool = FindToolById(control)) tool->text = text;
}

bool CmTooltip::FollowList(ControlId combo, WORD notification) {
    if (notification != CBN_DROPDOWN && notification != CBN_CLOSEUP && notification != CBN_KILLFOCUS) return false;
    // Does nothing if the combo box has no tool; the result is true all the same, as it speaks of
    // the notification alone.
    EnableTool(combo, notification == CBN_DROPDOWN);
    return true;
}

void CmTooltip::HitTest(POINT position) {
    // From the client coordinates of the dialog to those of the screen, in which hot areas are
    // given.
    ClientToScreen(dialog_, &position);
    // By area rather than by the window at that point, which may be a group box around the tool.
    const auto tool = std::ranges::find_if(tools_, [&](const Tool& candidate) {
        // These two are followed through their own subclassed windows instead.
        if (candidate.kind == ToolKind::ListEntries || candidate.kind == ToolKind::SheetTab) return false;
        const auto area = hotAreaOf(candidate);
        return area && PtInRect(&*area, position);
    });
    tool == tools_.end() ? HideTip() : ShowTip(*tool);
}

void CmTooltip::HideTip() {
    // The members are cleared before the calls that can send messages, so a nested call finds no
    // tool and no capture left to deal with.
    const Tool* shown = std::exchange(current_, nullptr);
    // Another window may have taken the capture since; then it is not ours to release.
    if (const HWND capture = std::exchange(capture_, nullptr); capture && capture == GetCapture()) ReleaseCapture();
    tip_.reset();
    currentEntry_ = CB_ERR;
    // The icon is drawn anew when `current_` no longer names it, which makes it go dark.
    if (shown != nullptr && shown->kind == ToolKind::InfoIcon) InvalidateRect(shown->window, nullptr, TRUE);
}

LRESULT CALLBACK CmTooltip::TooltipSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR self,
                                                DWORD_PTR tool) {
    const bool handled = Guarded(L"TooltipSubclassProc", false, [&] {
        return reinterpret_cast<CmTooltip*>(self)->Watch(*reinterpret_cast<Tool*>(tool), message, wParam, lParam);
    });
    return handled ? 0 : DefSubclassProc(window, message, wParam, lParam);
}

/// True when the control need not see the message.
bool CmTooltip::Watch(Tool& tool, UINT message, WPARAM wParam, LPARAM lParam) {
    if (tool.kind == ToolKind::ListEntries) {
        // The list has no notification for its hot entry, but it is drawn whenever that moves.
        if (tool.enabled && (message == WM_CTLCOLORLISTBOX || message == WM_DRAWITEM)) FollowHotEntry(tool);
        return false;
    }

    // The range runs over the left and right buttons, their releases and double clicks included. A
    // held middle button is noticed at the next move.
    const bool buttonDown = (message >= WM_LBUTTONDOWN && message <= WM_RBUTTONDBLCLK) ||
                            (message == WM_MOUSEMOVE && (wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)));
    // Client coordinates for WM_MOUSEMOVE but screen coordinates for WM_NCHITTEST, which is why
    // just the first is converted below.
    POINT position{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (buttonDown) {
        // A click leaves the tip of an information sign standing.
        if (tool.kind != ToolKind::InfoIcon) HideTip();
    } else if (message == WM_MOUSEMOVE) {
        ClientToScreen(tool.window, &position);
        FollowMouse(tool, position);
    } else if (message == WM_NCHITTEST && tool.kind == ToolKind::Label) {
        FollowMouse(tool, position);
    } else if (message == WM_ENABLE && &tool == current_) {
        // The choice of the window that holds the capture depended on the old state, so the tip
        // goes and the next move starts afresh.
        HideTip();
    } else if (message == WM_PAINT && tool.kind == ToolKind::InfoIcon) {
        PaintInfoIcon(tool);
        // The sign has been painted in full, so the static control must not paint over it.
        return true;
    }
    return false;
}

void CmTooltip::FollowMouse(Tool& tool, POINT position) {
    const auto area = hotAreaOf(tool);
    // While the tool holds the capture, moves outside it arrive here too, and these end the tip.
    area&& PtInRect(&*area, position) ? ShowTip(tool) : HideTip();
}

void CmTooltip::FollowHotEntry(Tool& tool) {
    const int entry = ComboBox_GetCurSel(tool.window);
    auto corner = FindPlaceBeside(tool.window, entry);
    // The list is drawn many times for the same hot entry; leaving its tip alone avoids flicker.
    if (corner && &tool == current_ && entry == currentEntry_) return;

    HideTip();
    std::wstring text = corner ? textOf(tool, entry) : std::wstring();
    if (text.empty()) return;

    const int width = TipWindow::MeasureTipText(dialog_, text).cx;
    if (corner->x + width > GetVirtualScreen().right) {
        const RECT combo = FrameOf(tool.window);
        // Moves the tip to the left of the combo box. With a list as wide as its combo box of 300,
        // ending at 1900, a tip of 200 goes to 1900 - 500 = 1400 and ends at 1600, where the box
        // begins.
        corner->x -= combo.right - combo.left + width;
    }
    current_ = &tool;
    currentEntry_ = entry;
    // No capture is taken, so `capture_` stays null and `HideTip` leaves the mouse with the open
    // list.
    tip_.emplace(dialog_, *corner, std::move(text), [this] { HideTip(); });
}

void CmTooltip::ShowTip(Tool& tool) {
    if (&tool == current_) return;
    HideTip();
    const auto area = hotAreaOf(tool);
    // No window of this thread is active while the user works in another program, and then no tip
    // comes up.
    if (!area || GetActiveWindow() == nullptr) return;
    std::wstring text = textOf(tool, 0);
    if (text.empty()) return;

    // Beside a tab the tip stands one tab height above the tab control, clear of the row of tabs.
    const POINT corner = tool.kind == ToolKind::SheetTab
                             ? POINT{area->right + kGapBesideTab, FrameOf(tool.window).top - (area->bottom - area->top)}
                             : POINT{area->left, area->bottom + kGapBelowTool};
    current_ = &tool;
    // If the tip has no window, `HideTip` clears `current_` again, so that a later move can retry.
    if (tip_.emplace(dialog_, corner, std::move(text), [this] { HideTip(); }).window() == nullptr) return HideTip();

    // Only with the capture is the mouse seen to leave.
    capture_ = IsWindowEnabled(tool.window) ? tool.window : dialog_;
    SetCapture(capture_);
    if (tool.kind == ToolKind::InfoIcon) InvalidateRect(tool.window, nullptr, TRUE);
}

void CmTooltip::PaintInfoIcon(const Tool& tool) const {
    const IconId sign = &tool == current_ ? icon::InformationLit : icon::Information;
    const HICON picture = context_.resources().LoadResourceIcon(sign);
    const WindowPaint painting(tool.window);
    DrawIcon(painting.get(), 0, 0, picture);
}

std::wstring CmTooltip::textOf(const Tool& tool, int entry) const {
    // A fixed text wins; `makeText` is asked only in its absence.
    if (tool.text != StringId::None) return context_.text(tool.text).substr(0, kLongestTip);
    return tool.makeText ? tool.makeText(tool.window, entry).substr(0, kLongestTip) : std::wstring();
}

/// Where the mouse brings up the tool's tip, in screen coordinates. Empty while the tool is off or out of sight.
std::optional<RECT> CmTooltip::hotAreaOf(const Tool& tool) const {
    // `enabled` is the tool's own switch. A control that Windows has disabled still has a hot
    // area.
    if (!tool.enabled || !IsWindowVisible(tool.window)) return std::nullopt;
    if (tool.kind == ToolKind::SheetTab) return FindTab(tool.window, context_.text(tool.tab));
    return FrameOf(tool.window);
}

}  // namespace velmo
