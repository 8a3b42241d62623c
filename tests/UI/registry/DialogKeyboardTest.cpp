#include <doctest/doctest.h>

#include "base/Text.h"
#include "ids/Quality.h"
#include "support/KeyboardDriving.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("the inserted sheets, colour adjustment and print quality dialogs are worked with the keyboard alone") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        for (const DialogId id : {DialogId::InsertingSheet, DialogId::ColorAdjustment, DialogId::QualityMode}) {
            CAPTURE(std::to_underlying(model));
            CAPTURE(std::to_underlying(id));
            TestSettings test(model);
            TestDialog dialog(test.context(), id);
            WindowDriver& driver = dialog.driver();
            const std::wstring missed = MissedTabStops(driver, dialog.page());
            CHECK_MESSAGE(missed.empty(), WideToAnsi(L"Tab does not reach" + missed));
            const std::wstring wrong = StrayAccessKeys(driver, dialog.page());
            CHECK_MESSAGE(wrong.empty(), WideToAnsi(L"An access key goes astray:" + wrong));
            // Escape cancels, on a dialog as on a sheet.
            Press(driver, VK_ESCAPE);
            REQUIRE(driver.finished());
            driver.Finish();
            CHECK(dialog.result().result != IDOK);
            CHECK_FALSE(dialog.result().changed);
        }
    }
}

TEST_CASE("Enter takes the objective that the arrow keys chose in the print quality dialog") {
    TestSettings test(DeviceModel::Colour);
    const PrintObjective before = test.settings().quality.objective;
    TestDialog dialog(test.context(), DialogId::QualityMode);
    WindowDriver& driver = dialog.driver();
    const Window objectives = dialog.control(control::Objective);
    REQUIRE(objectives.selection() == 0);
    driver.Perform([&] { SetFocus(objectives.handle()); });
    Press(driver, VK_DOWN);
    CHECK(objectives.selection() == 1);
    Press(driver, VK_RETURN);
    REQUIRE(driver.finished());
    driver.Finish();
    CHECK(dialog.result().result == IDOK);
    CHECK(test.settings().quality.objective != before);
}

}  // namespace
}  // namespace velmo
