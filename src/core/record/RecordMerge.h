#pragma once

#include <cstdint>

#include "base/Bytes.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

class CoreContext;

/// Where the source of a merge comes from. Extension modules see these values.
enum class MergeMode : uint16_t {
    Caller = 0,
    Profile = 1,    // a favourite or an administrator's profile, applied over a job's settings
    Normalize = 2,  // a default or stored record
};

/// Takes from `source` what the printer can do and corrects the rest. `target` must be a complete record; the hooks
/// may correct `source` too, so the two must be different objects. After a failure `target` is to be discarded.
bool MergeSettingsRecord(CoreContext& core, MergeMode mode, WorkingSettingsRecord& source,
                         WorkingSettingsRecord& target);

/// Merges a copy of `record` into itself, which fits it to the printer.
bool NormalizeSettingsRecord(CoreContext& core, WorkingSettingsRecord& record);

/// Merges the public fields of any wide DEVMODE into `target`, whose private part is not brought in line with them.
bool MergeForeignPublicPart(CoreContext& core, ByteView foreign, WorkingSettingsRecord& target);

/// Merges the fields that the source's dmFields names, within the limits of the data file: the core's share of
/// CoreHookTable::MergePublicFields. The source's paper size and measures are settled along the way.
bool MergePublicPart(CoreContext& core, WorkingSettingsRecord& source, WorkingSettingsRecord& target);

/// Switches off what needs the host when the printer does not spool: the core's share of
/// CoreHookTable::CheckMergedDevmode.
bool CheckAfterMerge(CoreContext& core, WorkingSettingsRecord& record);

/// When a merge has matched a caller's width and length to a listed paper, gives `record` that paper's exact measures.
void ApplyRememberedPaperSize(CoreContext& core, DEVMODEW& record);

}  // namespace velmo
