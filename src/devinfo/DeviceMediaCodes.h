#pragma once

#include <cstdint>

#include "core/PaperIds.h"

namespace velmo {

/// The driver's medium for a medium code that a device reports for a tray or a weight; MediaId::PrinterDefault (0) for
/// a code that the driver does not know.
MediaId MapDeviceMediaCode(uint32_t code);

}  // namespace velmo
