#include <doctest/doctest.h>

#include "base/Registry.h"
#include "device/PdlRegistry.h"
#include "entry/install/DeviceTypeSetUp.h"
#include "settings/commands/DeviceTypeValues.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

/// What the set-up program leaves for the initialise event: a type number and the path of a type file to import.
struct StoredSelection {
    uint32_t type;
    wchar_t path[MAX_PATH];
};

TEST_CASE("an imported type that the set-up program names without a file applies nothing, and is asked for once") {
    const TestPrinter printer;
    const std::wstring key = RegistryPath({kVendorKeyPath, L"Ompcl", MakePrinterKeyName(printer.name())});
    const StoredSelection selection{.type = DeviceTypeValue::kImported, .path = {}};
    REQUIRE(RegistryKey::Create(HKEY_LOCAL_MACHINE, key).WriteBinary(L"TypeSelection", BytesOf(selection)));
    printer.SetPrinterDataDword(L"PreConfigStatus", 1);

    const auto context =
        MakeTestContext(printer, {.kind = EntryKind::PrinterEvent, .subKind = EntrySubKind::PrinterInitialise});
    CHECK_FALSE(PdlApplySetupTypeSelection(*context));
    CHECK(printer.GetPrinterDataDword(L"PreConfigStatus") == 0U);
    CHECK_FALSE(RegistryKey::Open(HKEY_LOCAL_MACHINE, key));
}

}  // namespace
}  // namespace velmo
