/*
 * Checks what becomes of a device type chosen by the set-up program when the printer is
 * initialised. Both tests leave a choice that cannot be applied, then look at whether its registry
 * key is gone and whether the status value has fallen back to 0.
 */
#include <doctest/doctest.h>

#include "base/Registry.h"
#include "base/SpoolerReadScope.h"
#include "device/PdlRegistry.h"
#include "entry/install/DeviceTypeSetUp.h"
#include "entry/install/PrinterEvents.h"
#include "settings/commands/DeviceTypeValues.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

constexpr DriverRequest kInitialiseRequest{.kind = EntryKind::PrinterEvent, .subKind = EntrySubKind::PrinterInitialise};

/// Leaves the set-up program's choice of an imported type without its file, which applies nothing.
std::wstring LeaveUnusableSelection(const TestPrinter& printer) {
    const std::wstring key = RegistryPath({kVendorKeyPath, L"Ompcl", MakePrinterKeyName(printer.name())});
    const TypeSelection selection{.type = DeviceTypeValue::kImported, .path = {}};
    REQUIRE(RegistryKey::Create(HKEY_LOCAL_MACHINE, key).WriteBinary(L"TypeSelection", BytesOf(selection)));
    // Starts at 1 so that the tests can see it being reset to 0.
    printer.SetPrinterDataDword(L"PreConfigStatus", 1);
    return key;
}

TEST_CASE("an imported type that the set-up program names without a file applies nothing, and is asked for once") {
    const TestPrinter printer;
    const std::wstring key = LeaveUnusableSelection(printer);
    const auto selection = [&] { return ReadRegistryValue(HKEY_LOCAL_MACHINE, key, L"TypeSelection"); };

    // The choice is gone for the rest of the call too.
    const SpoolerReadScope oneCall;
    // Reads the value inside the scope on purpose: if a copy from this read were kept, the last
    // check would still find it after the key is deleted.
    REQUIRE(selection());
    CHECK_FALSE(PdlApplySetupTypeSelection(*MakeTestContext(printer, kInitialiseRequest)));
    CHECK(printer.GetPrinterDataDword(L"PreConfigStatus") == 0U);
    CHECK_FALSE(RegistryKey::Open(HKEY_LOCAL_MACHINE, key));
    CHECK_FALSE(selection());
}

TEST_CASE("a customization that brings the device's configuration leaves the set-up program's choice of a type alone") {
    // Only a value of 1 protects the choice; 0 and an absent value both let it be consumed.
    const struct {
        std::optional<uint32_t> preconfigured;
        bool choiceTaken;
    } cases[] = {{1, false}, {0, true}, {std::nullopt, true}};
    for (const auto& [preconfigured, choiceTaken] : cases) {
        CAPTURE(preconfigured.value_or(0xFFFF));
        const TestPrinter printer;
        if (preconfigured) printer.SetPrinterDataDword(L"CustomVOVPreconfig", *preconfigured);
        const std::wstring key = LeaveUnusableSelection(printer);
        // The event takes a pointer to writable text, so it gets a copy of the name.
        std::wstring name = printer.name();

        REQUIRE(PdlOnPrinterEvent(*MakeTestContext(printer, kInitialiseRequest),
                                  {name.data(), PRINTER_EVENT_INITIALIZE, 0, 0}));
        CHECK(printer.GetPrinterDataDword(L"PreConfigStatus") == 0U);
        CHECK(static_cast<bool>(RegistryKey::Open(HKEY_LOCAL_MACHINE, key)) != choiceTaken);
        // Removes the key that the first case leaves behind. In the other cases it is already
        // gone, and the failure does not matter.
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, key.c_str());
    }
}

}  // namespace
}  // namespace velmo
