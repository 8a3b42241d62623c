/*
 * Checks how a core context finds its language: the resource module names derived from the
 * driver's file name, the texts and icons those modules give, the locale table kept in the
 * printer's data, and the choice of the UI language. Apart from the name check, each case builds a
 * TestCore. The cases on stored values change the printer's data through core.printer() and then
 * call Reopen(), because the context takes these values up when it is opened.
 */
#include "core/resources/ResourceModules.h"
#include "ids/PageSetup.h"
#include "ids/Settings.h"
#include "support/DataFiles.h"
#include "support/StoredLocaleTable.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr LocaleEntry kEnglish{.size = 96, .language = 0x409, .tag = L"en"};
constexpr LocaleEntry kGerman{.size = 96, .language = 0x407, .tag = L"de"};
constexpr LocaleEntry kChinese{.size = 96, .language = 0x804, .tag = L"zh-CN"};

}  // namespace

// The character in front of the suffix or the extension gives way to the variant: the R of
// "ABCR.DLL" becomes "409". An underscore early in the name does not begin a suffix, as
// "AB_CR.DLL" shows. A suffix is kept with its own case and extension, and without one the result
// is in capitals and ends in ".DLL". A name with no stem or no dot leaves just the variant.
TEST_CASE("Resource modules are named after the rendering module") {
    const struct {
        std::wstring_view driver, variant, name;
    } cases[] = {
        {L"ABCR.DLL", L"409", L"ABC409.DLL"},
        {L"abcr.drv", L"neutral", L"ABCneutral.DLL"},
        {L"ABCR_D0A1.dll", L"409", L"ABC409_D0A1.dll"},
        {L"A_DBR_d1_x.DLL", L"en-US", L"A_DBen-US_d1_x.DLL"},
        {L"AB_CR.DLL", L"en", L"AB_Cen.DLL"},
        {L"ABCR", L"neutral", L"neutral.DLL"},
        {L".", L"neutral", L"neutral.DLL"},
    };
    for (const auto& c : cases) CHECK(ResourceModuleName(c.driver, c.variant) == c.name);
}

TEST_CASE("The installed driver's texts and language are found") {
    const TestCore core;
    CHECK(core->UsesLanguageResourceModule());
    CHECK(core->driverData()->language == 0x409);
    CHECK(core->resourceModules().GetNeutralModule());
    CHECK(LanguageOfModule(core->resourceModules().GetSatelliteModule()) == 0x409);
    CHECK(core->resources().Text(text::DefaultSettings) == L"Default settings");
    // An id without a text gives an empty string, which callers can't tell from a text that is
    // empty.
    CHECK(core->resources().Text(StringId{1}).empty());
    CHECK_FALSE(core->resources().LoadResourceIcon(IconId{32512}));  // not the system's own

    // Four elements leave room for three characters and the terminator, so the text is cut to
    // "Def" and the returned count leaves the terminator out.
    wchar_t field[4];
    CHECK(core->resources().LoadResourceString(text::DefaultSettings, field) == 3);
    CHECK(FieldText(field) == L"Def");
}

TEST_CASE("An icon is loaded once and destroyed with the core context, not left with the system") {
    // The handle is declared outside the block so that it can still be asked about once the core
    // has gone.
    HICON icon = nullptr;
    {
        const TestCore core;
        icon = core->resources().LoadResourceIcon(icon::PageSize);
        REQUIRE(icon);
        CHECK(core->resources().LoadResourceIcon(icon::PageSize) == icon);
        ICONINFO info{};
        // GetIconInfo makes new copies of both bitmaps, which the caller has to delete.
        REQUIRE(GetIconInfo(icon, &info));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    // A shared icon would outlive the modules, once for each place where they were loaded.
    ICONINFO info{};
    CHECK_FALSE(GetIconInfo(icon, &info));
}

TEST_CASE("A data file with a language of its own names its module by number") {
    // The file is declared before the core and so destroyed after it, which keeps it there for as
    // long as the core may read it.
    const test::ScratchFile file(L"German.xpd", test::MakeDriverDataVariant("General { Language value=German }"));
    const TestCore core({file.path()});
    CHECK_FALSE(core->UsesLanguageResourceModule());
    // The language number is written as four hexadecimal digits: German, 0x407, gives the ending
    // "0407".
    CHECK(core->resourceModules().GetSatelliteModuleName() == L"QTRX90407.DLL");
    CHECK(core->resources().Text(text::DefaultSettings).empty());
}

TEST_CASE("The locale table is made from the driver's files when the stored one does not add up") {
    TestCore core;
    CHECK(core.printer().GetPrinterDataDword(L"LocaleTableTotalSize") == 96);

    const LocaleEntry stored[] = {kGerman, kChinese};
    StoreLocaleTable(core.printer(), stored);
    // The lookup takes a bare language and ignores case: "ZH" finds the entry "zh-CN".
    CHECK(FindLocaleIdByName(core.Reopen().localeTable(), L"ZH") == 0x804);
    CHECK(GetLocaleNameById(core->localeTable(), 0x407) == L"de");

    SUBCASE("its size") {
        // Two entries of 96 bytes make 192, so 191 is one byte short of what the entries need.
        core.printer().SetPrinterDataDword(L"LocaleTableTotalSize", 191);
    }
    SUBCASE("its data") {
        // One entry of data remains where two were stored.
        core.printer().SetPrinterDataBinary(L"LocaleTable", BytesOf(kGerman));
    }
    REQUIRE(core.Reopen().localeTable().size() == 1);
    CHECK(core->localeTable().front().language == 0x409);
    CHECK(FieldText(core->localeTable().front().tag) == L"en-US");
    // The rebuilt table is written back too, with a count and a size that agree again: one entry,
    // 96 bytes.
    CHECK(core.printer().GetPrinterDataDword(L"LocaleTableCount") == 1U);
    CHECK(core.printer().GetPrinterDataDword(L"LocaleTableTotalSize") == 96U);
}

TEST_CASE("The user's language goes before the administrator's, and both must be installed") {
    TestCore core;
    const LocaleEntry installed[] = {kGerman, kEnglish, kChinese};
    StoreLocaleTable(core.printer(), installed);
    const auto key =
        RegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Velmo\\PCL6\\" + core.printer().name() + L"\\DriverLocale");
    const struct {
        uint32_t user, administrator, spoken;
    } cases[] = {{0, 0, 0x409}, {0, 0x407, 0x407}, {0x804, 0x407, 0x804}, {0x411, 0x407, 0x409}};
    // Zero means that no language was chosen, so the next in line decides. A user's language that
    // is not installed does not fall back to the administrator's: 0x411 gives 0x409 although 0x407
    // is installed.
    for (const auto& c : cases) {
        key.WriteDword(L"LocaleID", c.user);
        core.printer().SetPrinterDataDword(L"DriverLocale", c.administrator);
        CHECK(core.Reopen().GetUiLanguage() == c.spoken);
    }
}

}  // namespace velmo
