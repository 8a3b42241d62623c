#pragma once

// Reading and changing choices by their record value, for code that is not the item's own.

#include <optional>
#include <string_view>
#include <vector>

#include "device/paper/MixedPaper.h"
#include "settings/SettingId.h"
#include "settings/framework/Option.h"

namespace velmo {

class CmSvConflict;

/// The record value of the selected option of a radio group, combo box or list box. Empty for any other item, for one
/// without options, and when there is none of that id.
std::optional<RecordValue> GetItemOptionValue(const CmSvConflict& manager, SettingId id);

/// True when there is such a choice, with or without a control, and its selected option has that keyword.
bool IsOptionSelected(const CmSvConflict& manager, SettingId id, std::string_view keyword);

/// Whether the rules are run for a selection, or it is only stored.
enum class RunRules : bool { No, Yes };

/// What a control is to become; an empty state stays as it is.
struct ControlState {
    std::optional<bool> enabled;
    std::optional<bool> visible;
};

/// Selects and stores the last option of that value, whether or not the user could choose it, and then gives the
/// control `state`. False when the control has no such option; it gets the state all the same.
bool SelectItemOptionByValue(CmSvConflict& manager, SettingId id, RecordValue value, RunRules rules,
                             ControlState state = {});

/// For a job that rules out telling colours apart in black and white: on a device that can, switches that off and
/// disables its control.
void RuleOutMonoDistinction(CmSvConflict& manager);

/// True when the user may not edit the settings, or, in Printer Properties, when the administrator has locked them.
bool GetSettingsLockState(const CmSvConflict& manager);

/// How the job is printed, as far as that matters to mixing paper sizes on this device.
PrintedSides MixedPaperSides(const CmSvConflict& manager);

/// True when the chosen booklet is laid out by the device, on sheets of twice the output size.
bool IsDeviceBookletChosen(const CmSvConflict& manager);

/// The tab papers of "Chapter$IndexPaperType" that are switched on and that an offered source of
/// "Chapter$PaperSource" can feed. Empty when either item is missing.
std::vector<MediaId> FindFeedableTabPapers(const CmSvConflict& manager);

}  // namespace velmo
