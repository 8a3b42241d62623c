#include "UI/controls/IconButton.h"

#include <algorithm>

#include "context/DriverContext.h"

namespace velmo {
namespace {

IconId IconFor(const IconButton& button, UINT state) {
    if ((state & ODS_SELECTED) != 0) return button.pressed;
    if ((state & ODS_FOCUS) != 0) return button.focused;
    return (state & ODS_DISABLED) != 0 ? button.disabled : button.normal;
}

}  // namespace

bool DrawIconButton(const DriverContext& context, std::span<const IconButton> buttons, const DRAWITEMSTRUCT& draw) {
    const auto button = std::ranges::find(buttons, static_cast<ControlId>(draw.CtlID), &IconButton::control);
    if (button == buttons.end()) return false;

    const RECT& area = draw.rcItem;
    const int side = std::min(area.right - area.left, area.bottom - area.top);
    if (const UniqueIcon icon = context.resources().LoadResourceImage(IconFor(*button, draw.itemState), {side, side})) {
        DrawIconEx(draw.hDC, (area.left + area.right - side) / 2, (area.top + area.bottom - side) / 2, icon.get(), side,
                   side, 0, nullptr, DI_NORMAL);
    }
    return true;
}

}  // namespace velmo
