/*
 * Reads and writes the driver's own values in a test printer's printer data: a setting with a
 * default, defaults that fill gaps, and switches whose names depend on the product class.
 */
#include "device/PrinterValues.h"

#include <doctest/doctest.h>

#include <memory>

#include "base/PseudoPrinterHandle.h"
#include "support/TestDevice.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

TEST_CASE("the irregular-paper setting reads 0 until it is written, and a printer that is not open has none") {
    const TestPrinter printer;
    CHECK(ReadIrregularPaperSetting(printer) == 0);
    REQUIRE(WriteIrregularPaperSetting(printer, 1));
    CHECK(ReadIrregularPaperSetting(printer) == 1);

    const Printer none;
    CHECK(ReadIrregularPaperSetting(none) == 0);
    CHECK_FALSE(WriteIrregularPaperSetting(none, 1));
}

TEST_CASE("rendering defaults fill only what the administrator has not set") {
    const TestPrinter printer;
    printer.SetPrinterDataDword(L"EMFDespoolingSetting", 1);
    // The value 1 set beforehand survives, and just the missing value is added.
    EnsureRenderingDefaults(printer);
    CHECK(printer.GetPrinterDataDword(L"EMFDespoolingSetting") == 1u);
    CHECK(printer.GetPrinterDataDword(L"ForceClientSideRendering") == 1u);

    const TestPrinter fresh;
    EnsureRenderingDefaults(fresh);
    CHECK(fresh.GetPrinterDataDword(L"EMFDespoolingSetting") == 0u);
    CHECK(fresh.GetPrinterDataDword(L"ForceClientSideRendering") == 1u);

    ResetEmfDespooling(printer);
    CHECK(printer.GetPrinterDataDword(L"EMFDespoolingSetting") == 0u);
    // The reset turned 1 into 0 but leaves 2, so it undoes one particular value and not whatever
    // it finds.
    printer.SetPrinterDataDword(L"EMFDespoolingSetting", 2);
    ResetEmfDespooling(printer);
    CHECK(printer.GetPrinterDataDword(L"EMFDespoolingSetting") == 2u);
}

TEST_CASE("add-in switches travel under the names of the product class") {
    const TestPrinter printer;
    DeviceRecord device = BareDevice();
    device.enabled.Set(FlagId::EncryptedPrintAddin);

    ApplyAddinSelection(printer, ProductClass::TessaroKrv, device);
    // For this class nothing is written under VlAdEPM, not even a 0.
    CHECK_FALSE(printer.GetPrinterDataDword(L"VlAdEPM"));
    ApplyAddinSelection(printer, ProductClass::KrvDl, device);
    CHECK(printer.GetPrinterDataDword(L"VlDLAdAPM") == 0u);
    CHECK(printer.GetPrinterDataDword(L"VlDLAdEPM") == 1u);

    printer.SetPrinterDataDword(L"VlAdAPM", 1);
    // Detection works in both directions: the 1 just written switches one add-in on, and the
    // missing VlAdEPM switches the other off.
    DetectInstalledAddins(printer, ProductClass::Pcl6, device);
    CHECK(device.enabled.has(FlagId::AccessManagementAddin));
    CHECK_FALSE(device.enabled.has(FlagId::EncryptedPrintAddin));

    // Neither a closed printer nor a pseudo handle changes the flags, so what was found before
    // stays.
    DetectInstalledAddins(Printer(), ProductClass::Pcl6, device);
    CHECK(device.enabled.has(FlagId::AccessManagementAddin));
    const auto block = std::make_unique<PseudoPrinterHandle>(PseudoPrinterHandle::kMark);
    DetectInstalledAddins(Printer(block.get()), ProductClass::Pcl6, device);
    CHECK(device.enabled.has(FlagId::AccessManagementAddin));
}

}  // namespace
}  // namespace velmo
