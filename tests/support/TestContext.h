#pragma once

#include <functional>
#include <memory>

#include "base/PseudoPrinterHandle.h"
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

/// A pseudo printer handle, as a customization's set-up hands the driver instead of a printer, for the driver that
/// `printer` has: `MakeTestContext(Printer(block.get()))`.
[[nodiscard]] std::unique_ptr<PseudoPrinterHandle> MakePseudoPrinterBlock(const Printer& printer);

/// Stores the printer's device configuration as `change` leaves it, as OK in Printer Properties would.
void StoreDeviceRecord(const Printer& printer, const std::function<void(DeviceRecord&)>& change);

/// The request of Printer Properties.
inline constexpr DriverRequest kDeviceSheetRequest{
    .kind = EntryKind::DeviceSheets, .subKind = EntrySubKind::DeviceSheetsInitialise, .sheetMode = SheetMode::Device};

/// The request of Printer Properties for a user who may not change the printer.
inline constexpr DriverRequest kDeviceSheetRequestWithoutRight{.kind = EntryKind::DeviceSheets,
                                                               .subKind = EntrySubKind::DeviceSheetsInitialise,
                                                               .permission = false,
                                                               .sheetMode = SheetMode::Device};

/// The request of a call that needs neither windows nor rules, and whose context is the quickest to make.
inline constexpr DriverRequest kPlainRequest{.kind = EntryKind::DocumentSheets,
                                             .subKind = EntrySubKind::SettingsRecordRequest};

/// For its lifetime, makes the driver data of `context`, which every context of its printer shares, say that the
/// driver is of another product class; the test printers' data files have only their own.
class ProductClassOverride {
public:
    ProductClassOverride(const DriverContext& context, ProductClass productClass)
        : data_(const_cast<DriverDataRecord&>(context.driverData())), own_(data_.productClass) {
        data_.productClass = productClass;
    }
    ~ProductClassOverride() { data_.productClass = own_; }
    ProductClassOverride(const ProductClassOverride&) = delete;
    ProductClassOverride& operator=(const ProductClassOverride&) = delete;

private:
    DriverDataRecord& data_;
    ProductClass own_;
};

}  // namespace velmo
