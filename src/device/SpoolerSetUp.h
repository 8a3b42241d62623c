#pragma once

// Corrections of a printer's spooler configuration. One that the spooler refuses is left undone.

#include "base/Printer.h"

namespace velmo {

/// Allows jobs to be spooled as metafiles.
void ClearRawOnlyAttribute(const Printer& printer);

/// Puts the driver's print processor in the place of the system's. Any other stays.
void SetDriverPrintProcessor(const Printer& printer);

/// True when the print processor is the driver's or the system's, and for a pseudo handle.
bool IsDriverPrintProcessor(const Printer& printer);

}  // namespace velmo
