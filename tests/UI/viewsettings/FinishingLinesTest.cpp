/*
 * Checks the finishing part of the report by running single writers on test settings and comparing
 * their lines. The usual course is to copy the context's default settings, change a value on one
 * side or on both, and look for the trailing \x11 that marks a value differing from its default.
 * Since the context hands out its defaults as const, the tests cast that away to set both sides of
 * the comparison. Device flags, feature flags and the visibility of dialog items decide whether a
 * line is written at all, so they are set before a writer runs.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ViewSettings.h"
#include "base/Text.h"
#include "context/PDLUserData.h"
#include "core/CoreContext.h"
#include "core/PaperIds.h"
#include "core/customization/CustomValueId.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/record/WorkingSettingsRecord.h"
#include "datacompiler/TokenFileWriter.h"
#include "device/DeviceQueries.h"
#include "device/DeviceRecord.h"
#include "ids/Finishing.h"
#include "ids/FinishingSummary.h"
#include "ids/QualityDetails.h"
#include "ids/ReportLayout.h"
#include "ids/SettingsReport.h"
#include "support/DataFiles.h"
#include "support/ReportTestText.h"
#include "support/ScopedMeasurement.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// The line of `label`, from its name to its line end.
std::wstring LineOf(const TestSettings& test, const std::wstring& text, StringId label) {
    // The name is searched together with its TAB, so a longer name that merely begins with the
    // label does not match. The result starts at the name, without the indentation, and keeps a
    // trailing \x11, which the callers look for. An empty result means that there is no such line.
    const std::wstring name = test.context().text(label) + L"\t";
    const size_t at = text.find(name);
    if (at == std::wstring::npos) return {};
    return text.substr(at, text.find(L"\r\n", at) - at);
}

/// A device whose finisher can do every fold, the driver's own way.
void EnableEveryFolder(const TestSettings& test) {
    // Turns every flag on first and then takes two away. In the other order the fill would set
    // them again. Tests that need a further flag off have to clear it after this call.
    std::ranges::fill(test.device().enabled.words, ~0U);
    test.device().enabled.Clear({FlagId::GenericCompatible, FlagId::ExternalController});
}

TEST_CASE("a default trim width of 20 counts as the 65 that the trimmer starts at") {
    const TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    // Writes through to the defaults that the writers compare with. Changing the copy in the
    // settings alone could not produce a particular default.
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    settings.pdl.finishing.finisher.Set(FinisherFlag::BindingByTrimWidth);
    initial.pdl.finishing.finisher.Set(FinisherFlag::BindingByTrimWidth);
    // The stored default is 20, yet the comparison takes it as 65. A width of 65 is therefore
    // unmarked, and a width of 20 is marked although it equals the stored number.
    initial.pdl.finishing.foreTrimWidth = 20;

    struct Case {
        int16_t width;
        bool bold;
    };
    // The length checked at the end is in inches, so the test stops here if the user's unit is
    // another one.
    REQUIRE(test.context().userData().usesInches());
    for (const Case c : {Case{65, false}, Case{20, true}}) {
        settings.pdl.finishing.foreTrimWidth = c.width;
        const std::wstring line = LineOf(test, WrittenLines(test, WriteBindingDetails), text::SummaryForeTrim);
        REQUIRE_FALSE(line.empty());
        CHECK(line.ends_with(L"\x11") == c.bold);
    }
    // Binding lengths read as the finishing summary writes them: 2 mm are 0.08 inches.
    const std::wstring line = LineOf(test, WrittenLines(test, WriteBindingDetails), text::SummaryForeTrim);
    // The settings still hold the last case, a width of 20. In tenths of a millimetre that is 2.0
    // mm, and 2 / 25.4 rounds to 0.08. The end of the line is left open because it carries the
    // mark.
    CHECK(line.starts_with(test.context().text(text::SummaryForeTrim) + L"\t" +
                           Format(test.context().text(text::SummaryLengthInches).c_str(), L"0.08")));
}

TEST_CASE("the perfect binder's positions are written in their groups, in the user's unit, marked where changed") {
    struct Unit {
        const wchar_t* measurement;
        const wchar_t* lengths[5];  // -0.5 mm, 0, -2.5 mm, 25.4 mm, 12.7 mm
    };
    // The lengths are stored in tenths of a millimetre: -5 is -0.5 mm, or -0.02 inches, and 254 is
    // 25.4 mm, or exactly one inch. Millimetres have one decimal and inches two, also for zero.
    const Unit units[] = {
        {L"0", {L"-0.5 mm", L"0.0 mm", L"-2.5 mm", L"25.4 mm", L"12.7 mm"}},
        {L"1", {L"-0.02 inches", L"0.00 inches", L"-0.10 inches", L"1.00 inches", L"0.50 inches"}},
    };
    for (const Unit& unit : units) {
        CAPTURE(std::string(unit.measurement, unit.measurement + 1));
        // Stands before the TestSettings, so the unit is already in force when the context is
        // made, and is given back only after the context is gone.
        const ScopedMeasurement measurement(unit.measurement);
        const TestSettings test;
        test.device().finishing.Set(Finishing::PerfectBinding);
        WorkingSettingsRecord& settings = test.settings();
        settings = test.context().defaultSettings();
        auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
        // Sets all the positions to zero in both records, so that the four values changed below
        // are the only differences, whatever the driver's defaults are.
        for (PdlFinishingSettings* finishing : {&settings.pdl.finishing, &initial.pdl.finishing}) {
            finishing->contentShiftVertical = finishing->coverShiftVertical = finishing->coverShiftHorizontal = 0;
            finishing->trimAngleTop = finishing->trimAngleBottom = finishing->trimAngleFore = 0;
            finishing->trimShiftVertical = 0;
        }
        PdlFinishingSettings& current = settings.pdl.finishing;
        current.contentShiftVertical = -5;
        current.trimAngleTop = -25;
        current.trimAngleBottom = 254;
        current.trimShiftVertical = 127;

        // Builds one expected line. The mark comes after the value and before the line end, and a
        // group heading is a line with an empty value.
        const auto line = [&](int blanks, StringId label, const wchar_t* value, bool bold) {
            return std::wstring(blanks, L' ') + test.context().text(label) + L"\t" + value + (bold ? L"\x11" : L"") +
                   L"\r\n";
        };
        const auto* const length = unit.lengths;
        // A group heading is marked as soon as one line below it is. The trim angle heading is
        // marked for its top and bottom, though the fore angle is unchanged, while the cover shift
        // heading stays plain because both of its shifts are zero.
        const std::wstring expected =
            line(2, text::SummaryContentShift, L"", true) + line(4, text::SummaryVerticalShift, length[0], true) +
            line(2, text::SummaryCoverShift, L"", false) + line(4, text::SummaryVerticalShift, length[1], false) +
            line(4, text::SummaryHorizontalShift, length[1], false) + line(2, text::SummaryTrimAngle, L"", true) +
            line(4, text::SummaryTopAngle, length[2], true) + line(4, text::SummaryBottomAngle, length[3], true) +
            line(4, text::SummaryForeAngle, length[1], false) + line(2, text::SummaryTrimShift, L"", true) +
            line(4, text::SummaryVerticalShift, length[4], true);
        // Both sides are narrowed, so that a failure prints the lines as readable text.
        CHECK(WideToAnsi(WrittenLines(test, WriteBindingPositions)) == WideToAnsi(expected));

        // Without the binder unit there is nothing to report, whatever the values.
        test.device().finishing.Clear(Finishing::PerfectBinding);
        // The four changed values are still in the settings, so only the missing binder can have
        // emptied the output.
        CHECK(WrittenLines(test, WriteBindingPositions).empty());
    }
}

TEST_CASE("a booklet's creep correction by a width shows the width in the user's unit, marked where changed") {
    const struct {
        const wchar_t* measurement;
        const wchar_t* width;  // 2.5 mm
    } units[] = {{L"0", L"2.50 mm"}, {L"1", L"0.098 in"}};
    for (const auto& unit : units) {
        CAPTURE(std::string(unit.measurement, unit.measurement + 1));
        const ScopedMeasurement measurement(unit.measurement);
        const TestSettings test;
        // The creep lines are looked for in a booklet job, so the device is given its booklet
        // feature and the layout is set to match.
        test.device().enabled.Set(FlagId::DeviceBooklet);
        WorkingSettingsRecord& settings = test.settings();
        settings = test.context().defaultSettings();
        settings.page.layout = PageLayout::Booklet;
        PdlFinishingSettings& finishing = settings.pdl.finishing;
        finishing.output.Set(OutputFlag::CreepCorrection);
        finishing.creepSetting = CreepSetting::EntireCopy;
        // This width counts in hundredths of a millimetre, unlike the tenths of the trim widths:
        // 250 is 2.5 mm, and 2.5 / 25.4 gives 0.098 inches.
        finishing.creepWidth = 250;

        const std::wstring lines = WrittenLines(test, WriteFinishingSection);
        // The driver's default may already be the entire copy, so whether the setting is marked is
        // worked out from the default and not fixed. The width below is expected to be marked in
        // either unit.
        CHECK(LineOf(test, lines, text::ReportCreepSetting) ==
              test.context().text(text::ReportCreepSetting) + L"\t" + test.context().text(text::ReportCreepEntireCopy) +
                  (finishing.creepSetting != test.context().defaultSettings().pdl.finishing.creepSetting ? L"\x11"
                                                                                                         : L""));
        CHECK(LineOf(test, lines, text::ReportCreepWidth) ==
              test.context().text(text::ReportCreepWidth) + L"\t" + unit.width + L"\x11");

        // Without correction there is no setting and no width.
        finishing.output.Clear(OutputFlag::CreepCorrection);
        CHECK(LineOf(test, WrittenLines(test, WriteFinishingSection), text::ReportCreepWidth).empty());
    }
}

TEST_CASE("page rotation shows its direction only while it is on") {
    const TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    settings.pdl.finishing.finisher.Clear(FinisherFlag::PageRotation);
    // The direction line is missing while rotation is off, even though the record still holds a
    // direction.
    CHECK(LineOf(test, WrittenLines(test, WritePageRotate), text::ReportPageRotateDirection).empty());

    settings.pdl.finishing.finisher.Set(FinisherFlag::PageRotation);
    // Pairs the stored direction with the id of its text. The first pair is spelled out so that
    // the type of the list can be deduced from it.
    for (const auto [direction, shown] : {std::pair{0, 16129}, {1, 23721}, {2, 23722}}) {
        settings.pdl.finishing.pageRotation = static_cast<PageRotation>(direction);
        const std::wstring lines = WrittenLines(test, WritePageRotate);
        // The search begins with the line end of the line above, which proves that the direction
        // stands below another line and is indented by two blanks.
        CHECK(lines.find(L"\r\n  " + test.context().text(text::ReportPageRotateDirection) + L"\t" +
                         test.context().text(StringId{shown})) != std::wstring::npos);
    }
}

TEST_CASE("a customized driver's own fold width is the default that the fold width is compared with") {
    const TestSettings test(DeviceModel::Colour);
    EnableEveryFolder(test);
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    // The fold and its adjusted width are turned on in both records, in metric units, so that the
    // width alone can make the difference that is looked for.
    for (WorkingSettingsRecord* record : {&settings, &initial}) {
        record->pdl.finishing.finisher.Set({FinisherFlag::SaddleCFold, FinisherFlag::FoldWidthAdjusted});
        record->pdl.finishing.output.Set(OutputFlag::MetricUnits);
    }
    // The default that belongs to the paper form. The driver's own default is then set 10 above
    // it, so the two candidates for the comparison can be told apart.
    const int32_t paperDefault = GetFoldAdjustLimits(settings.page.outputPaper.form).metric.initial;
    initial.pdl.finishing.foldWidth = static_cast<int16_t>(paperDefault + 10);
    settings.pdl.finishing.foldWidth = initial.pdl.finishing.foldWidth;
    // Writes the options again at each call and tells whether the fold width is marked. The line
    // must exist, since an empty one would otherwise count as unmarked.
    const auto marked = [&test] {
        const std::wstring line = LineOf(test, WrittenLines(test, WriteFinishingOptions), text::ReportFoldWidth);
        REQUIRE_FALSE(line.empty());
        return line.ends_with(L"\x11");
    };
    // The width equals the driver's default, but without a customization it is compared with the
    // paper's default, which is 10 less, so it is marked.
    CHECK(marked());

    // The file is put into the driver's directory under the name that the printer data gives next.
    // It is held in a variable so that it lasts until the last check.
    const test::ScratchFile file(L"Custom.vov",
                                 datacompiler::TokenFileWriter().Add(CustomValueId::CustomCode, 7).Finish(),
                                 test.context().core().GetDriverDirectoryName());
    test.printer().SetPrinterDataString(L"RenameConfigFile02", L"Custom.vov");
    // Both the file and the printer data entry are now in place, so the driver's own default
    // counts. The same width is no longer a change, and the paper's default, set next, becomes
    // one.
    CHECK_FALSE(marked());
    settings.pdl.finishing.foldWidth = static_cast<int16_t>(paperDefault);
    CHECK(marked());
}

TEST_CASE("the pattern of a C fold is named by its number, and marked where it is not the default's") {
    const TestSettings test(DeviceModel::Colour);
    EnableEveryFolder(test);
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    // Both records ask for the C fold, so the fold itself is no difference and the mark depends on
    // the pattern alone.
    for (WorkingSettingsRecord* record : {&settings, &initial}) record->pdl.finishing.output.Set(OutputFlag::CFold);
    initial.pdl.finishing.foldPattern = 0;
    // Stores the pattern and returns the line that is written for it. The default stays at 0
    // throughout.
    const auto line = [&test](uint8_t pattern) {
        test.settings().pdl.finishing.foldPattern = pattern;
        return LineOf(test, WrittenLines(test, WriteFinishingOptions), text::ReportCFoldPattern);
    };
    const auto expected = [&test](StringId value, bool bold) {
        return test.context().text(text::ReportCFoldPattern) + L"\t" + test.context().text(value) +
               (bold ? L"\x11" : L"");
    };
    // The stored number counts from zero and the named patterns from one, so 0 shows the first
    // pattern and 3 the fourth.
    CHECK(line(0) == expected(text::HalftonePattern1, false));
    CHECK(line(1) == expected(text::HalftonePattern2, true));
    CHECK(line(2) == expected(text::HalftonePattern3, true));
    CHECK(line(3) == expected(text::HalftonePattern4, true));
    // A pattern that no fold has reads as the first, and is no change from it.
    CHECK(line(9) == expected(text::HalftonePattern1, false));
}

TEST_CASE("the fold width of a saddle C fold is kept within the inch limits and written as the dialog writes it") {
    const TestSettings test(DeviceModel::Colour);
    EnableEveryFolder(test);
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    // The width is written for this fold only with the adjustment turned on, so both flags are set
    // before the cases run.
    settings.pdl.finishing.finisher.Set({FinisherFlag::SaddleCFold, FinisherFlag::FoldWidthAdjusted});
    settings.page.outputPaper.form = PaperCode{9};  // A4, whose widths run from 2.68 to 4.88 inches
    struct Case {
        int16_t width;
        bool metric;
        const wchar_t* shown;
    };
    // Widths are stored in tenths of a millimetre. 680 is 68.0 mm, or 2.68 inches, the lower
    // limit. 2000 would be 7.87 inches and is brought down to the upper limit of 4.88. The same
    // 680 in metric units is shown as 68.0 without conversion.
    for (const Case c : {Case{680, false, L"2.68"}, Case{2000, false, L"4.88"}, Case{680, true, L"68.0"}}) {
        CAPTURE(c.width);
        settings.pdl.finishing.foldWidth = c.width;
        c.metric ? settings.pdl.finishing.output.Set(OutputFlag::MetricUnits)
                 : settings.pdl.finishing.output.Clear(OutputFlag::MetricUnits);
        // The format has to follow the unit of the case, since the number is placed into a text
        // that names the unit.
        const std::wstring format =
            test.context().text(c.metric ? text::SummaryLengthMillimetres : text::SummaryLengthInches);
        const std::wstring line = LineOf(test, WrittenLines(test, WriteFinishingOptions), text::ReportFoldWidth);
        // Compares the beginning only, because a mark may follow the value, depending on the
        // default.
        CHECK(line.starts_with(test.context().text(text::ReportFoldWidth) + L"\t" + Format(format.c_str(), c.shown)));
    }
}

TEST_CASE("the shifts of the print origin stand below its switch, and at the top while the switch is hidden") {
    const TestSettings test(DeviceModel::Colour);
    test.settings().pdl.finishing.output.Set(OutputFlag::ShiftOrigin);
    // Holds the labels of every kind of shift, since the device decides which of them are written.
    // The count therefore asks for at least two and not for an exact number.
    const std::vector<StringId> shiftLabels = {text::ReportShiftAcross,  text::ReportShiftDown,
                                               text::ReportFrontSideTop, text::ReportFrontSideRight,
                                               text::ReportBackSideTop,  text::ReportBackSideRight};
    // Whichever pair of shifts the device has, counts their lines, each of which must start with `prefix`.
    const auto countShifts = [&](const std::wstring& prefix) {
        size_t shifts = 0;
        for (const std::wstring& line : LinesOf(WrittenLines(test, WriteAdvancedSettingsList))) {
            for (const StringId label : shiftLabels) {
                const std::wstring name = test.context().text(label) + L"\t";
                // Finds the label anywhere in the line and then demands the prefix in front of it.
                // A shift with the wrong indentation thus fails the check and is not silently
                // passed over.
                if (!line.contains(name)) continue;
                CHECK(line.starts_with(prefix + name));
                ++shifts;
            }
        }
        return shifts;
    };

    // The first half needs the switch to be visible, with its line written and the shifts indented
    // by two blanks below it.
    REQUIRE(test.item(SettingId::ShiftOrigin).visible());
    CHECK_FALSE(LineOf(test, WrittenLines(test, WriteAdvancedSettingsList), text::ReportShiftOrigin).empty());
    CHECK(countShifts(L"  ") >= 2);

    // Hiding the switch takes away its own line but not the shifts. They move to the left edge, so
    // the same count is made with an empty prefix.
    test.item(SettingId::ShiftOrigin).SetVisible(false);
    CHECK(LineOf(test, WrittenLines(test, WriteAdvancedSettingsList), text::ReportShiftOrigin).empty());
    CHECK(countShifts(L"") >= 2);
}

TEST_CASE("the paper output names the tray, and a default that the name table lists before it counts as changed") {
    const TestSettings test(DeviceModel::Colour);
    REQUIRE(test.item(SettingId::PaperOutput).visible());
    WorkingSettingsRecord& settings = test.settings();
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    struct Case {
        OutputTray current;
        OutputTray initial;
        StringId shown;
        bool bold;
    };
    // The comparison is not symmetrical. The new tray against an old default of the same name is
    // unmarked, but the old tray against the new default is marked, though both read the same.
    // Tray 99 is in no table: it reads as automatic and is marked even though the default is 99
    // too.
    for (const Case c : {
             Case{OutputTray::FinisherUpper, OutputTray::FinisherUpper, text::OutputFinisherUpper, false},
             // Old and new trays of one kind share a name; the table lists the new one first.
             Case{OutputTray::FinisherUpper, OutputTray::OldFinisherUpper, text::OutputFinisherUpper, false},
             Case{OutputTray::OldFinisherUpper, OutputTray::FinisherUpper, text::OutputFinisherUpper, true},
             Case{OutputTray::Right, OutputTray::Auto, text::OutputRight, true},
             Case{OutputTray{99}, OutputTray{99}, text::OutputAuto, true},
         }) {
        CAPTURE(static_cast<int>(c.current));
        CAPTURE(static_cast<int>(c.initial));
        settings.pdl.finishing.outputTray = c.current;
        initial.pdl.finishing.outputTray = c.initial;
        const std::wstring line = LineOf(test, WrittenLines(test, WritePaperOutputSettings), text::ReportPaperOutput);
        CHECK(line == test.context().text(text::ReportPaperOutput) + L"\t" + test.context().text(c.shown) +
                          (c.bold ? L"\x11" : L""));
    }
}

TEST_CASE("the device's advanced options show the text of each stored value, and a value the tables lack") {
    const TestSettings test;
    EnableEveryFolder(test);
    // The stillness mode has to be off for the third special service to be written, and the call
    // above has just turned it on with all the other flags.
    test.device().enabled.Clear(FlagId::StillnessMode);
    REQUIRE(test.item(SettingId::PlainPaperMode).visible());
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    PdlFinishingSettings& finishing = settings.pdl.finishing;
    using Store = void (*)(PdlFinishingSettings&, uint8_t);
    // Lambdas without a capture turn into plain function pointers, so the table can pair each
    // writer with the field that it reads.
    const Store plain = [](PdlFinishingSettings& f, uint8_t v) { f.plainPaperMode = v; };
    const Store wrinkle = [](PdlFinishingSettings& f, uint8_t v) { f.wrinkleEscape = v; };
    const Store serviceC = [](PdlFinishingSettings& f, uint8_t v) { f.specialServiceC = static_cast<OffOnDefault>(v); };
    const Store special = [](PdlFinishingSettings& f, uint8_t v) { f.specialPrintMode = v; };
    struct Case {
        void (*write)(ReportBuilder&);
        uint16_t label;
        Store store;
        uint8_t value;
        uint16_t shown;  // 0: an empty value
    };
    // The values run one past the known range. For the plain paper mode, the wrinkle escape and
    // the third service, such a value reads like 0: a plain paper mode of 5 shows 16119, as 0
    // does. The special print mode has no such fallback, so 3 leaves the value empty.
    const Case cases[] = {
        {WritePlainPaperMode, 18021, plain, 0, 16119},     {WritePlainPaperMode, 18021, plain, 1, 4585},
        {WritePlainPaperMode, 18021, plain, 2, 16130},     {WritePlainPaperMode, 18021, plain, 3, 16131},
        {WritePlainPaperMode, 18021, plain, 4, 16132},     {WritePlainPaperMode, 18021, plain, 5, 16119},
        {WriteWrinkleEscape, 18124, wrinkle, 0, 4585},     {WriteWrinkleEscape, 18124, wrinkle, 1, 16130},
        {WriteWrinkleEscape, 18124, wrinkle, 2, 16131},    {WriteWrinkleEscape, 18124, wrinkle, 3, 16119},
        {WriteWrinkleEscape, 18124, wrinkle, 4, 4585},     {WriteSpecialServiceC, 18130, serviceC, 0, 16110},
        {WriteSpecialServiceC, 18130, serviceC, 1, 16109}, {WriteSpecialServiceC, 18130, serviceC, 2, 16119},
        {WriteSpecialServiceC, 18130, serviceC, 3, 16110}, {WriteSpecialPrintMode, 13793, special, 0, 4585},
        {WriteSpecialPrintMode, 13793, special, 1, 18155}, {WriteSpecialPrintMode, 13793, special, 2, 18156},
        {WriteSpecialPrintMode, 13793, special, 3, 0},
    };
    for (const Case& c : cases) {
        CAPTURE(c.label);
        // The value is widened to int, as a uint8_t would be printed as a character.
        CAPTURE(int{c.value});
        c.store(finishing, c.value);
        // The same value goes into the defaults, so the first check expects no mark, whatever the
        // driver's default was.
        c.store(initial.pdl.finishing, c.value);
        const std::wstring expected = test.context().text(StringId{c.label}) + L"\t" +
                                      (c.shown == 0 ? L"" : test.context().text(StringId{c.shown}));
        CHECK(WrittenLines(test, c.write) == expected + L"\r\n");
        // A changed value is marked; one that no text names is the device's own and is not.
        c.store(initial.pdl.finishing, static_cast<uint8_t>(c.value + 1));
        // The default is now one higher than the value, so a named value gets the mark. The
        // special print mode of 3 has no text and stays without one, although its default is 4.
        CHECK(WrittenLines(test, c.write) == expected + (c.shown == 0 ? L"" : L"\x11") + L"\r\n");
        // Makes both sides equal again, so no difference in this field is carried into the cases
        // of the other writers.
        c.store(initial.pdl.finishing, c.value);
    }

    // The stillness mode takes the place of the third special service, with the same texts.
    CHECK_FALSE(WrittenLines(test, WriteSpecialServiceC).empty());
    CHECK(WrittenLines(test, WriteStillnessMode).empty());
    // A single flag swaps the two lines: once it is set, the third service falls silent and the
    // stillness mode is written with the texts 16110, 16109 and 16119. The value 3 again reads
    // like 0.
    test.device().enabled.Set(FlagId::StillnessMode);
    CHECK(WrittenLines(test, WriteSpecialServiceC).empty());
    for (const auto [value, shown] : {std::pair{0, 16110}, {1, 16109}, {2, 16119}, {3, 16110}}) {
        finishing.stillnessMode = static_cast<OffOnDefault>(value);
        initial.pdl.finishing.stillnessMode = static_cast<OffOnDefault>(value);
        CHECK(WrittenLines(test, WriteStillnessMode) ==
              test.context().text(StringId{25293}) + L"\t" + test.context().text(StringId{shown}) + L"\r\n");
    }

    // Without its feature, a writer writes nothing.
    test.device().enabled.Clear({FlagId::WrinkleEscape, FlagId::SpecialPrintMode, FlagId::PlainPaperMode});
    CHECK(WrittenLines(test, WriteWrinkleEscape).empty());
    CHECK(WrittenLines(test, WriteSpecialPrintMode).empty());
    CHECK(WrittenLines(test, WritePlainPaperMode).empty());
}

TEST_CASE("the advanced processing switch shows whether it is on, on a device of its class alone") {
    const TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    // The product class belongs to the driver data and not to the settings, so it is remembered
    // here and put back at the end of the test.
    const ProductClass before = data.productClass;
    data.productClass = ProductClass::Pcl6;
    // Proves that the changed class really lacks the feature; otherwise the empty output below
    // would say nothing about the switch.
    REQUIRE_FALSE(test.context().has(FeatureId::KrvAdvancedSwitch));
    CHECK(WrittenLines(test, WriteOption18335).empty());

    data.productClass = ProductClass::Krv;
    const std::wstring label = test.context().text(StringId{18335}) + L"\t";
    // The switch is off in the settings and in the defaults, so its off text is written without a
    // mark. The flag is then set in the settings alone, which changes the text and adds the mark.
    CHECK(WrittenLines(test, WriteOption18335) == label + test.context().text(StringId{17743}) + L"\r\n");
    settings.pdl.finishing.finisher.Set(FinisherFlag::KrvAdvancedSwitch);
    CHECK(WrittenLines(test, WriteOption18335) == label + test.context().text(StringId{17744}) + L"\x11\r\n");
    data.productClass = before;
}

TEST_CASE("how a bound book is cut is a line of its own, and a new way of cutting marks the paper heading") {
    const TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    // Gives both records the same way of cutting and the same widths, so the heading starts
    // unmarked and later marks come from the one value that is changed.
    for (WorkingSettingsRecord* record : {&settings, &initial}) {
        record->pdl.finishing.finisher.Clear(FinisherFlag::BindingByTrimWidth);
        record->pdl.finishing.foreTrimWidth = 65;
        record->pdl.finishing.topBottomTrimWidth = 65;
    }
    settings = initial;
    const std::wstring heading = test.context().text(StringId{24998}) + L"\t";
    const std::wstring cut =
        L"  " + test.context().text(StringId{13682 + 0}).substr(0, 0) + test.context().text(text::SummaryCutBy) + L"\t";
    // The heading has no value of its own. Its TAB is followed by the line end, or by the mark if
    // something that it stands for has changed.
    CHECK(WrittenLines(test, WritePaperSettingsHeading) == heading + L"\r\n");
    std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WriteBindingDetails));
    CHECK(std::ranges::count(lines, cut + test.context().text(StringId{13325})) == 1);

    // Only the way of cutting changes here, as the widths are still equal. It has to show twice:
    // as a mark on the heading, and as a new, marked text in the line that tells how the book is
    // cut.
    settings.pdl.finishing.finisher.Set(FinisherFlag::BindingByTrimWidth);
    CHECK(WrittenLines(test, WritePaperSettingsHeading) == heading + L"\x11\r\n");
    lines = LinesOf(WrittenLines(test, WriteBindingDetails));
    CHECK(std::ranges::count(lines, cut + test.context().text(StringId{13326}) + L"\x11") == 1);

    // Cut to a finished size, a new size marks the heading too.
    settings = initial;
    // Chooses a size that is sure to differ from the default: A4 if the default is A5, and A5
    // otherwise. Without this the new size might be no change at all.
    const bool a5 = initial.pdl.finishing.bindingFinishedSize == PaperCode{11};
    settings.pdl.finishing.bindingFinishedSize = a5 ? PaperCode{9} : PaperCode{11};
    CHECK(WrittenLines(test, WritePaperSettingsHeading) == heading + L"\x11\r\n");
}

TEST_CASE("the fore-edge trim names how the booklet is trimmed") {
    const TestSettings test;
    test.device().finishing.Set(Finishing::ForeTrimmer);
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    settings.pdl.finishing.output.Set({OutputFlag::Trim, OutputFlag::TrimWidthGiven});
    // The ways of trimming have a flag each. The other two are cleared, so that trimming to a
    // width is the only answer left.
    settings.pdl.finishing.finisher.Clear({FinisherFlag::TrimForeEdgeOnly, FinisherFlag::TrimToWidthAndHeight});
    settings.pdl.finishing.finisher.Set(FinisherFlag::TrimToWidth);
    // The item is enabled by hand so that the state of the dialog does not keep the trim lines
    // from being written.
    test.item(SettingId::TrimmerSelect).SetEnabled(true);
    const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WriteTrimmerWidths));
    // The next line reads the first element, so an empty list has to end the test here.
    REQUIRE_FALSE(lines.empty());
    CHECK(lines[0].starts_with(test.context().text(text::ReportForeEdgeTrim) + L"\t" +
                               test.context().text(text::TrimToWidth)));
}

TEST_CASE("booklet pressing, copies per offset and creasing are written only for the jobs and devices that have them") {
    const TestSettings test;
    // Turns on the features that the test later takes away one at a time. The finishing, function
    // and punch settings below are kept in other fields of the device and have to be set
    // separately.
    EnableEveryFolder(test);
    test.device().finishing.Set(Finishing::SaddleStitch);
    test.device().functions.Set(DeviceFunction::Shift);
    test.device().punchKinds.Set(PunchKind::ProPuncher);
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    // Starts from a job without center fold, pressing or perfect binding, so the page layout alone
    // decides whether it counts as a booklet.
    settings.pdl.finishing.finisher.Clear({FinisherFlag::CenterFold, FinisherFlag::SaddlePress});
    settings.pdl.finishing.output.Clear(OutputFlag::PerfectBinding);
    REQUIRE(test.context().has(FeatureId::SaddlePress));
    REQUIRE(test.context().has(FeatureId::BookletShift));

    // Pressing belongs to booklets alone; copies per offset to booklets only where the device shifts them.
    settings.page.layout = PageLayout::Normal;
    // For a normal layout the pressing line is missing although the device can press, while the
    // copies per offset are written.
    CHECK(WrittenLines(test, WriteBookletFlatten).empty());
    CHECK_FALSE(WrittenLines(test, WriteCopiesPerOffset).empty());
    settings.page.layout = PageLayout::Booklet;
    CHECK(LinesOf(WrittenLines(test, WriteBookletFlatten)).size() == 1);
    CHECK_FALSE(WrittenLines(test, WriteCopiesPerOffset).empty());
    // With the booklet still chosen, the loss of this one flag removes the line, which shows that
    // the shift of booklets is asked for separately.
    test.device().enabled.Clear(FlagId::BookletShift);
    CHECK(WrittenLines(test, WriteCopiesPerOffset).empty());
    settings.page.layout = PageLayout::Normal;

    // Creasing is written where the device creases and does not perforate, and its details can be seen.
    test.device().enabled.Clear(FlagId::Perforation);
    // Creasing counts as present only once the perforation flag is off, and that flag had been
    // turned on along with the others at the start.
    REQUIRE(test.context().has(FeatureId::Crease));
    test.Select(SettingId::PrintingSides, "ONESIDED");
    test.item(SettingId::CreaseDetailsButton).SetVisible(true);
    const std::wstring crease = WrittenLines(test, WriteCreaseSettings);
    CHECK(crease.starts_with(test.context().text(StringId{23897}) + L"\t"));
    // Each condition is withdrawn by itself. First the details are hidden while the device can
    // crease, then they are shown again and perforation returns. Either one alone must empty the
    // output.
    test.item(SettingId::CreaseDetailsButton).SetVisible(false);
    CHECK(WrittenLines(test, WriteCreaseSettings).empty());
    test.item(SettingId::CreaseDetailsButton).SetVisible(true);
    test.device().enabled.Set(FlagId::Perforation);
    CHECK(WrittenLines(test, WriteCreaseSettings).empty());
}

}  // namespace
}  // namespace velmo
