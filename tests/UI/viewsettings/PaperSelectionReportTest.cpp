#include <doctest/doctest.h>

#include <string>

#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ViewSettings.h"
#include "context/PDLUserData.h"
#include "ids/SettingsReport.h"
#include "support/TestSettings.h"

namespace velmo {

TEST_CASE("a selection of paper for the first and last pages lists the source of each group, marked where it changed") {
    const TestSettings test;
    ReportText text;
    ReportBuilder report(*test.context().userData().report(), text);
    report.Line(L"T");
    test.settings().source.selection = PaperSelection::FirstAndLast;
    test.settings().pdl.paper.flags.Clear(PaperFlag::ByPaperType);
    WritePaperSelection(report);

    const std::wstring& lines = text.str();
    const auto line = [&](StringId label) {
        const std::wstring name = test.context().text(label) + L"\t";
        const size_t at = lines.find(L"\n" + name);
        return at == std::wstring::npos ? std::wstring() : lines.substr(at + 1, lines.find(L'\r', at) - at - 1);
    };
    CHECK(line(text::ReportPaperChoice).ends_with(test.context().text(text::ReportFirstAndLast) + kBoldMark));
    for (const StringId group : {text::ReportFirstPage, text::ReportOtherPages, text::ReportLastPage}) {
        CAPTURE(test.context().text(group));
        const std::wstring shown = line(group);
        REQUIRE_FALSE(shown.empty());
        CHECK_FALSE(shown.ends_with(kBoldMark));
    }
    CHECK(line(text::ReportSecondPage).empty());
}

}  // namespace velmo

namespace velmo {

TEST_CASE("the catalogue's brightness shows whole steps, toward zero, with the text of its direction") {
    const TestSettings test;
    struct Case {
        int8_t halfSteps;
        StringId format;
        std::wstring_view number;
    };
    for (const Case& c : {Case{-3, text::ReportDarker, L"1"}, Case{0, text::ReportAdjustNone, L""},
                          Case{1, text::ReportAdjustNone, L""}, Case{4, text::ReportLighter, L"2"}}) {
        CAPTURE(int{c.halfSteps});
        test.settings().color.adjustImages = 1;
        test.settings().color.objects[ColorSettings::kImages].adjustment.brightness = c.halfSteps;
        ReportText text;
        ReportBuilder report(*test.context().userData().report(), text);
        WriteCatalogLayout(report);
        const std::wstring expected = test.context().text(text::ReportCatalogBrightness) + L"\t" +
                                      FormatReportText(test.context().text(c.format), {c.number});
        CHECK(text.str().find(L"  " + expected) != std::wstring::npos);
    }
}

}  // namespace velmo
