#include "core/datafile/DriverDataRecord.h"
#include "ids/FinishingDialogs.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("a gutter wider than the device allows keeps the dialog open; OK keeps one that fits, Cancel none") {
    TestSettings test;
    const bool inches = test.context().userData().usesInches();
    REQUIRE(test.context().driverData().maxBindingMargin == 50);
    test.settings().layout.gutter = 5;

    {
        TestDialog dialog(test.context(), DialogId::Gutter);
        // 2.1 in is 53 mm once cut to whole millimetres.
        dialog.control(control::Gutter).Type(inches ? L"2.1" : L"51");
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == MessageId::GutterOutOfRange);
        CHECK(dialog.focused() == control::Gutter);

        dialog.control(control::Gutter).Type(inches ? L"0.5" : L"13");
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().layout.gutter == 13);
    }
    {
        TestDialog dialog(test.context(), DialogId::Gutter);
        CHECK(dialog.control(control::Gutter).text() == (inches ? L"0.5" : L"13"));
        dialog.control(control::Gutter).Type(inches ? L"2.0" : L"50");
        REQUIRE(dialog.Cancel());
        CHECK(test.settings().layout.gutter == 13);
    }
}

}  // namespace
}  // namespace velmo
