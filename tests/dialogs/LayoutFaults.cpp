#include "dialogs/LayoutFaults.h"

#include <algorithm>

#include "context/window/Controls.h"

namespace velmo {
namespace {

/// Pixels. Dialog units are rounded for each control apart, and an up-down control shares its field's border.
constexpr int kSlack = 2;

struct Placed {
    Window control;
    RECT area;
};

int WidthOf(const RECT& area) {
    return area.right - area.left;
}

int HeightOf(const RECT& area) {
    return area.bottom - area.top;
}

bool Contains(RECT outer, const RECT& inner, int slack = kSlack) {
    InflateRect(&outer, slack, slack);
    RECT both{};
    UnionRect(&both, &outer, &inner);
    return EqualRect(&both, &outer);
}

std::wstring NameOf(const Window& control) {
    return Format(L"%d \"%s\"", control.id(), control.text().c_str());
}

bool IsTextLabel(const Window& control) {
    const DWORD type = control.style() & SS_TYPEMASK;
    return control.hasClass(WC_STATICW) && (type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP);
}

/// Frames and pictures may lie behind other controls.
bool Encloses(const Placed& outer, const Placed& inner) {
    const Window& control = outer.control;
    const bool backdrop = IsGroupBox(control) || control.hasClass(WC_TABCONTROLW) ||
                          (control.hasClass(WC_STATICW) && !IsTextLabel(control));
    return backdrop && Contains(outer.area, inner.area);
}

/// A frame drawn as a line round its area, whose edges a control inside must leave alone.
bool IsDrawnFrame(const Window& control) {
    const DWORD type = control.style() & SS_TYPEMASK;
    return control.hasClass(WC_STATICW) && ((type >= SS_BLACKFRAME && type <= SS_WHITEFRAME) || type == SS_ETCHEDFRAME);
}

/// The control lies in the frame but paints over its edges, which are two pixels wide at most.
bool CoversEdges(const Placed& frame, const Placed& inner) {
    constexpr int kEdge = 2;
    if (!IsDrawnFrame(frame.control) || !Contains(frame.area, inner.area)) return false;
    RECT within = frame.area;
    InflateRect(&within, -kEdge, -kEdge);
    return !Contains(within, inner.area, 0);
}

bool Overlap(const Placed& a, const Placed& b) {
    RECT shared{};
    IntersectRect(&shared, &a.area, &b.area);
    return WidthOf(shared) > kSlack && HeightOf(shared) > kSlack && !Encloses(a, b) && !Encloses(b, a);
}

/// The room that a control has for its label, and how the label is laid out in it.
struct LabelRoom {
    int width;
    UINT format;
};

std::optional<LabelRoom> LabelRoomOf(const Placed& placed) {
    constexpr int kFrameMargins = 6;
    const Window& control = placed.control;
    const int width = WidthOf(placed.area);
    const DWORD style = control.style();
    if (IsTextLabel(control)) {
        if (style & SS_ELLIPSISMASK) return std::nullopt;
        const bool wraps = (style & SS_TYPEMASK) <= SS_RIGHT && !(style & SS_CENTERIMAGE);
        return LabelRoom{width, UINT(wraps ? DT_WORDBREAK : DT_SINGLELINE) | (style & SS_NOPREFIX ? DT_NOPREFIX : 0)};
    }
    if (!control.hasClass(WC_BUTTONW) || (style & BS_TYPEMASK) == BS_OWNERDRAW || (style & (BS_ICON | BS_BITMAP))) {
        return std::nullopt;
    }
    const bool framed = control.isPushButton() || IsGroupBox(control) || (style & BS_PUSHLIKE);
    return LabelRoom{width - (framed ? kFrameMargins : GetSystemMetrics(SM_CXMENUCHECK) + kSlack),
                     UINT(style & BS_MULTILINE ? DT_WORDBREAK : DT_SINGLELINE)};
}

bool IsLabelCutOff(const Placed& placed) {
    const auto room = LabelRoomOf(placed);
    const std::wstring label = GetControlText(placed.control.handle());
    if (!room || label.empty()) return false;

    const WindowDc screen;
    const ScopedSelection font(screen.get(), reinterpret_cast<HFONT>(placed.control.Send(WM_GETFONT)));
    RECT needed{0, 0, room->width, 0};
    DrawTextW(screen.get(), label.c_str(), -1, &needed, room->format | DT_CALCRECT);
    return needed.right > room->width || needed.bottom > HeightOf(placed.area) + kSlack;
}

}  // namespace

bool IsGroupBox(const Window& control) {
    return control.hasClass(WC_BUTTONW) && (control.style() & BS_TYPEMASK) == BS_GROUPBOX;
}

std::vector<std::wstring> FindLayoutFaults(const Window& page) {
    RECT client{};
    GetClientRect(page.handle(), &client);
    MapWindowPoints(page.handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);

    std::vector<std::wstring> faults;
    std::vector<Placed> earlier;
    std::vector<Placed> hiddenFrames;
    std::vector<Placed> hiddenControls;
    for (const Window& control : page.controls()) {
        if (GetParent(control.handle()) != page.handle()) continue;
        Placed placed{control, {}};
        GetWindowRect(control.handle(), &placed.area);
        if (!control.visible()) {
            // A band that was closed, with what lay below it moved up into its place, reaches beyond the page.
            if (IsGroupBox(control) && Contains(client, placed.area, 0)) hiddenFrames.push_back(placed);
            if (!IsGroupBox(control)) hiddenControls.push_back(placed);
            continue;
        }

        if (!Contains(client, placed.area)) faults.push_back(NameOf(control) + L" leaves the dialog");
        if (IsLabelCutOff(placed)) faults.push_back(NameOf(control) + L" is cut off");
        for (const Placed& other : earlier) {
            if (Overlap(placed, other)) faults.push_back(NameOf(control) + L" overlaps " + NameOf(other.control));
            if (CoversEdges(other, placed)) {
                faults.push_back(NameOf(control) + L" covers the edges of " + NameOf(other.control));
            } else if (CoversEdges(placed, other)) {
                faults.push_back(NameOf(other.control) + L" covers the edges of " + NameOf(control));
            }
        }
        earlier.push_back(placed);
    }
    // A control hidden in a group whose line holds nothing else that shows leaves a hole there.
    for (const Placed& frame : earlier) {
        if (!IsGroupBox(frame.control)) continue;
        for (const Placed& hidden : hiddenControls) {
            if (!Contains(frame.area, hidden.area, 0) || HeightOf(hidden.area) <= kSlack) continue;
            const bool lineShows = std::ranges::any_of(earlier, [&](const Placed& shown) {
                return &shown != &frame && Contains(frame.area, shown.area) && shown.area.top < hidden.area.bottom &&
                       hidden.area.top < shown.area.bottom;
            });
            if (!lineShows) {
                faults.push_back(NameOf(hidden.control) + L" is hidden and leaves a hole in " + NameOf(frame.control));
            }
        }
    }
    // A group that is hidden while what it frames still shows leaves those controls loose.
    for (const Placed& frame : hiddenFrames) {
        const bool framesShown =
            std::ranges::any_of(earlier, [&](const Placed& shown) { return Contains(frame.area, shown.area); });
        if (framesShown) faults.push_back(NameOf(frame.control) + L" is hidden around controls that show");
    }
    return faults;
}

}  // namespace velmo
