#include "device/SpoolerSetUp.h"

#include <doctest/doctest.h>

#include "base/PseudoPrinterHandle.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

std::wstring ProcessorOf(const Printer& printer) {
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    REQUIRE(info);
    return info->pPrintProcessor;
}

TEST_CASE("the system's print processor counts as the driver's and is put in its place, and any other stays") {
    const TestPrinter printer;
    REQUIRE(EqualsIgnoringCase(ZStringView(ProcessorOf(printer).c_str()), L"winprint"));
    CHECK(IsDriverPrintProcessor(printer));
    SetDriverPrintProcessor(printer);
    CHECK(ProcessorOf(printer) == L"VlXP0PP");
    CHECK(IsDriverPrintProcessor(printer));

    const auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    REQUIRE(info);
    PRINTER_INFO_2W other = *info;
    std::wstring name = L"OtherPP";
    other.pPrintProcessor = name.data();
    other.pSecurityDescriptor = nullptr;
    REQUIRE(printer.SetPrinterInfo(other));
    SetDriverPrintProcessor(printer);
    CHECK(ProcessorOf(printer) == L"OtherPP");
    CHECK_FALSE(IsDriverPrintProcessor(printer));

    const auto block = std::make_unique<PseudoPrinterHandle>(PseudoPrinterHandle::kMark);
    CHECK(IsDriverPrintProcessor(Printer(block.get())));
}

}  // namespace
}  // namespace velmo
