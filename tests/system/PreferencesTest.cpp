#include "host/WindowDriver.h"
#include "ids/PageSetup.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("an edit on a page reaches the returned record, but only with OK") {
    const TestPrinter printer(DeviceModel::Colour);
    for (const int button : {IDOK, IDCANCEL}) {
        std::optional<SettingsBuffer> chosen;
        WindowDriver driver([&] { chosen = EditSettings(printer, GetDefaultSettings(printer)); });
        const Window sheet = driver.top();
        sheet.SelectPage(L"Page Setup").control(control::Landscape).Click();
        sheet.Answer(button);
        driver.Finish();

        REQUIRE(chosen.has_value() == (button == IDOK));
        if (chosen) CHECK((*chosen)->dmOrientation == DMORIENT_LANDSCAPE);
    }
}

}  // namespace
}  // namespace velmo
