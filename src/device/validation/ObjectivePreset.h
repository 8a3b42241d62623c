#pragma once

#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/defaults/ClassCapabilityMask.h"

namespace velmo {

enum class PresetScope {
    Everything,
    ColorMatching,  // for an objective whose details the user has edited
};

/// Gives `record` the quality and colour values of an objective, as far as the device has them. The objective's own
/// number is the caller's to store.
void ApplyObjectivePreset(ProductClass productClass, const DeviceRecord& device, WorkingSettingsRecord& record,
                          const ClassCapabilityMask& preset, PresetScope scope = PresetScope::Everything);

/// The objective of a new record.
PrintObjective DefaultObjective(ProductClass productClass, const DeviceRecord& device);

}  // namespace velmo
