#include <doctest/doctest.h>

#include "core/CoreContext.h"
#include "ids/OptionFonts.h"
#include "ids/SettingPages.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("No more option fonts are installed than the device has slots for, and the choice is kept on OK") {
    TestSettings test(DeviceModel::Colour);
    DriverDataRecord& data = *test.context().core().editableDriverData();
    data.rom.fontSlots = 2;
    data.deviceOptions.fontCards.entries = {{L"Barcodes", 11, {}}, {L"OCR", 12, {}}, {L"Scripts", 13, {}}};
    uint16_t(&installed)[3] = test.context().deviceOptions().header().optionFonts;
    installed[0] = 12;
    installed[1] = installed[2] = 0;
    {
        TestDialog page(test.context(), DialogId::OptionFonts);
        CHECK(page.control(control::InstalledFonts).items() == std::vector<std::wstring>{L"OCR"});
        CHECK(page.control(control::AvailableFonts).items() == std::vector<std::wstring>{L"Barcodes", L"Scripts"});
        page.control(control::AvailableFonts).Select(L"Barcodes");
        page.control(control::AddOptionFont).Click();
        CHECK_FALSE(page.control(control::AddOptionFont).enabled());  // both slots are taken
        REQUIRE(page.Confirm());
    }
    CHECK(installed[0] == 12);
    CHECK(installed[1] == 11);
    CHECK(installed[2] == 0);
    {
        TestDialog page(test.context(), DialogId::OptionFonts);
        page.control(control::RestoreDefaults).Click();
        CHECK(page.control(control::InstalledFonts).items().empty());
        CHECK_FALSE(page.control(control::RemoveOptionFont).enabled());
        REQUIRE(page.Cancel());
    }
    CHECK(installed[1] == 11);
}

}  // namespace
}  // namespace velmo
