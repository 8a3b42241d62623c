#pragma once

#include "base/Windows.h"

#include <optional>
#include <span>
#include <vector>

namespace velmo {

/// Keeps the group boxes of an area of a dialog free of holes, or an area without boxes. A row of a box (or of such an
/// area) whose controls are all hidden gives its place to the rows below it, the box shrinks to the rows that show in
/// it (and hides while none does), and whatever lies below a box in the area moves up by as much. What lies outside the
/// area stays where it is, and so does the dialog's size, unless the dialog is to shrink with its area
/// (`Fit::ShrinkDialog`).
///
/// The places are always worked out from those that the controls had at the first call, so a row that shows again
/// takes its place back: it serves a page whose rules show and hide controls while it is open. A row is a line of
/// controls that overlap one another vertically. A row whose controls that show each stand where the next row that
/// shows has a hidden control, such as a button beside a hidden list, moves into those places, and leaves no line
/// of its own.
class GapCloser {
public:
    enum class Fit {
        /// A page of a sheet, whose size is the sheet's.
        KeepSize,
        /// The same, but what lies below the area (the page's closing row) moves up by as much as the lowest of the
        /// area rose, so that the room left over lies below everything rather than above that row.
        RaiseBelow,
        /// A dialog of its own: by as much as the lowest of the area rose, the controls below the area (its closing
        /// row) move up and the dialog's lower edge with them.
        ShrinkDialog,
        /// A page alone in its sheet: the page, the sheet's tabs and the sheet shrink by as much, and the sheet's
        /// buttons move up.
        ShrinkSheet,
    };

    /// `area` is in the dialog's client coordinates.
    explicit GapCloser(const RECT& area, Fit fit = Fit::KeepSize) : area_(area), fit_(fit) {}

    /// Moves the controls to the places that what shows now gives them.
    void Apply(HWND dialog);

private:
    struct Placed {
        HWND window;
        RECT original;  // client coordinates, as the template laid the control out
        bool frame;
    };

    /// A line of controls of a box, as the template laid it out: indices into `controls_`.
    struct Row {
        LONG top;
        LONG bottom;
        std::vector<size_t> members;
    };

    void Measure(HWND dialog);
    std::vector<Row> RowsOf(std::span<const size_t> members) const;
    bool IsShownRow(const Row& row) const;
    /// Whether each control that shows of `row` has the place of a hidden control of `next`, and meets none of those
    /// that show there: the row can move down into the holes of the next.
    bool FitsInto(const Row& row, const Row& next) const;
    /// For each row, whether it keeps a line of its own: it shows, and does not fit into the next row that does.
    std::vector<bool> StandingRows(std::span<const Row> rows) const;
    /// Sets by how much each of `members` moves up for the hidden rows above it, and answers by how much less room
    /// the rows that show now take below their top; empty when none shows.
    std::optional<LONG> CloseRows(std::span<const size_t> members, std::vector<LONG>& moveUp) const;
    /// Notes what follows the area's size: the window around it, what lies below it there, and what shrinks with it.
    void MeasureFrame(HWND dialog);
    /// Moves what lies below the area up by `closed` pixels, and the frame's lower edge with it. True when a control
    /// moved.
    bool FitFrame(LONG closed) const;

    RECT area_;
    Fit fit_;
    std::vector<Placed> controls_;
    HWND frame_ = nullptr;           // the dialog, or the sheet around the page; none while the size stays
    LONG frameHeight_ = 0;           // of that window, its border included, as it opened
    std::vector<Placed> below_;      // in their parent's client coordinates
    std::vector<Placed> stretched_;  // the page and the sheet's tabs, which lose height
    LONG rowGap_ = 0;                // pixels
    bool measured_ = false;
};

}  // namespace velmo
