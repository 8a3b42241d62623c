/*
 * Checks two corrections to an installed printer: taking back its raw-only attribute, and
 * exchanging the system's print processor for the driver's. The first is watched through a
 * redirected SetPrinterW, the second by reading the printer back.
 */
#include "device/SpoolerSetUp.h"

#include <doctest/doctest.h>

#include <utility>
#include <vector>

#include "base/PseudoPrinterHandle.h"
#include "support/ImportRedirect.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

std::wstring ProcessorOf(const Printer& printer) {
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    REQUIRE(info);
    return info->pPrintProcessor;
}

/// Takes the printer information that the code linked into the test program writes, and writes none of it.
struct WrittenInfo {
    static inline std::vector<std::pair<DWORD, DWORD>> written;  // level, attributes

    // Returns TRUE so that the caller goes on as after a success; levels other than 2 and 4 go
    // unrecorded.
    static BOOL WINAPI Set(HANDLE, DWORD level, LPBYTE info, DWORD) {
        if (level == 4) written.emplace_back(level, reinterpret_cast<PRINTER_INFO_4W*>(info)->Attributes);
        if (level == 2) written.emplace_back(level, reinterpret_cast<PRINTER_INFO_2W*>(info)->Attributes);
        return TRUE;
    }
};

TEST_CASE("a printer that takes raw data only is let take metafiles again, with nothing else of it changed") {
    const TestPrinter printer;
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    REQUIRE(info);
    PRINTER_INFO_2W raw = *info;
    raw.Attributes |= PRINTER_ATTRIBUTE_RAW_ONLY;
    // A null descriptor keeps the printer's security out of the change.
    raw.pSecurityDescriptor = nullptr;
    REQUIRE(printer.SetPrinterInfo(raw));
    const auto stored = printer.GetPrinterInfo<PRINTER_INFO_4W>();
    REQUIRE(stored);
    const DWORD attributes = stored->Attributes;
    REQUIRE((attributes & PRINTER_ATTRIBUTE_RAW_ONLY) != 0);

    WrittenInfo::written.clear();
    {
        // The redirection lasts just for this block, so the later SetPrinterInfo reaches the
        // spooler again.
        const ImportRedirect set{ModuleHandle(), "SetPrinterW", WrittenInfo::Set};
        ClearRawOnlyAttribute(printer);
    }
    // One write at level 4 is expected, with a single bit removed from the attributes read before.
    CHECK(WrittenInfo::written == std::vector<std::pair<DWORD, DWORD>>{{4, attributes & ~PRINTER_ATTRIBUTE_RAW_ONLY}});

    // A printer that takes metafiles is left alone.
    raw.Attributes &= ~PRINTER_ATTRIBUTE_RAW_ONLY;
    REQUIRE(printer.SetPrinterInfo(raw));
    WrittenInfo::written.clear();
    {
        const ImportRedirect set{ModuleHandle(), "SetPrinterW", WrittenInfo::Set};
        ClearRawOnlyAttribute(printer);
    }
    CHECK(WrittenInfo::written.empty());
}

TEST_CASE("the system's print processor counts as the driver's and is put in its place, and any other stays") {
    const TestPrinter printer;
    // The swap starts from winprint, which already counts as the driver's own.
    REQUIRE(EqualsIgnoringCase(ZStringView(ProcessorOf(printer).c_str()), L"winprint"));
    CHECK(IsDriverPrintProcessor(printer));
    SetDriverPrintProcessor(printer);
    CHECK(ProcessorOf(printer) == L"VlXP0PP");
    CHECK(IsDriverPrintProcessor(printer));

    const auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    REQUIRE(info);
    PRINTER_INFO_2W other = *info;
    std::wstring name = L"OtherPP";
    // The string has to outlive the call, since the structure just points into it.
    other.pPrintProcessor = name.data();
    other.pSecurityDescriptor = nullptr;
    REQUIRE(printer.SetPrinterInfo(other));
    SetDriverPrintProcessor(printer);
    CHECK(ProcessorOf(printer) == L"OtherPP");
    CHECK_FALSE(IsDriverPrintProcessor(printer));

    // A printer that is no more than a pseudo handle is answered with yes.
    const auto block = std::make_unique<PseudoPrinterHandle>(PseudoPrinterHandle::kMark);
    CHECK(IsDriverPrintProcessor(Printer(block.get())));
}

}  // namespace
}  // namespace velmo
