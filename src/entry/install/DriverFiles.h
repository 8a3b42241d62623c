#pragma once

#include <string_view>

#include "base/Windows.h"

// Keeping the driver's own files, and what Windows knows about them, in step.

namespace velmo {

class DriverContext;
class Printer;

/// Registers the source of the driver's event-log entries. `driverPath` is that of any file in the driver's directory,
/// whose name ends with the version of the driver model.
void RegisterDriverEventSource(std::wstring_view driverPath);

/// Deletes the driver's customization file and the numbered copies of it, which the spooler does not know to delete.
void DeleteNumberedConfigCopies(const DRIVER_INFO_3W& driver);

/// Makes `fileName` one of the files that travel with the printer's driver. A name that is listed already is no
/// failure.
bool AddDependentConfigFile(const Printer& printer, std::wstring_view fileName);

/// Gives the printer a customization file that a later driver will not replace: the one that the configuration tool has
/// left, or else a copy of the driver's own.
void AdoptConfigFile(DriverContext& context);

}  // namespace velmo
