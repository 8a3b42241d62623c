#include <doctest/doctest.h>

#include "device/hooks/AddinMarkers.h"
#include "support/TestCore.h"

namespace velmo::test {
namespace {

TEST_CASE("options of an early driver leave a marker for each add-in that they switch on") {
    const TestCore core;
    core.device().enabled.Clear(FlagId::AccessManagementAddin);
    core.device().enabled.Set(FlagId::EncryptedPrintAddin);

    CHECK(WriteAddinMarkers(*core, core.device(), 0x0200'320A));
    CHECK_FALSE(core.printer().GetPrinterDataDword(L"VlAdEPM"));

    CHECK(WriteAddinMarkers(*core, core.device(), 0x0200'3209));
    CHECK(core.printer().GetPrinterDataDword(L"VlAdEPM") == 1U);
    CHECK_FALSE(core.printer().GetPrinterDataDword(L"VlAdAPM"));
}

}  // namespace
}  // namespace velmo::test
