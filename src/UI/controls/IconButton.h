#pragma once

#include <span>

#include "base/ResourceIds.h"
#include "base/Windows.h"

namespace velmo {

class DriverContext;

/// An owner-drawn button or static control that shows nothing but an icon.
struct IconButton {
    ControlId control;
    IconId normal;
    IconId focused = normal;
    IconId pressed = normal;
    IconId disabled = normal;
};

/// Answers WM_DRAWITEM with the icon for the control's state, centred and as large as fits. False for a control that is
/// not among `buttons`.
bool DrawIconButton(const DriverContext& context, std::span<const IconButton> buttons, const DRAWITEMSTRUCT& draw);

}  // namespace velmo
