/*
 * Checks the text of the settings report, both as the raw string that BuildSection gives and as
 * the tree lines that ParseReportText makes of it. A test case writes straight into the device
 * record and working settings of its TestSettings, then asks the report for a section; after a
 * change it asks the same report object again and expects the new values. Two helpers look at the
 * general form, one at nesting and one at missing names or values. The other checks compare exact
 * pieces of text, in which a TAB parts name, value and unit and CR LF ends the line.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportTree.h"
#include "UI/viewsettings/ViewSettings.h"
#include "base/Text.h"
#include "context/PDLUserData.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/source/PaperSourceInfoList.h"
#include "ids/SettingsReport.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// Every line of the tree follows one at most a level above it, and has a text; none is dropped or empty.
void CheckShape(ViewSettings& report) {
    for (const ReportSection section : {ReportSection::PageSetup, ReportSection::Finishing, ReportSection::PaperSource,
                                        ReportSection::Quality, ReportSection::DeviceSettings}) {
        const std::vector<ReportTreeLine> lines = ParseReportText(report.BuildSection(section).str(), L'|');
        CAPTURE(static_cast<int>(section));
        // Without this an empty result would pass, since the loop below would have nothing to
        // check.
        REQUIRE_FALSE(lines.empty());
        // Starting at 0 lets the first line stand at level 0 or 1, but no deeper.
        uint32_t level = 0;
        for (const ReportTreeLine& line : lines) {
            CAPTURE(line.text);
            // Only the step down into the tree is limited: levels 0, 1, 2, 0 pass, while 0
            // followed by 2 fails. A line may go back up by more than one level at once.
            CHECK(line.level <= level + 1);
            CHECK_FALSE(line.text.empty());
            CHECK(line.text.find(kBoldMark) == std::wstring::npos);
            level = line.level;
        }
    }
}

/// The item lines of `text` whose name or value is empty. A heading, whose lines follow it one level deeper, has
/// no value of its own; a line that begins with a TAB goes on with the line above.
std::vector<std::wstring> LinesWithoutText(const std::wstring& text) {
    std::vector<std::wstring> lines;
    for (size_t start = 0; start < text.size();) {
        // The last line may lack its CR LF: find then gives npos, which min cuts to the size of
        // the text. A CR LF at the very end leaves start equal to the size, so no empty extra line
        // is added.
        const size_t end = std::min(text.find(L"\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // The mark must go before the tests below, or a line holding nothing else would count as
        // having text, and a leading mark would hide the indentation.
        std::erase(lines.back(), kBoldMark);
        start = end + 2;
    }
    // For a line that is empty or all spaces this gives npos, which is greater than the depth of a
    // line with text.
    const auto depth = [](const std::wstring& line) { return line.find_first_not_of(L' '); };
    std::vector<std::wstring> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::wstring& line = lines[i];
        const size_t tab = line.find(L'\t');
        const bool heading = i + 1 < lines.size() && depth(lines[i + 1]) > depth(line);
        // An indented line whose first other character is the TAB has no name; a TAB at position 0
        // marks a continuation and is let through. A line of spaces only is caught too, because
        // depth and tab are then both npos.
        const bool emptyName = depth(line) == tab && tab != 0;
        // Further TABs and spaces after the first TAB don't count as a value, so "  Name\t\t" is
        // found, but "  Name" without a TAB is not.
        const bool emptyValue =
            !heading && tab != std::wstring::npos && line.find_first_not_of(L"\t ", tab) == std::wstring::npos;
        if (line.empty() || emptyName || emptyValue) found.push_back(line);
    }
    return found;
}

}  // namespace

TEST_CASE("with every feature of the device and every finishing and quality option on, each line has its text") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        CAPTURE(static_cast<int>(model));
        const TestSettings test(model);
        DeviceRecord& device = test.device();
        // fill overwrites whole words, so it has to come before single flags are cleared again.
        std::ranges::fill(device.enabled.words, ~0U);
        std::ranges::fill(device.shown.words, ~0U);
        std::ranges::fill(device.hidden.words, 0U);
        // A device that passes for a generic printer, or one behind another controller, leaves most pages out.
        device.enabled.Clear({FlagId::GenericCompatible, FlagId::ExternalController});
        device.specificationVersion = 0x0102;  // a device that has told its version
        WorkingSettingsRecord& settings = test.settings();
        PdlFinishingSettings& finishing = settings.pdl.finishing;
        finishing.finisher = Flags<FinisherFlag>::FromWord(~0U);
        finishing.finisher.Clear({FinisherFlag::HalfFold, FinisherFlag::AccordionFold, FinisherFlag::DoubleParallelFold,
                                  FinisherFlag::SaddleFold});
        finishing.output = Flags<OutputFlag>::FromWord(~0U);
        finishing.output.Clear({OutputFlag::CFold, OutputFlag::MetricUnits});
        finishing.punchType = PunchType{1};
        settings.pdl.quality.flags = Flags<QualityFlag>::FromWord(~0U);
        settings.pdl.quality.userFlags = Flags<QualityFlag>::FromWord(~0U);
        settings.graphics.flags = Flags<GraphicsFlag>::FromWord(~0U);

        ViewSettings& report = *test.context().userData().report();
        // Perfect binding leaves the finishing options out; the second round shows them.
        for (const bool binding : {true, false}) {
            CAPTURE(binding);
            // finishing refers to the settings inside test, so this change reaches the sections
            // built below.
            finishing.output.Assign(OutputFlag::PerfectBinding, binding);
            CheckShape(report);
            for (const ReportSection section :
                 {ReportSection::PageSetup, ReportSection::Finishing, ReportSection::PaperSource,
                  ReportSection::Quality, ReportSection::DeviceSettings}) {
                const std::wstring text = report.BuildSection(section).str();
                // FAIL_CHECK notes the failure and goes on, so one run names every faulty line.
                // Its message needs narrow text, hence the conversion.
                for (const std::wstring& line : LinesWithoutText(text)) FAIL_CHECK(WideToAnsi(line));
            }
        }
    }
}

TEST_CASE("each tray's line ends with the paper level that the device reported") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    device.shown.Set(ShownFlagId::FormToTray);
    const PaperSourceInfoList sources = ReadPaperSourceInfo(test.context().core());
    // The loop below reads the first two sources, so the case must stop here if there are fewer.
    REQUIRE(sources.size() >= 2);
    ViewSettings& report = *test.context().userData().report();
    // Before the device has told anything the levels are unknown.
    CHECK(report.BuildSection(ReportSection::DeviceConfiguration).str().find(L"\t50%") == std::wstring::npos);

    const int16_t levels[] = {50, TrayStatus::kLevelNotEmpty};
    for (size_t i = 0; i < 2; ++i) {
        TrayStatus& row = device.sourceInfo[i];
        // Name and source are copied from the list read above, so that each row describes the same
        // tray as the entry at its index.
        CopyText(row.sourceName, FieldText(sources[i].name));
        row.source = sources[i].source;
        row.level = levels[i];
        row.listedByDevice = 1;
    }
    device.sourceInfoFetched = 1;
    device.sourceInfoEdited = 0;
    const std::wstring text = report.BuildSection(ReportSection::DeviceConfiguration).str();
    // The CR LF in the pattern proves that the level is the last thing on the line. The 50 is
    // shown as a percentage, while kLevelNotEmpty gives words instead of a number.
    CHECK(text.find(L"\t50%\r\n") != std::wstring::npos);
    CHECK(text.find(L"\tPaper loaded\r\n") != std::wstring::npos);
}

TEST_CASE("the device's custom paper range is listed in the range's unit, with the unit after the number") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    ViewSettings& report = *test.context().userData().report();
    // The numbers are tenths of a millimetre whatever the unit, lengths before widths. In inches
    // they are divided by 254 and shown with two decimals: 2159 gives 8.50 and 1480 gives 5.83.
    device.userPaper = {PaperRangeUnit::Inch, 1480, 4318, 2159, 2970};
    const std::wstring inches = report.BuildSection(ReportSection::DeviceConfiguration).str();
    CHECK(
        inches.contains(L"  Custom paper\r\n    Unit\tInches\r\n    Limits\r\n"
                        L"      Smallest width\t8.50\t\"\r\n      Largest width\t11.69\t\"\r\n"
                        L"      Smallest length\t5.83\t\"\r\n      Largest length\t17.00\t\"\r\n"));
    // Only the unit changes; the same stored 2159 must now read 215.9.
    device.userPaper.unit = PaperRangeUnit::Millimetre;
    const std::wstring millimetres = report.BuildSection(ReportSection::DeviceConfiguration).str();
    CHECK(
        millimetres.contains(L"    Unit\tMillimetres\r\n    Limits\r\n"
                             L"      Smallest width\t215.9\tmm\r\n      Largest width\t297.0\tmm\r\n"
                             L"      Smallest length\t148.0\tmm\r\n      Largest length\t431.8\tmm\r\n"));
}

TEST_CASE("no line of the report is dropped by the tree, for the defaults and for tab paper between the pages") {
    const TestSettings test(DeviceModel::Colour);
    ViewSettings& report = *test.context().userData().report();
    CheckShape(report);

    // The defaults were checked first, because paper and the lines below alter the same settings
    // that the report reads.
    PdlPaperSettings& paper = test.settings().pdl.paper;
    test.settings().source.selection = PaperSelection::InsertSheets;
    paper.inserts = InsertFlag::Tabs;
    paper.insertSheetCount = 2;
    paper.insertSheets[0] = {.page = 2, .sourceIndex = 1, .printSide = PrintSide::Front, .kind = InsertKind::Tab};
    paper.insertSheets[1] = {.page = 5, .sourceIndex = 1, .printSide = PrintSide::None, .kind = InsertKind::Tab};
    paper.tabInsertShift = 100;
    test.settings().page.layout = PageLayout::Booklet;
    test.settings().stamp.flags.Set(StampFlag::On);
    test.settings().layout.annotations.datePlace = {AnnotationPlace::Printed, AnnotationPlace::UpperLeft};
    CheckShape(report);

    const std::wstring source = report.BuildSection(ReportSection::PaperSource).str();
    // The heading is taken from the context's own texts, so the check doesn't depend on its
    // wording.
    CHECK(source.find(test.context().text(text::ReportInsertedSheets) + L"\t\x11\r\n") != std::wstring::npos);
}

}  // namespace velmo
