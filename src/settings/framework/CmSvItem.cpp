/*
 * Keeps the state that setting items have in common and carries it to their dialog controls and to
 * the settings commands. A new state only marks the item; Redraw later has UpdateControl write the
 * controls and then clears the mark. Controls are shown before they are enabled, because showing
 * also enables them and would undo a disabled state.
 */
#include "settings/framework/CmSvItem.h"

#include <utility>

#include "context/window/Controls.h"
#include "settings/conflict/CmSvConflict.h"

namespace velmo {
namespace {

template <class Action>
void ForEachControl(const CmSvItem& item, ControlId partner, Action action) {
    if (item.controlId() != ControlId::None) action(item.controlId());
    if (partner != ControlId::None) action(partner);
    for (const ControlId control : item.descriptor().related) action(control);
}

// IsWindowVisible would say "hidden" for every control of a page that is not on top.
bool HasVisibleStyle(HWND window) {
    return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace

CmSvItem::CmSvItem(const ItemSetup& setup, SettingKind kind, ControlType controlType)
    : manager_(setup.manager),
      context_(setup.manager.context()),
      descriptor_(setup.descriptor),
      kind_(kind),
      controlType_(controlType),
      controlId_(setup.descriptor.control),
      readOnly_(setup.descriptor.readOnly) {}

void CmSvItem::MakeUnsupported() {
    supported_ = false;
    // A hidden item keeps its enabled flag, which does not matter to commands: refusalToChange
    // tests support first.
    if (!hasControl() || !visible_) return;
    SetVisible(false);
    SetEnabled(false);
}

TaggedValue CmSvItem::TextResult(std::string text) {
    // The tagged value is made from a pointer into this member, so the text has to be moved here
    // first.
    resultText_ = std::move(text);
    return TaggedValue::Text(resultText_.c_str());
}

void CmSvItem::SetState(bool& state, bool value) {
    if (std::exchange(state, value) != value) MarkForRedraw();
}

void CmSvItem::Redraw(HWND dialog, Refresh refresh) {
    dialog_ = dialog;
    UpdateControl(dialog, refresh);
    // Cleared last, so a mark that UpdateControl sets on this item is dropped too.
    needsRedraw_ = false;
}

void CmSvItem::UpdateControl(HWND dialog, Refresh refresh) {
    ShowControls(dialog, refresh);
    EnableControls(dialog);
}

void CmSvItem::ShowControls(HWND dialog, Refresh refresh, ControlId partner) const {
    ForEachControl(*this, partner, [&](ControlId control) {
        const HWND window = DlgItem(dialog, control);
        // On a change, a control whose style already agrees is left alone; on a fill, each one
        // found is written.
        if (window && (refresh == Refresh::Fill || HasVisibleStyle(window) != visible_)) {
            ShowDlgItem(dialog, control, visible_);
        }
    });
}

void CmSvItem::EnableControls(HWND dialog, ControlId partner) const {
    ForEachControl(*this, partner, [&](ControlId control) { EnableDlgItem(dialog, control, enabled_); });
}

SdkResult CmSvItem::GetValueType(SdkFunctionId, SdkBuffer buffer) {
    // A width of 0 means that the descriptor announces no command value.
    if (!supported_ || descriptor_.command.valueType == 0) return SdkResult::Unsupported;
    return buffer.Write(descriptor_.command.valueType);
}

std::optional<SdkResult> CmSvItem::refusalToChange() const {
    if (!supported_) return SdkResult::Unsupported;
    // An item without a control is not refused for being disabled.
    if (hasControl() && !enabled_) return SdkResult::Disabled;
    return std::nullopt;
}

SdkResult CmSvItem::WriteCommandValue(SdkBuffer buffer, uint32_t value) const {
    // The width counts bytes: 2 selects the 16-bit form, as it does in ReadCommandValue, and the
    // two must agree.
    if (descriptor_.command.valueType == sizeof(uint16_t)) return buffer.Write<uint16_t>(value);
    return buffer.Write(value);
}

std::optional<uint32_t> CmSvItem::ReadCommandValue(SdkBuffer buffer) const {
    if (descriptor_.command.valueType == sizeof(uint16_t)) return buffer.Read<uint16_t>();
    return buffer.Read();
}

void CmSvItem::ReloadSiblings(const WorkingSettingsRecord& record) const {
    for (const SettingId sibling : descriptor_.reloads) {
        // An item that lists itself is passed over, so this loop does not reload its own value.
        if (sibling != id()) manager_.LoadItemFromRecord(record, sibling);
    }
}

}  // namespace velmo
