#include <doctest/doctest.h>

#include <string>

#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportTree.h"
#include "UI/viewsettings/ViewSettings.h"
#include "context/PDLUserData.h"
#include "ids/SettingsReport.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// Every line of the tree follows one at most a level above it, and has a text; none is dropped or empty.
void CheckShape(ViewSettings& report) {
    for (const ReportSection section : {ReportSection::PageSetup, ReportSection::Finishing, ReportSection::PaperSource,
                                        ReportSection::Quality, ReportSection::DeviceSettings}) {
        const std::vector<ReportTreeLine> lines = ParseReportText(report.BuildSection(section).str(), L'|');
        CAPTURE(static_cast<int>(section));
        REQUIRE_FALSE(lines.empty());
        uint32_t level = 0;
        for (const ReportTreeLine& line : lines) {
            CAPTURE(line.text);
            CHECK(line.level <= level + 1);
            CHECK_FALSE(line.text.empty());
            CHECK(line.text.find(kBoldMark) == std::wstring::npos);
            level = line.level;
        }
    }
}

}  // namespace

TEST_CASE("no line of the report is dropped by the tree, for the defaults and for tab paper between the pages") {
    const TestSettings test(DeviceModel::Colour);
    ViewSettings& report = *test.context().userData().report();
    CheckShape(report);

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
    CHECK(source.find(test.context().text(text::ReportInsertedSheets) + L"\t\x11\r\n") != std::wstring::npos);
}

}  // namespace velmo
