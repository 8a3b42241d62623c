#pragma once

namespace velmo {

class CoreContext;
struct WorkingSettingsRecord;

/// Fills the DEVMODE of a new default record: the core's defaults, then the device's for two-sided printing, collation
/// and colour matching. False when the core's fail.
bool BuildPdlDefaultPublicPart(CoreContext& core, WorkingSettingsRecord& record);

}  // namespace velmo
