#include <doctest/doctest.h>

#include <algorithm>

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

TEST_CASE("A TrueType font is printed with a device font of the device or of an installed font set") {
    TestSettings test(DeviceModel::Colour);
    DriverDataRecord& data = *test.context().core().editableDriverData();
    // A font set may list a font that the device does not know; that one is never offered.
    data.deviceOptions.fontCards.entries = {{L"Bar codes", 12, {{L"Codabar", 0, 0, 0}, {L"No such font", 0, 0, 7}}}};
    uint16_t(&installed)[3] = test.context().deviceOptions().header().optionFonts;
    installed[0] = 12;
    std::wstring face;
    {
        TestDialog page(test.context(), DialogId::FontSubstitutions);
        const Window list = page.control(control::Substitutions);
        REQUIRE_FALSE(list.items().empty());
        face = list.items().front().substr(0, list.items().front().find(L'\t'));
        CHECK(page.control(control::SubstitutedFont).text() == face);
        const std::vector<std::wstring> fonts = page.control(control::DeviceFont).items();
        REQUIRE(fonts.size() > 3);
        CHECK(fonts.front() == L"Download as soft font");
        CHECK(std::ranges::count(fonts, L"Arial Bold") == 1);  // a resident font, named once
        CHECK(fonts.back() == L"Codabar");
        CHECK(std::ranges::count(fonts, L"No such font") == 0);
        page.control(control::DeviceFont).Select(L"Codabar");
        CHECK(list.items().front() == face + L"\tCodabar");
        REQUIRE(page.Confirm());
    }
    const auto stored = test.context().core().GetFontSubstitutionTable(FontTableKind::Stored).Find(face);
    REQUIRE(stored);
    CHECK(stored->substitute == L"Codabar");
    CHECK(stored->fontId == DeviceFontId{0x6D});  // the device's id, not the font set's

    // Without its font set the substitution falls back to a download.
    installed[0] = 0;
    TestDialog page(test.context(), DialogId::FontSubstitutions);
    CHECK(page.control(control::Substitutions).items().front() == face + L"\tDownload as soft font");
    CHECK(std::ranges::count(page.control(control::DeviceFont).items(), L"Codabar") == 0);
    REQUIRE(page.Cancel());
}

}  // namespace
}  // namespace velmo
