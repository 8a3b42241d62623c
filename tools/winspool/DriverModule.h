#pragma once

#include "base/Library.h"
#include "base/Printer.h"

namespace velmo {

/// An export of the user-interface module of a printer's driver; null when there is none.
/// The module stays loaded for the rest of the process, as it does under Windows.
template <typename Function>
Function* FindDriverExport(const Printer& printer, const char* name) {
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_2W>();
    return driver ? FindExport<Function>(LoadLibraryAt(driver->pConfigFile).release(), name) : nullptr;
}

}  // namespace velmo
