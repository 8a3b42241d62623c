#pragma once

// The switches by which a printer turns modules such as add-ins on. Each is named after its module's file, up to the
// first point.

#include <string_view>

#include "base/Printer.h"

namespace velmo {

inline std::wstring PrinterFlagName(std::wstring_view fileName) {
    return std::wstring(fileName.substr(0, fileName.find(L'.')));
}

inline bool IsPrinterFlagSet(const Printer& printer, std::wstring_view fileName) {
    return printer.GetPrinterDataDword(PrinterFlagName(fileName)) == 1;
}

inline bool SetPrinterFlag(const Printer& printer, std::wstring_view fileName, bool on) {
    return printer.SetPrinterDataDword(PrinterFlagName(fileName), on ? 1 : 0);
}

}  // namespace velmo
