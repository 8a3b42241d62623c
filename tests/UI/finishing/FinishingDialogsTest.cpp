/*
 * Tests the dialogs behind the finishing settings: gutter, booklet, staples, binding, folding,
 * stacking, numbering, print position, poster and the booklet's cover. Each test prepares a device
 * and a settings record, opens one dialog, works it as a user would and reads back the record, the
 * setting's value or what the dialog shows. Reload takes up changes to the record and Rebuild
 * those to the device, so they stand between the preparation and the dialog. Some tests send the
 * same settings as commands of the programming interface, which use other units and numbers than
 * the dialog. Entries depend on the unit of measure, so many tests run in inches and in
 * millimetres.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "UI/dialogs/finishing/BookletProcs.h"
#include "base/Handles.h"
#include "context/PCPdlData.h"
#include "context/PDLUserData.h"
#include "context/Units.h"
#include "context/window/Bitmaps.h"
#include "core/PaperIds.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/paper/PaperSizeList.h"
#include "device/DeviceQueries.h"
#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceTable.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/FinishingSummary.h"
#include "ids/MediaLibrary.h"
#include "ids/PageSetup.h"
#include "ids/PaperSource.h"
#include "ids/QualityDetails.h"
#include "ids/SettingPages.h"
#include "settings/PaperSizeQueries.h"
#include "support/ImportRedirect.h"
#include "support/KeyboardDriving.h"
#include "support/ScopedMeasurement.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/TestText.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

/// Types `text` and presses OK, which must show `message` and put the user back in the field.
void CheckRefused(TestDialog& dialog, ControlId field, std::wstring_view text, MessageId message) {
    // The dialog is still open when this returns, so the caller can type a better value at once or
    // has to cancel it.
    dialog.control(field).Type(text);
    CHECK_FALSE(dialog.Confirm());
    // The message has to go first: the focus returns to the field when the box closes, which the
    // next line checks.
    CHECK(dialog.Dismiss() == message);
    CHECK(dialog.focused() == field);
}

TEST_CASE("a gutter wider than the device allows keeps the dialog open; OK keeps one that fits, Cancel none") {
    TestSettings test;
    // The unit comes from the user's own setup here, so each entry is given for both and the test
    // holds either way.
    const bool inches = test.context().userData().usesInches();
    // The entries below are chosen around this limit; with another one they would prove nothing.
    REQUIRE(test.context().driverData().maxBindingMargin == 50);
    test.settings().layout.gutter = 5;

    {
        TestDialog dialog(test.context(), DialogId::Gutter);
        // Nor does the setting take such an entry meanwhile.
        CheckRefused(dialog, control::Gutter, inches ? L"3" : L"51", MessageId::GutterOutOfRange);
        // A refused entry must not slip into the setting while the dialog stays open: it still
        // holds the 5 mm set above.
        CHECK(test.value(SettingId::Gutter) == "5");
        // 2.1 in is 53 mm once cut to whole millimetres.
        CheckRefused(dialog, control::Gutter, inches ? L"2.1" : L"51", MessageId::GutterOutOfRange);

        // 0.5 in is 12.7 mm, cut to 12.
        dialog.control(control::Gutter).Type(inches ? L"0.5" : L"12");
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().layout.gutter == 12);
    }
    {
        TestDialog dialog(test.context(), DialogId::Gutter);
        // 12 mm is 0.47 in, which the field shows rounded to a tenth, so the user sees the 0.5
        // that was typed.
        CHECK(dialog.control(control::Gutter).text() == (inches ? L"0.5" : L"12"));
        // A value within the range, so that Cancel alone is the reason why the record keeps 12.
        dialog.control(control::Gutter).Type(inches ? L"2.0" : L"50");
        REQUIRE(dialog.Cancel());
        CHECK(test.settings().layout.gutter == 12);
    }
    {
        // The widest is taken; 2.0 in is 50.8 mm, cut to 50.
        TestDialog dialog(test.context(), DialogId::Gutter);
        dialog.control(control::Gutter).Type(inches ? L"2.0" : L"50");
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().layout.gutter == 50);
    }
}

// Runs a table of entries through a fresh dialog each. What the field can read is converted and
// cut to whole millimetres: 1.1 in is 27.94 mm and becomes 27, +1 is 25.4 mm and becomes 25, and
// 1.3 in is 33.02 mm and becomes 33.
TEST_CASE("in inches OK of the gutter dialog lets through only what its field can read, and that is stored") {
    const ScopedMeasurement inches(L"1");
    TestSettings test;
    REQUIRE(test.context().userData().usesInches());
    struct Entry {
        std::wstring_view text;
        // An optional and not a zero for refusal, since 0 is an entry that OK accepts.
        std::optional<uint8_t> stored;  // mm; none where OK must refuse the entry
    };
    // The field takes three characters.
    constexpr Entry kEntries[] = {
        {L".5", std::nullopt}, {L"-0", std::nullopt}, {L"1,5", std::nullopt}, {L"", std::nullopt}, {L"+1", 25},
        {L"0.5", 12},          {L"1.1", 27},          {L"1.3", 33},           {L"0", 0},
    };
    for (const auto& [text, stored] : kEntries) {
        CAPTURE(std::wstring(text));
        // Put back for each entry, so that a refused one is seen to leave 5 and not the value of
        // the entry before.
        test.settings().layout.gutter = 5;
        TestDialog dialog(test.context(), DialogId::Gutter);
        if (!stored) {
            CheckRefused(dialog, control::Gutter, text, MessageId::GutterOutOfRange);
            REQUIRE(dialog.Cancel());
            CHECK(test.settings().layout.gutter == 5);
            continue;
        }
        dialog.control(control::Gutter).Type(text);
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().layout.gutter == *stored);
    }
}

// The order of stepping and limiting shows in the result. From 60 a step down gives 59, held to
// 50; limiting first would give 49. From -3 a step up gives -2, held to 0, where limiting first
// would give 1.
TEST_CASE("the gutter's arrows step from what was typed, and only the result is held to the range") {
    struct Case {
        bool inches;
        const wchar_t* typed;
        int delta;
        const wchar_t* shown;
        uint8_t stored;  // mm
    };
    // The widest gutter is 50 mm, 2.0 in.
    constexpr Case kCases[] = {
        {false, L"20", 1, L"21", 21}, {false, L"60", -1, L"50", 50}, {false, L"-3", 1, L"0", 0},
        {false, L"x", -1, L"0", 0},   {true, L"1.0", 1, L"1.1", 27}, {true, L"3.0", -1, L"2.0", 50},
        {true, L"-1", 1, L"0.0", 0},
    };
    for (const Case& c : kCases) {
        CAPTURE(c.inches);
        CAPTURE(WideToMultiByte(c.typed, CP_UTF8));
        const ScopedMeasurement measurement(c.inches ? L"1" : L"0");
        TestSettings test;
        REQUIRE(test.context().userData().usesInches() == c.inches);
        test.settings().layout.gutter = 5;
        TestDialog dialog(test.context(), DialogId::Gutter);
        const Window gutter = dialog.control(control::Gutter);
        gutter.Type(c.typed);
        // In inches one step is a tenth: 1.0 goes to 1.1, which is 27.94 mm and is stored as 27.
        dialog.Spin(control::GutterSpin, c.delta);
        CHECK(gutter.text() == std::wstring_view(c.shown));
        // The step is taken at once.
        CHECK(test.settings().layout.gutter == c.stored);
    }
}

TEST_CASE("the booklet options refuse sheets per set beyond the range, and a gutter beyond the widest") {
    for (const bool inches : {false, true}) {
        CAPTURE(inches);
        const ScopedMeasurement measurement(inches ? L"1" : L"0");
        TestSettings test;
        REQUIRE(test.context().userData().usesInches() == inches);
        // Both flags are needed for the two fields under test to take an entry: the sets for the
        // sheets, the gutter for its width.
        test.settings().layout.booklet.flags = {BookletFlag::DivideIntoSets, BookletFlag::UseGutter};
        test.settings().layout.booklet.sheetsPerSet = 5;
        test.Reload();

        TestDialog dialog(test.context(), DialogId::BookletOptions);
        CHECK(dialog.control(control::SheetsPerSet).enabled());
        CheckRefused(dialog, control::SheetsPerSet, L"99", MessageId::ValueOutOfRange);

        // A valid count has to stand in this field before OK can get as far as judging the gutter.
        dialog.control(control::SheetsPerSet).Type(L"3");
        // In inches OK cuts 2.0 to tenths and rounds it to 51 mm.
        CheckRefused(dialog, control::BookletGutter, inches ? L"2.0" : L"51", MessageId::ValueOutOfRange);

        // The field itself cuts 1.1 in (27.94 mm) down to whole millimetres.
        dialog.control(control::BookletGutter).Type(inches ? L"1.19" : L"28");
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().layout.booklet.sheetsPerSet == 3);
        // The booklet's gutter is kept in tenths of a millimetre, unlike the plain gutter with its
        // whole ones: 28 mm is 280, and 1.1 in cut to 27 mm is 270.
        CHECK(test.settings().layout.booklet.gutter == (inches ? 270 : 280));
    }
}

// The width is kept in hundredths of a millimetre, so the widest of 10 mm is stored as 1000. In
// inches the same limit lies at 0.400, and one step more, 0.401 in or 10.19 mm, is refused.
TEST_CASE("the booklet options refuse a creep correction wider than 10 mm, on a device with any further functions") {
    for (const bool inches : {false, true}) {
        CAPTURE(inches);
        const ScopedMeasurement unit(inches ? L"1" : L"0");
        TestSettings test;
        REQUIRE(test.context().userData().usesInches() == inches);
        // The function switch of the same number as the question whether the device corrects the creep by itself.
        test.device().enabled.Set({FlagId::DeviceBooklet, FlagId::Ugrv});
        // What the driver offers is worked out from the device, so the flags set above count from
        // here on.
        test.Rebuild();
        test.settings().page.layout = PageLayout::Booklet;
        test.settings().pdl.finishing.output.Set(OutputFlag::CreepCorrection);
        // The width field is open to typing for a correction that is on and set for the entire
        // copy; the REQUIRE below relies on it.
        test.settings().pdl.finishing.creepSetting = CreepSetting::EntireCopy;
        test.Reload();

        // 0.4 in is 10.16 mm, of which the device takes 10.
        for (const auto& [typed, stored] : {std::pair{L"0", 0U}, {inches ? L"0.400" : L"10.00", 1000U}}) {
            TestDialog dialog(test.context(), DialogId::BookletOptions);
            REQUIRE(dialog.control(control::CreepWidth).enabled());
            CheckRefused(dialog, control::CreepWidth, inches ? L"0.401" : L"10.01", MessageId::ValueOutOfRange);
            CheckRefused(dialog, control::CreepWidth, inches ? L"-0.01" : L"-0.1", MessageId::ValueOutOfRange);
            dialog.control(control::CreepWidth).Type(typed);
            REQUIRE(dialog.Confirm());
            CHECK(test.settings().pdl.finishing.creepWidth == stored);
        }
    }
}

// The creep width differs from the plain gutter here: an entry that cannot be read sets the width
// to 0 at once and brings no message.
TEST_CASE("in inches the creep correction field reads an unreadable entry as none") {
    const ScopedMeasurement inches(L"1");
    TestSettings test;
    REQUIRE(test.context().userData().usesInches());
    test.device().enabled.Set(FlagId::DeviceBooklet);
    test.Rebuild();
    test.settings().page.layout = PageLayout::Booklet;
    test.settings().pdl.finishing.output.Set(OutputFlag::CreepCorrection);
    test.settings().pdl.finishing.creepSetting = CreepSetting::EntireCopy;
    // Starts at 5 mm, so that the 0 read below can come from nothing but the entry.
    test.settings().pdl.finishing.creepWidth = 500;
    test.Reload();

    TestDialog dialog(test.context(), DialogId::BookletOptions);
    REQUIRE(dialog.control(control::CreepWidth).enabled());
    dialog.control(control::CreepWidth).Type(L"x");
    CHECK(test.value(SettingId::CreepCorrectionWidth) == "0");
    REQUIRE(dialog.Cancel());
}

// Asks the picture functions directly with a record of its own, with no device and no dialog. A
// set of one sheet gives 6484 and a set of several 6485; without sets it is 6486.
TEST_CASE("the booklet options picture the printing method by its sheets per set, and the creep by its setting") {
    WorkingSettingsRecord record{};
    BookletSettings& booklet = record.layout.booklet;
    PdlFinishingSettings& finishing = record.pdl.finishing;
    const auto booklets = [&] { return std::to_underlying(BookletPictureFor(record)); };
    booklet.sheetsPerSet = 1;
    CHECK(booklets() == 6486);  // all pages at once
    booklet.flags = BookletFlag::DivideIntoSets;
    CHECK(booklets() == 6484);
    booklet.sheetsPerSet = 5;
    CHECK(booklets() == 6485);
    // Folded but not stitched, the sets count in their own field.
    finishing.finisher.Set(FinisherFlag::CenterFold);
    finishing.foldedSheetsPerSet = 1;
    CHECK(booklets() == 6484);
    // The two counts are set against each other, 3 and 1, so the picture tells which of them was
    // read: 6485 means the folded count.
    finishing.foldedSheetsPerSet = 3;
    booklet.sheetsPerSet = 1;
    CHECK(booklets() == 6485);
    // With stitching the ordinary count decides again. It is 1, so the picture goes back to that
    // of single sheets.
    booklet.flags.Set(BookletFlag::SaddleStitch);
    CHECK(booklets() == 6484);

    const std::pair<CreepSetting, uint32_t> creeps[] = {
        {CreepSetting::ByDevice, 17064}, {CreepSetting::PerPage, 17065}, {CreepSetting::EntireCopy, 17066}};
    for (const auto& [creep, picture] : creeps) {
        // The creep picture depends on this setting alone here; the record is otherwise the same
        // in the three passes.
        finishing.creepSetting = creep;
        CHECK(std::to_underlying(CreepPictureFor(record)) == picture);
    }
}

// Reads the icon handle from the static control before and after the click. It is enough that the
// two differ, as the test above says which picture belongs to which method.
TEST_CASE("the booklet options picture follows the printing method at once") {
    TestSettings test;
    // Starts from all pages at once, so that the click below is a change of method.
    test.settings().layout.booklet.flags.Clear(BookletFlag::DivideIntoSets);
    test.Reload();
    TestDialog dialog(test.context(), DialogId::BookletOptions);
    const auto picture = [&] { return dialog.control(control::BookletPicture).Send(STM_GETICON); };
    const LRESULT allPages = picture();
    REQUIRE(allPages != 0);
    dialog.control(control::DivideIntoSets).Click();
    CHECK(picture() != allPages);
    REQUIRE(dialog.Cancel());
}

// The empty field is the point: it is refused for a booklet that is folded and not stitched, and
// let through for a stitched one, whose sets are counted in another field.
TEST_CASE("a booklet folded without stitches needs its own sheets per set, which others may leave unread") {
    TestSettings test;
    test.device().finishing.Set(Finishing::SaddleStitch);
    test.device().enabled.Set(FlagId::DeviceBooklet);  // whose options have the field
    test.Rebuild();
    // Tells at once if the preparation failed to give this device the separate count.
    REQUIRE(test.context().has(FeatureId::SheetsPerSet));
    for (const bool foldedOnly : {true, false}) {
        CAPTURE(foldedOnly);
        WorkingSettingsRecord& record = test.settings();
        record.layout.booklet.flags = BookletFlag::DivideIntoSets;
        // Both passes fold in the centre; the stitching is all that differs between them.
        record.layout.booklet.flags.Assign(BookletFlag::SaddleStitch, !foldedOnly);
        record.pdl.finishing.finisher.Set(FinisherFlag::CenterFold);
        test.Reload();
        TestDialog dialog(test.context(), DialogId::BookletOptions);
        REQUIRE(dialog.control(control::FoldedSheetsPerSet).exists());
        // A number beyond the range is refused in both passes, even where the field may be left
        // empty.
        CheckRefused(dialog, control::FoldedSheetsPerSet, L"9", MessageId::ValueOutOfRange);
        dialog.control(control::FoldedSheetsPerSet).Type(L"");
        if (foldedOnly) {
            CHECK_FALSE(dialog.Confirm());
            CHECK(dialog.Dismiss() == MessageId::ValueOutOfRange);
            REQUIRE(dialog.Cancel());
        } else {
            CHECK(dialog.Confirm());
        }
    }
}

// Nothing is changed in the dialog: pressing OK with a booklet chosen is what switches the
// distinction off.
TEST_CASE("OK of the booklet options makes a booklet print without telling colour and black pages apart") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::MonoDistinctionMode);
    test.Rebuild();
    // The booklet is chosen first and the distinction afterwards, and the REQUIRE confirms that
    // EDGE stood beside the booklet before the dialog opened.
    test.Select(SettingId::PrintingSides, "BOOKLET");
    test.Select(SettingId::MonoDistinctionMode, "EDGE");
    REQUIRE(test.value(SettingId::MonoDistinctionMode) == "EDGE");
    TestDialog dialog(test.context(), DialogId::BookletOptions);
    REQUIRE(dialog.Confirm());
    CHECK(test.value(SettingId::MonoDistinctionMode) == "OFF");
    // The setting's value and the record are checked apart, since the one could be changed without
    // the other.
    CHECK(test.settings().pdl.quality.monoDistinction == MonoDistinction::Off);
}

// Clicks one method after the other and looks at the field after each, so the field must follow
// without OK. The last choice is cancelled, and the flag in the record stays clear.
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

TEST_CASE(
    "the booklet options show the method and gutter that the record holds, and OK changes the method's bit alone") {
    TestSettings test;
    BookletSettings& booklet = test.settings().layout.booklet;
    booklet.flags = {BookletFlag::DivideIntoSets, BookletFlag::UseGutter};
    test.Reload();
    TestDialog dialog(test.context(), DialogId::BookletOptions);
    CHECK(dialog.control(control::DivideIntoSets).checked());
    CHECK_FALSE(dialog.control(control::AllPagesAtOnce).checked());
    CHECK(dialog.control(control::UseBookletGutter).checked());
    dialog.control(control::AllPagesAtOnce).Click();
    REQUIRE(dialog.Confirm());
    // Compares the whole word of flags. The bit for the sets is gone, the gutter's bit stands, and
    // no other bit has been added.
    CHECK(booklet.flags.word() == std::to_underlying(BookletFlag::UseGutter));
}

// The record holds 255 tenths, finer than the dialog shows. Shown as 25 and stepped to 26 it is
// stored as 260; in inches 1.0 steps to 1.1, which is 27.94 mm, cut to 27 and stored as 270.
TEST_CASE("the booklet's gutter shows whole millimetres or tenths of an inch, and its range in the same unit") {
    for (const bool inches : {false, true}) {
        CAPTURE(inches);
        const ScopedMeasurement unit(inches ? L"1" : L"0");
        TestSettings test;
        // The range texts below are written out for this limit.
        REQUIRE(test.context().driverData().maxBindingMargin == 50);
        test.settings().layout.booklet.flags = {BookletFlag::DivideIntoSets, BookletFlag::UseGutter};
        test.settings().layout.booklet.gutter = 255;
        test.Reload();
        TestDialog dialog(test.context(), DialogId::BookletOptions);
        // 25.5 mm is 1.004 in; 50 mm is 1.97 in.
        CHECK(dialog.control(control::BookletGutter).text() == (inches ? L"1.0" : L"25"));
        CHECK(dialog.control(control::BookletGutterRange).text() ==
              (inches ? L"inches (0.0 to 2.0)" : L"mm (0 to 50)"));
        // The spin steps the shown unit, and OK keeps the step.
        dialog.Spin(control::BookletGutterSpin, 1);
        // The step starts from the number shown and not from the 25.5 mm held, so the half
        // millimetre is lost.
        CHECK(dialog.control(control::BookletGutter).text() == (inches ? L"1.1" : L"26"));
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().layout.booklet.gutter == (inches ? 270 : 260));
    }
}

// The record knows two openings and the orientation gives them their names, so index 1 is the
// right side on an upright page and the bottom on a turned one, stored alike.
TEST_CASE("the booklet opens on the left or right of an upright page, at the top or bottom of a turned one") {
    for (const auto& [orientation, sides] :
         {std::pair{DMORIENT_PORTRAIT, std::vector<std::wstring>{L"Left opening", L"Right opening"}},
          {DMORIENT_LANDSCAPE, std::vector<std::wstring>{L"Top opening", L"Bottom opening"}}}) {
        CAPTURE(orientation);
        TestSettings test;
        // The orientation goes through its setting and not straight into the record, and it has to
        // stand before the dialog names the sides.
        test.Select(SettingId::Orientation, orientation == DMORIENT_PORTRAIT ? "PORTRAIT" : "LANDSCAPE");
        test.settings().layout.booklet.opening = BookletOpening::RightOrBottom;
        test.Reload();
        TestDialog dialog(test.context(), DialogId::BookletOptions);
        CHECK(dialog.control(control::BookletOpening).items() == sides);
        CHECK(dialog.control(control::BookletOpening).selection() == 1);
        dialog.control(control::BookletOpening).Select(0);
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().layout.booklet.opening == BookletOpening::LeftOrTop);
    }
}

// Each case checks both directions of the mapping: the stored position must light the button in
// `shown`, and a click on `clicked` must store `chosen`. On a turned page a stored upper left
// corner lights the upper right button.
TEST_CASE("each staple button staples the corner or side that the page's orientation gives it, and OK alone keeps it") {
    struct Case {
        short orientation;
        StaplePosition stored;
        ControlId shown;
        ControlId clicked;
        StaplePosition chosen;
    };
    // A turned page turns the positions a quarter under the buttons: its upper left button staples the lower left.
    // The job is bound on the left, where 9, 12 and 15 can be stapled.
    const Case cases[] = {
        {DMORIENT_PORTRAIT, StaplePosition::LeftDouble, control::StapleLeft, control::StapleLowerLeft,
         StaplePosition::LowerLeft},
        {DMORIENT_LANDSCAPE, StaplePosition::UpperLeft, control::StapleUpperRight, control::StapleUpperLeft,
         StaplePosition::LowerLeft},
        {DMORIENT_LANDSCAPE, StaplePosition::LeftDouble, control::StapleTop, control::StapleUpperRight,
         StaplePosition::UpperLeft},
    };
    for (const Case& c : cases) {
        CAPTURE(c.orientation);
        CAPTURE(std::to_underlying(c.stored));
        TestSettings test;
        test.Select(SettingId::Orientation, c.orientation == DMORIENT_PORTRAIT ? "PORTRAIT" : "LANDSCAPE");
        test.Select(SettingId::FinishingMethod, "STAPLE");
        // Binding on the left decides which positions can be stapled; the clicked buttons have to
        // be among them.
        test.Select(SettingId::BindingLocation, "LONGLT");
        test.settings().finishing.staplePosition = c.stored;
        test.Reload();
        // Cancel comes first and leaves the stored position, so the second pass with OK starts
        // from the same state.
        for (const bool keep : {false, true}) {
            CAPTURE(keep);
            TestDialog dialog(test.context(), DialogId::Staple);
            CHECK(dialog.control(c.shown).checked());
            REQUIRE(dialog.control(c.clicked).enabled());
            dialog.control(c.clicked).Click();
            // Closes the dialog in a statement of its own, which leaves one plain value for
            // REQUIRE.
            const bool closed = keep ? dialog.Confirm() : dialog.Cancel();
            REQUIRE(closed);
            CHECK(test.settings().finishing.staplePosition == (keep ? c.chosen : c.stored));
        }
    }
}

// The record keeps tenths of a millimetre: 2.5 mm is 25, and 0.10 in, which is 2.54 mm, becomes 25
// as well. So the last two checks hold in either unit.
TEST_CASE("finishing adjustments are checked in the unit shown, and OK keeps them") {
    TestSettings test;
    const bool inches = test.context().userData().usesInches();
    TestDialog dialog(test.context(), DialogId::FinishingAdjust);
    CheckRefused(dialog, control::CoverVertical, inches ? L"0.21" : L"5.1", MessageId::ValueOutOfRange);
    dialog.control(control::CoverVertical).Type(inches ? L"0.10" : L"2.5");
    // The trim reaches to 10 mm either way, while the cover's shift above already ends before 5.1
    // mm.
    CheckRefused(dialog, control::TrimAngleFore, inches ? L"-0.41" : L"-10.1", MessageId::ValueOutOfRange);
    dialog.control(control::TrimAngleFore).Type(inches ? L"-0.40" : L"-10.0");
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.finishing.coverShiftVertical == 25);
    // -0.40 in is -10.16 mm, beyond what the binder takes.
    CHECK(test.settings().pdl.finishing.trimAngleFore == -100);
}

TEST_CASE(
    "a finishing adjustment reads an entry that is no number as the step below zero in millimetres, and as "
    "none in inches") {
    for (const bool inches : {false, true}) {
        CAPTURE(inches);
        const ScopedMeasurement measurement(inches ? L"1" : L"0");
        TestSettings test;
        REQUIRE(test.context().userData().usesInches() == inches);
        TestDialog dialog(test.context(), DialogId::FinishingAdjust);
        // A lone minus sign is what stands in the field while someone begins to type a negative
        // number.
        dialog.control(control::TrimAngleFore).Type(L"-");
        // The setting follows the typing, so this is read with the dialog still open. The -1 is
        // one tenth of a millimetre below zero.
        CHECK(test.value(SettingId::TrimAngleFore) == (inches ? "0" : "-1"));
        REQUIRE(dialog.Cancel());
    }
}

// Three kinds of fields have to go back to zero: those that the record had adjusted, one that was
// typed just now and not yet confirmed, and those at zero already.
TEST_CASE("the defaults of the finishing adjustments put every field back to no adjustment, a typed one too") {
    TestSettings test;
    const bool inches = test.context().userData().usesInches();
    test.settings().pdl.finishing.coverShiftVertical = 25;
    test.settings().pdl.finishing.trimAngleFore = -100;
    test.Reload();
    TestDialog dialog(test.context(), DialogId::FinishingAdjust);
    constexpr ControlId kFields[] = {control::ContentVertical, control::CoverVertical,   control::CoverHorizontal,
                                     control::TrimAngleTop,    control::TrimAngleBottom, control::TrimAngleFore,
                                     control::TrimLocation};
    // Typed after opening and never stored, so Defaults has to replace the text of the field and
    // not just the value in the record.
    dialog.control(control::ContentVertical).Type(inches ? L"0.15" : L"4.0");
    dialog.control(control::RestoreDefaults).Click();
    for (const ControlId field : kFields) {
        CAPTURE(field);
        CHECK(dialog.control(field).text() == (inches ? L"0.00" : L"0.0"));
    }
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.finishing.coverShiftVertical == 0);
    CHECK(test.settings().pdl.finishing.trimAngleFore == 0);
    // This is the field that was typed in; OK after Defaults must not bring the typed value back.
    CHECK(test.settings().pdl.finishing.contentShiftVertical == 0);
}

TEST_CASE("the finishing adjustments picture the side on which the book opens, and none when it opens at neither") {
    TestSettings test;
    const auto pictureOf = [](TestDialog& dialog, ControlId control) {
        // The static control returns the handle of the icon that it shows, or null when it has
        // none.
        return reinterpret_cast<HICON>(dialog.control(control).Send(STM_GETICON, 0, 0));
    };
    // Gives null for None, which matches what an empty static control answers. For the rest it
    // relies on the resources returning the same handle for the same icon.
    const auto icon = [&](IconId id) {
        return id == IconId::None ? nullptr : test.context().resources().LoadResourceIcon(id);
    };
    const struct {
        uint8_t opening;
        IconId cover, trimAngle, trimLocation;
    } kCases[] = {
        {0, icon::CoverShiftLeft, icon::TrimAngleLeft, icon::TrimLocationLeft},
        {1, icon::CoverShiftRight, icon::TrimAngleRight, icon::TrimLocationRight},
        {2, IconId::None, IconId::None, IconId::None},
    };
    for (const auto& [opening, cover, trimAngle, trimLocation] : kCases) {
        CAPTURE(opening);
        // The value 2 has no enumerator that the cases name; list initialisation still makes the
        // enum from it, as a record written by another program might hold it.
        test.settings().layout.booklet.opening = BookletOpening{opening};
        TestDialog dialog(test.context(), DialogId::FinishingAdjust);
        CHECK(pictureOf(dialog, control::ContentPicture) == icon(icon::ContentShift));
        CHECK(pictureOf(dialog, control::CoverPicture) == icon(cover));
        CHECK(pictureOf(dialog, control::TrimAnglePicture) == icon(trimAngle));
        CHECK(pictureOf(dialog, control::TrimLocationPicture) == icon(trimLocation));
        REQUIRE(dialog.Cancel());
    }
}

// Commands use hundredths of a millimetre and the record tenths, so each value loses its last
// digit towards zero: -123 is kept as -12 and read back as -120.
TEST_CASE("settings commands adjust a bound book in hundredths of a millimetre, all values of a group or none") {
    TestSettings test;
    test.device().finishing.Set(Finishing::PerfectBinding);
    test.Rebuild();
    // Returns the buffer together with the result, because a GetValue call writes its answer into
    // the array. The array is a copy, so each call starts from the numbers given.
    const auto run = [&](SdkMode mode, SdkFunctionId function, std::array<int32_t, 3> values) {
        const SdkResult result = test.Run(mode, function, SdkBuffer::Of(values));
        return std::pair{result, values};
    };
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;

    // Valid numbers are refused as long as the job is not a bound book, which the next line makes
    // it.
    CHECK(run(SdkMode::SetValue, SdkFunctionId::ContentPageAdjustment, {123, 0}).first == SdkResult::Disabled);
    test.Select(SettingId::PrintingSides, "BINDING");

    CHECK(run(SdkMode::SetValue, SdkFunctionId::ContentPageAdjustment, {-123, 0}).first == SdkResult::Ok);
    CHECK(finishing.contentShiftVertical == -12);
    // One hundredth beyond the limit of 500 is refused, and the value set before it stands.
    CHECK(run(SdkMode::SetValue, SdkFunctionId::ContentPageAdjustment, {501, 0}).first == SdkResult::Disabled);
    CHECK(finishing.contentShiftVertical == -12);

    // The first value of this pair would be accepted alone; the second lies out of range and makes
    // the whole command fail.
    CHECK(run(SdkMode::SetValue, SdkFunctionId::CoverPageAdjustment, {100, -600}).first == SdkResult::Disabled);
    // 1000, -999 and 55 become 100, -99 and 5 tenths, so reading them back below gives 1000, -990
    // and 50.
    CHECK(run(SdkMode::SetValue, SdkFunctionId::TrimAngle, {1000, -999, 55}).first == SdkResult::Ok);
    CHECK(std::tuple{finishing.trimAngleTop, finishing.trimAngleBottom, finishing.trimAngleFore} ==
          std::tuple<int16_t, int16_t, int16_t>{100, -99, 5});
    CHECK(run(SdkMode::GetValue, SdkFunctionId::TrimAngle, {}).second == std::array<int32_t, 3>{1000, -990, 50});
    // The content has a single adjustment. Its second slot is answered with 0, and the third is
    // not written, as the 7 put there shows.
    CHECK(run(SdkMode::GetValue, SdkFunctionId::ContentPageAdjustment, {7, 7, 7}).second ==
          std::array<int32_t, 3>{-120, 0, 7});

    CHECK(run(SdkMode::SetDefault, SdkFunctionId::TrimAngle, {}).first == SdkResult::Ok);
    CHECK(std::tuple{finishing.trimAngleTop, finishing.trimAngleBottom, finishing.trimAngleFore} ==
          std::tuple<int16_t, int16_t, int16_t>{0, 0, 0});

    // The ranges give the maxima of the group's values, then their minima; a slot without a value holds 0.
    std::array<int32_t, 6> range{};
    CHECK(test.Run(SdkMode::GetValue, SdkFunctionId::TrimAngleRange, SdkBuffer::Of(range)) == SdkResult::Ok);
    CHECK(range == std::array<int32_t, 6>{1000, 1000, 1000, -1000, -1000, -1000});
    // Filled with 7 to show how far the answer reaches: a group of two slots writes four numbers,
    // two maxima and two minima, and leaves the last two places alone.
    range = {7, 7, 7, 7, 7, 7};
    CHECK(test.Run(SdkMode::GetValue, SdkFunctionId::ContentPageAdjustmentRange, SdkBuffer::Of(range)) ==
          SdkResult::Ok);
    CHECK(range == std::array<int32_t, 6>{500, 0, -500, 0, 7, 7});
    uint32_t size = 0;
    CHECK(test.Run(SdkMode::ValueType, SdkFunctionId::TrimAngleRange, SdkBuffer::Of(size)) == SdkResult::Ok);
    // The size is in bytes: six 32-bit numbers.
    CHECK(size == 24);
    CHECK(test.Run(SdkMode::ValueType, SdkFunctionId::TrimLocation, SdkBuffer{}) == SdkResult::Disabled);
}

// OK reads the number only while the box is ticked. The first dialog runs through refused entries
// and stores a count; the second leaves a 0 in the field but takes the tick away, and closes.
TEST_CASE("a stack of no copies, or of more than 9999, keeps the stacker dialog open") {
    TestSettings test;
    test.device().enabled.Set(FlagId::CopyForStack);
    test.Rebuild();
    TestDialog dialog(test.context(), DialogId::AutoEject);
    dialog.control(control::UseStackCopies).Click();
    CHECK(dialog.control(control::StackCopies).enabled());
    CheckRefused(dialog, control::StackCopies, L"0", MessageId::StackCopiesOutOfRange);
    // An entry that merely begins with a number is refused as a whole and not read as 1.
    CheckRefused(dialog, control::StackCopies, L"1x", MessageId::StackCopiesOutOfRange);
    // A fraction is cut before the count is judged.
    CheckRefused(dialog, control::StackCopies, L"0.5", MessageId::StackCopiesOutOfRange);
    dialog.control(control::StackCopies).Type(L"1");
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.finishing.finisher.has(FinisherFlag::CopiesPerStack));
    CHECK(test.settings().pdl.finishing.copiesPerStack == 1);

    // A count is asked for only while the stack is counted.
    TestDialog again(test.context(), DialogId::AutoEject);
    again.control(control::StackCopies).Type(L"0");
    // The box is still ticked from the first dialog, so this click turns the counting off with the
    // 0 standing in the field.
    again.control(control::UseStackCopies).Click();
    REQUIRE(again.Confirm());
    CHECK_FALSE(test.settings().pdl.finishing.finisher.has(FinisherFlag::CopiesPerStack));
}

// One number of the command stands for two fields of the record, a flag and a count. Zero clears
// the flag and leaves the count, so that 25 is still there when the flag is set again.
TEST_CASE("a settings command gives the copies of a stack, or 0 to stack the job whole") {
    TestSettings test;
    test.device().enabled.Set(FlagId::CopyForStack);
    test.Rebuild();
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    const int most = GetMaxCopyCount(test.device());

    CHECK(test.Set(SdkFunctionId::UseCopyForStack, 25) == SdkResult::Ok);
    CHECK(finishing.finisher.has(FinisherFlag::CopiesPerStack));
    CHECK(finishing.copiesPerStack == 25);
    CHECK(test.Get(SdkFunctionId::UseCopyForStack) == 25u);

    // One more than the device prints is refused, and the earlier count stays.
    CHECK(test.Set(SdkFunctionId::UseCopyForStack, most + 1) == SdkResult::Disabled);
    CHECK(finishing.copiesPerStack == 25);

    CHECK(test.Set(SdkFunctionId::UseCopyForStack, 0) == SdkResult::Ok);
    CHECK_FALSE(finishing.finisher.has(FinisherFlag::CopiesPerStack));
    CHECK(finishing.copiesPerStack == 25);
    // The answer follows the flag: the count in the record is still 25, yet the command reads 0.
    CHECK(test.Get(SdkFunctionId::UseCopyForStack) == 0u);

    // The eject timing is the stacker's alone.
    CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::AutoEjectTiming) == SdkResult::Disabled);
    finishing.outputTray = OutputTray::StackerAStack;
    finishing.ejectTiming = EjectTiming::After;
    test.Reload();
    // The printer's default cannot be set by its number, but SetDefault reaches it.
    CHECK(test.Set(SdkFunctionId::AutoEjectTiming, 0) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::AutoEjectTiming) == SdkResult::Ok);
    CHECK(finishing.ejectTiming == EjectTiming::PrinterDefault);

    // Where the rules take the timing away, a command still reads and sets it while the paper goes to the stacker.
    test.item(SettingId::AutoEjectTiming).MakeUnsupported();
    uint32_t type = 0;
    CHECK(test.Run(SdkMode::ValueType, SdkFunctionId::AutoEjectTiming, SdkBuffer::Of(type)) == SdkResult::Ok);
    // A size in bytes as for the ranges above, here of one 32-bit number.
    CHECK(type == 4);
    CHECK(test.Set(SdkFunctionId::AutoEjectTiming, 4) == SdkResult::Ok);
    CHECK(test.Get(SdkFunctionId::AutoEjectTiming) == 4u);
    // The command's 4 stands for ejecting after the job, and is read back as 4 although the record
    // keeps its own value.
    CHECK(finishing.ejectTiming == EjectTiming::After);
}

// The refused entries go through one dialog in turn, which stays open after each. Then both ends
// of the range are confirmed, the highest number here and 1 in a second dialog.
TEST_CASE("the first number of the copies lies from 1 to the most copies that the device prints") {
    TestSettings test;
    TestDialog dialog(test.context(), DialogId::Numbering);
    // The field takes no more than four digits.
    // Digits alone: a sign or a decimal point is refused, even where the number would be whole.
    for (const wchar_t* refused : {L"0", L"1 2", L"", L"5.0", L"+5"}) {
        CheckRefused(dialog, control::FirstNumber, refused, MessageId::StartNumberOutOfRange);
    }
    const int most = GetMaxCopyCount(test.device());
    // Takes the limit from the device and not as a fixed number, so the test follows whatever this
    // printer allows.
    dialog.control(control::FirstNumber).Type(std::to_wstring(most));
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.finishing.firstCopySetNumber == static_cast<uint32_t>(most));

    TestDialog again(test.context(), DialogId::Numbering);
    again.control(control::FirstNumber).Type(L"1");
    REQUIRE(again.Confirm());
    CHECK(test.settings().pdl.finishing.firstCopySetNumber == 1);
}

TEST_CASE("a shift of the print position is checked only while the origin is shifted, and is stored downwards") {
    for (const bool inches : {true, false}) {
        CAPTURE(inches);
        const ScopedMeasurement measurement(inches ? L"1" : L"0");
        TestSettings test;
        // The fields for each side exist on a device with this feature, so the test ends here
        // without it.
        REQUIRE(test.context().has(FeatureId::PrintPositionPerSide));
        REQUIRE(test.context().userData().usesInches() == inches);
        test.settings().pdl.finishing.backShiftTop = -7;
        test.Reload();
        {
            TestDialog dialog(test.context(), DialogId::DrawingShift);
            CHECK(dialog.control(control::BackShiftTop).text() == (inches ? L"0.3" : L"7"));
            // Far out of range, yet OK accepts it, because the flag for shifting the origin is
            // still clear.
            dialog.control(control::FrontShiftRight).Type(L"99");
            REQUIRE(dialog.Confirm());
        }
        // From here on the entries count, and the same field is refused beyond 50 mm.
        test.settings().pdl.finishing.output.Set(OutputFlag::ShiftOrigin);
        TestDialog dialog(test.context(), DialogId::DrawingShift);
        // Entries are cut to the unit: 2.09 in counts as 2.0, 50.9 mm as 50.
        CheckRefused(dialog, control::FrontShiftRight, inches ? L"2.1" : L"-51", MessageId::ShiftOutOfRange);
        dialog.control(control::FrontShiftRight).Type(inches ? L"2.09" : L"50.9");
        dialog.control(control::FrontShiftTop).Type(inches ? L"0.5" : L"13");
        REQUIRE(dialog.Confirm());
        // 13 mm goes in as -13. In inches 0.5 is 12.7 mm and comes to the same number.
        CHECK(test.settings().pdl.finishing.frontShiftTop == -13);
        CHECK(test.settings().pdl.finishing.frontShiftRight == 50);
    }
}

TEST_CASE("a print position moved up or to the left is kept in millimetres, as Windows reads the fields") {
    const ScopedMeasurement measurement(L"0");
    // Puts another function in place of the module's import of GetDlgItemInt for as long as this
    // object lives. It has to stand before the dialog opens and reads its fields.
    const ImportRedirect numbers(ModuleHandle(), "GetDlgItemInt", DialogNumberAsWindows);
    TestSettings test;
    test.settings().pdl.finishing.output.Set(OutputFlag::ShiftOrigin);
    TestDialog dialog(test.context(), DialogId::DrawingShift);
    // A shift up is shown negative and stored positive.
    struct Entry {
        ControlId field;
        std::wstring_view typed;
        // A pointer to the member, so that one loop can check four fields of the record, each
        // against its own entry.
        int8_t PdlFinishingSettings::* shift;
        int8_t stored;
    };
    const Entry entries[] = {{control::FrontShiftTop, L"-13", &PdlFinishingSettings::frontShiftTop, 13},
                             {control::FrontShiftRight, L"-50", &PdlFinishingSettings::frontShiftRight, -50},
                             {control::BackShiftTop, L"-1", &PdlFinishingSettings::backShiftTop, 1},
                             {control::BackShiftRight, L"-7.9", &PdlFinishingSettings::backShiftRight, -7}};
    // Fills the four fields before the single OK, each with a different number, so that a mix-up
    // between them would show.
    for (const Entry& entry : entries) dialog.control(entry.field).Type(entry.typed);
    REQUIRE(dialog.Confirm());
    for (const Entry& entry : entries) {
        // The last entry, -7.9, is cut at the point and kept as -7; the top fields turn -13 into
        // 13 and -1 into 1.
        CAPTURE(entry.typed);
        CHECK(test.settings().pdl.finishing.*entry.shift == entry.stored);
    }
}

// This device has a finer way to place the print, whose values the dialog does not show. The check
// on OK must go by the fields that are there, and put the user back into the one at fault.
TEST_CASE("a single-function printer checks the print position in the fields its dialog shows") {
    TestSettings test;
    test.device().kind = DeviceKind::Sfp;
    test.settings().pdl.finishing.output.Set(OutputFlag::ShiftOrigin);
    test.Rebuild();
    // Without this feature the device would be an ordinary one and the test would say nothing new.
    REQUIRE(test.context().has(FeatureId::FinePrintPosition));
    const bool inches = test.context().userData().usesInches();
    TestDialog dialog(test.context(), DialogId::DrawingShift);
    // Its own finer layout has no fields here, so the fields of each side keep their own range.
    CheckRefused(dialog, control::FrontShiftRight, inches ? L"2.1" : L"51", MessageId::ShiftOutOfRange);
    dialog.control(control::FrontShiftRight).Type(inches ? L"2.0" : L"50");
    CheckRefused(dialog, control::BackShiftTop, inches ? L"-2.1" : L"-51", MessageId::ShiftOutOfRange);
    dialog.control(control::BackShiftTop).Type(L"0");
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.finishing.frontShiftRight == 50);
}

// First looks at the dialog, then works the choice through commands. Since both choices read as 0,
// the setting's own value has to tell them apart.
TEST_CASE("the bound cover's paper type, which nothing names, is hidden, and its choice by source or type answers 0") {
    TestSettings test;
    {
        TestDialog dialog(test.context(), DialogId::FinishingBinding);
        // The rules hide the field, which would stand empty, and so it takes no typing.
        CHECK_FALSE(dialog.control(control::BindingPaperType).visible());
        CHECK_FALSE(dialog.control(control::BindingPaperType).enabled());
    }
    // Both choices stand for 0 to other programs: 0 chooses the source, and no choice answers 1.
    test.Select(SettingId::SelectPaper, "TYPE");
    CHECK(test.Get(SdkFunctionId::SelectPaper) == 0u);
    CHECK(test.Set(SdkFunctionId::SelectPaper, 1) == SdkResult::Unsupported);
    // The refused command must not have touched the setting.
    CHECK(test.value(SettingId::SelectPaper) == "TYPE");
    CHECK(test.Set(SdkFunctionId::SelectPaper, 0) == SdkResult::Ok);
    CHECK(test.value(SettingId::SelectPaper) == "SOURCE");
}

// The unit comes from a flag in the record and not from the user's measurement, so this test
// switches the flag and leaves the measurement as it is.
TEST_CASE("the binder's trims are checked in the unit that the record keeps for them") {
    TestSettings test;
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    for (const bool metric : {false, true}) {
        CAPTURE(metric);
        finishing.output.Assign(OutputFlag::MetricUnits, metric);
        finishing.output.Set(OutputFlag::PerfectBinding);
        test.Reload();
        TestDialog dialog(test.context(), DialogId::FinishingBinding);
        // The widest fore edge is 49.5 mm: 49.6 is refused, and so is 1.96 in, which is 49.8 mm.
        CheckRefused(dialog, control::BookForeTrim, metric ? L"49.6" : L"1.96", MessageId::TrimWidthOutOfRange);
        dialog.control(control::BookForeTrim).Type(metric ? L"49.5" : L"1.00");
        // Only a valid fore edge lets the top and bottom be checked.
        CheckRefused(dialog, control::BookTopBottomTrim, metric ? L"39.6" : L"1.57", MessageId::TrimWidthOutOfRange);
        dialog.control(control::BookTopBottomTrim).Type(metric ? L"6.5" : L"0.26");
        REQUIRE(dialog.Confirm());
        // Stored in tenths of a millimetre in both units: 49.5 mm is 495, and 1.00 in is 254.
        CHECK(finishing.foreTrimWidth == (metric ? 495 : 254));
    }
}

// The check runs when the dialog opens, before anyone presses OK, and puts the focus into the
// field at fault.
TEST_CASE("the binder's dialog tells at once of a trim beyond what the binder takes, such as a program left") {
    TestSettings test;
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    finishing.output.Set({OutputFlag::MetricUnits, OutputFlag::PerfectBinding});
    // The fore edge is checked first, so it needs a valid cut here; otherwise the message would
    // point to it and not to the top and bottom.
    finishing.foreTrimWidth = GetTrimmerAdjustLimits(test.device(), TrimAdjustment::BoundWidth).metric.initial;
    finishing.topBottomTrimWidth = 400;  // 40 mm, where 39.5 is the most
    test.Reload();
    {
        TestDialog dialog(test.context(), DialogId::FinishingBinding);
        CHECK(dialog.Dismiss() == MessageId::TrimWidthOutOfRange);
        CHECK(dialog.focused() == control::BookTopBottomTrim);
        dialog.control(control::BookTopBottomTrim).Type(L"39.5");
        REQUIRE(dialog.Confirm());
    }
    CHECK(finishing.topBottomTrimWidth == 395);

    // Cuts that the binder takes open the dialog quietly.
    TestDialog dialog(test.context(), DialogId::FinishingBinding);
    // No message is open, and Dismiss says so with None instead of waiting for one.
    CHECK(dialog.Dismiss() == MessageId::None);
    CHECK(dialog.control(control::BookTopBottomTrim).text() == L"39.5");
    REQUIRE(dialog.Cancel());
}

// The two models differ in their paper class, which decides whether the row for the size is shown.
// The rows below must then move up, so that no gap is left where a hidden row would stand.
TEST_CASE(
    "the binder's dialog shows a cover size only where the device prints one, and no paper type that none names") {
    // A cover is a size above A4, which a printer of the A4 class cannot print.
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        CAPTURE(std::to_underlying(model));
        TestSettings test(model);
        test.device().finishing.Set(Finishing::PerfectBinding);
        test.Rebuild();
        test.Reopen();
        const bool coverSizes = !test.device().isA4Class();
        // Ties each model to the class that the test means, so that both sides of the check below
        // are really run.
        REQUIRE(coverSizes == (model == DeviceModel::Colour));
        TestDialog dialog(test.context(), DialogId::FinishingBinding);
        const HWND page = dialog.page().handle();
        const Window size = dialog.control(control::BindingCoverSize);
        CHECK(size.visible() == coverSizes);
        CHECK(dialog.control(control::BindingCoverSizeLabel).visible() == coverSizes);
        // A visible list must also have something to choose from.
        if (coverSizes) CHECK_FALSE(size.items().empty());
        CHECK_FALSE(dialog.control(control::BindingPaperType).visible());
        CHECK_FALSE(dialog.control(control::BindingPaperTypeLabel).visible());
        CHECK_FALSE(dialog.control(control::CoverTypeButton).visible());
        // The rows of the cover close up: the source follows the choice by which it is made, and the printing the
        // source, a row apart (dialog units round to a pixel or two either way).
        const RECT chosenBy = GetDlgItemPlace(page, control::CoverSelectBy);
        const RECT source = GetDlgItemPlace(page, control::BindingCoverSource);
        const RECT printing = GetDlgItemPlace(page, control::BindingCoverPrinting);
        // Compares the two distances between the three rows. If the source were left behind a
        // hidden row, its distance from the choice above would be larger by that row.
        CHECK(std::abs((printing.top - source.top) - (source.top - chosenBy.top)) <= 2);
        REQUIRE(dialog.Cancel());
    }
}

// The row for the number of sheets is hidden, so the type has to move into its place and the
// buttons have to follow by the same amount.
TEST_CASE("the creasing dialog shows its one row at the top, with nothing above it") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::CreaseDetails);
    const HWND page = dialog.page().handle();
    REQUIRE_FALSE(dialog.control(control::CreaseSheets).visible());
    REQUIRE(dialog.control(control::CreaseType).visible());
    // Where the template puts its first row, 7 units from the top, and the closing row as far below it as before.
    RECT first{0, 7, 0, 7};
    MapDialogRect(page, &first);
    CHECK(std::abs(GetDlgItemPlace(page, control::CreaseType).top - first.top) <= 1);
    // The template has the type at 25 units and the closing row at 59, so the distance to keep is
    // 34.
    RECT kept{0, 0, 0, 59 - 25};
    MapDialogRect(page, &kept);
    const LONG gap = GetDlgItemPlace(page, control::Ok).top - GetDlgItemPlace(page, control::CreaseType).top;
    CHECK(std::abs(gap - kept.bottom) <= 1);
    REQUIRE(dialog.Cancel());
}

// Needs a device that binds and a job that asks for binding, or the button would not be open to a
// click. The title of the top window tells which dialog came up.
TEST_CASE("the binder's dialog opens the finishing adjustments") {
    TestSettings test;
    test.device().finishing.Set(Finishing::PerfectBinding);
    test.settings().pdl.finishing.output.Set(OutputFlag::PerfectBinding);
    test.Rebuild();
    test.Reopen();
    TestDialog dialog(test.context(), DialogId::FinishingBinding);
    REQUIRE(dialog.control(control::FinishingAdjustmentButton).enabled());
    dialog.control(control::FinishingAdjustmentButton).Click();
    CHECK(dialog.driver().top().text() == L"Finishing Adjustment");
    dialog.driver().top().Answer(IDCANCEL);
    CHECK(dialog.Cancel());
}

// Choosing that the cover is printed opens the choice of sides at once. The first pass cancels and
// must leave both fields as they were; the second confirms the same choices.
TEST_CASE("the cover of a bound book is printed on the sides chosen, which rest while it is left blank") {
    TestSettings test;
    test.device().finishing.Set(Finishing::PerfectBinding);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    finishing.output.Set(OutputFlag::PerfectBinding);
    // The cuts of a bound book, as the finishing page sets them when it turns the binding on.
    finishing.foreTrimWidth = GetTrimmerAdjustLimits(test.device(), TrimAdjustment::BoundWidth).metric.initial;
    finishing.topBottomTrimWidth = GetBindingAdjustLimits(TrimAdjustment::BoundWidth).metric.initial;
    finishing.bindingCoverPrinting = 0;
    finishing.bindingFrontCover = PrintSide::None;
    test.Rebuild();
    test.Reopen();
    for (const bool confirmed : {false, true}) {
        CAPTURE(confirmed);
        TestDialog dialog(test.context(), DialogId::FinishingBinding);
        CHECK_FALSE(dialog.control(control::BindingFrontCover).enabled());
        dialog.control(control::BindingCoverPrinting).Select(L"Printed");
        REQUIRE(dialog.control(control::BindingFrontCover).enabled());
        dialog.control(control::BindingFrontCover).Select(L"Printed on both sides");
        REQUIRE((confirmed ? dialog.Confirm() : dialog.Cancel()));
        // A printed cover is stored as 2 and a blank one as 0.
        CHECK(finishing.bindingCoverPrinting == (confirmed ? 2 : 0));
        CHECK(finishing.bindingFrontCover == (confirmed ? PrintSide::Both : PrintSide::None));
    }
}

// The unit takes three sheets at most and the record asks for five. The dialog corrects what it
// shows, while the setting reports the 5 until something new is confirmed.
TEST_CASE("the sheets of a saddle fold are checked against the range that the folding unit takes") {
    TestSettings test;
    test.device().finishing.Set(Finishing::SaddleStitch);
    test.device().details.saddleFoldSheetsPerSet = FoldSheetsLimit::Max3;
    test.device().finishing.Set(Finishing::Fold);
    test.device().foldKinds.Set(FoldKind::C);
    test.settings().pdl.finishing.finisher.Set(FinisherFlag::SaddleFold);
    test.settings().pdl.finishing.saddleFoldSheetsPerSet = 5;
    test.Rebuild();
    // A count beyond the range starts again from one.
    CHECK(test.value(SettingId::SheetsPerSetSaddleFold) == "5");

    TestDialog dialog(test.context(), DialogId::FoldDetails);
    CHECK(dialog.control(control::FoldSheets).text() == L"1");
    CheckRefused(dialog, control::FoldSheets, L"4", MessageId::ValueOutOfRange);
    dialog.control(control::FoldSheets).Type(L"3");
    dialog.control(control::FoldPattern2).Click();
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.finishing.saddleFoldSheetsPerSet == 3);
    // The record counts the patterns from 0, so the second button is stored as 1. The commands
    // below count from 1.
    CHECK(test.settings().pdl.finishing.foldPattern == 1);

    // A saddle fold has two patterns.
    CHECK(test.List(SdkFunctionId::FoldDetailsPattern) == std::vector<uint32_t>{1, 2});
    // The third pattern exists for other folds, but a saddle fold does not take it.
    CHECK(test.Set(SdkFunctionId::FoldDetailsPattern, 3) == SdkResult::Unsupported);
}

// Uses no mouse at all: the focus is set on the checked button, and from there Down and Enter have
// to do the rest.
TEST_CASE("the fold patterns of a saddle fold are chosen with the arrow keys, and Enter keeps the choice") {
    TestSettings test;
    test.device().finishing.Set({Finishing::SaddleStitch, Finishing::Fold});
    test.device().foldKinds.Set(FoldKind::C);
    test.settings().pdl.finishing.finisher.Set(FinisherFlag::SaddleFold);
    test.Rebuild();
    TestDialog dialog(test.context(), DialogId::FoldDetails);
    WindowDriver& driver = dialog.driver();
    // Each pattern is named as the settings report names it, by its number.
    const std::pair<ControlId, StringId> names[] = {{control::FoldPattern1, text::HalftonePattern1},
                                                    {control::FoldPattern2, text::HalftonePattern2},
                                                    {control::FoldPattern3, text::HalftonePattern3},
                                                    {control::FoldPattern4, text::HalftonePattern4}};
    for (const auto& [button, name] : names) {
        std::wstring shown = dialog.control(button).text();
        // The button's text has an ampersand for its access key, which the name in the report
        // lacks.
        std::erase(shown, L'&');
        CHECK(shown == test.context().text(name));
    }
    // Each of these helpers returns the controls at fault, so an empty result is the good one.
    CHECK(MissedTabStops(driver, dialog.page()).empty());
    CHECK(TabStopsOutOfOrder(driver, dialog.page()).empty());
    CHECK(StuckArrowKeys(driver, dialog.page()).empty());
    // The pattern that the job has is the one Tab reaches; Down chooses the next.
    driver.Perform([&] { SetFocus(dialog.control(control::FoldPattern1).handle()); });
    Press(driver, VK_DOWN);
    REQUIRE(dialog.control(control::FoldPattern2).checked());
    Press(driver, VK_RETURN);
    // Enter has closed the dialog by itself. Confirm would look for a window that is gone, so the
    // test finishes the driver and reads its result.
    REQUIRE(driver.finished());
    driver.Finish();
    CHECK(dialog.result().result == IDOK);
    CHECK(test.settings().pdl.finishing.foldPattern == 1);
}

// Walks through the folds that a job can ask for and compares three pictures in each case. The
// first two patterns know the accordion, half and double fold; the third has a picture of its own
// for the double fold and otherwise shows the general one.
TEST_CASE("the fold patterns are pictured for the fold that the job asks for, as its pages lie") {
    TestSettings test;
    test.Rebuild();  // without rules, which would take back folds that this device lacks
    struct Case {
        Flags<FinisherFlag> fold;
        bool cFold;
        short orientation;
        IconId first, second, third;
    };
    // An empty set of folds, for the last case, which shows the general pictures, here for a
    // turned page.
    const Flags<FinisherFlag> none{};
    for (const Case& c : {
             Case{FinisherFlag::AccordionFold, false, DMORIENT_PORTRAIT, icon::ZFoldPattern1, icon::ZFoldPattern2,
                  icon::FoldPattern3},
             Case{FinisherFlag::HalfFold, false, DMORIENT_LANDSCAPE, icon::HalfFoldPattern1Landscape,
                  icon::HalfFoldPattern2Landscape, icon::FoldPattern3Landscape},
             Case{FinisherFlag::SaddleCFold, false, DMORIENT_PORTRAIT, icon::FoldPattern1, icon::FoldPattern2,
                  icon::FoldPattern3},
             Case{FinisherFlag::DoubleParallelFold, false, DMORIENT_PORTRAIT, icon::DoubleFoldPattern1,
                  icon::DoubleFoldPattern2, icon::DoubleFoldPattern3},
             // The last two patterns know only the double fold, whatever the first two show.
             Case{{FinisherFlag::AccordionFold, FinisherFlag::DoubleParallelFold},
                  false,
                  DMORIENT_PORTRAIT,
                  icon::ZFoldPattern1,
                  icon::ZFoldPattern2,
                  icon::DoubleFoldPattern3},
             Case{FinisherFlag::DoubleParallelFold, true, DMORIENT_PORTRAIT, icon::FoldPattern1, icon::FoldPattern2,
                  icon::FoldPattern3},
             Case{none, false, DMORIENT_LANDSCAPE, icon::FoldPattern1Landscape, icon::FoldPattern2Landscape,
                  icon::FoldPattern3Landscape},
         }) {
        CAPTURE(c.fold.word());
        CAPTURE(c.cFold);
        // The case is written straight into the record with no Reload after it, so the folds stand
        // as given, including combinations that a real job would not have.
        PdlFinishingSettings& finishing = test.settings().pdl.finishing;
        finishing.finisher = c.fold;
        // With this flag the sheet is folded in three: the case with the double fold and this flag
        // shows the general pictures and not the double ones.
        finishing.output.Assign(OutputFlag::CFold, c.cFold);
        test.settings().dm.dmOrientation = c.orientation;
        TestDialog dialog(test.context(), DialogId::FoldDetails);
        const auto shown = [&](ControlId picture) {
            return reinterpret_cast<HICON>(dialog.control(picture).Send(STM_GETICON));
        };
        // Compares handles, which works because the dialog and the test load their icons from the
        // same resources.
        CHECK(shown(control::FoldPattern1Picture) == test.context().resources().LoadResourceIcon(c.first));
        CHECK(shown(control::FoldPattern2Picture) == test.context().resources().LoadResourceIcon(c.second));
        CHECK(shown(control::FoldPattern3Picture) == test.context().resources().LoadResourceIcon(c.third));
        CHECK(dialog.Cancel());
    }
}

// Two jobs on one device. With the sheet folded in three the note is shown; with the saddle fold
// in three and an adjusted width the note differs, and the button to the width opens its dialog.
TEST_CASE("the fold details tell that a sheet folded in three takes every pattern, and open the first panel's width") {
    TestSettings test;
    test.device().finishing.Set({Finishing::SaddleStitch, Finishing::Fold});
    test.device().enabled.Set(FlagId::SaddleCFoldMicroAdjust);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    finishing.output.Set(OutputFlag::CFold);
    test.Rebuild();
    const std::wstring note = test.context().text(text::CFoldNote);
    {
        TestDialog dialog(test.context(), DialogId::FoldDetails);
        CHECK(dialog.control(control::FoldPatternNote).text() == note);
        REQUIRE(dialog.Cancel());
    }

    finishing.output.Clear(OutputFlag::CFold);
    // Both flags belong together here: the fold that has a first panel, and the wish to adjust its
    // width.
    finishing.finisher.Set({FinisherFlag::SaddleCFold, FinisherFlag::FoldWidthAdjusted});
    test.Rebuild();
    TestDialog dialog(test.context(), DialogId::FoldDetails);
    CHECK(dialog.control(control::FoldPatternNote).text() != note);
    dialog.control(control::FoldWidthButton).Click();
    CHECK(dialog.driver().top().text() == L"Fold Width");
    dialog.driver().top().Answer(IDCANCEL);
    REQUIRE(dialog.Cancel());
}

/// The colour pixels of an icon, by which two pictures are told apart.
std::vector<uint8_t> IconPixels(HICON icon) {
    ICONINFO info{};
    // Makes two new bitmaps that belong to the caller. The wrappers below delete them, whichever
    // check ends the test.
    REQUIRE(GetIconInfo(icon, &info));
    const UniqueBitmap colour(info.hbmColor);
    const UniqueBitmap mask(info.hbmMask);
    BITMAP shape{};
    // An icon in black and white has no colour bitmap, so it would stop here and not give an empty
    // result that equals another.
    REQUIRE(GetObjectW(colour.get(), sizeof shape, &shape) != 0);
    // The bytes of one row times the rows: 32 by 32 pixels at 32 bits take 128 * 32, or 4096
    // bytes.
    std::vector<uint8_t> pixels(static_cast<size_t>(shape.bmWidthBytes) * static_cast<size_t>(shape.bmHeight));
    REQUIRE(GetBitmapBits(colour.get(), static_cast<LONG>(pixels.size()), pixels.data()) != 0);
    return pixels;
}

// The job's pattern counts from 0, so 2 asks for the third picture. The 4 lies beyond the last
// pattern and falls back to the first upright picture, even though the sheet lies across.
TEST_CASE("the fold width dialog names the folded paper and pictures the fold as the sheet lies") {
    TestSettings test;
    test.device().finishing.Set(Finishing::SaddleStitch);
    test.settings().pdl.finishing.finisher.Set(FinisherFlag::SaddleCFold);
    test.Rebuild();
    // The name on the dialog is taken from the printer's table of sizes, so the paper of the job
    // has to be in it.
    const PaperSizeEntry* paper = FindPaper(test.context().core().paperSizes(), test.settings().page.paper.form);
    REQUIRE(paper != nullptr);
    const struct {
        uint8_t pattern;
        short orientation;
        IconId picture;
    } kCases[] = {{2, DMORIENT_PORTRAIT, icon::SaddleCFoldPortrait3},
                  {2, DMORIENT_LANDSCAPE, icon::SaddleCFoldLandscape3},
                  // A pattern that another program wrote beyond the four shows the first, upright.
                  {4, DMORIENT_LANDSCAPE, icon::SaddleCFoldPortrait1}};
    for (const auto& [pattern, orientation, picture] : kCases) {
        CAPTURE(pattern);
        CAPTURE(orientation);
        test.settings().pdl.finishing.foldPattern = pattern;
        test.settings().dm.dmOrientation = orientation;
        TestDialog dialog(test.context(), DialogId::SaddleFoldMicroAdjust);
        CHECK(dialog.control(control::FoldWidthPaper).text() ==
              test.context().text(text::FoldedPaperSize) + L" " + std::wstring(FieldText(paper->name)));
        const auto icon = reinterpret_cast<HICON>(dialog.control(control::FoldWidthPicture).Send(STM_GETICON));
        REQUIRE(icon != nullptr);
        // A sheet that lies across is pictured so, in the pattern of the job.
        CHECK(IconPixels(icon) == IconPixels(test.context().resources().LoadResourceIcon(picture)));
    }
}

// Goes through the dialog in parts that share one record: millimetres, defaults, inches, and a job
// without the fold. Each part therefore sets the unit and the width that it needs.
TEST_CASE("the width of the first panel is checked against the paper's limits, and the other panels follow it") {
    TestSettings test;
    test.device().finishing.Set(Finishing::SaddleStitch);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    finishing.finisher.Set(FinisherFlag::SaddleCFold);
    finishing.output.Set(OutputFlag::MetricUnits);
    test.Rebuild();
    // In tenths of a millimetre, like the widths. The three panels share this length.
    const int32_t length = GetFinishedSheetLength(test.context(), test.settings());
    const AdjustLimits limits = GetFoldAdjustLimits(test.settings().page.outputPaper.form);

    const int32_t beyond = limits.metric.max + 10;
    // Cuts the tenths off, and the text is still too wide: with a limit of 1005 the sum is 1015,
    // written as 101.0 mm, which is 1010.
    const std::wstring beyondText = std::to_wstring(beyond / 10) + L".0";
    {
        // The other panels are shown for the width held, before anything is typed.
        finishing.foldWidth = 931;
        TestDialog dialog(test.context(), DialogId::SaddleFoldMicroAdjust);
        const auto millimetres = [](int32_t tenths) {
            return std::to_wstring(tenths / 10) + L"." + std::to_wstring(tenths % 10) + L" mm";
        };
        // The third panel is 3 mm narrower than the second, and the three add up to the length.
        // For a length of 4200 the second is (4200 - 931 + 30) / 2, or 1649, shown as 164.9 mm,
        // and the third is 1619.
        const int32_t second = (length - 931 + 30) / 2;
        const std::wstring secondText = millimetres(second);
        CHECK(dialog.control(control::FoldPanelB).text() == secondText);
        // What is typed reaches the setting at once, and the other panels follow it.
        dialog.control(control::FoldWidth).Type(L"100.0");
        // Read with the dialog open: the typed width of 100.0 mm is in the setting before OK.
        CHECK(test.value(SettingId::FoldASideWidth) == "1000");
        CHECK(dialog.control(control::FoldPanelB).text() == millimetres((length - 1000 + 30) / 2));
        dialog.control(control::FoldWidth).Type(L"93.1");
        CHECK(dialog.control(control::FoldPanelB).text() == secondText);
        CHECK(dialog.control(control::FoldPanelC).text() == millimetres(second - 30));
        // While the entry holds no number, the setting and the panels keep the last one.
        dialog.control(control::FoldWidth).Type(L"x");
        // Unlike an unreadable creep width, which becomes 0, this entry leaves the last good value
        // of 93.1 mm in place.
        CHECK(test.value(SettingId::FoldASideWidth) == "931");
        CHECK(dialog.control(control::FoldPanelB).text() == secondText);

        CheckRefused(dialog, control::FoldWidth, beyondText, MessageId::ValueOutOfRange);
        dialog.control(control::FoldWidth).Type(L"93.1");
        REQUIRE(dialog.Confirm());
        CHECK(finishing.foldWidth == 931);
        // OK notes for which paper the width was chosen, because the limits differ from paper to
        // paper.
        CHECK(finishing.foldWidthPaper == test.settings().page.outputPaper.form);
    }

    // The defaults give each paper its own width, kept in millimetres whatever the unit shown, rather than the
    // driver's one default.
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    initial.pdl.finishing.foldWidth = static_cast<int16_t>(limits.metric.min);
    for (const bool metric : {true, false}) {
        CAPTURE(metric);
        finishing.output.Assign(OutputFlag::MetricUnits, metric);
        // The field starts at the narrowest width, so that restoring the paper's own width is a
        // visible change.
        finishing.foldWidth = limits.metric.min;
        test.Reload();
        TestDialog dialog(test.context(), DialogId::SaddleFoldMicroAdjust);
        const std::wstring shown = dialog.control(control::FoldWidth).text();
        const std::wstring panel = dialog.control(control::FoldPanelB).text();
        dialog.control(control::RestoreDefaults).Click();
        // The field and the panels show the default at once.
        CHECK(dialog.control(control::FoldWidth).text() != shown);
        CHECK(dialog.control(control::FoldPanelB).text() != panel);
        REQUIRE(dialog.Confirm());
        // The same number in both passes: the unit changes what is shown and not what is stored.
        CHECK(finishing.foldWidth == limits.metric.initial);
    }
    finishing.output.Set(OutputFlag::MetricUnits);

    // In inches the number is followed directly by the unit's text, which brings its own space.
    {
        finishing.output.Clear(OutputFlag::MetricUnits);
        TestDialog dialog(test.context(), DialogId::SaddleFoldMicroAdjust);
        dialog.control(control::FoldWidth).Type(L"3.67");
        // 3.67 in is 93.2 mm. The setting keeps the tenths of a millimetre, so the panels below
        // are reckoned from those and not from the inches typed.
        CHECK(test.value(SettingId::FoldASideWidth) == std::to_string(InchHundredthsToMmTenths(367)));
        const int32_t second = (length - InchHundredthsToMmTenths(367) + 30) / 2;
        const auto inches = [](int32_t tenthsMm) {
            // 254 tenths are one inch, so this first gives thousandths and then rounds to
            // hundredths: 1649 becomes 6492 and then 649, shown as 6.49.
            const int32_t hundredths = (tenthsMm * 1000 / 254 + 5) / 10;
            // The remainder loses its leading zero as a number; 605 hundredths would read 6.5
            // without the zero added on the next line.
            const std::wstring cents = std::to_wstring(hundredths % 100);
            return std::to_wstring(hundredths / 100) + L"." + (cents.size() == 1 ? L"0" : L"") + cents;
        };
        CHECK(dialog.control(control::FoldPanelB).text() == inches(second) + test.context().text(text::InchesUnit));
        // Written out here, where the line above takes the unit's text from the resources, so the
        // space before it is checked as well.
        CHECK(dialog.control(control::FoldPanelC).text() == inches(second - 30) + L" inches");
        finishing.output.Set(OutputFlag::MetricUnits);
    }

    // Without the fold the width is not checked, and no paper is noted for it.
    finishing.finisher.Clear(FinisherFlag::SaddleCFold);
    finishing.foldWidthPaper = PaperCode::None;
    TestDialog dialog(test.context(), DialogId::SaddleFoldMicroAdjust);
    // The width that was refused above passes here, because the job no longer has the fold that it
    // belongs to.
    dialog.control(control::FoldWidth).Type(beyondText);
    REQUIRE(dialog.Confirm());
    CHECK(finishing.foldWidthPaper == PaperCode::None);
}

// The panels are reckoned from the width held to the paper's minimum, while the check on OK judges
// what was typed. So the panels must not change, although the entry is refused.
TEST_CASE("a first panel typed narrower than the paper allows shows the panels of the narrowest, and OK refuses it") {
    TestSettings test;
    test.device().finishing.Set(Finishing::SaddleStitch);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    finishing.finisher.Set(FinisherFlag::SaddleCFold);
    finishing.output.Set(OutputFlag::MetricUnits);
    test.Rebuild();
    const AdjustLimits limits = GetFoldAdjustLimits(test.settings().page.outputPaper.form);
    const auto typed = [](int32_t tenthsMm) {
        return std::to_wstring(tenthsMm / 10) + L"." + std::to_wstring(tenthsMm % 10);
    };
    TestDialog dialog(test.context(), DialogId::SaddleFoldMicroAdjust);
    // Types the narrowest width first to learn which panels belong to it, and compares against
    // those.
    dialog.control(control::FoldWidth).Type(typed(limits.metric.min));
    const std::wstring second = dialog.control(control::FoldPanelB).text();
    const std::wstring third = dialog.control(control::FoldPanelC).text();
    // 50 tenths, or 5 mm, below the minimum.
    CheckRefused(dialog, control::FoldWidth, typed(limits.metric.min - 50), MessageId::ValueOutOfRange);
    CHECK(dialog.control(control::FoldPanelB).text() == second);
    CHECK(dialog.control(control::FoldPanelC).text() == third);
    REQUIRE(dialog.Cancel());
}

// Tells three things apart: the job's record, the dialog's pending change and the driver's
// defaults. Typing and OK touch the first; Defaults also writes the paper's width into the last,
// and Cancel does not take that back.
TEST_CASE("the fold width's defaults give the driver's defaults the folded paper's own width, which Cancel keeps") {
    TestSettings test;
    test.device().finishing.Set(Finishing::SaddleStitch);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    // Without the fold OK notes no paper of its own, so what Defaults writes shows alone.
    finishing.finisher.Clear(FinisherFlag::SaddleCFold);
    finishing.output.Set(OutputFlag::MetricUnits);
    finishing.foldWidthPaper = PaperCode::None;
    test.Rebuild();
    const PaperCode paper = test.settings().page.outputPaper.form;
    const AdjustLimits limits = GetFoldAdjustLimits(paper);
    // A reference into the context, so the checks further down see what the dialog writes there.
    auto& defaults = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    // Set to the narrowest width and to no paper, which makes a later write by Defaults visible in
    // both fields.
    defaults.pdl.finishing.foldWidth = static_cast<int16_t>(limits.metric.min);
    defaults.pdl.finishing.foldWidthPaper = PaperCode::None;
    {
        // A width typed and kept leaves them alone.
        TestDialog dialog(test.context(), DialogId::SaddleFoldMicroAdjust);
        dialog.control(control::FoldWidth).Type(L"100.0");
        REQUIRE(dialog.Confirm());
    }
    CHECK(finishing.foldWidth == 1000);
    CHECK(defaults.pdl.finishing.foldWidth == limits.metric.min);
    CHECK(defaults.pdl.finishing.foldWidthPaper == PaperCode::None);
    {
        TestDialog dialog(test.context(), DialogId::SaddleFoldMicroAdjust);
        dialog.control(control::RestoreDefaults).Click();
        // The pending value of the job has changed too, and Cancel on the next line drops that
        // part.
        CHECK(test.value(SettingId::FoldASideWidth) == std::to_string(limits.metric.initial));
        REQUIRE(dialog.Cancel());
    }
    // The driver's defaults are the context's own, not the dialog's copy.
    CHECK(defaults.pdl.finishing.foldWidth == limits.metric.initial);
    CHECK(defaults.pdl.finishing.foldWidthPaper == paper);
    CHECK(finishing.foldWidthPaper == PaperCode::None);

    // Moves the job away from the paper's own width, so that Defaults followed by OK has something
    // to bring back.
    finishing.foldWidth = static_cast<int16_t>(limits.metric.max);
    test.Reload();
    {
        TestDialog dialog(test.context(), DialogId::SaddleFoldMicroAdjust);
        dialog.control(control::RestoreDefaults).Click();
        REQUIRE(dialog.Confirm());
    }
    CHECK(finishing.foldWidth == limits.metric.initial);
    // Without the fold OK leaves the job's paper unset, although Defaults has noted one in the
    // driver's defaults.
    CHECK(finishing.foldWidthPaper == PaperCode::None);
}

// The list has automatic at 0, right at 1 and left at 2. The first dialog goes from right to left;
// the second starts from left, so Defaults has a real change to make.
TEST_CASE("the page rotation's details keep the direction chosen on OK, and Defaults turns it automatic") {
    TestSettings test;
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    finishing.pageRotation = PageRotation::Right;
    test.Reload();
    {
        TestDialog dialog(test.context(), DialogId::PageRotateDetail);
        CHECK(dialog.control(control::PageRotate).selection() == 1);
        dialog.control(control::PageRotate).Select(2);
        REQUIRE(dialog.Confirm());
    }
    CHECK(finishing.pageRotation == PageRotation::Left);
    {
        TestDialog dialog(test.context(), DialogId::PageRotateDetail);
        dialog.control(control::RestoreDefaults).Click();
        CHECK(dialog.control(control::PageRotate).selection() == 0);
        REQUIRE(dialog.Confirm());
    }
    CHECK(finishing.pageRotation == PageRotation::Auto);
}

// Opens the same dialog under two permission levels. The field, a panel that follows it and the
// Defaults button must be open under the full level and shut under the locked one.
TEST_CASE("a user who may not change the settings finds the fold width and its defaults locked") {
    TestSettings test;
    test.device().finishing.Set(Finishing::SaddleStitch);
    test.settings().pdl.finishing.finisher.Set(FinisherFlag::SaddleCFold);
    test.Rebuild();
    for (const auto [level, enabled] :
         {std::pair{PermissionLevel::Full, true}, std::pair{PermissionLevel::Locked, false}}) {
        CAPTURE(std::to_underlying(level));
        // Set before the dialog opens, which looks at the level when it prepares its controls.
        test.context().userData().SetPermissionLevel(level);
        TestDialog dialog(test.context(), DialogId::SaddleFoldMicroAdjust);
        for (const ControlId control : {control::FoldWidth, control::FoldPanelB, control::RestoreDefaults}) {
            CAPTURE(control);
            CHECK(dialog.control(control).enabled() == enabled);
        }
        REQUIRE(dialog.Cancel());
    }
    // The level belongs to the user data and not to the job, so it is put back at the end.
    test.context().userData().SetPermissionLevel(PermissionLevel::Full);
}

// The word 0x07 turns on the margin, the marks and the choice of tiles, as the three values below
// confirm. The tile with number n is bit n - 1, so 0x8001 stands for tiles 1 and 16.
TEST_CASE("each tile of a poster is a bit of its own, chosen only while not all tiles are printed") {
    TestSettings test;
    PosterSettings& poster = test.settings().pdl.poster;
    poster.flags = Flags<PosterFlag>::FromWord(0x07);
    poster.chosenPages = 0x8001;
    test.Reload();
    CHECK(test.value(SettingId::PosterSetMargin) == "ON");
    CHECK(test.value(SettingId::PosterPrintMarks) == "ON");
    CHECK(test.value(SettingId::PosterPagesToPrint) == "SPECIFYPAGES");

    TestDialog dialog(test.context(), DialogId::PosterDetails);
    // Tile 8 is added while the choice is open; after the next click its box rests.
    dialog.control(control::PosterPage08).Click();
    dialog.control(control::PosterAllPages).Click();
    CHECK_FALSE(dialog.control(control::PosterPage08).enabled());
    REQUIRE(dialog.Confirm());
    // 0x8001 with tile 8, which is 0x80, gives 0x8081. The tiles are kept although all will be
    // printed.
    CHECK(poster.chosenPages == 0x8081);
    // Printing all tiles clears the bit 0x04 and leaves the other two.
    CHECK(poster.flags.word() == 0x03);
}

TEST_CASE("the poster details are not taken while none of the tiles to print lies on the poster") {
    TestSettings test;
    test.settings().layout.posterSize = PosterSize::ThreeByThree;
    PosterSettings& poster = test.settings().pdl.poster;
    poster.flags.Set(PosterFlag::ChosenPagesOnly);
    poster.chosenPages = 0x0800;  // tile 12, which a poster of nine tiles lacks
    test.Reload();

    TestDialog dialog(test.context(), DialogId::PosterDetails);
    // A tile is chosen in the record, but it lies outside the nine, so for this poster it counts
    // as no choice.
    CHECK_FALSE(dialog.Confirm());
    CHECK(dialog.Dismiss() == MessageId::NoPosterPageChosen);
    dialog.control(control::PosterPage09).Click();
    REQUIRE(dialog.Confirm());
    // Tile 9 adds 0x0100. The bit of tile 12 is left in the record, where it does no more than
    // wait for a larger poster.
    CHECK(poster.chosenPages == 0x0900);
}

// The picture is drawn by the page on request, so there is no icon to ask for. The test has the
// page paint into a bitmap and compares it, pixel for pixel, with the picture drawn directly.
TEST_CASE("the poster details show the tiles of the poster's size, and its two tiles as the sheet is turned") {
    struct Case {
        PosterSize size;
        short orientation;
        uint16_t picture;
    };
    for (const Case row :
         {Case{PosterSize::TwoByTwo, DMORIENT_PORTRAIT, 22554},
          Case{PosterSize::ThreeByThree, DMORIENT_PORTRAIT, 22555},
          Case{PosterSize::FourByFour, DMORIENT_LANDSCAPE, 22556}, Case{PosterSize::OneByTwo, DMORIENT_PORTRAIT, 22553},
          Case{PosterSize::OneByTwo, DMORIENT_LANDSCAPE, 22552}}) {
        CAPTURE(row.picture);
        TestSettings test;
        test.settings().layout.posterSize = row.size;
        test.settings().dm.dmOrientation = row.orientation;
        test.Reload();
        TestDialog dialog(test.context(), DialogId::PosterDetails);
        const HWND box = dialog.control(control::PosterLayoutPicture).handle();
        RECT area{};
        GetClientRect(box, &area);
        // The extra parentheses are for doctest, which cannot take an expression joined by &&
        // apart.
        REQUIRE((area.right > 0 && area.bottom > 0));

        const std::vector<COLORREF> shown = PixelsPaintedBy(area, [&](HDC target) {
            // What Windows would send when the box needs painting, with the test's own drawing
            // surface in place of the screen's.
            DRAWITEMSTRUCT item{.CtlType = ODT_STATIC,
                                .CtlID = std::to_underlying(control::PosterLayoutPicture),
                                .itemAction = ODA_DRAWENTIRE,
                                .hwndItem = box,
                                .hDC = target,
                                .rcItem = area};
            dialog.page().Send(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        });
        // Draws the bitmap of the case with magenta as the colour left out, over a surface
        // prepared the same way, so the backgrounds match as well.
        const std::vector<COLORREF> expected = PixelsPaintedBy(area, [&](HDC target) {
            DrawColorKeyedBitmap(test.context(), target, Placement::Scaled(0, 0), BitmapId{row.picture},
                                 RGB(0xFF, 0, 0xFF));
        });
        CHECK(shown == expected);
        REQUIRE(dialog.Cancel());
    }
}

// The box for the borders writes a flag of the page and not of the poster's own settings, so both
// that flag and the setting's value are read after OK.
TEST_CASE("the poster details set whether the tiles are printed with borders") {
    TestSettings test;
    test.settings().page.flags.Clear(PageFlag::PosterBorders);
    test.Reload();
    {
        TestDialog dialog(test.context(), DialogId::PosterDetails);
        CHECK_FALSE(dialog.control(control::PosterBorder).checked());
        dialog.control(control::PosterBorder).Click();
        REQUIRE(dialog.Confirm());
    }
    CHECK(test.settings().page.flags.has(PageFlag::PosterBorders));
    CHECK(test.value(SettingId::PosterBorder) == "ON");
}

// The box shows as available while its option is already gone. The click then changes nothing in
// the selection, and the box has to be set back to what the selection says.
TEST_CASE("a click on the booklet's own cover that the rules no longer allow leaves the box as the selection stands") {
    TestSettings test;
    TestDialog dialog(test.context(), DialogId::BookletCover);
    const Window box = dialog.control(control::CoverOnOwnPaper);
    REQUIRE(box.enabled());
    // Taken away behind the open page, as a rule that ran meanwhile would.
    const std::span<OptionRow> rows = test.choice(SettingId::PaperSelection).options();
    const auto ownCover =
        std::ranges::find(rows, RecordValue{std::to_underlying(PaperSelection::AddCover)}, &OptionRow::value);
    REQUIRE(ownCover != rows.end());
    // Changes the option without any notice to the page, which therefore leaves its box enabled.
    ownCover->enabled = false;
    box.Click();
    CHECK_FALSE(box.checked());
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().source.selection == PaperSelection::AllPages);
}

// Confirming the cover has to settle the paper types: the job starts with the printer's default
// and must come out with plain paper, whether the box was just ticked or cleared.
TEST_CASE("the booklet's cover on paper of its own gives the job the paper types that the printer keeps for it") {
    constexpr MediaChoice kAutomatic{BrandId::BuiltIn, MediaId::PrinterDefault};
    constexpr MediaChoice kPlain{BrandId::BuiltIn, MediaId::Plain};
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.settings().pdl.paper.jobMedia == kAutomatic);
    // On and off again: each time a caller who keeps the record gets the same paper types from the next call.
    for (const PaperSelection selection : {PaperSelection::AddCover, PaperSelection::AllPages}) {
        TestDialog dialog(test.context(), DialogId::BookletCover);
        dialog.control(control::CoverOnOwnPaper).Click();
        REQUIRE(dialog.Confirm());
        REQUIRE(test.settings().source.selection == selection);
        CHECK(test.settings().pdl.paper.jobMedia == kPlain);
        // Sends the finished record through the merge once more; the paper types must already be
        // what a further call would make of them.
        CHECK(MergedAgain(test).jobMedia == kPlain);
    }
}

// The first dialog is confirmed and turns on both the cover's own paper and the choice by type.
// The second undoes both and is cancelled, so the record must still show the first one's result.
TEST_CASE("the booklet's cover takes paper of its own on OK, and Cancel leaves the choice that stood") {
    TestSettings test;
    REQUIRE(test.settings().source.selection == PaperSelection::AllPages);
    {
        TestDialog dialog(test.context(), DialogId::BookletCover);
        CHECK_FALSE(dialog.control(control::CoverOnOwnPaper).checked());
        REQUIRE(dialog.control(control::CoverOnOwnPaper).enabled());
        dialog.control(control::CoverOnOwnPaper).Click();
        CHECK(dialog.control(control::CoverOnOwnPaper).checked());
        dialog.control(control::SelectByType).Click();
        CHECK(dialog.control(control::SelectByType).checked());
        // The two ways to choose exclude each other, so ticking one has to release the other at
        // once.
        CHECK_FALSE(dialog.control(control::SelectBySource).checked());
        REQUIRE(dialog.Confirm());
    }
    CHECK(test.settings().source.selection == PaperSelection::AddCover);
    CHECK(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType));
    {
        TestDialog dialog(test.context(), DialogId::BookletCover);
        CHECK(dialog.control(control::CoverOnOwnPaper).checked());
        CHECK(dialog.control(control::SelectByType).checked());
        dialog.control(control::CoverOnOwnPaper).Click();
        dialog.control(control::SelectBySource).Click();
        CHECK_FALSE(dialog.control(control::CoverOnOwnPaper).checked());
        REQUIRE(dialog.Cancel());
    }
    CHECK(test.settings().source.selection == PaperSelection::AddCover);
    CHECK(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType));
}

// With an empty list of media there is nothing to choose, so the label has to go together with its
// list.
TEST_CASE("the booklet cover shows no list of paper types where the driver's data has no media") {
    TestSettings test;
    // Changes the driver's data in memory before the dialog opens and reads it.
    test.context().core().editableDriverData()->media.supported = {};
    TestDialog dialog(test.context(), DialogId::BookletCover);
    CHECK_FALSE(dialog.control(control::PaperTypeLabel).visible());
    CHECK_FALSE(dialog.control(control::PaperType).visible());
    REQUIRE(dialog.Cancel());
}

namespace {

/// Gives the test's printer its media library, as the multi-function or the single-function one.
void GiveMediaLibrary(TestSettings& test, FeatureId library = FeatureId::MfpMediaLibrary) {
    // One flag serves both kinds of library; the device decides which it becomes, and the second
    // argument names the one that the test counts on.
    test.device().enabled.Set(FlagId::MediaLibrary);
    test.Rebuild();
    REQUIRE(test.context().has(library));
}

}  // namespace

// Goes through eight combinations of permission, way of choosing and selection. Sources are hidden
// just for a locked user who chooses by type; a cover's media name is hidden when the choice goes
// by source.
TEST_CASE("the booklet cover hides the buttons it has no use for, and a locked user keeps the source only by source") {
    TestSettings test(DeviceModel::Colour);
    GiveMediaLibrary(test);
    for (const PermissionLevel level : {PermissionLevel::Full, PermissionLevel::Locked}) {
        for (const bool byType : {false, true}) {
            for (const PaperSelection selection : {PaperSelection::AllPages, PaperSelection::AddCover}) {
                CAPTURE(std::to_underlying(level));
                CAPTURE(byType);
                CAPTURE(std::to_underlying(selection));
                test.settings().source.selection = selection;
                test.settings().pdl.paper.flags.Assign(PaperFlag::ByPaperType, byType);
                test.Reload();
                // The rules may alter a selection on Reload, and the rows checked below depend on
                // it.
                REQUIRE(test.settings().source.selection == selection);
                // The level is changed after the settings are in place and before the dialog reads
                // it.
                test.context().userData().SetPermissionLevel(level);
                TestDialog dialog(test.context(), DialogId::BookletCover);
                CHECK_FALSE(dialog.control(control::PaperTypeButton).visible());
                // The single-function printer's library is not this device's.
                CHECK_FALSE(dialog.control(control::SfpMediaLibraryButton).visible());
                const bool locked = level == PermissionLevel::Locked;
                // The sources of the rows that stand, and the names of their media.
                const bool ownCover = selection == PaperSelection::AddCover;
                for (const ControlId source : ownCover
                                                  ? std::vector{control::CoverPageSource, control::OtherPageCoverSource}
                                                  : std::vector{control::AllPagesSource}) {
                    CHECK(dialog.control(source).visible() == !(locked && byType));
                }
                const ControlId name = ownCover ? control::CoverPageMediaName : control::AllPagesMediaName;
                if (ownCover && !byType) {
                    CHECK_FALSE(dialog.control(name).visible());
                } else {
                    REQUIRE(dialog.control(name).visible());
                    // A locked user still sees the name of the medium, but greyed.
                    CHECK(dialog.control(name).enabled() == !locked);
                }
                REQUIRE(dialog.Cancel());
            }
        }
    }
    test.context().userData().SetPermissionLevel(PermissionLevel::Full);

    // So it is with the single-function printer's library, which names the medium of the whole job.
    TestSettings sfp(DeviceModel::Mono);
    sfp.device().enabled.Set(FlagId::MediaLibrary);
    sfp.Rebuild();
    REQUIRE(sfp.context().has(FeatureId::SfpMediaLibrary));
    sfp.context().userData().SetPermissionLevel(PermissionLevel::Locked);
    TestDialog dialog(sfp.context(), DialogId::BookletCover);
    REQUIRE(dialog.control(control::AllPagesMediaName).visible());
    CHECK_FALSE(dialog.control(control::AllPagesMediaName).enabled());
    REQUIRE(dialog.Cancel());
    sfp.context().userData().SetPermissionLevel(PermissionLevel::Full);
}

// Opening the dialog already set to choose by type is covered above; here the choice is made while
// it is open, and the source has to vanish and come back with each click.
TEST_CASE("a locked user who chooses the booklet's paper by type sees no paper source, as on opening so chosen") {
    TestSettings test(DeviceModel::Colour);
    GiveMediaLibrary(test);
    test.settings().pdl.paper.flags.Clear(PaperFlag::ByPaperType);
    test.Reload();
    test.context().userData().SetPermissionLevel(PermissionLevel::Locked);
    {
        TestDialog dialog(test.context(), DialogId::BookletCover);
        REQUIRE(dialog.control(control::AllPagesSource).visible());
        dialog.control(control::SelectByType).Click();
        // The switch may bring up messages about the paper. They are answered until none is left,
        // or the checks would run behind an open box.
        while (dialog.Dismiss() != MessageId::None) {
        }
        CHECK_FALSE(dialog.control(control::AllPagesSource).visible());
        CHECK(dialog.control(control::AllPagesMediaName).visible());
        dialog.control(control::SelectBySource).Click();
        CHECK(dialog.control(control::AllPagesSource).visible());
        REQUIRE(dialog.Cancel());
    }
    test.context().userData().SetPermissionLevel(PermissionLevel::Full);
}

// Finds the lowest visible control above the buttons and measures the gap below it. The gap has to
// be there, but be smaller than a hidden row would make it.
TEST_CASE("the booklet cover's buttons close up under the rows that show, whatever the selection hides") {
    struct Case {
        DeviceModel model;
        PaperSelection selection;
    };
    for (const Case& row :
         {Case{DeviceModel::Colour, PaperSelection::AllPages}, Case{DeviceModel::Colour, PaperSelection::AddCover},
          Case{DeviceModel::Mono, PaperSelection::AllPages}}) {
        CAPTURE(std::to_underlying(row.model));
        CAPTURE(std::to_underlying(row.selection));
        TestSettings test(row.model);
        test.settings().source.selection = row.selection;
        test.Reload();
        TestDialog dialog(test.context(), DialogId::BookletCover);
        const HWND page = dialog.page().handle();
        const RECT covers = GetDlgItemPlace(page, control::CoversButton);
        LONG lowest = LONG_MIN;
        for (const Window& control : dialog.page().controls()) {
            const RECT place = GetDlgItemPlace(page, ControlId(GetDlgCtrlID(control.handle())));
            // The box that frames the rows reaches below the buttons.
            if (control.visible() && GetDlgCtrlID(control.handle()) != -1 && place.top < covers.top)
                lowest = std::max(lowest, place.bottom);
        }
        // The page as laid out leaves some 23 units above the buttons; a hidden row would leave 40 or more.
        RECT most{0, 0, 0, 30};
        // Turns the limit of 30 units into pixels for this page, to compare it with the places
        // measured in pixels.
        MapDialogRect(page, &most);
        CHECK(covers.top > lowest);
        CHECK(covers.top - lowest < most.bottom);
        REQUIRE(dialog.Cancel());
    }
}

// Looks at the sheet around the page and not at the page alone: if the sheet kept the height of
// the full layout, its OK button would lie far below the last control.
TEST_CASE("the booklet cover's sheet ends below what shows of its page, as a dialog of its own does") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        CAPTURE(std::to_underlying(model));
        TestSettings test(model);
        TestDialog dialog(test.context(), DialogId::BookletCover);
        LONG lowest = LONG_MIN;
        for (const Window& control : dialog.page().controls()) {
            RECT place{};
            // Screen coordinates, because the controls are children of the page and OK belongs to
            // the frame around it.
            GetWindowRect(control.handle(), &place);
            if (control.visible()) lowest = std::max(lowest, place.bottom);
        }
        RECT ok{};
        GetWindowRect(dialog.frame().control(IDOK).handle(), &ok);
        // The page's margin, the sheet's edge below its tabs and the gap above the buttons: some 20 units, where the
        // box that the page closes up left some 100.
        RECT most{0, 0, 0, 30};
        MapDialogRect(dialog.page().handle(), &most);
        CHECK(ok.top > lowest);
        CHECK(ok.top - lowest < most.bottom);
        REQUIRE(dialog.Cancel());
    }
}

// The two shared flags stand for work that a changed medium leaves to do. Opening the dialog of
// media and cancelling must leave them raised; choosing a medium must report them and lower both.
TEST_CASE("the booklet cover's media buttons choose the medium of their pages, and only a change is followed up") {
    TestSettings test(DeviceModel::Colour);
    GiveMediaLibrary(test);
    constexpr MediaChoice kPlain2{BrandId::BuiltIn, MediaId::Plain2};
    struct Case {
        PaperSelection selection;
        ControlId button, name;
        // Says which medium of the record the button is meant to set, so the two cases can share
        // one check at the end.
        MediaChoice PdlPaperSettings::* medium;
    };
    for (const Case& c : {Case{PaperSelection::AllPages, control::AllPagesMediaButton, control::AllPagesMediaName,
                               &PdlPaperSettings::jobMedia},
                          Case{PaperSelection::AddCover, control::CoverPageMediaButton, control::CoverPageMediaName,
                               &PdlPaperSettings::firstPageMedia}}) {
        CAPTURE(std::to_underlying(c.button));
        test.settings().source.selection = c.selection;
        test.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
        // Both media start empty, so the plain paper found after OK must come from the button.
        test.settings().pdl.paper.jobMedia = test.settings().pdl.paper.firstPageMedia = {};
        test.Reload();
        PCPdlData& shared = *test.context().userData().pdlData();
        // Raised by hand, as if something had left them waiting, to see which step uses them up.
        shared.mediaChangedSettings = shared.tabPaperChosen = true;

        TestDialog dialog(test.context(), DialogId::BookletCover);
        REQUIRE(dialog.control(c.button).visible());
        dialog.control(c.button).Click();
        dialog.driver().top().Answer(IDCANCEL);
        // No message either: a look into the dialog is not a change.
        CHECK(dialog.Dismiss() == MessageId::None);
        CHECK(shared.mediaChangedSettings);
        CHECK(shared.tabPaperChosen);

        ChooseInMediaLibrary(dialog, c.button, L"Plain 2 (80-90 g/m\u00B2)");
        // Plain paper has no tabs: the layout stays, and the flag is used up all the same.
        CHECK(dialog.Dismiss() == MessageId::MediaChangedSettings);
        CHECK(dialog.Dismiss() == MessageId::None);
        CHECK_FALSE(shared.mediaChangedSettings);
        CHECK_FALSE(shared.tabPaperChosen);
        CHECK(dialog.control(c.name).text().starts_with(L"Plain 2"));
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().pdl.paper.*c.medium == kPlain2);
    }
}

// The sheet learns of a change through the page. Two dialogs are opened and left first, which must
// report nothing; then a medium is chosen, which must.
TEST_CASE("the booklet cover tells its sheet of a medium chosen, and not of a dialog only looked into") {
    TestSettings test(DeviceModel::Colour);
    GiveMediaLibrary(test);
    test.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
    test.settings().pdl.paper.jobMedia = {};
    test.Reload();
    TestDialog dialog(test.context(), DialogId::BookletCover, TestDialog::Sheet::Host);
    CheckChangeToldOnlyForMediumChosen(dialog, {control::CoversButton, control::AllPagesMediaButton},
                                       control::AllPagesMediaButton, L"Plain 2 (80-90 g/m\u00B2)");
    REQUIRE(dialog.Cancel());
}

// Sends the hit test that a mouse over the name would cause, and looks for the window of the tip.
// Two cases cover the name for all pages and the two names of a cover with its own paper.
TEST_CASE("the booklet cover shows a tip over each name of a medium of the media library, and none beside it") {
    TestSettings test(DeviceModel::Colour);
    GiveMediaLibrary(test);
    // Finds the tip by its window class among the top windows, as it is no child of the dialog.
    const auto tip = [] { return FindWindowW(L"CMUITOOLTIPWIN", nullptr); };
    struct Case {
        PaperSelection selection;
        std::vector<ControlId> names;
    };
    for (const Case& row :
         {Case{PaperSelection::AllPages, {control::AllPagesMediaName}},
          Case{PaperSelection::AddCover, {control::CoverPageMediaName, control::OtherPageCoverMediaName}}}) {
        test.settings().source.selection = row.selection;
        test.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
        test.Reload();
        TestDialog dialog(test.context(), DialogId::BookletCover);
        for (const ControlId id : row.names) {
            CAPTURE(std::to_underlying(id));
            const Window name = dialog.control(id);
            REQUIRE(name.visible());
            RECT frame{};
            GetWindowRect(name.handle(), &frame);
            // A point 3 pixels inside the name. The message takes screen coordinates, packed as
            // two 16-bit numbers.
            name.Send(WM_NCHITTEST, 0, MAKELPARAM(frame.left + 3, frame.top + 3));
            CHECK(tip() != nullptr);
            // The next point lies 5 pixels to the right of the name, and the tip has to be gone by
            // then.
            name.Send(WM_NCHITTEST, 0, MAKELPARAM(frame.right + 5, frame.top + 3));
            CHECK(tip() == nullptr);
        }
        REQUIRE(dialog.Cancel());
    }
}

/// A booklet whose cover takes paper of its own, chosen by source or by type, on a device with a media library.
void GiveCoverPaperOfItsOwn(TestSettings& test, bool byType) {
    GiveMediaLibrary(test);
    // Leaves Reload to the callers, which each change more of the record or the device first and
    // then take it all up in one go.
    test.settings().source.selection = PaperSelection::AddCover;
    test.settings().pdl.paper.flags.Assign(PaperFlag::ByPaperType, byType);
}

// The layout is changed as soon as the medium is chosen and not at OK, which is why it is checked
// both before and after the dialog closes.
TEST_CASE("a tab paper chosen for the booklet's cover puts the page layout back to normal") {
    TestSettings test(DeviceModel::Colour);
    GiveCoverPaperOfItsOwn(test, true);
    // Tabs come in collated sets, printed on one side, with pages laid out one to a sheet, if scaled.
    test.settings().page.layout = PageLayout::Scaled;
    test.settings().finishing.flags.Set(FinishingFlag::Collate);
    test.settings().page.flags.Clear(PageFlag::TwoSided);
    test.Reload();
    PCPdlData& shared = *test.context().userData().pdlData();
    // Raised by hand so that the choice of the tab paper has something to report; afterwards it
    // must be down again.
    shared.tabPaperChosen = true;

    TestDialog dialog(test.context(), DialogId::BookletCover);
    ChooseInMediaLibrary(dialog, control::CoverPageMediaButton, L"Tab 1 (151-180 g/m\u00B2)");
    CHECK(dialog.Dismiss() == MessageId::TabPaperEndsLayout);
    CHECK(dialog.Dismiss() == MessageId::None);
    CHECK_FALSE(shared.tabPaperChosen);
    CHECK(test.settings().page.layout == PageLayout::Normal);
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().page.layout == PageLayout::Normal);
}

// The message informs and does not refuse: the choice by type stands in the dialog and in the
// record after it.
TEST_CASE("choosing the booklet's paper by type where no source takes the medium says so, and keeps the choice") {
    TestSettings test(DeviceModel::Colour);
    GiveCoverPaperOfItsOwn(test, false);
    // A medium that comes in no size at all fits no sheet.
    FindPaperTypeSlot(test.device(), MediaId::Plain2)->sizes = {};
    test.settings().pdl.paper.jobMedia = {BrandId::BuiltIn, MediaId::Plain2};
    test.Reload();

    TestDialog dialog(test.context(), DialogId::BookletCover);
    dialog.control(control::SelectByType).Click();
    CHECK(dialog.Dismiss() == MessageId::MediaNotInSource);
    CHECK(dialog.control(control::SelectByType).checked());
    CHECK_FALSE(dialog.control(control::SelectBySource).checked());
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType));
}

// Empties the media of all sources and then ticks the box. That a source takes a medium again
// shows that the click has had the table made anew.
TEST_CASE("a cover of its own chosen by type makes the paper sources again from the device's units") {
    TestSettings test(DeviceModel::Colour);
    GiveCoverPaperOfItsOwn(test, true);
    // Undoes the selection that the helper made, so that the click below turns the cover on.
    test.settings().source.selection = PaperSelection::AllPages;
    // The table of sources as the device's units make it offers every medium from automatic selection.
    for (PaperSourceEntry& entry : test.device().paperSources) entry.media = {};
    test.Reload();

    TestDialog dialog(test.context(), DialogId::BookletCover);
    // Proves that the table was really empty, without which the check after the click would say
    // nothing.
    REQUIRE_FALSE(IsMediaAllowedInSource(test.device(), PaperSource::Auto, MediaId::Magnetic));
    dialog.control(control::CoverOnOwnPaper).Click();
    CHECK(dialog.control(control::CoverOnOwnPaper).checked());
    CHECK(IsMediaAllowedInSource(test.device(), PaperSource::Auto, MediaId::Magnetic));
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().source.selection == PaperSelection::AddCover);
}

// Opens two dialogs over the page, the library and from it the list of media. They are closed from
// the inside out, each with OK.
TEST_CASE("the booklet cover keeps the cover's medium chosen in the single-function printer's library") {
    TestSettings test(DeviceModel::Mono);
    GiveMediaLibrary(test, FeatureId::SfpMediaLibrary);
    test.settings().source.selection = PaperSelection::AddCover;
    test.settings().pdl.paper.firstPageMedia = {};
    test.Reload();
    constexpr MediaChoice kHeavy1{BrandId::BuiltIn, MediaId::Heavy};
    TestDialog dialog(test.context(), DialogId::BookletCover);
    // Where the cover takes paper of its own, the printer's library opens from the page, and chooses its medium.
    REQUIRE(dialog.control(control::SfpMediaLibraryButton).visible());
    dialog.control(control::SfpMediaLibraryButton).Click();
    const Window library = dialog.driver().top();
    library.control(control::CoverPageMediaButton).Click();
    const Window media = dialog.driver().top();
    media.control(control::MediaList).Select(L"Heavy 1");
    media.Answer(IDOK);
    library.Answer(IDOK);
    CHECK(dialog.Dismiss() == MessageId::None);
    // The medium is in the settings once the library is confirmed; the page's own OK must then
    // keep it.
    CHECK(test.settings().pdl.paper.firstPageMedia == kHeavy1);
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.paper.firstPageMedia == kHeavy1);
    CHECK(test.settings().source.selection == PaperSelection::AddCover);
}

// Without the configuration the page still opens and closes, but the clicks do not reach the
// settings. Both the way of choosing and the selection stay as they began.
TEST_CASE("the booklet cover takes no command without the device's configuration") {
    TestSettings test;
    // Removed before the dialog is made, so the page meets its absence from the start.
    test.context().userData().members().configuration.reset();
    TestDialog dialog(test.context(), DialogId::BookletCover);
    dialog.control(control::SelectByType).Click();
    dialog.control(control::CoverOnOwnPaper).Click();
    REQUIRE(dialog.Confirm());
    CHECK_FALSE(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType));
    CHECK(test.settings().source.selection == PaperSelection::AllPages);
}

}  // namespace
}  // namespace velmo
