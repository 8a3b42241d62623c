#include <doctest/doctest.h>

#include "context/PDLUserData.h"
#include "core/CoreContext.h"
#include "core/resources/LocaleTable.h"
#include "ids/SelectLanguage.h"
#include "support/StoredLocaleTable.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("The user's language is stored once it is confirmed, with a word on when it takes effect") {
    TestSettings test(DeviceModel::Colour);
    CoreContext& core = test.context().core();
    REQUIRE(StoreUserLanguage(core, 0));
    {
        TestDialog dialog(test.context(), DialogId::SelectLanguage);
        const Window choice = dialog.control(control::LanguageChoice);
        CHECK(choice.enabled());
        CHECK(choice.text() == L"English");
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == MessageId::LanguageChanged);
    }
    CHECK(ReadUserLanguage(core) == 0x409);

    // A choice that is stored already is kept without a word.
    TestDialog dialog(test.context(), DialogId::SelectLanguage);
    CHECK(dialog.Confirm());
    CHECK(ReadUserLanguage(core) == 0x409);
}

TEST_CASE("The language dialog has its title in English, and in Printer Properties offers to follow Windows") {
    const TestPrinter printer(DeviceModel::Colour);
    for (const bool forPrinter : {false, true}) {
        CAPTURE(forPrinter);
        const auto context = forPrinter ? MakeTestContext(printer, kDeviceSheetRequest) : MakeTestContext(printer);
        TestDialog dialog(*context, DialogId::SelectLanguage);
        CHECK(dialog.frame().text() == L"Language Settings");
        const std::vector<std::wstring> items = dialog.control(control::LanguageChoice).items();
        REQUIRE_FALSE(items.empty());
        CHECK((items.front() == L"Use OS Language Settings") == forPrinter);
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE(
    "In Printer Properties the language is the printer's, which following Windows clears; without the right, "
    "it is only shown") {
    const TestPrinter printer(DeviceModel::Colour);
    for (const bool permission : {true, false}) {
        CAPTURE(permission);
        DriverRequest request = kDeviceSheetRequest;
        request.permission = permission;
        const auto context = MakeTestContext(printer, request);
        REQUIRE(StoreUserLanguage(context->core(), 0));
        context->userData().SetDriverLocale(0x409);
        {
            TestDialog dialog(*context, DialogId::SelectLanguage);
            const Window choice = dialog.control(control::LanguageChoice);
            CHECK(choice.text() == L"English");
            CHECK(choice.enabled() == permission);
            CHECK(dialog.control(control::LanguageLabel).enabled() == permission);
            if (!permission) {
                REQUIRE(dialog.Cancel());
                continue;
            }
            choice.Select(L"Use OS Language Settings");
            CHECK_FALSE(dialog.Confirm());
            CHECK(dialog.Dismiss() == MessageId::DeviceLanguageChanged);
        }
        CHECK(context->userData().driverLocale() == 0);
        CHECK(ReadUserLanguage(context->core()) == 0);  // the user's own choice is not the printer's

        // Unchanged, it closes without a word.
        TestDialog dialog(*context, DialogId::SelectLanguage);
        CHECK(dialog.control(control::LanguageChoice).text() == L"Use OS Language Settings");
        CHECK(dialog.Confirm());
    }
}

TEST_CASE("A stored language that is not installed shows as the nearest one that is") {
    TestSettings test(DeviceModel::Mono);
    // English of the United Kingdom, whose parent is installed; German, which has none, gives way to the language of
    // Windows.
    for (const uint32_t stored : {0x809u, 0x407u}) {
        CAPTURE(stored);
        REQUIRE(StoreUserLanguage(test.context().core(), stored));
        TestDialog dialog(test.context(), DialogId::SelectLanguage);
        CHECK(dialog.control(control::LanguageChoice).text() == L"English");
        REQUIRE(dialog.Cancel());
        CHECK(ReadUserLanguage(test.context().core()) == stored);
    }
}

TEST_CASE(
    "The stored language is shown where it is installed, else its parent language, else the language of Windows") {
    const TestPrinter printer(DeviceModel::Colour);
    // A second language whose module is the English one: the list then shows "English" twice, for two languages.
    LocaleEntry english = MakeTestContext(printer)->core().localeTable().front();
    REQUIRE(english.language == 0x409);
    LocaleEntry german = english;
    german.language = 0x407;
    CopyText(german.tag, L"de");
    const LocaleEntry installed[] = {english, german};
    StoreLocaleTable(printer, installed);
    const auto context = MakeTestContext(printer);

    struct Case {
        uint32_t stored;
        int shown;
    };
    // German; German of Switzerland, whose parent is German; French, which is not installed.
    for (const Case row : {Case{0x407, 1}, Case{0x807, 1}, Case{0x40C, 0}}) {
        CAPTURE(row.stored);
        REQUIRE(StoreUserLanguage(context->core(), row.stored));
        TestDialog dialog(*context, DialogId::SelectLanguage);
        CHECK(dialog.control(control::LanguageChoice).items().size() == 2);
        CHECK(dialog.control(control::LanguageChoice).selection() == row.shown);
        REQUIRE(dialog.Cancel());
    }

    REQUIRE(StoreUserLanguage(context->core(), 0x409));
    TestDialog dialog(*context, DialogId::SelectLanguage);
    REQUIRE(dialog.control(control::LanguageChoice).selection() == 0);
    dialog.control(control::LanguageChoice).Select(1);
    CHECK_FALSE(dialog.Confirm());
    CHECK(dialog.Dismiss() == MessageId::LanguageChanged);
    CHECK(ReadUserLanguage(context->core()) == 0x407);
}

TEST_CASE("Where no language module can be read, the language is only shown, also in Printer Properties") {
    const TestPrinter printer(DeviceModel::Colour);
    LocaleEntry missing = MakeTestContext(printer)->core().localeTable().front();
    CopyText(missing.moduleFileName, L"absent.dll");
    const LocaleEntry installed[] = {missing};
    StoreLocaleTable(printer, installed);
    for (const bool forPrinter : {false, true}) {
        CAPTURE(forPrinter);
        const auto context = forPrinter ? MakeTestContext(printer, kDeviceSheetRequest) : MakeTestContext(printer);
        TestDialog dialog(*context, DialogId::SelectLanguage);
        const Window choice = dialog.control(control::LanguageChoice);
        CHECK(choice.items().size() == (forPrinter ? 1U : 0U));
        CHECK_FALSE(choice.enabled());
        CHECK_FALSE(dialog.control(control::LanguageLabel).enabled());
        REQUIRE(dialog.Cancel());
    }
}

}  // namespace
}  // namespace velmo
