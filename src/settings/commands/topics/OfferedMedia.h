#pragma once

// The media that a calling program can choose from.

#include <string_view>
#include <vector>

#include "device/media/DeviceMediaRow.h"
#include "settings/commands/CommandForms.h"

namespace velmo {

/// The enabled media of the driver's library in its order, followed by those that the device has reported.
std::vector<DeviceMediaRow> ListOfferedMedia(const DriverContext& context);

/// Whether the medium can carry the job's finishing, and may be chosen under its paper selection.
bool IsMediaAllowed(const SDK& command, const DeviceMediaRow& row);

/// The first built-in medium of that name, else the first of the device's own of that name. Disabled when the one
/// found is not allowed, Unsupported for an unknown name.
Answer<MediaChoice> FindMediaByName(const SDK& command, std::wstring_view name);

}  // namespace velmo
