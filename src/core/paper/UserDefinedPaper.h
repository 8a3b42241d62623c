#pragma once

// The size of the one paper whose width and length the user types in, as the printer remembers it.

#include <optional>
#include <span>

#include "base/Printer.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/paper/PaperSizeList.h"

namespace velmo {

/// Nothing when the printer has no size, or one that is switched off or incomplete.
[[nodiscard]] std::optional<PaperExtent> ReadUserDefinedPaper(const Printer& printer);

/// Stores the size and switches it on; without a size, switches the stored one off. Stops at the first failure.
bool StoreUserDefinedPaper(const Printer& printer, std::optional<PaperExtent> size);

/// Gives the list's user-defined paper, if it has one, that size and the margins that the data file has for it.
void ApplyUserDefinedPaper(std::span<PaperSizeEntry> papers, PaperExtent size, const DriverDataRecord& data);

}  // namespace velmo
