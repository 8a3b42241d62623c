/*
 * Takes a snapshot of a printer's device options that a test can compare and put back. The copy
 * for comparison has its times blanked, while the chunks keep theirs, so Restore writes the stored
 * bytes unaltered.
 */
#include "support/StoredConfiguration.h"

#include <doctest/doctest.h>

#include <cstddef>

#include "base/SplitPrinterData.h"
#include "core/stores/DeviceOptionBlock.h"
#include "core/stores/DeviceOptionStore.h"
#include "device/DeviceRecord.h"

namespace velmo::test {

StoredConfiguration StoredConfiguration::Of(const Printer& printer) {
    const size_t size = GetSplitPrinterDataSize(printer, printer_value::kDeviceOption);
    return {WithoutResetTimes(ReadStoredDeviceOptions(printer).bytes),
            ReadSplitPrinterData(printer, printer_value::kDeviceOption, size).value_or(Bytes()),
            printer.GetPrinterDataDword(printer_value::kDeviceOptionSize)};
}

void StoredConfiguration::Restore(const Printer& printer) const {
    REQUIRE(ReplaceSplitPrinterData(printer, printer_value::kDeviceOption, chunks));
    // A missing size value differs from 0, so it is restored by deleting the value.
    if (sizeValue) {
        REQUIRE(printer.SetPrinterDataDword(printer_value::kDeviceOptionSize, *sizeValue));
    } else {
        printer.DeletePrinterDataValue(printer_value::kDeviceOptionSize);
    }
}

Bytes StoredConfiguration::WithoutResetTimes(Bytes block) {
    // A block too short for the header and a whole record comes back unchanged, as the field
    // offsets could lie past its end.
    if (block.size() < sizeof(DeviceOptionHeader) + sizeof(DeviceRecord)) return block;
    for (const size_t field : {offsetof(DeviceRecord, sourceInfoTime), offsetof(DeviceRecord, resetTime)}) {
        StoreAt(block, sizeof(DeviceOptionHeader) + field, SYSTEMTIME{});
    }
    return block;
}

}  // namespace velmo::test
