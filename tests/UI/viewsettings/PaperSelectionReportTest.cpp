/*
 * Runs the report's writers for paper selection, inserted sheets, source switches, the catalogue's
 * colour adjustment and colour matching, and compares the text they produce. A line is a label, a
 * tab and a value, with two blanks of indentation for each level, and the bold mark follows a
 * value that counts as changed. The mark comes from comparing the working record with the default
 * record, so the tests set the working one through test.settings() and, where the default matters
 * too, write to it through a const_cast. Features of the device are switched before the writer
 * runs, since they decide which lines appear.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "UI/viewsettings/ViewSettings.h"
#include "base/Text.h"
#include "context/PDLUserData.h"
#include "device/DeviceRecord.h"
#include "ids/CommonChoices.h"
#include "ids/FinishingDialogs.h"
#include "ids/FinishingSummary.h"
#include "ids/PaperSource.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"
#include "support/ReportTestText.h"
#include "support/TestSettings.h"

namespace velmo {

TEST_CASE("a selection of paper for the first and last pages lists the source of each group, marked where it changed") {
    const TestSettings test;
    ReportText text;
    ReportBuilder report(*test.context().userData().report(), text);
    // A first line of its own gives every later line a line feed before it. The search below looks
    // for a line feed and then the label, and would miss a label at the very start of the text.
    report.Line(L"T");
    test.settings().source.selection = PaperSelection::FirstAndLast;
    test.settings().pdl.paper.flags.Clear(PaperFlag::ByPaperType);
    WritePaperSelection(report);

    const std::wstring& lines = text.str();
    // Gives the line from its label up to the carriage return, mark included, or an empty string
    // when no line starts with the label. The position found is that of the line feed, hence the +
    // 1: with the line feed at 3 and the carriage return at 20, it takes 20 - 3 - 1 = 16
    // characters from 4 on.
    const auto line = [&](StringId label) {
        const std::wstring name = test.context().text(label) + L"\t";
        const size_t at = lines.find(L"\n" + name);
        return at == std::wstring::npos ? std::wstring() : lines.substr(at + 1, lines.find(L'\r', at) - at - 1);
    };
    CHECK(line(text::ReportPaperChoice).ends_with(test.context().text(text::ReportFirstAndLast) + kBoldMark));
    for (const StringId group : {text::ReportFirstPage, text::ReportOtherPages, text::ReportLastPage}) {
        CAPTURE(test.context().text(group));
        const std::wstring shown = line(group);
        // An empty string would pass the check for a missing mark below, so an absent line has to
        // fail here.
        REQUIRE_FALSE(shown.empty());
        CHECK_FALSE(shown.ends_with(kBoldMark));
    }
    CHECK(line(text::ReportSecondPage).empty());
}

TEST_CASE("all pages alike from one source name the selection, and then the source on a line of its own") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    test.settings().source.selection = PaperSelection::AllPages;
    test.settings().pdl.paper.flags.Clear(PaperFlag::ByPaperType);
    const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WritePaperSelection));
    const std::wstring selection =
        test.context().text(text::ReportPaperChoice) + L"\t" + test.context().text(text::ReportAllPagesAlike);
    // Whole lines are compared, so the search also fails if the selection carries a mark.
    const auto at = std::ranges::find(lines, selection);
    REQUIRE(at != lines.end());
    // The next line is read through the iterator below, so the selection must not be the last
    // line.
    REQUIRE(std::next(at) != lines.end());
    CHECK(std::next(at)->starts_with(test.context().text(text::ReportPaperSource) + L"\t"));
}

TEST_CASE("paper chosen by type for the first and last pages says so, and names the paper of each group") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    REQUIRE(test.device().isMfp());
    test.device().enabled.Set(FlagId::SelectPaperType);
    WorkingSettingsRecord& settings = test.settings();
    settings.source.selection = PaperSelection::FirstAndLast;
    settings.pdl.paper.flags.Set(PaperFlag::ByPaperType);
    settings.pdl.paper.firstPageMedia = {BrandId::BuiltIn, MediaId::Heavy};
    settings.pdl.paper.lastPageMedia = {BrandId::BuiltIn, MediaId::Recycled};
    const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WritePaperSelection));
    // Compares only the start of a line, since a mark may follow the value: the media of the first
    // and last pages were changed above.
    const auto shows = [&](StringId label, const std::wstring& value) {
        const std::wstring line = test.context().text(label) + L"\t" + value;
        return std::ranges::any_of(lines, [&](const std::wstring& shown) { return shown.starts_with(line); });
    };
    const auto medium = [&](MediaId media) { return GetMediaDisplayText(test.context(), {BrandId::BuiltIn, media}); };
    CHECK(shows(text::ReportSelectBy, test.context().text(text::CoverByType)));
    CHECK(shows(text::ReportFirstPage, medium(MediaId::Heavy)));
    CHECK(shows(text::ReportLastPage, medium(MediaId::Recycled)));
}

TEST_CASE("a single-function printer's paper type of each group leaves out transparencies, and marks inserted sheets") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    // The mark expected below for inserted sheets rests on the default being another selection.
    REQUIRE(test.settings().source.selection == PaperSelection::AllPages);
    test.device().kind = DeviceKind::Sfp;
    test.settings().source.selection = PaperSelection::Transparency;
    CHECK(WrittenLines(test, WritePaperType).empty());
    test.settings().source.selection = PaperSelection::InsertSheets;
    // The whole output is compared, so this one line must also be the only one.
    CHECK(WrittenLines(test, WritePaperType) == test.context().text(text::ReportPaperType) + L"\t" +
                                                    test.context().text(text::SelectionInsertSheets) + kBoldMark +
                                                    L"\r\n");
}

TEST_CASE("the settings core's paper selection lists the sources of its groups of pages in their order") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    // The labels stand in the order in which their lines are expected, without the line of the
    // selection itself.
    struct Case {
        PaperSelection selection;
        std::vector<StringId> labels;
    };
    const Case cases[] = {
        {PaperSelection::FirstAndLast,
         {text::ReportSourceFirstPage, text::ReportSourceOtherPages, text::ReportSourceLastPage}},
        {PaperSelection::FirstSecondAndLast,
         {text::ReportSourceFirstPage, text::ReportSourceSecondPage, text::ReportSourceOtherPages,
          text::ReportSourceLastPage}},
        {PaperSelection::Transparency, {text::ReportSourceTransparency, text::ReportSourcePrintInterleaves}},
        {PaperSelection::AddCover, {text::ReportSourceCoverPage, text::ReportSourceOtherPages}},
    };
    for (const Case& c : cases) {
        CAPTURE(static_cast<int>(c.selection));
        test.settings().source.selection = c.selection;
        const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WritePaperSourceSettings));
        // The first line is the selection, so the source with index i is line i + 1. First, second
        // and last pages have four labels, which makes five lines. The exact count also keeps the
        // indexing below within the list.
        REQUIRE(lines.size() == c.labels.size() + 1);  // the selection first
        CHECK(lines[0].starts_with(test.context().text(text::ReportPaperSelection) + L"\t"));
        for (size_t i = 0; i < c.labels.size(); ++i) {
            CHECK(lines[i + 1].starts_with(test.context().text(c.labels[i]) + L"\t"));
        }
    }
}

TEST_CASE("by paper type, where the pages name no source, all pages alike show only their paper type") {
    const TestSettings test;
    // These two flags make up the case: the pages name no source, and the choice by paper type is
    // not enabled on the device, although the record's own flag below still asks for it.
    test.device().enabled.Set(FlagId::PaperSourceNs);
    test.device().enabled.Clear(FlagId::SelectPaperType);
    test.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
    const std::wstring paperType = test.context().text(text::ReportPaperType) + L"\t";
    const std::wstring selection = test.context().text(text::ReportPaperChoice) + L"\t";

    test.settings().source.selection = PaperSelection::AllPages;
    std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WritePaperSelection));
    // A single line means that neither the selection nor a source is written beside the paper
    // type.
    REQUIRE(lines.size() == 1);
    CHECK(lines[0].starts_with(paperType));

    // Any other selection stands on a line of its own, without its name.
    test.settings().source.selection = PaperSelection::FirstAndLast;
    lines = LinesOf(WrittenLines(test, WritePaperSelection));
    REQUIRE_FALSE(lines.empty());
    // The value stands alone here, without label or tab. The check after it makes sure that the
    // label does not turn up on a later line instead.
    CHECK(lines[0] == test.context().text(text::ReportFirstAndLast) + kBoldMark);
    CHECK(std::ranges::none_of(lines, [&](const std::wstring& line) { return line.starts_with(selection); }));
}

}  // namespace velmo

namespace velmo {

TEST_CASE("the catalogue's brightness shows whole steps, toward zero, with the text of its direction") {
    const TestSettings test;
    struct Case {
        // The stored value counts half steps and is signed. Halving cuts toward zero, as integer
        // division does in C++: -3 becomes -1, where rounding down would give -2, and 4 becomes 2.
        int8_t halfSteps;
        StringId format;
        std::wstring_view number;
    };
    // A half step keeps its direction at 0 steps.
    for (const Case& c : {Case{-3, text::ReportDarker, L"-1"}, Case{-1, text::ReportDarker, L"0"},
                          Case{0, text::ReportAdjustNone, L"0"}, Case{1, text::ReportLighter, L"0"},
                          Case{4, text::ReportLighter, L"2"}}) {
        CAPTURE(int{c.halfSteps});
        // With the images' switch on, the writer takes the brightness from the images' adjustment,
        // which the next line sets.
        test.settings().color.adjustImages = 1;
        test.settings().color.objects[ColorSettings::kImages].adjustment.brightness = c.halfSteps;
        ReportText text;
        ReportBuilder report(*test.context().userData().report(), text);
        WriteCatalogLayout(report);
        const std::wstring expected = test.context().text(text::ReportCatalogBrightness) + L"\t" +
                                      FormatReportText(test.context().text(c.format), {c.number});
        // The two blanks belong to the search, so the line must stand one level down. What follows
        // the number is left open.
        CHECK(text.str().find(L"  " + expected) != std::wstring::npos);
    }
}

TEST_CASE("the catalogue's balance names each axis before its steps, and each switch is marked by its stored byte") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    // The context hands out its default record as const. The cast lets the test fix both sides of
    // the comparison instead of relying on what the defaults happen to hold.
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    const auto text = [&test](StringId id) { return test.context().text(id); };
    ColorSettings& color = test.settings().color;
    color.adjustImages = 0;
    color.adjustGraphics = 2;  // the first switch that is on picks the graphics' adjustment
    // Both bytes, 2 and 1, mean that the switch is on, yet the line is expected to be marked: the
    // stored bytes are compared, not whether they are zero.
    initial.color.adjustGraphics = 1;
    // The balance counts half steps as the brightness does: -5 is shown as -2 and 4 as 2.
    color.objects[ColorSettings::kGraphics].adjustment.balanceX = -5;
    color.objects[ColorSettings::kGraphics].adjustment.balanceY = 4;
    test.settings().graphics.colorMode = OutputColor{1};
    ReportText lines;
    ReportBuilder report(*test.context().userData().report(), lines);
    WriteCatalogLayout(report);
    WriteCatalogFlags(report);
    const std::wstring axes = text(text::ReportCatalogBalanceX) + L"-2";
    CHECK(lines.str().starts_with(L"  " + text(text::ReportCatalogBalance) + L"\t" + axes));
    // The second axis has a line without a label: it starts with a tab, so that its text stands in
    // the column of the values.
    CHECK(lines.str().find(L"\r\n\t" + text(text::ReportCatalogBalanceY) + L"2") != std::wstring::npos);
    CHECK(lines.str().find(L"  " + text(text::ReportCatalogGraphics) + L"\t" + text(text::ReportCatalogAdjusted) +
                           L"\x11\r\n") != std::wstring::npos);
}

}  // namespace velmo

namespace velmo {

TEST_CASE("colour matching: a black-and-white device has only the level, a colour device marks a new method alone") {
    const auto lines = [](const TestSettings& test) {
        ReportText text;
        ReportBuilder report(*test.context().userData().report(), text);
        // The line put first lets the labels below, which begin with a line feed, also match the
        // first line of the section.
        report.Line(L"T");
        WriteColorMatching(report);
        return text.str();
    };
    const auto labelled = [](const TestSettings& test, StringId label) {
        return L"\n  " + test.context().text(label) + L"\t";
    };
    const TestSettings mono(DeviceModel::Mono);
    const std::wstring monoLines = lines(mono);
    CHECK(monoLines.find(labelled(mono, text::ReportMatchingLevel)) != std::wstring::npos);
    CHECK(monoLines.find(labelled(mono, text::ReportMatchingMethod)) == std::wstring::npos);
    // The level by its name, where it has one; marked where it differs from the default's.
    auto& initialImages =
        const_cast<WorkingSettingsRecord&>(mono.context().defaultSettings()).color.objects[ColorSettings::kImages];
    struct Level {
        uint8_t current;
        uint8_t initial;
        std::wstring value;
    };
    // Level 7 has no name, so its value is empty, but the mark still follows the numbers: 7
    // against 7 leaves the line bare, 7 against 3 leaves a lone mark. The search includes the
    // line's end, so a mark too many fails as well.
    for (const Level& level : {Level{1, 1, mono.context().text(StringId{13039})},
                               Level{1, 2, mono.context().text(StringId{13039}) + kBoldMark}, Level{7, 7, L""},
                               Level{7, 3, std::wstring(1, kBoldMark)}, Level{4, 0, std::wstring(1, kBoldMark)}}) {
        CAPTURE(level.current);
        CAPTURE(level.initial);
        mono.settings().color.objects[ColorSettings::kImages].gamma = static_cast<Gamma>(level.current);
        initialImages.gamma = static_cast<Gamma>(level.initial);
        CHECK(lines(mono).find(labelled(mono, text::ReportMatchingLevel) + level.value + L"\r\n") !=
              std::wstring::npos);
    }

    const TestSettings colour(DeviceModel::Colour);
    // The working record starts out equal to the default one; the count of marks below relies on
    // it.
    CHECK(std::ranges::count(lines(colour), kBoldMark) == 0);
    for (ObjectColor& object : colour.settings().color.objects) {
        // Saturation becomes colorimetric and any other method becomes saturation, so each
        // object's method changes whatever it was before.
        object.kind = object.kind == MatchingKind::Saturation ? MatchingKind::Colorimetric : MatchingKind::Saturation;
    }
    const std::wstring changed = lines(colour);
    CHECK(std::ranges::count(changed, kBoldMark) == 2);
    const size_t method = changed.find(labelled(colour, text::ReportMatchingMethod));
    REQUIRE(method != std::wstring::npos);
    // The search for the next line feed starts one character on, because the method's position is
    // that of the line feed before its own line. The first mark must come before that end; were
    // there none, npos would fail the comparison.
    CHECK(changed.find(L"\x11\r\n", method) < changed.find(L"\n", method + 1));
}

}  // namespace velmo

namespace velmo {

TEST_CASE("inserted sheets that all take one source mark their heading when only that source changed") {
    const TestSettings test(DeviceModel::Mono);
    test.settings().source.selection = PaperSelection::InsertSheets;
    const std::wstring heading = test.context().text(text::ReportInsertedSheets) + L"\t";
    // Gives the heading's line without its line end, so that comparing it with the bare label
    // tells whether it is marked.
    const auto headingOf = [&] {
        const std::wstring lines = WrittenLines(test, WriteInsertedSheets);
        const size_t at = lines.find(heading);
        REQUIRE(at != std::wstring::npos);
        return lines.substr(at, lines.find(L"\r\n", at) - at);
    };
    // An empty list still keeps the source and the side that the next sheet gets, and the lines below show them.
    CHECK(headingOf() == heading);
    // The count of sheets stays 0 while the first entry is changed. Each round replaces the whole
    // entry, so the source 3 of the first round is gone when the side is tried.
    for (const InsertSheetEntry entry :
         {InsertSheetEntry{.sourceIndex = 3}, InsertSheetEntry{.printSide = PrintSide::Back}}) {
        test.settings().pdl.paper.insertSheets[0] = entry;
        CHECK(headingOf() == heading + kBoldMark);
    }
    // With the entry as in the default record, the count is what is left to mark the heading. The
    // changed selection does not do so, as the first check has shown.
    test.settings().pdl.paper.insertSheets[0] = test.context().defaultSettings().pdl.paper.insertSheets[0];
    test.settings().pdl.paper.insertSheetCount = 1;
    CHECK(headingOf() == heading + kBoldMark);

    // A device whose page has no choice of method names the selection in the lines of the settings core.
    const std::wstring selection = WrittenLines(test, WritePaperSourceSettings);
    CHECK(selection.starts_with(test.context().text(text::ReportPaperSelection) + L"\t" +
                                test.context().text(text::SelectionInsertSheets) + kBoldMark + L"\r\n"));
}

}  // namespace velmo

namespace velmo {

TEST_CASE("tab paper between the pages, on a device that keeps no tab paper, has its shift lines below its heading") {
    const TestSettings test(DeviceModel::Mono);
    REQUIRE_FALSE(test.context().has(FeatureId::TabPaper));
    test.settings().source.selection = PaperSelection::InsertSheets;
    test.settings().pdl.paper.inserts = InsertFlag::Tabs;
    // The shift is stored in tenths of a millimetre: 100 is shown as 10.0 mm, or as 100 / 254 =
    // 0.39 inches.
    test.settings().pdl.paper.tabInsertShift = 100;
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings()).pdl.paper;
    // The same shift in both records keeps the width's line unmarked while the units vary.
    initial.tabInsertShift = 100;
    initial.tabInsertInInches = 0;
    const std::wstring heading = test.context().text(text::ReportTabPaperHeading) + L"\t";
    const std::wstring millimetres = test.context().text(text::ReportTabShiftMillimetres);
    const std::wstring inches = test.context().text(text::ReportTabShiftInches);
    const std::wstring inInches = Format(test.context().text(text::SummaryLengthInches).c_str(), L"0.39");
    // The unit's line names the unit of bit 0, marked where the default's bit 0 differs; the width is in inches
    // whenever the unit word is not 0.
    struct Case {
        uint16_t unit;
        uint16_t initialUnit;
        // Refers to one of the two unit texts read above, which have to live as long as the table.
        const std::wstring& unitText;
        bool unitBold;
        std::wstring width;
    };
    const Case cases[] = {
        {0, 0, millimetres, false, L"10.0 mm"}, {1, 0, inches, true, inInches},
        {2, 0, millimetres, false, inInches},   {3, 0, inches, true, inInches},
        {1, 1, inches, false, inInches},        {3, 1, inches, false, inInches},
        {2, 3, millimetres, true, inInches},    {0, 1, millimetres, true, L"10.0 mm"},
    };
    for (const Case& each : cases) {
        CAPTURE(each.unit);
        CAPTURE(each.initialUnit);
        test.settings().pdl.paper.tabInsertInInches = each.unit;
        initial.tabInsertInInches = each.initialUnit;
        const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WriteInsertedSheets));
        const auto at =
            std::ranges::find_if(lines, [&](const std::wstring& line) { return line.starts_with(heading); });
        // The heading, the unit and the width must be the last three lines. If the heading were
        // missing, the distance would be 0, so this also protects the indexing below.
        REQUIRE(std::distance(at, lines.end()) == 3);
        CHECK(at[0] == heading);
        // Lines two levels down, directly below a top-level heading, would be dropped by the tree.
        CHECK(at[1] == L"  " + test.context().text(text::ReportTabShiftUnit) + L"\t" + each.unitText +
                           (each.unitBold ? L"\x11" : L""));
        CHECK(at[2] == L"  " + test.context().text(text::ReportTabShift) + L"\t" + each.width);
    }
    test.settings().pdl.paper.tabInsertInInches = 0;
    initial.tabInsertInInches = 0;
    // One tenth of a millimetre more than the default's 100 is enough to mark the width, shown as
    // 10.1 mm.
    test.settings().pdl.paper.tabInsertShift = 101;
    CHECK(LinesOf(WrittenLines(test, WriteInsertedSheets)).back().ends_with(L"\t10.1 mm\x11"));
}

TEST_CASE("the paper source switches that no page shows are reported on and off, marked when changed") {
    const TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    struct Case {
        void (*write)(ReportBuilder&);
        StringId label;
        PaperFlag flag;
    };
    const Case cases[] = {
        {WriteSourceFlagBit7, text::ReportSourceOption7, PaperFlag::SourceOption7},
        {WriteSourceFlagBit11, text::ReportSourceOption11, PaperFlag::SourceOption11},
        {WriteSourceFlagBit13, text::ReportSourceOption13, PaperFlag::SourceOption13},
        {WriteSourceFlagBit14, text::ReportSourceOption14, PaperFlag::SourceOption14},
        {WriteSourceFlagBit15, text::ReportSourceOption15, PaperFlag::SourceOption15},
        {WriteSourceFlagBit16, text::ReportSourceOption16, PaperFlag::SourceOption16},
    };
    // Builds the whole expected output, line end included, so the comparisons below also rule out
    // any further line.
    const auto line = [&](StringId label, StringId value, bool bold) {
        return test.context().text(label) + L"\t" + test.context().text(value) + (bold ? L"\x11" : L"") + L"\r\n";
    };
    for (const Case& c : cases) {
        CAPTURE(static_cast<uint32_t>(c.flag));
        // Both words start from 0, so the flag that is set next is the one difference between the
        // records.
        initial.pdl.paper.flags = Flags<PaperFlag>::FromWord(0);
        settings.pdl.paper.flags = Flags<PaperFlag>::FromWord(0);
        settings.pdl.paper.flags.Set(c.flag);
        CHECK(WrittenLines(test, c.write) == line(c.label, text::On, true));
        // The same flag in the default record takes the mark away while the value still reads on.
        initial.pdl.paper.flags.Set(c.flag);
        CHECK(WrittenLines(test, c.write) == line(c.label, text::On, false));
        // Only its own bit counts.
        settings.pdl.paper.flags = Flags<PaperFlag>::FromWord(~static_cast<uint32_t>(c.flag));
        initial.pdl.paper.flags = Flags<PaperFlag>::FromWord(0);
        // Here all bits except the writer's own differ between the two records; a writer that
        // compared whole words would mark the line, and one that tested for a word other than 0
        // would say on.
        CHECK(WrittenLines(test, c.write) == line(c.label, text::Off, false));
    }
}

}  // namespace velmo
