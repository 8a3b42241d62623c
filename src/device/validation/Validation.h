#pragma once

// Fits settings to what a device can do. These are the device layer's share of the settings core's hooks.

#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/validation/ValidationContext.h"

namespace velmo {

/// Gives a new record the values that a job starts from on the printer. Does nothing without a device record.
void SetPdlPrivateDefaults(CoreContext& core, WorkingSettingsRecord& record);

/// Merges the DEVMODE part of `source` into `target`, within the device's limits on copies and custom paper. Both
/// records may be corrected.
bool MergeDevmodePartChecked(CoreContext& core, WorkingSettingsRecord& source, WorkingSettingsRecord& target);

/// Takes the PCL6 settings that all languages share over from the source record, and corrects the target until it
/// asks nothing of the device that the device cannot do. Never fails.
void ValidateDevmodeAgainstDevice(ValidationContext& context);

/// Fits the paper types of a validated record to its paper selection, as validation does, where only the selection
/// has changed since: a record whose selection a command switched is then one that the next merge keeps as it is.
/// False without device options.
bool FitMediaToPaperSelection(CoreContext& core, WorkingSettingsRecord& record);

/// True when those settings hold only values that some version of the driver writes.
[[nodiscard]] bool IsPdlPrivateBlockInRange(const DeviceRecord& device, const WorkingSettingsRecord& record);

/// True when another setting keeps the device from telling colours apart in black and white.
bool RulesOutMonoDistinction(const DeviceRecord& device, const WorkingSettingsRecord& record);

/// True when the pages are chosen by paper type, which carbon copies cannot follow: where the device takes a type
/// beside the source (`typeBesideSource`), any type but the printer's own; else selection by type in the source's
/// place.
bool NamesPaperTypeForCopies(bool typeBesideSource, const WorkingSettingsRecord& record);

/// On a printer that does not spool, switches off what needs the host. False without device options.
bool ResetForDisabledSpooling(CoreContext& core, WorkingSettingsRecord& record);

}  // namespace velmo
