#pragma once

#include "context/Addins.h"

namespace velmo {

class DriverContext;

/// The driver's own answer to a printer event. False when a new printer's data cannot be written.
bool PdlOnPrinterEvent(DriverContext& context, const PrinterEvent& event);

/// Stores the driver's version with the printer, together with the code and the comment of its customization.
void StoreVersionAndCustomCode(DriverContext& context);

}  // namespace velmo
