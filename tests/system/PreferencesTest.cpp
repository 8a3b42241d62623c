#include <functional>

#include "host/WindowDriver.h"
#include "ids/Finishing.h"
#include "ids/MainPages.h"
#include "ids/PageSetup.h"
#include "ids/PaperSource.h"
#include "ids/Quality.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// One edit on one page of the sheet, and what it makes of the returned record.
struct PageEdit {
    const wchar_t* page;
    std::function<void(const Window&)> edit;
    std::function<bool(const DEVMODEW&)> shows;
};

TEST_CASE("an edit on each page reaches the returned record, but only with OK") {
    const TestPrinter printer(DeviceModel::Colour);
    const SettingsBuffer defaults = GetDefaultSettings(printer);
    REQUIRE(defaults->dmDuplex != DMDUP_SIMPLEX);
    REQUIRE(defaults->dmColor == DMCOLOR_COLOR);

    const PageEdit edits[] = {
        {L"Basic Settings", [](const Window& page) { page.control(control::Copies).Type(L"3"); },
         [](const DEVMODEW& chosen) { return chosen.dmCopies == 3; }},
        {L"Page Setup", [](const Window& page) { page.control(control::Landscape).Click(); },
         [](const DEVMODEW& chosen) { return chosen.dmOrientation == DMORIENT_LANDSCAPE; }},
        {L"Finishing", [](const Window& page) { page.control(control::PrintingSides).Select(L"One-sided"); },
         [](const DEVMODEW& chosen) { return chosen.dmDuplex == DMDUP_SIMPLEX; }},
        {L"Paper Source", [](const Window& page) { page.control(control::AllPagesSource).Select(1); },
         [&](const DEVMODEW& chosen) { return chosen.dmDefaultSource != defaults->dmDefaultSource; }},
        {L"Quality", [](const Window& page) { page.control(control::Color).Select(L"Black and white"); },
         [](const DEVMODEW& chosen) { return chosen.dmColor == DMCOLOR_MONOCHROME; }},
    };
    for (const PageEdit& row : edits) {
        for (const int button : {IDOK, IDCANCEL}) {
            CAPTURE(WideToAnsi(row.page));
            CAPTURE(button);
            std::optional<SettingsBuffer> chosen;
            WindowDriver driver([&] { chosen = EditSettings(printer, defaults); });
            const Window sheet = driver.top();
            row.edit(sheet.SelectPage(row.page));
            // Leaving the page commits it, as the user does who looks at another one.
            sheet.SelectPage(row.page == std::wstring_view(L"Basic Settings") ? L"Quality" : L"Basic Settings");
            sheet.Answer(button);
            driver.Finish();

            REQUIRE(chosen.has_value() == (button == IDOK));
            if (chosen) CHECK(row.shows(*chosen->get()));
        }
    }
}

}  // namespace
}  // namespace velmo
