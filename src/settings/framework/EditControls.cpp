/*
 * Connects number, slider and text items with their Win32 controls. UpdateControl carries the
 * item's value to the dialog, and ReadControl brings an entry back through Assign, which tells
 * whether the value is new. A step of the up-down control first writes the new number into the
 * field and then reads it back with ReadControl, so it passes the same checks as typing. Fields
 * that may show inches work through a Display for the present unit, while the item keeps the
 * stored unit. The slider also loads and stores the settings record directly.
 */
#include "settings/framework/EditControls.h"

#include <algorithm>
#include <utility>

#include "base/Placeholders.h"
#include "base/Text.h"
#include "context/PDLUserData.h"
#include "context/Units.h"
#include "context/utility/DecimalText.h"
#include "context/window/Controls.h"
#include "settings/conflict/CmSvConflict.h"

namespace velmo {
namespace {

std::wstring ReadText(HWND dialog, ControlId control, size_t capacity) {
    std::wstring text(capacity, L'\0');
    // The capacity includes the terminator, so 64 reads at most 63 characters. The call returns
    // the length without the terminator, and resizing to it drops the unused rest.
    text.resize(GetDlgItemTextW(dialog, std::to_underlying(control), text.data(), static_cast<int>(capacity)));
    return text;
}

void WriteText(HWND dialog, ControlId control, ZStringView text) {
    SetDlgItemTextW(dialog, std::to_underlying(control), text.c_str());
}

void Send(HWND dialog, ControlId control, UINT message, WPARAM wParam, LPARAM lParam) {
    SendDlgItemMessageW(dialog, std::to_underlying(control), message, wParam, lParam);
}

}  // namespace

CmSvDigit::CmSvDigit(const ItemSetup& setup)
    : CmSvNumeric(setup, ControlType::Digit), textLimit_(setup.descriptor.number.textLimit) {}

bool CmSvDigit::hasControlsIn(HWND dialog) const {
    // The field and its up-down control count as a pair: a dialog with only one of them is left
    // alone.
    return DlgItem(dialog, controlId()) && DlgItem(dialog, field().spin);
}

std::optional<int32_t> CmSvDigit::ReadWholeNumber(HWND dialog) const {
    BOOL isNumber = FALSE;
    const auto number =
        static_cast<int32_t>(GetDlgItemInt(dialog, std::to_underlying(controlId()), &isNumber, field().isSigned));
    // Empty or non-numeric text clears isNumber, so the 0 returned with it is not mistaken for an
    // entry. The cast above gives signed fields their negative numbers back.
    return isNumber && inRange(number) ? std::optional(number) : std::nullopt;
}

bool CmSvDigit::MatchesRecord(const WorkingSettingsRecord& record) {
    // An equal value is not enough while a dialog is being reset: if its field holds text that is
    // no number in range, the item counts as different from the record.
    if (!CmSvNumeric::MatchesRecord(record)) return false;
    const HWND dialog = manager().dialogBeingReset();
    return !dialog || !hasControlsIn(dialog) || ReadWholeNumber(dialog).has_value();
}

void CmSvDigit::LimitInput(HWND dialog, int32_t minimum, int32_t maximum, uint8_t characters) const {
    // As its buddy, the field hands the arrow keys to the up-down control.
    const HWND edit = DlgItem(dialog, controlId());
    // The buddy is set only when there is none yet, so repeated calls do not attach it again.
    if (SendMessageW(DlgItem(dialog, field().spin), UDM_GETBUDDY, 0, 0) == 0) {
        Send(dialog, field().spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    }
    Send(dialog, field().spin, UDM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
    // This limits typing only; text set by the program may be longer.
    Send(dialog, controlId(), EM_LIMITTEXT, characters, 0);
}

void CmSvDigit::ShowRange(HWND dialog, StringId pattern, std::wstring_view minimum, std::wstring_view maximum) const {
    if (field().rangeLabel == ControlId::None || pattern == StringId::None) return;
    WriteText(dialog, field().rangeLabel, FillPlaceholders(context().text(pattern), {minimum, maximum}));
}

void CmSvDigit::UpdateControl(HWND dialog, Refresh refresh) {
    if (!hasControlsIn(dialog)) return;
    ShowControls(dialog, refresh, field().spin);
    // The up-down range and text limit are set only on Fill, while the number and the range label
    // follow on each refresh.
    if (refresh == Refresh::Fill) LimitInput(dialog, minimum(), maximum(), textLimit_);
    SetDlgItemInt(dialog, std::to_underlying(controlId()), value(), field().isSigned);
    ShowRange(dialog, field().rangeText, std::to_wstring(minimum()), std::to_wstring(maximum()));
    EnableControls(dialog, field().spin);
}

bool CmSvDigit::ReadControl(HWND dialog, ControlId) {
    const auto number = ReadWholeNumber(dialog);
    // An unreadable or out-of-range entry leaves the item unchanged and gives false, just like an
    // entry equal to the present value.
    return number && Assign(*number);
}

bool CmSvDigit::OnDeltaPos(HWND dialog, const NMUPDOWN& step) {
    if (!hasControlsIn(dialog)) return false;
    // The up-down control's own range counts, since some fields accept more by typing than by stepping.
    int32_t lowest = 0;
    int32_t highest = 0;
    Send(dialog, field().spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));

    const int id = std::to_underlying(controlId());
    // Unreadable text gives 0 here, so the step starts from 0. The 64-bit sum cannot overflow when
    // a large step is added near the limits.
    const int64_t shown = static_cast<int32_t>(GetDlgItemInt(dialog, id, nullptr, field().isSigned));
    // With a range of 1 to 99, a step of +5 from 97 gives 99. Nested min and max stay defined for
    // a reversed range, which std::clamp does not allow.
    const auto next = std::min<int64_t>(std::max<int64_t>(shown + step.iDelta, lowest), highest);
    SetDlgItemInt(dialog, id, static_cast<UINT>(next), field().isSigned);
    // Reading back takes the number into the item only if it is also within the item's own range.
    ReadControl(dialog, controlId());
    return true;
}

/// The unit that the field is in at present.
struct PCSvPubDigit::Display {
    bool inches;
    int32_t minimum;
    int32_t maximum;
    uint8_t decimals;
    StringId rangeText;
    uint8_t textLimit;
    BadEntry badEntry;

    int32_t toShown(int32_t stored) const { return inches ? ConvertMmTenthsToInchHundredths(stored) : stored; }
    /// What the field shows for a stored value. A length at a limit may convert to inches just past the limit in
    /// inches, which the field would then refuse although nobody typed it.
    int32_t shownFor(int32_t stored) const { return inches ? clamp(toShown(stored)) : toShown(stored); }
    int32_t toStored(int32_t shown) const { return inches ? InchHundredthsToMmTenths(shown) : shown; }
    // The maximum wins if the range is reversed.
    int32_t clamp(int32_t shown) const { return std::min(std::max(shown, minimum), maximum); }
};

void PCSvPubDigit::SetInchRange(int32_t minimum, int32_t maximum) {
    // Does nothing for a field without inch settings, which display() always shows in the stored
    // unit.
    if (!inches_) return;
    inches_->minimum = minimum;
    inches_->maximum = maximum;
}

bool PCSvPubDigit::prefersInches() const {
    return context().userData().usesInches();
}

PCSvPubDigit::Display PCSvPubDigit::display() const {
    if (!inches_ || !prefersInches()) {
        return {false, minimum(), maximum(), field().decimals, field().rangeText, textLimit(), field().badEntry};
    }
    // A limit of 0 for inches means that the general text limit applies; a missing bad-entry rule
    // likewise falls back to the field's own.
    const uint8_t limit = inches_->textLimit != 0 ? inches_->textLimit : textLimit();
    const BadEntry badEntry = inches_->badEntry.value_or(field().badEntry);
    return {true, inches_->minimum, inches_->maximum, inches_->decimals, inches_->rangeText, limit, badEntry};
}

bool PCSvPubDigit::isPlain() const {
    // Such a field holds bare digits, which the whole-number reading of CmSvDigit handles. It
    // refuses numbers out of range, where the reading below may clamp them.
    return !field().isSigned && field().decimals == 0 && !display().inches;
}

std::optional<int32_t> PCSvPubDigit::ReadEntry(HWND dialog, const Display& display) const {
    constexpr size_t kLongestEntry = 64;
    return ParseLocaleDecimal(context(), ReadText(dialog, controlId(), kLongestEntry), display.decimals);
}

void PCSvPubDigit::ShowEntry(HWND dialog, const Display& display, int32_t number) const {
    WriteText(dialog, controlId(), FormatLocaleDecimal(context(), number, display.decimals));
}

void PCSvPubDigit::UpdateControl(HWND dialog, Refresh refresh) {
    if (!hasControlsIn(dialog)) return;
    const Display shown = display();
    ShowControls(dialog, refresh, field().spin);
    // Done on every refresh, not only on Fill, because the user's unit decides these limits and
    // may have changed since.
    LimitInput(dialog, shown.minimum, shown.maximum, shown.textLimit);
    ShowEntry(dialog, shown, shown.shownFor(value()));
    ShowRange(dialog, shown.rangeText, FormatLocaleDecimal(context(), shown.minimum, shown.decimals),
              FormatLocaleDecimal(context(), shown.maximum, shown.decimals));
    EnableControls(dialog, field().spin);
}

bool PCSvPubDigit::ReadControl(HWND dialog, ControlId control) {
    if (isPlain()) return CmSvDigit::ReadControl(dialog, control);
    // Without this check, a missing field would read as empty text and could be taken for an
    // entry.
    if (!hasControlsIn(dialog)) return false;

    const Display shown = display();
    const auto entry = ReadEntry(dialog, shown);
    // A lone minus sign is the usual entry that is no number, so metric fields read it as the step below zero.
    const int32_t number = shown.clamp(entry.value_or(shown.inches ? 0 : -1));
    // An entry that is missing or was moved by the clamp differs from the number. In a range of 10
    // to 500, 600 is refused under this rule and becomes 500 otherwise.
    if (shown.badEntry == BadEntry::Refuse && entry != number) return false;

    // Converting an untouched entry back could move the stored value by the rounding error. The limit in inches may
    // convert to a length just beyond the one that is stored, which the device would not take.
    const int32_t stored = shown.toStored(number);
    return number != shown.shownFor(value()) &&
           Assign(minimum() < maximum() ? std::clamp(stored, minimum(), maximum()) : stored);
}

bool PCSvPubDigit::OnDeltaPos(HWND dialog, const NMUPDOWN& step) {
    if (!hasControlsIn(dialog)) return false;
    const Display shown = display();
    // The step is taken from what was typed, and only its result is held to the range.
    const int32_t number = ReadEntry(dialog, shown).value_or(field().unreadableStep);
    // Only the direction of the step counts, so an accelerated step of 5 still moves by one. From
    // a typed 700 in a range of 10 to 500, a step down makes 699 and then shows 500.
    ShowEntry(dialog, shown, shown.clamp(step.iDelta > 0 ? number + 1 : number - 1));
    ReadControl(dialog, controlId());
    return true;
}

void CmSvTrackBar::UpdateControl(HWND dialog, Refresh refresh) {
    if (!DlgItem(dialog, controlId())) return;
    // The record is the source here, so a value assigned to the item but not stored is replaced.
    LoadFromRecord(context().settings());
    ShowControls(dialog, refresh);
    // The range goes before the position, because the slider holds a position to its present
    // range. Only the second range message asks for a redraw.
    Send(dialog, controlId(), TBM_SETRANGEMIN, FALSE, minimum());
    Send(dialog, controlId(), TBM_SETRANGEMAX, TRUE, maximum());
    Send(dialog, controlId(), TBM_SETTICFREQ, 1, 0);
    Send(dialog, controlId(), TBM_SETPAGESIZE, 0, 1);
    Send(dialog, controlId(), TBM_SETLINESIZE, 0, 1);
    Send(dialog, controlId(), TBM_SETPOS, TRUE, value());
    EnableControls(dialog);
}

bool CmSvTrackBar::OnHScroll(HWND dialog) {
    const HWND slider = DlgItem(dialog, controlId());
    if (!slider) return false;
    Assign(static_cast<int32_t>(SendMessageW(slider, TBM_GETPOS, 0, 0)));
    // Stored at once, since UpdateControl loads from this record and would otherwise undo the
    // move.
    StoreToRecord(context().settings());
    // The paired field shows the value as plain text; its own item is not assigned here.
    if (const ControlId edit = descriptor().number.pairedEdit; edit != ControlId::None) {
        WriteText(dialog, edit, std::to_wstring(value()));
    }
    return true;
}

void CmSvText::UpdateControl(HWND dialog, Refresh refresh) {
    if (!DlgItem(dialog, controlId())) return;
    ShowControls(dialog, refresh);
    // A hidden field keeps its old text and read-only state until a refresh finds it visible.
    if (visible()) {
        WriteText(dialog, controlId(), value());
        Send(dialog, controlId(), EM_SETREADONLY, readOnly(), 0);
    }
    EnableControls(dialog);
}

bool CmSvText::ReadControl(HWND dialog, ControlId) {
    // The control is checked first, because a missing one would read as empty text and wipe the
    // value.
    return DlgItem(dialog, controlId()) && Assign(ReadText(dialog, controlId(), capacity()));
}

}  // namespace velmo
