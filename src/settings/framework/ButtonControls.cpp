#include "settings/framework/ButtonControls.h"

#include <algorithm>
#include <utility>

#include "context/window/Bitmaps.h"
#include "context/window/Controls.h"

namespace velmo {
namespace {

void SetCheck(HWND dialog, ControlId button, bool checked) {
    CheckDlgButton(dialog, std::to_underlying(button), checked ? BST_CHECKED : BST_UNCHECKED);
}

enum class FaceState : uint16_t { Normal, Pressed, Focused, Disabled };

FaceState StateOf(const DRAWITEMSTRUCT& draw) {
    if (draw.itemState & ODS_SELECTED) return FaceState::Pressed;
    if (draw.itemState & ODS_FOCUS) return FaceState::Focused;
    return draw.itemState & ODS_DISABLED ? FaceState::Disabled : FaceState::Normal;
}

BitmapId InState(BitmapId first, FaceState state) {
    return static_cast<BitmapId>(std::to_underlying(first) + std::to_underlying(state));
}

}  // namespace

void CmSvCheckBox::UpdateControl(HWND dialog, Refresh refresh) {
    if (!DlgItem(dialog, controlId())) return;
    ShowControls(dialog, refresh);
    if (visible()) SetCheck(dialog, controlId(), value());
    EnableControls(dialog);
}

bool CmSvCheckBox::ReadControl(HWND dialog, ControlId) {
    const HWND box = DlgItem(dialog, controlId());
    return box && Choose(SendMessageW(box, BM_GETCHECK, 0, 0) != BST_UNCHECKED);
}

bool CmSvPushButton::ReadControl(HWND, ControlId) {
    Assign(true);
    return true;
}

void CmSvPushButton::DrawItem(const DRAWITEMSTRUCT& draw) {
    const MaskedBitmap face = descriptor().face;
    if (face.image == BitmapId::None) return;
    const FaceState state = StateOf(draw);
    // The face covers the button, frame and all. A dialog's lengths follow its font, which does not grow in step
    // with the screen's resolution, so a face scaled by the resolution alone would lose its lower edge at 144 dpi.
    const RECT& button = draw.rcItem;
    const Placement whole =
        Placement::Stretched(button.left, button.top, button.right - button.left, button.bottom - button.top);
    if (face.mask == BitmapId::None) {
        // A face without a mask leaves its magenta ground as the button's own.
        FillRect(draw.hDC, &button, GetSysColorBrush(COLOR_BTNFACE));
        DrawColorKeyedBitmap(context(), draw.hDC, whole, InState(face.image, state), kPictureKey);
        return;
    }
    DrawMaskedBitmap(context(), draw.hDC, whole, {InState(face.image, state), InState(face.mask, state)},
                     COLOR_BTNFACE);
}

const OptionRow* CmSvRadioButton::findByButton(ControlId button) const {
    const auto row = std::ranges::find(options(), button, &OptionRow::button);
    return button == ControlId::None || row == options().end() ? nullptr : &*row;
}

bool CmSvRadioButton::ownsControl(ControlId control) const {
    return CmSvMulti::ownsControl(control) || findByButton(control);
}

void CmSvRadioButton::UpdateControl(HWND dialog, Refresh refresh) {
    ShowControls(dialog, refresh);
    for (const OptionRow& row : options()) {
        if (row.button == ControlId::None) continue;
        // One by one, since the buttons' ids need not form a range.
        if (visible()) SetCheck(dialog, row.button, row.button == current().button);
        const bool shown = visible() && row.shown;
        ShowDlgItem(dialog, row.button, shown);
        EnableDlgItem(dialog, row.button, shown && enabled() && row.enabled);
    }
    EnableControls(dialog);
}

bool CmSvRadioButton::ReadControl(HWND, ControlId control) {
    const OptionRow* row = findByButton(control);
    return row != &current() && Select(row);
}

}  // namespace velmo
