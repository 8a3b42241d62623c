#pragma once

// What the wizards ask of the setting items, and how they start afresh from the standard settings.

#include "settings/SettingId.h"
#include "settings/framework/Option.h"

namespace velmo {

class CmProc;
class CmSvConflict;
class DriverContext;

/// True when the item is a choice whose selected option has that value. False without the item.
bool IsItemValue(const CmSvConflict* manager, SettingId id, RecordValue value);

/// True when the option is selected already, or when its control shows, is enabled, and enables the first option of
/// that value.
bool IsItemOptionSelectable(const CmSvConflict* manager, SettingId id, RecordValue value);

/// Selects and commits such an option, without the rules' messages. True when it is selected now; an option that was
/// selected already is left as it is, and runs no rules.
bool SelectEnabledItemOption(CmSvConflict* manager, SettingId id, RecordValue value);

/// The job's pages take the medium that their source holds: the job's own medium, or its type, is cleared.
void UseMediaOfSource(CmSvConflict* manager, DriverContext& context);

/// Puts the standard favourite's settings in the place of the context's, keeping the paper, copies and orientation and
/// what belongs to the job and its owner, and has the items follow them. False, with nothing changed, when the
/// standard settings cannot be had.
bool ResetRecordForWizard(DriverContext& context);

/// Asks the user first, with the page's window as owner. False when he declines or the reset fails.
bool ConfirmWizardReset(const CmProc& page);

/// Where the root object asks the wizards of a PostScript class to start from the standard settings, asks the user
/// and resets. True when the wizard may go on: nothing was asked, or the user agreed and the reset was made.
bool ResetIfWizardStartsAfresh(const CmProc& page);

}  // namespace velmo
