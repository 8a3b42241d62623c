#pragma once

#include "base/Windows.h"

namespace velmo {

class DriverContext;

/// Brings what an earlier driver has stored with the printer up to date. `level` is that of `DrvUpgradePrinter`.
void PdlOnPrinterUpgrade(DriverContext& context, DWORD level);

/// Converts the printer's global settings record when another version of the driver wrote it. False when it cannot be
/// read or stored.
bool UpgradeGlobalSettingsRecord(DriverContext& context);

}  // namespace velmo
