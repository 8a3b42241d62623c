#pragma once

#include <memory>

#include "context/DriverContext.h"

namespace velmo {

/// A context of the linked code for `printer`, complete as an export would have it. Throws when none can be made.
///
///     const TestPrinter printer;
///     const auto context = MakeTestContext(printer);  // as for Printing Preferences
[[nodiscard]] std::unique_ptr<DriverContext> MakeTestContext(const Printer& printer,
                                                             DriverRequest request = {
                                                                 .kind = EntryKind::DocumentSheets,
                                                                 .subKind = EntrySubKind::DocumentSheetsInitialise});

/// The request of Printer Properties.
inline constexpr DriverRequest kDeviceSheetRequest{
    .kind = EntryKind::DeviceSheets, .subKind = EntrySubKind::DeviceSheetsInitialise, .sheetMode = SheetMode::Device};

/// The request of a call that needs neither windows nor rules, and whose context is the quickest to make.
inline constexpr DriverRequest kPlainRequest{.kind = EntryKind::DocumentSheets,
                                             .subKind = EntrySubKind::SettingsRecordRequest};

}  // namespace velmo
