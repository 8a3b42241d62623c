#include "context/window/GapCloser.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <utility>

#include "context/window/Controls.h"

namespace velmo {
namespace {

/// Pixels by which a control may reach past the edge of what holds it, as dialog units are rounded for each apart.
constexpr LONG kSlack = 2;

/// Dialog units that at least part two rows that show, once the rows between them have been closed.
constexpr int kRowGap = 2;

bool IsFrame(HWND control) {
    wchar_t name[16]{};
    GetClassNameW(control, name, static_cast<int>(std::size(name)));
    return CompareStringOrdinal(name, -1, WC_BUTTONW, -1, TRUE) == CSTR_EQUAL &&
           (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

bool IsShown(HWND control) {
    return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool Holds(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack &&
           inner.top >= outer.top - kSlack && inner.bottom <= outer.bottom + kSlack;
}

bool SharesColumn(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right;
}

}  // namespace

void GapCloser::Measure(HWND dialog) {
    measured_ = true;
    RECT gap{0, 0, 0, kRowGap};
    if (MapDialogRect(dialog, &gap)) rowGap_ = gap.bottom;
    const RECT area = area_;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT place = GetChildPlace(dialog, child);
        if (Holds(area, place)) controls_.push_back({child, place, IsFrame(child)});
    }
    MeasureFrame(dialog);
}

void GapCloser::MeasureFrame(HWND dialog) {
    if (fit_ == Fit::KeepSize) return;
    frame_ = fit_ == Fit::ShrinkSheet ? GetParent(dialog) : dialog;
    if (frame_ == nullptr) return;
    RECT outer{};
    GetWindowRect(frame_, &outer);
    frameHeight_ = outer.bottom - outer.top;

    const auto addBelow = [this](HWND parent, LONG edge, HWND except) {
        for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            const RECT place = GetChildPlace(parent, child);
            if (child != except && place.top >= edge - kSlack) below_.push_back({child, place, false});
        }
    };
    addBelow(dialog, area_.bottom, nullptr);
    if (fit_ != Fit::ShrinkSheet) return;

    // Of a sheet, what lies below its tabs moves too; the page and the tabs themselves lose height.
    const HWND tabs = PropSheet_GetTabControl(frame_);
    if (tabs == nullptr) {
        frame_ = nullptr;
        return;
    }
    addBelow(frame_, GetChildPlace(frame_, tabs).bottom, dialog);
    stretched_.push_back({dialog, GetChildPlace(frame_, dialog), false});
    stretched_.push_back({tabs, GetChildPlace(frame_, tabs), false});
}

bool GapCloser::FitFrame(LONG closed) const {
    constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    constexpr UINT kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    bool moved = false;
    for (const Placed& control : below_) {
        const LONG top = control.original.top - closed;
        if (GetChildPlace(GetParent(control.window), control.window).top == top) continue;
        SetWindowPos(control.window, nullptr, control.original.left, top, 0, 0, kMoveOnly);
        moved = true;
    }
    for (const Placed& control : stretched_) {
        const LONG width = control.original.right - control.original.left;
        const LONG height = control.original.bottom - control.original.top - closed;
        const RECT now = GetChildPlace(GetParent(control.window), control.window);
        if (now.bottom - now.top != height) SetWindowPos(control.window, nullptr, 0, 0, width, height, kSizeOnly);
    }
    if (fit_ == Fit::RaiseBelow) return moved;
    RECT outer{};
    GetWindowRect(frame_, &outer);
    const LONG height = frameHeight_ - closed;
    if (outer.bottom - outer.top != height)
        SetWindowPos(frame_, nullptr, 0, 0, outer.right - outer.left, height, kSizeOnly);
    return moved;
}

/// The lines of the controls that show, each with the hidden controls that share it, and the lines of the hidden
/// controls that share none, from the top. A tall control that shows holds all the lines beside it.
std::vector<GapCloser::Row> GapCloser::RowsOf(std::span<const size_t> members) const {
    std::vector<size_t> sorted(members.begin(), members.end());
    std::ranges::sort(sorted, {}, [&](size_t i) { return controls_[i].original.top; });
    std::vector<Row> rows;
    for (const size_t i : sorted) {
        if (!IsShown(controls_[i].window)) continue;
        const RECT& place = controls_[i].original;
        if (rows.empty() || place.top >= rows.back().bottom) rows.push_back({place.top, place.bottom, {}});
        rows.back().bottom = std::max(rows.back().bottom, place.bottom);
        rows.back().members.push_back(i);
    }
    const size_t shownLines = rows.size();
    for (const size_t i : sorted) {
        if (IsShown(controls_[i].window)) continue;
        const RECT& place = controls_[i].original;
        const auto shares = [&](const Row& row) {
            return std::min(row.bottom, place.bottom) - std::max(row.top, place.top) > kSlack;
        };
        // A hidden control that a line that shows holds goes with it; the others form lines of their own.
        const auto shown =
            std::ranges::find_if(rows.begin(), rows.begin() + static_cast<ptrdiff_t>(shownLines), shares);
        if (shown != rows.begin() + static_cast<ptrdiff_t>(shownLines)) {
            shown->members.push_back(i);
            continue;
        }
        if (rows.size() == shownLines || place.top >= rows.back().bottom) {
            rows.push_back({place.top, place.bottom, {}});
        }
        rows.back().bottom = std::max(rows.back().bottom, place.bottom);
        rows.back().members.push_back(i);
    }
    std::ranges::sort(rows, {}, &Row::top);
    return rows;
}

bool GapCloser::IsShownRow(const Row& row) const {
    return std::ranges::any_of(row.members, [&](size_t i) { return IsShown(controls_[i].window); });
}

bool GapCloser::FitsInto(const Row& row, const Row& next) const {
    bool any = false;
    for (const size_t i : row.members) {
        if (!IsShown(controls_[i].window)) continue;
        any = true;
        const RECT& place = controls_[i].original;
        bool overHidden = false;
        for (const size_t j : next.members) {
            if (!SharesColumn(place, controls_[j].original)) continue;
            if (IsShown(controls_[j].window)) return false;
            overHidden = true;
        }
        if (!overHidden) return false;
    }
    return any;
}

std::vector<bool> GapCloser::StandingRows(std::span<const Row> rows) const {
    std::vector<bool> standing(rows.size());
    std::optional<size_t> next;  // the nearest row below that stands
    for (size_t r = rows.size(); r-- > 0;) {
        standing[r] = IsShownRow(rows[r]) && !(next && FitsInto(rows[r], rows[*next]));
        if (standing[r]) next = r;
    }
    return standing;
}

std::optional<LONG> GapCloser::CloseRows(std::span<const size_t> members, std::vector<LONG>& moveUp) const {
    const std::vector<Row> rows = RowsOf(members);
    const std::vector<bool> standing = StandingRows(rows);
    // A hidden row gives up the room from its top to the next row's top; hidden rows at the end take the box's
    // lower edge up to the last row that shows, which keeps its margin. A row that moves into the next one's
    // holes gives up its room too.
    LONG closed = 0;
    const Row* lastShown = nullptr;
    LONG lastShownClosed = 0;
    bool hiddenSince = false;  // rows were closed since the last row that shows
    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const bool shown = standing[r];
        // Rows of layouts that share a place may lie closer than rows do: what shows keeps apart.
        if (shown && hiddenSince && lastShown != nullptr) {
            const LONG lowestTop = lastShown->bottom - lastShownClosed + rowGap_;
            closed = std::max<LONG>(0, std::min(closed, row.top - lowestTop));
        }
        for (const size_t i : row.members) moveUp[i] = closed;
        if (shown) {
            lastShown = &row;
            lastShownClosed = closed;
            hiddenSince = false;
        } else if (r + 1 < rows.size()) {
            closed += rows[r + 1].top - row.top;
            hiddenSince = true;
        }
    }
    // Hidden rows lie where the rows that show have taken their place, inside their box: each at the top of the
    // next row that shows, the last ones at that of the last row that shows. So does a row that moves into the
    // next one's holes.
    std::optional<LONG> nextShownTop;
    for (size_t r = rows.size(); r-- > 0;) {
        const Row& row = rows[r];
        const size_t first = row.members.front();
        if (standing[r]) {
            nextShownTop = row.top - moveUp[first];
        } else if (nextShownTop) {
            for (const size_t i : row.members) moveUp[i] = row.top - *nextShownTop;
        }
    }
    if (lastShown == nullptr) return std::nullopt;
    for (const Row& row : std::span(rows).subspan(static_cast<size_t>(lastShown - rows.data()) + 1)) {
        for (const size_t i : row.members) moveUp[i] = row.top - lastShown->top + lastShownClosed;
    }
    // What shows keeps the margin below it that the lowest row had: a control that moved into the holes of the row
    // below may reach lower than that row's own.
    LONG lowestNow = lastShown->bottom - lastShownClosed;
    for (const size_t i : members) {
        if (IsShown(controls_[i].window)) lowestNow = std::max(lowestNow, controls_[i].original.bottom - moveUp[i]);
    }
    const LONG lowest = std::ranges::max(rows, {}, &Row::bottom).bottom;
    return lowest - lowestNow;
}

void GapCloser::Apply(HWND dialog) {
    if (!measured_) Measure(dialog);
    const size_t count = controls_.size();

    // The boxes that no other box holds; one inside another is a row of it.
    struct Box {
        size_t index;
        std::vector<size_t> members;
        LONG shrink = 0;
        bool shown = true;
    };
    std::vector<Box> boxes;
    for (size_t i = 0; i < count; ++i) {
        if (!controls_[i].frame) continue;
        const bool inner = std::ranges::any_of(controls_, [&](const Placed& other) {
            return other.window != controls_[i].window && other.frame && Holds(other.original, controls_[i].original);
        });
        if (!inner) boxes.push_back({.index = i, .members = {}});
    }

    std::vector<LONG> moveUp(count, 0);
    std::vector<const Box*> ownerOf(count, nullptr);
    for (Box& box : boxes) {
        const RECT frame = controls_[box.index].original;
        for (size_t i = 0; i < count; ++i) {
            if (i != box.index && Holds(frame, controls_[i].original)) box.members.push_back(i);
        }
        std::ranges::sort(box.members, {}, [&](size_t i) { return controls_[i].original.top; });
        if (const auto shrink = CloseRows(box.members, moveUp)) {
            box.shrink = *shrink;
        } else {
            // A box with nothing to show goes, and so does the gap below it.
            box.shown = false;
            LONG gap = 0;
            bool below = false;
            for (size_t i = 0; i < count; ++i) {
                const RECT& place = controls_[i].original;
                if (place.top < frame.bottom || !SharesColumn(place, frame)) continue;
                gap = below ? std::min(gap, place.top - frame.bottom) : place.top - frame.bottom;
                below = true;
            }
            box.shrink = frame.bottom - frame.top + gap;
        }
        for (const size_t i : box.members) ownerOf[i] = &box;
    }

    // An area without boxes closes its own rows.
    if (boxes.empty()) {
        std::vector<size_t> all(count);
        for (size_t i = 0; i < count; ++i) all[i] = i;
        CloseRows(all, moveUp);
    }

    // Each control also follows the boxes above it: the nearest in each column that it spans, and where it spans
    // several, the one that closed the least, so that it meets none of them. Boxes are placed first, from the top.
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i) order[i] = i;
    std::ranges::sort(order, [&](size_t a, size_t b) {
        if (controls_[a].frame != controls_[b].frame) return controls_[a].frame;
        return std::pair(controls_[a].original.top, a) < std::pair(controls_[b].original.top, b);
    });
    std::vector<LONG> followed(count, 0);  // by how much each box has moved up with those above it
    const auto isAbove = [&](const Box& box, const RECT& place) {
        const RECT& frame = controls_[box.index].original;
        return place.top >= frame.bottom - kSlack && SharesColumn(place, frame);
    };
    for (const size_t i : order) {
        // A member of a box moves with it.
        if (ownerOf[i] != nullptr) {
            moveUp[i] += followed[ownerOf[i]->index];
            continue;
        }
        const RECT& place = controls_[i].original;
        std::optional<LONG> least;
        for (const Box& box : boxes) {
            if (box.index == i || !isAbove(box, place)) continue;
            const RECT& frame = controls_[box.index].original;
            const bool nearest = std::ranges::none_of(boxes, [&](const Box& between) {
                const RECT& other = controls_[between.index].original;
                return &between != &box && isAbove(between, place) && other.top >= frame.bottom - kSlack &&
                       SharesColumn(other, frame);
            });
            if (!nearest) continue;
            const LONG closed = followed[box.index] + box.shrink;
            least = least ? std::min(*least, closed) : closed;
        }
        followed[i] = least.value_or(0);
        moveUp[i] += followed[i];
    }

    constexpr UINT kPlaceOnly = SWP_NOZORDER | SWP_NOACTIVATE;
    bool moved = false;
    for (const Box& box : boxes) {
        const HWND frame = controls_[box.index].window;
        if (IsShown(frame) != box.shown) ShowWindow(frame, box.shown ? SW_SHOWNA : SW_HIDE);
    }
    // How low the area reached as the template laid it out, and how low what shows in it reaches now; with nothing
    // that shows, what lies below keeps its distance from the top of what the area held.
    LONG lowestThen = area_.top;
    std::optional<LONG> lowestNow;
    LONG highest = area_.bottom;
    for (size_t i = 0; i < count; ++i) {
        const Placed& control = controls_[i];
        const auto box = std::ranges::find(boxes, i, &Box::index);
        // A hidden box keeps no room that the controls below it have moved into.
        const bool gone = box != boxes.end() && !box->shown;
        LONG height = control.original.bottom - control.original.top;
        if (box != boxes.end()) height = gone ? 0 : height - box->shrink;
        const RECT wanted{control.original.left, control.original.top - moveUp[i],
                          gone ? control.original.left : control.original.right,
                          control.original.top - moveUp[i] + height};
        lowestThen = std::max(lowestThen, control.original.bottom);
        highest = std::min(highest, control.original.top);
        if (IsShown(control.window)) lowestNow = std::max(lowestNow.value_or(wanted.bottom), wanted.bottom);
        const RECT now = GetChildPlace(dialog, control.window);
        if (EqualRect(&now, &wanted)) continue;
        SetWindowPos(control.window, nullptr, wanted.left, wanted.top, wanted.right - wanted.left,
                     wanted.bottom - wanted.top, kPlaceOnly);
        moved = true;
    }
    if (frame_ != nullptr && count != 0) {
        moved = FitFrame(std::max<LONG>(0, lowestThen - lowestNow.value_or(highest))) || moved;
    }
    // A box's frame is drawn by the dialog behind it, so what it leaves must be painted again.
    if (moved) InvalidateRect(dialog, nullptr, TRUE);
}

}  // namespace velmo
