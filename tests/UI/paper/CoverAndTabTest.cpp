/*
 * Drives the dialogs for tab paper, covers, mixed paper sizes and paper types, with a warning and
 * a pop-up picture besides, and checks both what the controls show and what reaches the settings
 * record. A test typically builds a TestSettings for one device model, writes into its record,
 * calls Reload so that the setting items follow the record, and then opens a TestDialog over the
 * same context. In the dialogs that edit settings, Confirm keeps the edits and Cancel drops them.
 * A Confirm that returns false leaves the dialog open behind a message, which Dismiss closes and
 * identifies, so the same dialog can go on being used. Several tests change the record after
 * Reload on purpose: items and record then disagree, and the value read shows whether the dialog
 * read the record again.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "UI/dialogs/paper/MixedPaperView.h"
#include "context/PCPdlData.h"
#include "context/PDLUserData.h"
#include "context/window/Controls.h"
#include "device/paper/MixedPaper.h"
#include "ids/PaperDialogs.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "support/ScopedMeasurement.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

/// Inserts tab sheets whose printing is shifted by `width` (0.1 mm), shown in inches where `inInches` is not 0.
void InsertTabs(const TestSettings& test, uint16_t inInches, uint32_t width) {
    // The reference reaches the live record, so the writes below need no copying back. Reload has
    // to come last: it carries the record over to the setting items, which would otherwise still
    // hold their earlier values.
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.tabInsertInInches = inInches;
    paper.tabInsertShift = width;
    paper.inserts.Set(InsertFlag::Tabs);
    test.Reload();
}

// Each row first types a width just past the limit and then one within it, in the same open
// dialog. One inch is 25.4 mm, so both units share the stored limit of 254; 1.01 inches would be
// 25.654 mm.
TEST_CASE("the width of a tab shift is refused beyond an inch, in either unit") {
    // The two texts are in the unit that inInches picks, while stored is in tenths of a millimetre
    // for both, so 25.4 and 1.00 must give the same 254.
    struct Case {
        uint16_t inInches;
        const wchar_t* accepted;
        const wchar_t* refused;
        uint32_t stored;  // 0.1 mm
    };
    // No shift at all is a width too.
    for (const Case& unit : {Case{0, L"25.4", L"25.5", 254}, Case{1, L"1.00", L"1.01", 254}, Case{0, L"0", L"25.5", 0},
                             Case{1, L"0", L"1.01", 0}}) {
        CAPTURE(unit.inInches);
        CAPTURE(WideToAnsi(unit.accepted));
        TestSettings test(DeviceModel::Colour);
        test.settings().pdl.paper.tabInsertInInches = unit.inInches;
        test.settings().pdl.paper.inserts.Set(InsertFlag::Tabs);
        test.Reload();
        TestDialog dialog(test.context(), DialogId::TabPaperDetails);

        // A refused OK must do three things: stay open, name the reason, and put the focus back on
        // the field at fault. The accepted text is typed only after Dismiss has taken the message
        // away.
        dialog.control(control::TabInsertWidth).Type(unit.refused);
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == MessageId::TabShiftOutOfRange);
        CHECK(dialog.focused() == control::TabInsertWidth);

        dialog.control(control::TabInsertWidth).Type(unit.accepted);
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().pdl.paper.tabInsertShift == unit.stored);
    }
}

// The setting is read straight after typing, without OK. 30 mm would be 300 tenths and is cut to
// 254 at once, whereas 2 inches, which would be 508, leaves the 50 that the test started with
// until something else settles it.
TEST_CASE("a tab shift typed in millimetres is held to the range at once, one typed in inches is left alone") {
    struct Case {
        uint16_t inInches;
        const wchar_t* typed;
        const char* value;  // 0.1 mm
    };
    for (const Case& unit : {Case{0, L"30", "254"}, Case{1, L"2", "50"}}) {
        TestSettings test(DeviceModel::Colour);
        // The starting shift of 50 lies inside the range and differs from the limit, so a result
        // of 50 means untouched and 254 means held to the range.
        InsertTabs(test, unit.inInches, 50);
        TestDialog dialog(test.context(), DialogId::TabPaperDetails);

        dialog.control(control::TabInsertWidth).Type(unit.typed);
        CAPTURE(unit.inInches);
        CHECK(test.value(SettingId::InsertSheetShiftWidth) == unit.value);
    }
}

// The typed text is not corrected before the step. From 30 mm one step down is 29.9, which is
// still too wide, so 25.4 is shown; had the text been held to the range first, the step would have
// ended at 25.3.
TEST_CASE("the arrows step a tab shift from what was typed, and hold only the result to the range") {
    struct Case {
        uint16_t inInches;
        const wchar_t* unit;
        const wchar_t* typed;
        int delta;
        const wchar_t* shown;
        uint32_t stored;  // 0.1 mm
    };
    // Text that is no number ends at zero whichever way the arrow goes: an empty field stepped up
    // shows 0.0, not 0.1. 12.34 counts as 123 tenths, so a step up gives 124. A delta of 0 counts
    // as a step down and gives 122. In inches a step is a hundredth, so 2 goes to 1.99 and is held
    // to 1.00.
    const Case cases[] = {
        {0, L"mm", L"30", -1, L"25.4", 254},    {0, L"mm", L"", 1, L"0.0", 0},
        {0, L"mm", L"x", -1, L"0.0", 0},        {0, L"mm", L"12.34", 1, L"12.4", 124},
        {0, L"mm", L"12.34", 0, L"12.2", 122},  {1, L"inches", L"", 1, L"0.00", 0},
        {1, L"inches", L"2", -1, L"1.00", 254},
    };
    for (const Case& c : cases) {
        CAPTURE(c.inInches);
        CAPTURE(c.typed);
        TestSettings test(DeviceModel::Colour);
        InsertTabs(test, c.inInches, 50);
        TestDialog dialog(test.context(), DialogId::TabPaperDetails);
        CHECK(dialog.control(control::TabInsertWidthUnit).text() == c.unit);

        // The step must come after the typing, since the test is about the text in the field and
        // not about the 50 in the record. Both the text and the record are checked, because the
        // arrows store their result without waiting for OK.
        const Window width = dialog.control(control::TabInsertWidth);
        width.Type(c.typed);
        dialog.Spin(control::TabInsertWidthSpin, c.delta);
        CHECK(width.text() == c.shown);
        CHECK(test.settings().pdl.paper.tabInsertShift == c.stored);
    }
}

// The Tabs insert is not set here, so an empty width does not stop OK as an out-of-range one does
// when tabs are inserted. The blocks run in order: the first leaves 0 in the record, and the
// second shows that Cancel keeps that 0.
TEST_CASE("without tab paper the shift width is not checked, and Cancel keeps the record") {
    TestSettings test(DeviceModel::Mono);
    test.settings().pdl.paper.tabInsertInInches = 0;
    test.settings().pdl.paper.tabInsertShift = 50;
    test.Reload();
    {
        TestDialog dialog(test.context(), DialogId::TabPaperDetails);
        dialog.control(control::TabInsertWidth).Type(L"");
        CHECK(dialog.Confirm());
    }
    // An empty width in millimetres is the least there is.
    CHECK(test.settings().pdl.paper.tabInsertShift == 0);
    TestDialog dialog(test.context(), DialogId::TabPaperDetails);
    // 12 mm is within the range and would be stored as 120, so the 0 checked below can only come
    // from Cancel.
    dialog.control(control::TabInsertWidth).Type(L"12");
    CHECK(dialog.Cancel());
    CHECK(test.settings().pdl.paper.tabInsertShift == 0);
}

// One dialog goes through both states. With the shift on, the width is required and the paper size
// is closed; with the shift off, it is the other way round, and the width left empty no longer
// holds up OK.
TEST_CASE("the tab paper that the printer makes needs a width, and its size counts only without a shift") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.paper.tabCreateInInches = 0;
    test.Reload();
    TestDialog dialog(test.context(), DialogId::TabPosition);
    dialog.control(control::TabCreateWidth).Type(L"");
    CHECK_FALSE(dialog.Confirm());
    CHECK(dialog.Dismiss() == MessageId::TabShiftOutOfRange);

    CHECK_FALSE(dialog.control(control::TabCreatePaper).enabled());
    // The click swaps which of the two controls is open. The size can be chosen only after it, and
    // OK then stores both the flag and the paper.
    dialog.control(control::TabCreateShiftOff).Click();
    CHECK(dialog.control(control::TabCreatePaper).enabled());
    CHECK_FALSE(dialog.control(control::TabCreateWidth).enabled());
    dialog.control(control::TabCreatePaper).Select(L"A4");
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.paper.flags.has(PaperFlag::TabCreateShiftOff));
    CHECK(test.settings().pdl.paper.tabCreatePaper == PaperCode::A4);
}

/// Inserts one sheet of `kind` before `page`, with the inserts `flags` and the front cover printed on `side`.
PdlPaperSettings& InsertFirstSheet(const TestSettings& test, InsertKind kind, uint16_t page, Flags<InsertFlag> flags,
                                   PrintSide side) {
    // The same reference is returned at the end, so a caller's later checks on it see what the
    // dialog wrote on OK.
    PdlPaperSettings& paper = test.settings().pdl.paper;
    test.settings().source.selection = PaperSelection::InsertSheets;
    // Only the first entry is filled, and the count below says so. The sheet itself is not
    // printed, which leaves the cover's print side as the one thing that can claim a page.
    paper.insertSheets[0] = {.page = page, .sourceIndex = 0, .printSide = PrintSide::None, .kind = kind};
    paper.insertSheetCount = 1;
    paper.inserts = flags;
    // The record keeps the side as a plain number, hence the conversion here and in each check
    // against a PrintSide.
    paper.frontCoverSide = std::to_underlying(side);
    test.Reload();
    return paper;
}

// A cover printed on both sides carries pages 1 and 2, so a sheet before page 2 would fall between
// its two faces. The dialog settles this by taking the print off the cover, not by dropping the
// cover or the sheet.
TEST_CASE("a front cover printed on both sides refuses a sheet inserted before page 2") {
    TestSettings test(DeviceModel::Colour);
    // The flags hold no front cover yet, although the side is already Both. The conflict therefore
    // arises only when the cover is chosen in the dialog, and that is why the cover's source is
    // still closed at first.
    PdlPaperSettings& paper = InsertFirstSheet(test, InsertKind::Sheet, 2, InsertFlag::Sheets, PrintSide::Both);

    TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
    CHECK_FALSE(dialog.control(control::FrontCoverSource).enabled());
    dialog.control(control::CoverSettings).Select(L"Front cover");
    CHECK(dialog.Dismiss() == MessageId::SheetCollidesWithCover);
    // After the message the cover stays chosen with its source open, and only its side has gone
    // back to Not printed. OK then succeeds, because an unprinted cover carries no page.
    CHECK(dialog.control(control::FrontCoverSide).text() == L"Not printed");
    CHECK(dialog.control(control::FrontCoverSource).enabled());
    CHECK_FALSE(dialog.control(control::BackCoverSource).enabled());
    REQUIRE(dialog.Confirm());
    CHECK(paper.inserts.has(InsertFlag::FrontCover));
    CHECK(paper.frontCoverSide == std::to_underlying(PrintSide::None));
}

// The record already holds the conflict, and each subcase selects the value that is already there.
// A handler that ignored an unchanged choice would let the conflict through without a message.
TEST_CASE("choosing the front cover or its print side again still tests it against the first inserted sheet") {
    TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper =
        InsertFirstSheet(test, InsertKind::Sheet, 2, {InsertFlag::Sheets, InsertFlag::FrontCover}, PrintSide::Both);

    TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
    // Doctest runs the whole test case once for each subcase, so each one starts with its own
    // settings and a newly opened dialog, and the checks below apply to both.
    SUBCASE("the covers") {
        dialog.control(control::CoverSettings).Select(L"Front cover");
    }
    SUBCASE("the print side") {
        dialog.control(control::FrontCoverSide).Select(L"Both sides");
    }
    CHECK(dialog.Dismiss() == MessageId::SheetCollidesWithCover);
    CHECK(dialog.control(control::FrontCoverSide).text() == L"Not printed");
    // Printed on its front alone, the cover leaves page 2 to the sheet.
    dialog.control(control::FrontCoverSide).Select(L"Front side");
    // No message this time: with the front alone printed the cover carries page 1 only, and the
    // choice stands instead of being put back.
    CHECK(dialog.Dismiss() == MessageId::None);
    CHECK(dialog.control(control::FrontCoverSide).text() == L"Front side");
    REQUIRE(dialog.Confirm());
    CHECK(paper.frontCoverSide == std::to_underlying(PrintSide::Front));
}

// On such a device the chapter sheet of page 1 and the cover both want the place before the first
// page. That conflict does not depend on page 2, so it arises without a cover printed on both
// sides.
TEST_CASE("a front cover of a device that inserts before page 1 refuses a chapter sheet on page 1, whatever its side") {
    TestSettings test(DeviceModel::Colour);
    test.device().mediaOptions.Set(MediaOption::InsertBeforeFirstPage);
    PdlPaperSettings& paper =
        InsertFirstSheet(test, InsertKind::Chapter, 1, {InsertFlag::Chapters, InsertFlag::FrontCover}, PrintSide::None);

    TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
    // The side is chosen by its place in the list. Entry 1 is refused and the list returns to
    // entry 0, which the last check shows to be PrintSide::None in the record.
    dialog.control(control::FrontCoverSide).Select(1);
    CHECK(dialog.Dismiss() == MessageId::ChapterCollidesWithCover);
    CHECK(dialog.control(control::FrontCoverSide).selection() == 0);
    REQUIRE(dialog.Confirm());
    CHECK(paper.frontCoverSide == std::to_underlying(PrintSide::None));
}

// 0x13 sets the bits 0x10, 0x02 and 0x01. The two low bits are the covers and 0x10 belongs to
// another insert, so clearing the covers must leave exactly 0x10 and not an empty word.
TEST_CASE("no covers chosen on OK clears both cover bits and keeps the inserts beside them") {
    TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.inserts = Flags<InsertFlag>::FromWord(0x13);
    test.Reload();
    TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
    // The list goes by position: entry 3 stands for both covers and entry 0 for none.
    CHECK(dialog.control(control::CoverSettings).selection() == 3);
    dialog.control(control::CoverSettings).Select(0);
    REQUIRE(dialog.Confirm());
    CHECK(paper.inserts.word() == 0x10);
}

TEST_CASE("each cover's sources are the printer's trays, without the automatic choice or the choice by type") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        CAPTURE(std::to_underlying(model));
        TestSettings test(model);
        for (const SettingId id : {SettingId::FrontCoverSource, SettingId::BackCoverSource}) {
            CAPTURE(std::to_underlying(id));
            // The options come as one text of keys parted by spaces, so a forbidden source can be
            // looked for anywhere in it, and the start of the text fixes the order of the first
            // two.
            const std::string sources = test.options(id);
            CHECK(sources.starts_with("MANUAL CASSETTE1"));
            CHECK(sources.find("AUTO") == std::string::npos);
            CHECK(sources.find("PAPERTYPE") == std::string::npos);
            // Made again as the items reload, they are the same.
            test.Reload();
            CHECK(test.options(id) == sources);
        }
        TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
        // The list in the dialog must offer as many entries as the setting has options; a source
        // filtered out of only one of them would make the counts differ.
        CHECK(dialog.control(control::FrontCoverSource).items().size() ==
              test.choice(SettingId::FrontCoverSource).options().size());
    }
}

TEST_CASE("the group of each cover is open exactly while the job gets that cover") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.paper.inserts = {};
    test.Reload();
    TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
    CHECK_FALSE(dialog.control(control::FrontCoverGroup).enabled());
    CHECK_FALSE(dialog.control(control::BackCoverGroup).enabled());
    struct Choice {
        const wchar_t* covers;
        bool front;
        bool back;
    };
    // The choices run in one dialog, so each is reached from the one before. The order makes both
    // groups open and close, and ends on no covers to show that both can be closed again from the
    // open state.
    for (const Choice& choice : {Choice{L"Back cover", false, true}, Choice{L"Front cover", true, false},
                                 Choice{L"Front and back covers", true, true}, Choice{L"No covers", false, false}}) {
        CAPTURE(WideToAnsi(choice.covers));
        dialog.control(control::CoverSettings).Select(choice.covers);
        CHECK(dialog.control(control::FrontCoverGroup).enabled() == choice.front);
        CHECK(dialog.control(control::BackCoverGroup).enabled() == choice.back);
    }
}

// Reload gives the items FRONT and the record is then changed to Both, so the two disagree as the
// dialog opens. BOTH means that the dialog read the record again, FRONT that it trusted the items.
TEST_CASE("the cover dialog reads its settings again for a Folverin job whose cover comes from an inserter") {
    struct Case {
        PaperSource front;
        PaperSource back;
        bool reread;
    };
    // An inserter on either cover is enough: the first row has one at the front only, the second
    // at the back only. With two drawers nothing is read again.
    constexpr Case kCases[] = {
        {PaperSource::FolderInserter, PaperSource::Drawer1, true},
        {PaperSource::Drawer1, PaperSource::BinderInserter2, true},
        {PaperSource::Drawer1, PaperSource::Drawer2, false},
    };
    for (const Case& c : kCases) {
        CAPTURE(std::to_underlying(c.front));
        CAPTURE(std::to_underlying(c.back));
        TestSettings test(DeviceModel::Colour);
        WorkingSettingsRecord& record = test.settings();
        record.job.operation = JobOperation::Folverin;
        PdlPaperSettings& paper = record.pdl.paper;
        paper.inserts = {InsertFlag::FrontCover, InsertFlag::BackCover};
        paper.frontCoverSource = c.front;
        paper.backCoverSource = c.back;
        paper.frontCoverSide = std::to_underlying(PrintSide::Front);
        test.Reload();
        // Changed behind the items, as the inserter's own dialog may leave it.
        paper.frontCoverSide = std::to_underlying(PrintSide::Both);
        // Opening the dialog is the whole action under test, so nothing is typed or clicked. It
        // has to stay open while the value is read.
        const TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
        CHECK(test.value(SettingId::FrontCoverPrintSide) == (c.reread ? "BOTH" : "FRONT"));
    }
}

// This uses the same disagreement between items and record, now decided by the job's media. Tab
// paper can be a built-in type or a row of the device's own list, and both must count.
TEST_CASE("the cover dialog reads its settings again for a job on tab paper, the device's own tab paper too") {
    // Both rows share a brand and only this one is of the kind Tab. The plain row beside it shows
    // that the kind of the matching row decides, not merely that the media comes from the device.
    const DeviceMediaRow ownTabs{.key = {BrandId{3}, MediaId{9}}, .kind = MediaKind::Tab};
    const DeviceMediaRow ownPlain{.key = {BrandId{3}, MediaId{10}}};
    const struct {
        MediaChoice media;
        bool reread;
    } kCases[] = {
        {{BrandId::BuiltIn, MediaId::Tab2}, true},
        {ownTabs.key, true},
        {ownPlain.key, false},
        {{BrandId::BuiltIn, MediaId::Plain}, false},
    };
    for (const auto& [media, reread] : kCases) {
        CAPTURE(std::to_underlying(media.brand));
        CAPTURE(std::to_underlying(media.media));
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Set(FlagId::MediaLibrary);
        const DeviceMediaRow rows[] = {ownPlain, ownTabs};
        // The rows must be known before the dialog opens, since the kind of the device's own media
        // is found in them and not in the key.
        test.SetDeviceMedia(rows);
        PdlPaperSettings& paper = test.settings().pdl.paper;
        paper.jobMedia = media;
        paper.inserts = InsertFlag::FrontCover;
        paper.frontCoverSide = std::to_underlying(PrintSide::Front);
        test.Reload();
        // Changed behind the items.
        paper.frontCoverSide = std::to_underlying(PrintSide::Both);
        const TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
        CHECK(test.value(SettingId::FrontCoverPrintSide) == (reread ? "BOTH" : "FRONT"));
    }
}

// With the configuration gone, choosing a cover must change nothing: the group stays closed and no
// insert is stored. Both buttons are tried, because OK must neither store the refused choice nor
// keep the dialog open.
TEST_CASE("the cover dialog takes no choice without the device's configuration, and still closes") {
    for (const int button : {IDOK, IDCANCEL}) {
        CAPTURE(button);
        TestSettings test(DeviceModel::Colour);
        test.settings().pdl.paper.inserts = {};
        test.Reload();
        // This comes after Reload, so the items are built with the configuration and only the
        // dialog has to do without it.
        test.context().userData().members().configuration.reset();
        TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
        dialog.control(control::CoverSettings).Select(L"Front cover");
        CHECK_FALSE(dialog.control(control::FrontCoverGroup).enabled());
        REQUIRE((button == IDOK ? dialog.Confirm() : dialog.Cancel()));
        CHECK(test.settings().pdl.paper.inserts.empty());
    }
}

// Each picture stands for a single cover, so with both covers chosen neither is shown. The outer
// loop switches the device's own cover feature off and on to show that it has no influence.
TEST_CASE("the cover picture shows the one cover that the job gets, whatever the device tells of covers") {
    for (const bool details : {false, true}) {
        CAPTURE(details);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Assign(FlagId::FrontBackCover, details);
        PdlPaperSettings& paper = test.settings().pdl.paper;
        // The icon is compared by its handle, so this holds only while the resources give the same
        // handle for the same icon each time.
        const auto shows = [&](TestDialog& dialog, ControlId picture, IconId icon) {
            return dialog.control(picture).Send(STM_GETICON) ==
                   reinterpret_cast<LRESULT>(test.context().resources().LoadResourceIcon(icon));
        };
        paper.inserts = InsertFlag::BackCover;
        test.Reload();
        {
            // The block ends the dialog before the record is changed and loaded again for the next
            // cover.
            TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
            CHECK(dialog.control(control::BackCoverPicture).visible());
            CHECK(shows(dialog, control::BackCoverPicture, icon::CoverBack));
            CHECK_FALSE(dialog.control(control::FrontCoverPicture).visible());
        }
        paper.inserts = InsertFlag::FrontCover;
        test.Reload();
        {
            TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
            CHECK(dialog.control(control::FrontCoverPicture).visible());
            CHECK(shows(dialog, control::FrontCoverPicture, icon::CoverFront));
            CHECK_FALSE(dialog.control(control::BackCoverPicture).visible());
        }
        paper.inserts = {InsertFlag::FrontCover, InsertFlag::BackCover};
        test.Reload();
        TestDialog dialog(test.context(), DialogId::FrontAndBackCover);
        CHECK_FALSE(dialog.control(control::BackCoverPicture).visible());
        CHECK_FALSE(dialog.control(control::FrontCoverPicture).visible());
    }
}

TEST_CASE("a mixed-paper margin in inches that reads as it was shown keeps its millimetres") {
    const ScopedMeasurement inches(L"1");
    TestSettings test(DeviceModel::Colour);
    // Read back from its text, 1.1 inches would be 27.94 mm and be cut to 27. Storing the field
    // each time it is left would thus lose a millimetre, so a text that still reads as it was
    // shown must leave the 28 alone.
    test.settings().layout.gutter = 28;  // 1.1 inches, which are 27.9 mm
    test.Reload();
    TestDialog dialog(test.context(), DialogId::MixedPaper);
    CHECK(dialog.control(control::MixedMargin).text() == L"1.1");
    // Passing through the field reads it as it stands.
    for (int step = 0; step < 20 && dialog.focused() != control::MixedMargin; ++step) dialog.page().Leave();
    REQUIRE(dialog.focused() == control::MixedMargin);
    // The loop above only brings the focus to the margin. This second step leaves the field
    // itself, which is the moment when its text is read.
    dialog.page().Leave();
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().layout.gutter == 28);

    // 1.9 inches are 48.26 mm, of which the whole millimetres are kept.
    TestDialog again(test.context(), DialogId::MixedPaper);
    again.control(control::MixedMargin).Type(L"1.9");
    REQUIRE(again.Confirm());
    CHECK(test.settings().layout.gutter == 48);
}

TEST_CASE("the margin of mixed paper sizes is held to the data file's limit in either unit, and kept in millimetres") {
    struct Case {
        const wchar_t* measurement;
        const wchar_t* refused;
        const wchar_t* accepted;
        const wchar_t* range;
    };
    // The limit is 50 mm; 2.0 inches are 50.8 mm, of which whole millimetres are kept, and 2.1 inches are 53.3 mm.
    for (const Case& unit :
         {Case{L"0", L"51", L"50", L"mm (0 to 50)"}, Case{L"1", L"2.1", L"2.0", L"inches (0.0 to 2.0)"}}) {
        CAPTURE(WideToAnsi(unit.measurement));
        const ScopedMeasurement measurement(unit.measurement);
        TestSettings test(DeviceModel::Colour);
        // The texts in the table are worked out for a limit of 50, so the test stops here if the
        // data file says otherwise.
        REQUIRE(test.context().driverData().maxBindingMargin == 50);
        // A start of 1 differs from every result expected below, so a 50 in the record must have
        // been written by OK.
        test.settings().layout.gutter = 1;
        test.Reload();

        TestDialog dialog(test.context(), DialogId::MixedPaper);
        CHECK(dialog.control(control::MixedMarginRange).text() == unit.range);
        dialog.control(control::MixedMargin).Type(unit.refused);
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == MessageId::GutterOutOfRange);
        CHECK(dialog.focused() == control::MixedMargin);

        dialog.control(control::MixedMargin).Type(unit.accepted);
        // The pattern goes through the same OK as the margin, which shows that the earlier refusal
        // did not leave the dialog half stored.
        dialog.control(control::MixedPattern3).Click();
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().layout.gutter == 50);
        CHECK(test.settings().pdl.finishing.mixedPaper.pattern == 3);
    }

    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.finishing.mixedPaper.pattern = 3;
    test.Reload();
    TestDialog again(test.context(), DialogId::MixedPaper);
    // Pattern 4 is clicked and then cancelled, so the 3 in the record must survive.
    again.control(control::MixedPattern4).Click();
    CHECK(again.Cancel());
    CHECK(test.settings().pdl.finishing.mixedPaper.pattern == 3);
}

// The pattern can change two settings that the dialog does not show. Cancel therefore has to
// restore all three, not just the pattern that was clicked.
TEST_CASE("the finishing and punching that a mixed-paper pattern moves are kept on OK and put back on Cancel") {
    TestSettings test(DeviceModel::Colour);
    // Rules that take the staples and the holes off the second pattern.
    test.Rebuild(R"(
        Finishing$Method(SORT) :- Finishing$MixedPaperPattern(MIXEDPAPER_PATTERN2), Finishing$Method(STAPLE).
        Adva$PunchCB(NONE) :- Finishing$MixedPaperPattern(MIXEDPAPER_PATTERN2), Adva$PunchCB(HOLE2).
    )");
    // The pattern is set first. Under pattern 1 neither rule holds, so the staples and the holes
    // chosen next stay as they are.
    test.Select(SettingId::MixedPaperPattern, "MIXEDPAPER_PATTERN1");
    test.Select(SettingId::FinishingMethod, "STAPLE");
    test.Select(SettingId::Punch, "HOLE2");

    // Reloading first makes the value come from the record. Without that, a change left only in
    // the items would pass for a stored one.
    const auto stored = [&](SettingId id) {
        test.Reload();
        return test.value(id);
    };
    {
        TestDialog dialog(test.context(), DialogId::MixedPaper);
        dialog.control(control::MixedPattern2).Click();
        // The rules act on the click itself, before OK or Cancel, which is why there is something
        // to put back.
        CHECK(test.value(SettingId::FinishingMethod) == "SORT");
        CHECK(test.value(SettingId::Punch) == "NONE");
        REQUIRE(dialog.Cancel());
    }
    CHECK(stored(SettingId::MixedPaperPattern) == "MIXEDPAPER_PATTERN1");
    CHECK(stored(SettingId::FinishingMethod) == "STAPLE");
    CHECK(stored(SettingId::Punch) == "HOLE2");

    TestDialog dialog(test.context(), DialogId::MixedPaper);
    dialog.control(control::MixedPattern2).Click();
    REQUIRE(dialog.Confirm());
    CHECK(stored(SettingId::MixedPaperPattern) == "MIXEDPAPER_PATTERN2");
    CHECK(stored(SettingId::FinishingMethod) == "SORT");
    CHECK(stored(SettingId::Punch) == "NONE");
}

/// A portrait A4 document that mixes A4 with A3 sheets, aligned in the first way.
void MixA4WithA3(WorkingSettingsRecord& record) {
    record.pdl.finishing.mixedPaper = {.flags = MixedPaperFlag::On, .kind = MixedPaperKind::A3WithA4, .pattern = 1};
    record.page.outputPaper.size = PaperCode::A4;
    record.dm.dmOrientation = DMORIENT_PORTRAIT;
}

// One record is changed step by step and the texts and pictures are asked for again after each
// change. No Reload is needed, as these functions follow the record itself. The steps build on
// each other, so their order matters.
TEST_CASE("the mixed paper sizes show how the document's pages lie on each size") {
    TestSettings test(DeviceModel::Colour);
    WorkingSettingsRecord& record = test.settings();
    MixA4WithA3(record);
    // The sizes must be a fixed pair here; where sizes mix freely the lines are named in another
    // way, as the last part of the test shows.
    REQUIRE_FALSE(MixesFreely(test.context().device(), record.pdl.finishing.mixedPaper));

    using Lines = std::array<std::wstring, 5>;
    CHECK(BuildMixPaperTexts(test.context()) == Lines{L"Document: A4 portrait, long edge first, top to the left",
                                                      L"A4 for portrait pages: long edge first, top to the left",
                                                      L"A3 for portrait pages: short edge first, top edge first",
                                                      L"A4 for landscape pages: long edge first, top edge first",
                                                      L"A3 for landscape pages: short edge first, top to the left"});
    // A portrait page of the smaller size is a landscape one on the larger.
    CHECK(GetMixPaperPicture(test.context(), false).image == bitmap::MixedLargerTurned);
    CHECK(GetMixPaperPicture(test.context(), true).image == bitmap::MixedSmallerUpright);
    record.page.outputPaper.size = PaperCode::A3;
    CHECK(GetMixPaperPicture(test.context(), false).image == bitmap::MixedLargerUpright);

    // Two pages on a sheet turn it, and the second alignment feeds each size the other way.
    record.page.layout = PageLayout::MultiplePages;
    record.layout.pagesPerSheet = PagesPerSheet::Two;
    record.pdl.finishing.mixedPaper.pattern = 2;
    // The layout turns the A3 document to landscape although dmOrientation still says portrait, so
    // the direction named comes from the sheet and not from the page.
    const Lines turned = BuildMixPaperTexts(test.context());
    CHECK(turned[0] == L"Document: A3 landscape, long edge first, top edge first");
    CHECK(turned[1] == L"A4 for portrait pages: short edge first, top edge first");

    // Sizes that pair with none have no pictures, and a pair that names no sizes has no lines for them.
    record.page.outputPaper.size = PaperCode::A6;
    CHECK(GetMixPaperPicture(test.context(), false).image == BitmapId::None);
    // A size of no pair lies as the smaller one does, under its own name.
    CHECK(BuildMixPaperTexts(test.context())[0] == L"Document: A6 landscape, short edge first, top to the left");
    for (const auto& [pages, turns] : {std::pair{PagesPerSheet::Four, false}, std::pair{PagesPerSheet::Six, true},
                                       std::pair{PagesPerSheet::Eight, true}}) {
        // The orientation stays portrait throughout. Four pages keep the sheet as it is, while six
        // and eight turn it, as two do.
        record.layout.pagesPerSheet = pages;
        CHECK(IsMixedSheetLandscape(record) == turns);
    }
    record.pdl.finishing.mixedPaper.kind = MixedPaperKind::None;
    CHECK(BuildMixPaperTexts(test.context())[1].empty());

    // Where any two sizes mix, the job's size is named by the dialog's own words, not by the printer's form.
    test.device().enabled.Set(FlagId::MixedPaper);
    record.pdl.finishing.mixedPaper.kind = MixedPaperKind::SameSize;
    REQUIRE(MixesFreely(test.context().device(), record.pdl.finishing.mixedPaper));
    for (const auto& [size, name] :
         {std::pair{PaperCode::B4, L"B4 for"}, std::pair{PaperCode::Custom, L"Custom size for"},
          std::pair{PaperCode::Size11x17, L"11 \u00D7 17 for"}}) {
        record.page.outputPaper.size = size;
        CHECK(BuildMixPaperTexts(test.context())[2].starts_with(name));
    }
    // A size for which the dialog has no words leaves the line empty instead of showing part of a
    // sentence.
    record.page.outputPaper.size = PaperCode{14};
    CHECK(BuildMixPaperTexts(test.context())[2].empty());
}

// Each picture box is asked to paint itself and the result is compared pixel by pixel with the
// bitmap drawn directly. This shows both that the right picture is chosen and that it fills the
// whole box.
TEST_CASE("the mixed paper dialog draws the picture of each size, and shows none for a size of no pair") {
    TestSettings test(DeviceModel::Colour);
    WorkingSettingsRecord& record = test.settings();
    MixA4WithA3(record);
    test.Reload();
    {
        TestDialog dialog(test.context(), DialogId::MixedPaper);
        for (const ControlId control : {control::MixedFirstPicture, control::MixedSecondPicture}) {
            CAPTURE(std::to_underlying(control));
            // The comparison turns the control into the flag that GetMixPaperPicture takes: false
            // for the first box and true for the second.
            const MaskedBitmap picture = GetMixPaperPicture(test.context(), control == control::MixedSecondPicture);
            REQUIRE(picture.image != BitmapId::None);
            const Window box = dialog.control(control);
            CHECK(box.visible());
            RECT area{};
            GetClientRect(box.handle(), &area);
            REQUIRE((area.right > 0 && area.bottom > 0));
            // The page is sent the message that Windows sends to the owner of an owner-drawn
            // control, with a device context of the test's own, so the drawing can be read without
            // depending on what is visible on the screen.
            const std::vector<COLORREF> shown = PixelsPaintedBy(area, [&](HDC target) {
                DRAWITEMSTRUCT item{.CtlType = ODT_STATIC,
                                    .CtlID = std::to_underlying(control),
                                    .itemAction = ODA_DRAWENTIRE,
                                    .hwndItem = box.handle(),
                                    .hDC = target,
                                    .rcItem = area};
                dialog.page().Send(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
            });
            const std::vector<COLORREF> expected = PixelsPaintedBy(area, [&](HDC target) {
                DrawMaskedBitmap(test.context(), target, Placement::Stretched(0, 0, area.right, area.bottom), picture,
                                 COLOR_BTNFACE);
            });
            // If the expected picture were all white, two empty drawings would compare equal and
            // the check below would prove nothing.
            REQUIRE(std::ranges::any_of(expected, [](COLORREF pixel) { return pixel != RGB(0xFF, 0xFF, 0xFF); }));
            CHECK(shown == expected);
        }
        REQUIRE(dialog.Cancel());
    }
    record.page.outputPaper.size = PaperCode::A6;
    test.Reload();
    TestDialog dialog(test.context(), DialogId::MixedPaper);
    CHECK_FALSE(dialog.control(control::MixedFirstPicture).visible());
    CHECK_FALSE(dialog.control(control::MixedSecondPicture).visible());
}

// All four media start as the same heavy type, so one that was restored can be told from one left
// alone. FirstAndLast, for example, has no second page of its own and must leave that media heavy.
TEST_CASE("Restore Defaults of the paper types puts back the media of the selection's papers only") {
    constexpr MediaChoice kHeavy{BrandId::BuiltIn, MediaId::Heavy6};
    struct Case {
        PaperSelection selection;
        bool first, second, last, job;
    };
    // The last row casts a number that none of the named rows uses. For it the button is still
    // enabled, but none of the four media may change.
    for (const Case& row : {Case{PaperSelection::FirstAndLast, true, false, true, true},
                            Case{PaperSelection::FirstSecondAndLast, true, true, true, true},
                            Case{PaperSelection::AddCover, true, false, false, true},
                            Case{static_cast<PaperSelection>(3), false, false, false, false}}) {
        CAPTURE(std::to_underlying(row.selection));
        TestSettings test(DeviceModel::Mono);
        // This is a copy, taken before the record is touched, and it serves as the expected value
        // after the button. The check below it makes sure that heavy is not already the default of
        // the first page.
        const PdlPaperSettings defaults = test.context().defaultSettings().pdl.paper;
        REQUIRE(defaults.firstPageMedia.media != kHeavy.media);
        PdlPaperSettings& paper = test.settings().pdl.paper;
        test.settings().source.selection = row.selection;
        paper.firstPageMedia = paper.secondPageMedia = paper.lastPageMedia = paper.jobMedia = kHeavy;
        {
            // Only the button restores them.
            TestDialog untouched(test.context(), DialogId::PaperType);
            REQUIRE(untouched.Confirm());
            CHECK(paper.firstPageMedia.media == kHeavy.media);
            CHECK(paper.jobMedia.media == kHeavy.media);
        }
        TestDialog dialog(test.context(), DialogId::PaperType);
        REQUIRE(dialog.control(control::RestoreDefaults).enabled());
        // The click alone is not the end of it: OK has to follow before the record is compared.
        dialog.control(control::RestoreDefaults).Click();
        REQUIRE(dialog.Confirm());
        // A pointer to a member lets one check serve all four fields, reading the same field from
        // the record and from the defaults. Only the media is compared, not its brand.
        const auto restored = [&](MediaChoice PdlPaperSettings::* media, bool expected) {
            CHECK((paper.*media).media == (expected ? (defaults.*media).media : kHeavy.media));
        };
        restored(&PdlPaperSettings::firstPageMedia, row.first);
        restored(&PdlPaperSettings::secondPageMedia, row.second);
        restored(&PdlPaperSettings::lastPageMedia, row.last);
        restored(&PdlPaperSettings::jobMedia, row.job);
    }
}

// All the type lists the dialog may show, across the selections. The tests below walk through them
// and pick out the visible ones.
constexpr ControlId kPaperTypeRows[] = {
    control::FirstPageType,      control::OtherPageType,    control::LastPageType,    control::FirstPage2ndType,
    control::SecondPage2ndType,  control::OtherPage2ndType, control::LastPage2ndType, control::CoverPageType,
    control::OtherPageCoverType, control::InterleafType};

// The distance between the first two visible rows serves as the measure for the rest, so the test
// needs no fixed positions and works with any font or screen scale.
TEST_CASE("the paper types show the rows of the selection's pages with no gap where the others were") {
    for (const PaperSelection selection :
         {PaperSelection::FirstAndLast, PaperSelection::FirstSecondAndLast, PaperSelection::AddCover}) {
        CAPTURE(std::to_underlying(selection));
        // The single-function printer, whose Paper Source opens the paper types.
        TestSettings test(DeviceModel::Mono);
        test.settings().source.selection = selection;
        test.Reload();
        TestDialog dialog(test.context(), DialogId::PaperType);
        std::vector<RECT> shown;
        for (const ControlId row : kPaperTypeRows) {
            if (dialog.control(row).visible()) shown.push_back(GetDlgItemPlace(dialog.page().handle(), row));
        }
        // The table above is not in order of height, so the rows are sorted by their top edge
        // before neighbours are compared. At least two are required, because the distance is taken
        // from entries 0 and 1.
        std::ranges::sort(shown, {}, &RECT::top);
        REQUIRE(shown.size() >= 2);
        const LONG pitch = shown[1].top - shown[0].top;
        // Dialog units round to a pixel either way.
        for (size_t row = 1; row < shown.size(); ++row)
            CHECK(std::abs(shown[row].top - shown[row - 1].top - pitch) <= 1);
        const RECT restore = GetDlgItemPlace(dialog.page().handle(), control::RestoreDefaults);
        // The button has to move up along with the rows. Less than two row distances below the
        // last one means that no hidden row was left between them.
        CHECK(restore.top - shown.back().bottom < 2 * pitch);
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("the paper types show a list only where the device fills it, each with the types to choose from") {
    // The multifunction printer chooses the types of the single pages on Paper Source itself, and gives the dialog
    // none of its lists.
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        CAPTURE(std::to_underlying(model));
        TestSettings test(model);
        test.settings().source.selection = PaperSelection::FirstAndLast;
        test.Reload();
        TestDialog dialog(test.context(), DialogId::PaperType);
        size_t shown = 0;
        for (const ControlId row : kPaperTypeRows) {
            CAPTURE(std::to_underlying(row));
            const Window list = dialog.control(row);
            // A label shows only with its list.
            CHECK(Window(dialog.driver(), GetWindow(list.handle(), GW_HWNDPREV)).visible() == list.visible());
            if (!list.visible()) continue;
            ++shown;
            CHECK_FALSE(list.items().empty());
        }
        // For this selection the single-function model shows three rows and the multifunction one
        // none. The note and the button below follow from that count and are opposites of each
        // other.
        CHECK(shown == (model == DeviceModel::Mono ? 3 : 0));
        // Opened by its number without a list, it says where the types are chosen, and restores none of them.
        CHECK(dialog.control(control::PaperTypesElsewhere).visible() == (shown == 0));
        CHECK(dialog.control(control::RestoreDefaults).enabled() == (shown != 0));
        // The rows left out leave no room: the buttons follow the last row that shows, or the note.
        const RECT last =
            GetDlgItemPlace(dialog.page().handle(), shown == 0 ? control::PaperTypesElsewhere : control::LastPageType);
        CHECK(GetDlgItemPlace(dialog.page().handle(), control::RestoreDefaults).top - last.bottom < 40);
        REQUIRE(dialog.Cancel());
    }
}

// The items hold 100 from InsertTabs while the record is moved on to 150. Shown in tenths of a
// millimetre that is 15.0; a dialog that trusted the items would show 10.0.
TEST_CASE("the tab paper details read the record again as they open, which the inserted sheets may have changed") {
    TestSettings test(DeviceModel::Colour);
    InsertTabs(test, 0, 100);
    // Changed behind the items, as the inserted-sheets dialog may leave it.
    test.settings().pdl.paper.tabInsertShift = 150;
    TestDialog dialog(test.context(), DialogId::TabPaperDetails);
    CHECK(dialog.control(control::TabInsertWidth).text() == L"15.0");
    REQUIRE(dialog.Cancel());
}

// The level is set before each dialog is opened, and each level gets a dialog of its own, so the
// button is judged as it stands on opening. Only the full level may use it.
TEST_CASE("Restore Defaults of the paper types is refused to a locked or select-only user") {
    TestSettings test(DeviceModel::Mono);
    for (const auto [level, enabled] :
         {std::pair{PermissionLevel::Full, true}, std::pair{PermissionLevel::Locked, false},
          std::pair{PermissionLevel::SelectOnly, false}}) {
        CAPTURE(std::to_underlying(level));
        test.context().userData().SetPermissionLevel(level);
        TestDialog dialog(test.context(), DialogId::PaperType);
        CHECK(dialog.control(control::RestoreDefaults).enabled() == enabled);
    }
    test.context().userData().SetPermissionLevel(PermissionLevel::Full);
}

TEST_CASE("the book cover warning closes only by OK, and shows the sign of information") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::BookCoverWarning);
    // LoadIconW with a null instance gives a shared system icon, so the same handle comes back on
    // each call and the two can be compared directly.
    CHECK(dialog.control(control::BookCoverWarningIcon).Send(STM_GETICON) ==
          reinterpret_cast<LRESULT>(LoadIconW(nullptr, IDI_INFORMATION)));
    // Cancel is what Esc and the close box send. The window must outlast it, so that the warning
    // can be ended only by OK, which is tried next.
    dialog.frame().Send(WM_COMMAND, IDCANCEL);
    CHECK(dialog.frame().exists());
    CHECK(dialog.Confirm());
}

TEST_CASE("the pop-up picture keeps the settings however it is closed") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::DevicePreview);
    CHECK(dialog.control(control::DevicePreviewPicture).visible());
    // As Esc and the close box do.
    const HWND frame = dialog.frame().handle();
    dialog.driver().Perform([frame] { SendMessageW(frame, WM_COMMAND, IDCANCEL, 0); });
    REQUIRE(dialog.driver().finished());
    dialog.driver().Finish();
    // Even a close by IDCANCEL ends with IDOK, so the caller does not take it for a cancelled edit
    // and drop the settings.
    CHECK(dialog.result().result == IDOK);

    // Closing picks nothing in the picture, so the paper source page has no control to focus for it.
    const PCPdlData& shared = *test.context().userData().pdlData();
    CHECK_FALSE(shared.pickedInPicture);
    TestDialog confirmed(test.context(), DialogId::DevicePreview);
    CHECK(confirmed.Confirm());
    CHECK_FALSE(shared.pickedInPicture);
}

}  // namespace
}  // namespace velmo
