#pragma once

#include <span>

#include "base/Printer.h"
#include "core/resources/LocaleTable.h"

namespace velmo {

/// Stores `table` with the printer as the driver keeps its locale table, so that a context made afterwards reads it
/// instead of making one from the driver's files.
inline void StoreLocaleTable(const Printer& printer, std::span<const LocaleEntry> table) {
    printer.SetPrinterDataBinary(L"LocaleTable", std::as_bytes(table));
    printer.SetPrinterDataDword(L"LocaleTableCount", static_cast<uint32_t>(table.size()));
    printer.SetPrinterDataDword(L"LocaleTableTotalSize", static_cast<uint32_t>(table.size_bytes()));
}

}  // namespace velmo
