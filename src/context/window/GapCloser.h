#pragma once

#include "base/Windows.h"

#include <span>
#include <vector>

namespace velmo {

/// Keeps the group boxes of an area of a dialog free of holes. A row of a box whose controls are all hidden gives its
/// place to the rows below it, the box shrinks to the rows that show in it (and hides while none does), and whatever
/// lies below a box in the area moves up by as much. The dialog's size, and whatever lies outside the area, stay as
/// they are.
///
/// The places are always worked out from those that the controls had at the first call, so a row that shows again
/// takes its place back: it serves a page whose rules show and hide controls while it is open. A row is a line of
/// controls that overlap one another vertically.
class GapCloser {
public:
    /// `area` is in the dialog's client coordinates.
    explicit GapCloser(const RECT& area) : area_(area) {}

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

    RECT area_;
    std::vector<Placed> controls_;
    LONG rowGap_ = 0;  // pixels
    bool measured_ = false;
};

}  // namespace velmo
