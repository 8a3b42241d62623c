#pragma once

// A record that a device type, a type file or the device has filled may hold what must not be offered together. Each
// of these takes one kind of contradiction out of it.

#include "device/DeviceRecord.h"

namespace velmo {

/// Takes out the options that depend on something the device lacks.
void FixFunctionSettings(DeviceRecord& device);

/// Hides the areas that have no choice to show, and moves the others to a choice that is shown.
void FixShownChoices(DeviceRecord& device);

/// Makes each detail's variant agree with its flag and with the driver's class, and brings the dot sizes into range.
void FixDetailValues(ProductClass productClass, DeviceRecord& device);

/// Where users are authenticated by the print processor, fixes the settings that this overrules.
void ApplyAuthenticationDefaults(DeviceRecord& device);

/// Hides all that is in an area which is not shown.
void ApplyHiddenAreas(DeviceRecord& device);

/// Makes `enabledMedia` agree with the media that are switched on and with the details that rename media, and brings
/// their weights into range. `overseas` is false for the drivers that are only sold in Japan.
void SyncMediaEnabledSet(ProductClass productClass, DeviceRecord& device, bool overseas);

/// Switches off the media that have no name of their own under the device's naming details.
void SwitchOffRenamedMedia(DeviceRecord& device);

}  // namespace velmo
