#include "dialogs/LayoutFaults.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

#include "context/window/Controls.h"

namespace velmo {
namespace {

/// Pixels. Dialog units are rounded for each control apart, and an up-down control shares its field's border.
constexpr int kSlack = 2;

/// Dialog units of room below the last line of a group beyond which the group looks unfinished: its margin and
/// about a line more.
constexpr int kEmptyEndUnits = 24;

/// Dialog units of empty band across a page beyond which it reads as a hole rather than a space between groups.
constexpr int kEmptyBandUnits = 16;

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

/// The page's client area, in screen coordinates as the places of its controls are.
RECT ClientOnScreen(const Window& page) {
    RECT client{};
    GetClientRect(page.handle(), &client);
    MapWindowPoints(page.handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

/// The controls of the page itself, not those within them, with their places on the screen.
std::vector<Placed> ControlsOf(const Window& page) {
    std::vector<Placed> placed;
    for (const Window& control : page.controls()) {
        if (GetParent(control.handle()) != page.handle()) continue;
        placed.push_back({control, {}});
        GetWindowRect(control.handle(), &placed.back().area);
    }
    return placed;
}

bool SharesColumn(const RECT& a, const RECT& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > kSlack;
}

bool SharesLine(const RECT& a, const RECT& b) {
    return std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kSlack;
}

/// Pixels of `units` dialog units down the page.
int VerticalPixels(const Window& page, int units) {
    RECT area{0, 0, 0, units};
    MapDialogRect(page.handle(), &area);
    return area.bottom;
}

/// The shown controls of a group, in lines of controls that share a line with one another, from the top.
std::vector<std::vector<const Placed*>> LinesOf(std::vector<const Placed*> members) {
    std::ranges::sort(members, {}, [](const Placed* placed) { return placed->area.top; });
    std::vector<std::vector<const Placed*>> lines;
    LONG bottom = 0;
    for (const Placed* placed : members) {
        if (lines.empty() || placed->area.top >= bottom - kSlack) {
            lines.emplace_back();
            bottom = placed->area.bottom;
        }
        lines.back().push_back(placed);
        bottom = std::max(bottom, placed->area.bottom);
    }
    return lines;
}

/// Bands across the page, from `top` to `bottom`, that none of `placed` crosses.
std::vector<std::pair<LONG, LONG>> UncrossedBands(LONG top, LONG bottom, const std::vector<Placed>& placed) {
    std::vector<std::pair<LONG, LONG>> crossed;
    for (const Placed& control : placed) crossed.emplace_back(control.area.top, control.area.bottom);
    std::ranges::sort(crossed);
    std::vector<std::pair<LONG, LONG>> bands;
    LONG reached = top;
    for (const auto& [from, to] : crossed) {
        if (from > reached) bands.emplace_back(reached, std::min(from, bottom));
        reached = std::max(reached, to);
        if (reached >= bottom) break;
    }
    if (reached < bottom) bands.emplace_back(reached, bottom);
    return bands;
}

/// The group ends far below what shows in it: room that a row of another variant or state would take.
void FindEmptyEndsOfGroups(const Window& page, const std::vector<Placed>& shown, std::vector<std::wstring>& faults) {
    const int room = VerticalPixels(page, kEmptyEndUnits);
    for (const Placed& frame : shown) {
        if (!IsGroupBox(frame.control)) continue;
        std::optional<LONG> lowest;
        for (const Placed& member : shown) {
            if (&member != &frame && Contains(frame.area, member.area)) {
                lowest = std::max(lowest.value_or(member.area.bottom), member.area.bottom);
            }
        }
        // Groups side by side end together, the shorter one as low as the other.
        const bool matchesNeighbour = std::ranges::any_of(shown, [&](const Placed& other) {
            return &other != &frame && IsGroupBox(other.control) && !SharesColumn(frame.area, other.area) &&
                   SharesLine(frame.area, other.area) && std::abs(other.area.bottom - frame.area.bottom) <= kSlack;
        });
        if (lowest && !matchesNeighbour && frame.area.bottom - *lowest > room) {
            faults.push_back(NameOf(frame.control) + L" ends in empty room below what it frames");
        }
    }
}

/// A line of a group whose controls each stand over a hidden control of the next line, beside nothing that shows
/// there, could be that line: it leaves a line of the group to itself.
void FindLinesThatFitBelow(const std::vector<Placed>& shown, const std::vector<Placed>& hidden,
                           std::vector<std::wstring>& faults) {
    for (const Placed& frame : shown) {
        if (!IsGroupBox(frame.control)) continue;
        std::vector<const Placed*> members;
        for (const Placed& member : shown) {
            if (&member != &frame && Contains(frame.area, member.area) && !IsGroupBox(member.control)) {
                members.push_back(&member);
            }
        }
        const auto lines = LinesOf(members);
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            const auto& below = lines[i + 1];
            const auto fits = [&](const Placed* placed) {
                const bool meets = std::ranges::any_of(
                    below, [&](const Placed* other) { return SharesColumn(placed->area, other->area); });
                const bool overHidden = std::ranges::any_of(hidden, [&](const Placed& gone) {
                    return Contains(frame.area, gone.area) && SharesColumn(placed->area, gone.area) &&
                           std::ranges::any_of(below,
                                               [&](const Placed* other) { return SharesLine(gone.area, other->area); });
                });
                return !meets && overHidden;
            };
            if (std::ranges::all_of(lines[i], fits)) {
                faults.push_back(NameOf(lines[i].front()->control) +
                                 L" keeps a line of its own where the next line has room for it");
            }
        }
    }
}

/// Hidden controls that leave a band across the page with nothing in it, between controls that show.
void FindEmptyBands(const Window& page, const std::vector<Placed>& shown, const std::vector<Placed>& hidden,
                    std::vector<std::wstring>& faults) {
    if (shown.empty()) return;
    const LONG top = std::ranges::min(shown, {}, [](const Placed& placed) { return placed.area.top; }).area.top;
    const LONG bottom =
        std::ranges::max(shown, {}, [](const Placed& placed) { return placed.area.bottom; }).area.bottom;
    const int tallest = VerticalPixels(page, kEmptyBandUnits);
    for (const auto& [from, to] : UncrossedBands(top, bottom, shown)) {
        if (to - from <= tallest) continue;
        const auto left = std::ranges::find_if(hidden, [&](const Placed& gone) {
            return gone.area.top < to && from < gone.area.bottom && gone.area.bottom - gone.area.top > kSlack;
        });
        if (left != hidden.end()) {
            faults.push_back(NameOf(left->control) + L" is hidden and leaves an empty band across the dialog");
        }
    }
}

}  // namespace

bool IsGroupBox(const Window& control) {
    return control.hasClass(WC_BUTTONW) && (control.style() & BS_TYPEMASK) == BS_GROUPBOX;
}

std::vector<std::wstring> FindLayoutFaults(const Window& page) {
    const RECT client = ClientOnScreen(page);
    std::vector<std::wstring> faults;
    std::vector<Placed> earlier;
    std::vector<Placed> hiddenFrames;
    std::vector<Placed> hiddenControls;
    for (const Placed& placed : ControlsOf(page)) {
        const Window& control = placed.control;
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

std::vector<std::wstring> FindEmptyRoom(const Window& page) {
    const RECT client = ClientOnScreen(page);
    std::vector<Placed> shown;
    std::vector<Placed> hidden;
    for (const Placed& placed : ControlsOf(page)) {
        if (placed.control.visible()) {
            shown.push_back(placed);
        } else if (Contains(client, placed.area, 0)) {
            hidden.push_back(placed);
        }
    }
    std::vector<std::wstring> faults;
    FindEmptyEndsOfGroups(page, shown, faults);
    std::vector<Placed> hiddenControls;
    std::ranges::copy_if(hidden, std::back_inserter(hiddenControls),
                         [](const Placed& placed) { return !IsGroupBox(placed.control); });
    FindLinesThatFitBelow(shown, hiddenControls, faults);
    FindEmptyBands(page, shown, hidden, faults);
    return faults;
}

}  // namespace velmo
