#pragma once

#include "base/ResourceIds.h"
#include "base/Windows.h"

namespace velmo {

class DriverContext;

/// The name of one of the sixteen colours that a text printed on the page can have; StringId::None for any other.
StringId GetTextColorName(COLORREF color);

/// An owner-drawn combo box of the sixteen colours that a text printed on the page can have. Each entry shows a swatch
/// and the colour's name.
class ColorCombo {
public:
    explicit ColorCombo(HWND combo) : combo_(combo) {}

    /// Fills the box; its entries are 20 pixels high at 96 dpi.
    void Fill(const DriverContext& context) const;

    /// Selects the entry of `color`; the first when there is none.
    void Select(COLORREF color) const;

    /// That of the selected entry; black when there is none.
    COLORREF selected() const;

    /// Answers WM_DRAWITEM for one of the box's entries.
    static void DrawItem(const DriverContext& context, const DRAWITEMSTRUCT& draw);

private:
    HWND combo_;
};

}  // namespace velmo
