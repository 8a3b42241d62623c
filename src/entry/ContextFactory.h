#pragma once

#include <memory>

#include "context/DriverContext.h"

namespace velmo {

/// Makes a complete context: the settings core and the root object with what the request's kind of entry needs.
/// Null when the printer's name is too long, or its data file or its settings cannot be had. Clears the stashed error.
std::unique_ptr<DriverContext> CreateDriverContext(const DriverRequest& request);

/// Whether contexts of that kind run the settings commands that add-ins, print tickets and other programs send.
bool ServesSettingsCommands(EntryKind kind);

/// Makes a settings core alone, for the calls that need no more. Null on failure.
std::unique_ptr<CoreContext> CreatePdlCoreContext(CoreRequest request);

}  // namespace velmo
