#pragma once

#include "base/Windows.h"

namespace velmo {

class DriverContext;

/// Brings what an earlier driver has stored with the printer up to date. `level` is that of `DrvUpgradePrinter`.
/// False, with the last error of the failure, when the device options could not be stored.
bool PdlOnPrinterUpgrade(DriverContext& context, DWORD level);

/// Converts the printer's global settings record when another version of the driver wrote it. False when it cannot be
/// read or stored.
bool UpgradeGlobalSettingsRecord(DriverContext& context);

}  // namespace velmo
