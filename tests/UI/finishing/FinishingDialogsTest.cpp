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

TEST_CASE("the booklet options refuse sheets per set beyond the range, and a gutter beyond the widest") {
    TestSettings test;
    const bool inches = test.context().userData().usesInches();
    test.settings().layout.booklet.flags = {BookletFlag::DivideIntoSets, BookletFlag::UseGutter};
    test.settings().layout.booklet.sheetsPerSet = 5;
    test.Reload();

    TestDialog dialog(test.context(), DialogId::BookletOptions);
    CHECK(dialog.control(control::SheetsPerSet).enabled());
    dialog.control(control::SheetsPerSet).Type(L"99");
    CHECK_FALSE(dialog.Confirm());
    CHECK(dialog.Dismiss() == MessageId::ValueOutOfRange);
    CHECK(dialog.focused() == control::SheetsPerSet);

    dialog.control(control::SheetsPerSet).Type(L"3");
    // In inches 2.0 is cut to tenths and rounded to 51 mm.
    dialog.control(control::BookletGutter).Type(inches ? L"2.0" : L"51");
    CHECK_FALSE(dialog.Confirm());
    CHECK(dialog.Dismiss() == MessageId::ValueOutOfRange);
    CHECK(dialog.focused() == control::BookletGutter);

    dialog.control(control::BookletGutter).Type(inches ? L"1.19" : L"28");
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().layout.booklet.sheetsPerSet == 3);
    CHECK(test.settings().layout.booklet.gutter == 280);
}

TEST_CASE("the sheets per set follow the printing method") {
    TestSettings test;
    TestDialog dialog(test.context(), DialogId::BookletOptions);
    dialog.control(control::AllPagesAtOnce).Click();
    CHECK_FALSE(dialog.control(control::SheetsPerSet).enabled());
    dialog.control(control::DivideIntoSets).Click();
    CHECK(dialog.control(control::SheetsPerSet).enabled());
    REQUIRE(dialog.Cancel());
    CHECK_FALSE(test.settings().layout.booklet.flags.has(BookletFlag::DivideIntoSets));
}

}  // namespace
}  // namespace velmo
