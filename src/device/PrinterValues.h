#pragma once

// Single values in a printer's data that go with its device record.

#include "base/Printer.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// What the device last said about taking irregular paper sizes; 0 when it was never asked.
uint32_t ReadIrregularPaperSetting(const Printer& printer);
bool WriteIrregularPaperSetting(const Printer& printer, uint32_t value);

/// Has jobs rendered on the client, unless the administrator has set the spooler's values for that.
void EnsureRenderingDefaults(const Printer& printer);

/// Lets the client render jobs again, where the server was set to despool their metafiles.
void ResetEmfDespooling(const Printer& printer);

/// Sets FlagId::AccessManagementAddin and FlagId::EncryptedPrintAddin as the printer's data has the two add-ins.
/// Nothing happens without a printer.
void DetectInstalledAddins(const Printer& printer, ProductClass productClass, DeviceRecord& device);

/// Stores the two flags with the printer, for a class that has the add-ins.
void ApplyAddinSelection(const Printer& printer, ProductClass productClass, const DeviceRecord& device);

}  // namespace velmo
