#pragma once

#include "settings/SettingId.h"

namespace velmo {

class DriverContext;

/// Whether the device lets the user choose this one of the advanced quality settings.
bool IsQualityDetailOffered(const DriverContext& context, SettingId setting);

}  // namespace velmo
