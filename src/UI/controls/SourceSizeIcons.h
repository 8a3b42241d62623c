#pragma once

#include "base/Handles.h"
#include "base/Windows.h"

namespace velmo {

class DriverContext;

/// The two pictures that lists of paper sources draw beside a source: whether it holds one size only, or takes
/// whatever size its guides are set to. Drawn at the list's resolution.
class SourceSizeIcons {
public:
    explicit SourceSizeIcons(const DriverContext& context);

    /// False when either picture is missing from the resources.
    explicit operator bool() const { return fixed_ && adjustable_; }

    /// Gives the list's rows the height of the pictures at its resolution, and room for one before their first
    /// column. The list keeps the empty image list that does it.
    void ReserveRoom(HWND list) const;
    /// The same height, for a list that draws the pictures in a column of their own: its first column starts at the
    /// row's left, as in any other list.
    void MatchRowHeight(HWND list) const;

    /// The size of one picture on the list's screen.
    SIZE sizeOn(HWND list) const;

    /// Draws the picture at the left of `area`, centred in its height. False when nothing was drawn.
    bool Draw(HDC target, const RECT& area, bool fixed) const;

private:
    void SetRoom(HWND list, bool beforeFirstColumn) const;

    UniqueImageList fixed_;
    UniqueImageList adjustable_;
};

}  // namespace velmo
