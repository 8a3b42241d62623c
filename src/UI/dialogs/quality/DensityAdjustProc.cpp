/*
 * Runs a page of four density values, each shown by an edit and a slider that have to agree. A
 * command from one of the edits first passes through SyncDensityEdit, which corrects the text,
 * moves the slider and notes the value, and then goes on to the base class unless the entry is
 * unfinished. Other commands and scrolling go to the base class first, after which the noted
 * values are read again from the record. Those values, in the order of the dialog's fields, are
 * what a bad entry is replaced by.
 */
#include "UI/dialogs/quality/DensityAdjustProc.h"

#include <algorithm>
#include <charconv>

#include "ids/DensityAdjustment.h"
#include "ids/Help.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

/// The slider, which follows the edit's up-down control and range label.
constexpr ControlId SliderOf(ControlId edit) {
    // Holds only while the ids stay consecutive: an edit with id 100 has its slider at 103.
    return ControlId{static_cast<uint16_t>(std::to_underlying(edit) + 3)};
}

/// The controls of the high, medium and low ranges, which a device that cannot adjust them does not show.
struct ControlRange {
    uint16_t first;
    uint16_t last;
};

// Both ends belong to a range and the ids between them are hidden too, so a control given an id
// inside one of these ranges goes with it.
constexpr ControlRange kDensityRangeControls[] = {
    {std::to_underlying(control::HighDensityScale), std::to_underlying(control::HighDensityScale)},
    {std::to_underlying(control::MediumDensityScale), std::to_underlying(control::MediumDensityScale)},
    {std::to_underlying(control::LowDensityScale), std::to_underlying(control::LowDensityScale)},
    {std::to_underlying(control::BlackHighDensityLabel), std::to_underlying(control::BlackLowDensityDarker)},
    {std::to_underlying(control::BlackHighSample), std::to_underlying(control::BlackLowSample)},
    {std::to_underlying(control::CyanHighDensityLabel), std::to_underlying(control::YellowLowDensityDarker)},
    {std::to_underlying(control::CyanHighSample), std::to_underlying(control::YellowLowSample)},
    {std::to_underlying(control::DensityRangesBox), std::to_underlying(control::DensityRangesBox)},
};

constexpr SubSheetRow kColorFineAdjustment[] = {{control::DensityFineAdjustButton, SheetId::ColorDensity}};
constexpr SubSheetRow kMonoFineAdjustment[] = {{control::DensityFineAdjustButton, SheetId::MonoDensity}};

StringId HelpTopicOf(const PageCreation& creation, const DensityDialog& dialog) {
    if (!dialog.isFineAdjustment) return creation.helpTopic;
    const DriverContext& context = creation.parameters.context;
    const bool colorPs = IsPs3Class(context.productClass()) && context.device().isColor();
    return colorPs ? text::ColorPsFineAdjustHelp : text::FineAdjustHelp;
}

// A free function because the topic has to be settled before the base class is constructed, when
// no member can be used yet.
PageCreation WithHelpTopic(const PageCreation& creation, const DensityDialog& dialog) {
    return {creation.window, creation.parameters, HelpTopicOf(creation, dialog)};
}

/// Digits anywhere, and a sign only in front.
bool CanBeNumber(std::wstring_view text) {
    // Empty text and a sign alone pass, as both can still become a number; ParseEntry reports them
    // as unfinished. So "-3" passes and "3-" does not.
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if ((c < L'0' || c > L'9') && !(i == 0 && (c == L'+' || c == L'-'))) return false;
    }
    return true;
}

/// Empty for an entry that has no digits yet.
std::optional<int32_t> ParseEntry(std::wstring_view text) {
    // std::from_chars takes a minus sign but no plus, so a plus is removed first.
    if (!text.empty() && text.front() == L'+') text.remove_prefix(1);
    if (text.empty() || text == L"-") return std::nullopt;
    const std::string narrow(text.begin(), text.end());
    int32_t number = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), number);
    // Too many digits still count as a number: 99999999999 becomes INT32_MAX, which
    // SyncDensityEdit then brings down to 8.
    if (error == std::errc::result_out_of_range) return narrow.front() == '-' ? INT32_MIN : INT32_MAX;
    if (error != std::errc() || end != narrow.data() + narrow.size()) return std::nullopt;
    return number;
}

}  // namespace

PCTonerDensityCommProc::PCTonerDensityCommProc(const PageCreation& creation, const DensityDialog* dialog)
    : CmSvProc(WithHelpTopic(creation, *dialog)), dialog_(*dialog) {}

void PCTonerDensityCommProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    // Without adjustment by ranges its group goes, and the page closes up above its defaults button.
    if (dialog_.isFineAdjustment) KeepGapsClosedAbove(control::RestoreDefaults);
    TakeRecordedValues();
    for (const auto& [control, icon] : dialog_.pictures) SetIcon(control, icon);
}

std::span<const SubSheetRow> PCTonerDensityCommProc::GetSubSheetTable() const {
    if (dialog_.isFineAdjustment) return {};
    return device().isColor() ? std::span<const SubSheetRow>(kColorFineAdjustment) : kMonoFineAdjustment;
}

void PCTonerDensityCommProc::HideHiddenControls() {
    CmSvProc::HideHiddenControls();
    if (device().enabled.has(FlagId::DensityAdjust)) return;
    for (const auto [first, last] : kDensityRangeControls) {
        for (uint16_t id = first; id <= last; ++id) {
            Show(ControlId{id}, false);
            // Disabled as well as hidden, since a hidden control that is still enabled can answer
            // its mnemonic key.
            Enable(ControlId{id}, false);
        }
    }
}

// --- The values

const SettingId* PCTonerDensityCommProc::FieldOf(ControlId edit) const {
    const auto found = std::ranges::find(dialog_.fields, edit, [this](SettingId field) { return EditOf(field); });
    // The pointer leads into dialog_.fields, which lets OnCommand work out the index in
    // lastValues_ by subtraction.
    return found == dialog_.fields.end() ? nullptr : &*found;
}

ControlId PCTonerDensityCommProc::EditOf(SettingId field) const {
    const CmSvItem* item = manager() ? manager()->FindItem(field) : nullptr;
    return item ? item->controlId() : ControlId::None;
}

int32_t PCTonerDensityCommProc::RecordedValue(SettingId field) const {
    const CmSvItem* item = manager() ? manager()->FindItem(field) : nullptr;
    if (item == nullptr || !item->descriptor().binding.canRead()) return 0;
    return static_cast<int32_t>(item->descriptor().binding.Read(context(), settings()).number());
}

void PCTonerDensityCommProc::TakeRecordedValues() {
    for (size_t i = 0; i < dialog_.fields.size(); ++i) lastValues_[i] = RecordedValue(dialog_.fields[i]);
}

void PCTonerDensityCommProc::ShowValue(ControlId edit, int32_t value) const {
    SetText(edit, std::to_wstring(value));
}

PCTonerDensityCommProc::Entry PCTonerDensityCommProc::SyncDensityEdit(const Command& command,
                                                                      int32_t& lastValue) const {
    const std::wstring text = GetText(command.control);
    // Leaving the edit puts the last accepted value back, so a lone sign does not stay and 007
    // becomes 7.
    if (command.code == EN_KILLFOCUS) {
        ShowValue(command.control, lastValue);
        return Entry::Restored;
    }
    if (command.code != EN_CHANGE) return Entry::Other;
    if (!CanBeNumber(text)) {
        ShowValue(command.control, lastValue);
        return Entry::Restored;
    }
    const auto entry = ParseEntry(text);
    if (!entry) return Entry::Incomplete;

    const int32_t value = std::clamp(*entry, -kMostSteps, kMostSteps);
    // Noted before the text is rewritten, so that a change notice caused by the rewriting finds
    // the new value. An entry of 12 is noted as 8 and the edit is then set to 8.
    lastValue = value;
    if (value != *entry) ShowValue(command.control, value);
    // TBM_SETPOS sends no scroll message back, so the slider follows without setting off
    // OnHScroll.
    Send(SliderOf(command.control), TBM_SETPOS, TRUE, value);
    return Entry::Accepted;
}

bool PCTonerDensityCommProc::OnCommand(const Command& command) {
    if (const SettingId* field = FieldOf(command.control)) {
        // A sign alone is the start of a number, which the field is not to read yet.
        if (SyncDensityEdit(command, lastValues_[field - dialog_.fields.data()]) == Entry::Incomplete) return false;
        // The record is not read again on this path, as SyncDensityEdit has already noted the
        // value of this edit.
        return CmSvProc::OnCommand(command);
    }
    // Defaults and the rules change the values too, and what they set is what a later entry falls back to.
    const bool changed = CmSvProc::OnCommand(command);
    TakeRecordedValues();
    return changed;
}

bool PCTonerDensityCommProc::OnHScroll(const ScrollRequest& request) {
    const bool changed = CmSvProc::OnHScroll(request);
    // Read after the base class has handled the slider, so a bad entry typed later falls back to
    // what the record holds after the scroll.
    TakeRecordedValues();
    return changed;
}

}  // namespace velmo
