#pragma once

#include <cstdint>

#include "base/Printer.h"

namespace velmo {

namespace printer_value {
inline constexpr ZStringView kPreConfigStatus = L"PreConfigStatus";
}

/// What installation noted about setting the printer up: 1 when it chose the device's configuration, 0 when it did
/// not, and `fallback` when it noted nothing.
inline uint32_t GetPreConfigStatus(const Printer& printer, uint32_t fallback) {
    return printer.GetPrinterDataDword(printer_value::kPreConfigStatus).value_or(fallback);
}

/// False when the printer's data cannot be written.
inline bool SetPreConfigStatus(const Printer& printer, uint32_t status) {
    return printer.SetPrinterDataDword(printer_value::kPreConfigStatus, status);
}

}  // namespace velmo
