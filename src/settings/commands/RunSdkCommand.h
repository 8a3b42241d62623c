#pragma once

#include "settings/commands/SdkCommand.h"

namespace velmo {

class DriverContext;

/// Runs one settings command on the context's settings.
SdkResult RunSdkCommand(DriverContext& context, SdkMode mode, SdkFunctionId function, SdkBuffer buffer);

}  // namespace velmo
