#pragma once

#include <cstdint>

#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

class CmSvProc;

/// The device profile that each kind of object is matched with belongs to the device, not to the objective.
void TakeDefaultDeviceProfiles(ColorSettings& color, const ColorSettings& defaults);

/// When the device profiles go back to the device's own: only where the objective gives up the high resolution, or
/// with every change of objective.
enum class DeviceProfileReset { WithResolution, Always };

/// Brings the settings of the page's record into line with the objective that the user chose in it: the objective's
/// colours and details, the resolution that it allows, and the page's controls. `previousResolution` is what the
/// record had before.
void FollowObjectiveChange(const CmSvProc& page, int16_t previousResolution, DeviceProfileReset reset);

}  // namespace velmo
