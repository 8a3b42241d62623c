#pragma once

#include "base/Windows.h"

namespace velmo {

class CoreContext;

/// The work of `DrvConvertDevMode`, for one of its CDM_ modes. `*size` is the size of `output` and receives the size
/// used or, with ERROR_INSUFFICIENT_BUFFER, needed. Errors are recorded with the context.
bool CoreConvertDevMode(CoreContext& core, const DEVMODEW* input, DEVMODEW* output, LONG* size, DWORD mode);

}  // namespace velmo
