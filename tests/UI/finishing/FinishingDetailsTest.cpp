/*
 * Tests the finishing details dialog, whose list has a row for each detail and one shared area
 * below it that edits the chosen row, as a value list, a text field or a button to a further
 * dialog. Which rows are listed follows the device's flags, so these tests set flags and look for
 * rows; others choose a row, change its value and read the settings record. Changes are kept on OK
 * and dropped on Cancel, down to the last byte of the record. A test that writes to the record
 * calls Reload before it opens the dialog, so that the settings follow what was written.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <cstring>

#include "ids/DetailSettings.h"
#include "ids/SettingPages.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("the finishing details edit the banner sheet, whose paper its row opens; OK keeps it and Cancel does not") {
    TestSettings test(DeviceModel::Colour);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    // An empty banner is what the dialog shows as Off, so the choice of Automatic below is a real
    // change.
    finishing.banner = {};
    finishing.output.Clear(OutputFlag::Rotate180);
    test.Reload();
    {
        TestDialog dialog(test.context(), DialogId::FinishingDetails);
        const Window list = dialog.control(control::DetailsList);
        list.Select(L"Banner sheet");
        const Window value = dialog.control(control::DetailsValueList);
        CHECK(value.text() == L"Off");
        value.Select(L"Automatic");

        // Looks into the dialog of the banner's paper and leaves it by Cancel, which must not
        // disturb the value chosen in the row.
        dialog.control(control::DetailsButton).Click();
        CHECK(dialog.driver().top().text() == L"Banner Sheet");
        dialog.driver().top().Answer(IDCANCEL);

        list.Select(L"Turn the print by 180 degrees");
        // The same value list now serves another row, so the choice goes to the rotation and the
        // banner keeps its own.
        dialog.control(control::DetailsValueList).Select(L"On");
        REQUIRE(dialog.Confirm());
    }
    CHECK(finishing.banner.has(BannerFlag::On));
    CHECK(finishing.output.has(OutputFlag::Rotate180));

    {
        TestDialog dialog(test.context(), DialogId::FinishingDetails);
        dialog.control(control::DetailsList).Select(L"Banner sheet");
        CHECK(dialog.control(control::DetailsValueList).text() == L"Automatic");
        dialog.control(control::DetailsValueList).Select(L"Off");
        REQUIRE(dialog.Cancel());
    }
    // The cancelled dialog had shown Off, yet the record still holds what the first one confirmed.
    CHECK(finishing.banner.has(BannerFlag::On));
}

TEST_CASE("the finishing details leave every byte of the settings unless OK follows a change") {
    enum class Close { OkUnchanged, CancelAfterChanges, CancelAfterDefaults };
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        for (const Close close : {Close::OkUnchanged, Close::CancelAfterChanges, Close::CancelAfterDefaults}) {
            CAPTURE(model);
            CAPTURE(static_cast<int>(close));
            TestSettings test(model);
            // Away from the defaults, so that Restore defaults has something to change.
            test.settings().pdl.finishing.output.Set(OutputFlag::Rotate180);
            test.settings().pdl.finishing.skipBlankPages = SkipBlankPages::Off;
            test.Reload();
            WorkingSettingsRecord before;
            // Copies the record as raw bytes, after Reload has had its chance to adjust it, so
            // that the comparison at the end covers fields that no row of the dialog shows.
            std::memcpy(&before, &test.settings(), sizeof before);
            {
                TestDialog dialog(test.context(), DialogId::FinishingDetails);
                const Window list = dialog.control(control::DetailsList);
                const std::vector<std::wstring> rows = list.items();
                // Makes sure that there are rows to change, or the loop below could pass without
                // doing anything.
                REQUIRE(rows.size() >= 3);
                if (close != Close::OkUnchanged) {
                    // Another value in every row that offers one.
                    for (const std::wstring& row : rows) {
                        list.Select(row);
                        const Window value = dialog.control(control::DetailsValueList);
                        // The shared value list is hidden for rows edited in another way, and a
                        // list of one value offers nothing else to choose.
                        if (!value.visible() || value.items().size() < 2) continue;
                        // Picks a value that differs from the present one: from index 0 it goes to
                        // 1, from any other back to 0.
                        value.Select(value.selection() == 0 ? 1 : 0);
                    }
                }
                if (close == Close::CancelAfterDefaults) dialog.control(control::RestoreDefaults).Click();
                // The outer parentheses make doctest take the whole conditional as one value
                // instead of splitting it at the comparison.
                REQUIRE((close == Close::OkUnchanged ? dialog.Confirm() : dialog.Cancel()));
            }
            CHECK(std::memcmp(&before, &test.settings(), sizeof before) == 0);
        }
    }
}

// Turns a row on, restores the defaults and then uses the value list again without choosing the
// row anew, to show that list and row still belong together.
TEST_CASE("Restore defaults keeps the chosen row of the finishing details, and shows the default in it and below it") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.finishing.output.Clear(OutputFlag::Rotate180);
    test.Reload();
    TestDialog dialog(test.context(), DialogId::FinishingDetails);
    const Window list = dialog.control(control::DetailsList);
    list.Select(L"Turn the print by 180 degrees");
    const int row = list.selection();
    const Window value = dialog.control(control::DetailsValueList);
    value.Select(L"On");
    // Column 1 of the list holds the value of the row, beside its name in column 0.
    REQUIRE(ListCell(list, row, 1) == L"On");

    dialog.control(control::RestoreDefaults).Click();
    CHECK(list.selection() == row);
    CHECK(ListCell(list, row, 1) == L"Off");
    CHECK(value.visible());
    CHECK(value.text() == L"Off");
    // The value list still speaks for the row: a choice in it is that row's.
    value.Select(L"On");
    CHECK(ListCell(list, row, 1) == L"On");
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.finishing.output.has(OutputFlag::Rotate180));
}

TEST_CASE("the details offer to print always in full colour on a colour device that can fix its colour") {
    // The device's special service shares the number of the feature, but not its meaning.
    const struct {
        DeviceModel model;
        bool fixColor;
        bool specialService;
        bool listed;
    } kCases[] = {{DeviceModel::Colour, true, false, true},
                  {DeviceModel::Colour, false, true, false},
                  {DeviceModel::Mono, true, true, false}};
    for (const auto& [model, fixColor, specialService, listed] : kCases) {
        CAPTURE(fixColor);
        CAPTURE(specialService);
        TestSettings test(model);
        // The flag for fixed colour and the special service are set apart in each case, so a
        // mix-up of the two would list the row in the second case or miss it in the first.
        test.device().enabled.Assign(FlagId::FixColor, fixColor);
        test.device().enabled.Assign(FlagId::SpecialServiceA, specialService);
        TestDialog dialog(test.context(), DialogId::FinishingDetails);
        const std::vector<std::wstring> rows = dialog.control(control::DetailsList).items();
        CHECK((std::ranges::find(rows, L"Always print in full colour") != rows.end()) == listed);
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE(
    "the shared text field of the finishing details holds and lets through what a job text of the device may hold") {
    for (const auto& [lowEnd, bytes] : {std::pair{false, 24}, std::pair{true, 22}}) {
        CAPTURE(lowEnd);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Assign(FlagId::LowEndDevice, lowEnd);
        REQUIRE(test.context().has(FeatureId::LongJobText));
        TestDialog dialog(test.context(), DialogId::FinishingDetails);
        const Window field = dialog.control(control::DetailsValueText);
        // Sends more characters than either limit, one by one as a keyboard would, so the field
        // itself has to stop at 24 or 22.
        for (int i = 0; i < 30; ++i) field.Send(WM_CHAR, L'x');
        CHECK(field.text().size() == static_cast<size_t>(bytes));
        // A job text of such a device may hold quotation marks, so OK takes them.
        field.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"say \"hi\""));
        CHECK(dialog.Confirm());
    }
}

TEST_CASE("a device compatible with the generic drivers lists only the document name and the metafile details") {
    TestSettings test(DeviceModel::Colour);
    // The other two flags would each bring a row of their own on an ordinary device; the
    // compatible one has to suppress them.
    test.device().enabled.Set({FlagId::GenericCompatible, FlagId::BannerPage, FlagId::PrintStartPosition});
    TestDialog dialog(test.context(), DialogId::FinishingDetails);
    const Window list = dialog.control(control::DetailsList);
    CHECK(list.items() == std::vector<std::wstring>{L"Document name", L"Spool as metafile"});

    CHECK(OpenDetails(dialog, L"Document name").title == L"Document Name");
    REQUIRE(dialog.Cancel());
}

TEST_CASE("a finishing detail is listed by what the device has, and the print position opens its own dialog") {
    enum class Curl { None, Switch, Modes };
    const struct {
        const wchar_t* row;
        bool serviceC;
        bool stillness;
        Curl curl;
        bool startPosition;
        bool listed;
    } kCases[] = {
        {L"Third service mode", true, false, Curl::None, false, true},
        {L"Third service mode", true, true, Curl::None, false, false},  // the quiet mode takes its place
        {L"Quiet mode", true, true, Curl::None, false, true},
        {L"Curl correction", false, false, Curl::Switch, false, true},
        {L"Curl correction", false, false, Curl::Modes, false, true},
        {L"Curl correction", false, false, Curl::None, false, false},
        {L"Print position", false, false, Curl::None, true, true},
        {L"Print position", false, false, Curl::None, false, false},
    };
    for (const auto& [row, serviceC, stillness, curl, startPosition, listed] : kCases) {
        CAPTURE(std::wstring(row));
        CAPTURE(serviceC);
        CAPTURE(stillness);
        CAPTURE(static_cast<int>(curl));
        CAPTURE(startPosition);
        TestSettings test(DeviceModel::Colour);
        DeviceRecord& device = test.device();
        // With this flag set the list would shrink to two rows, and the cases could not tell what
        // the other flags do.
        device.enabled.Clear(FlagId::GenericCompatible);
        device.enabled.Assign(FlagId::SpecialServiceC, serviceC);
        device.enabled.Assign(FlagId::StillnessMode, stillness);
        device.enabled.Assign(FlagId::CurlPaperAdjust, curl != Curl::None);
        // For Curl::None this writes Switch, which has no effect because the flag above is clear.
        // Both kinds of correction have to list the row.
        device.details.curlPaperAdjust = curl == Curl::Modes ? CurlCorrection::Modes : CurlCorrection::Switch;
        device.enabled.Assign(FlagId::PrintStartPosition, startPosition);
        TestDialog dialog(test.context(), DialogId::FinishingDetails);
        const Window list = dialog.control(control::DetailsList);
        const std::vector<std::wstring> rows = list.items();
        // Ends the test at once on a mismatch, because the code below opens the row and needs it
        // to be there.
        REQUIRE((std::ranges::find(rows, row) != rows.end()) == listed);
        if (listed && startPosition) {
            CHECK(OpenDetails(dialog, row).title == L"Print Position");
        }
        REQUIRE(dialog.Cancel());
    }
}

}  // namespace
}  // namespace velmo
