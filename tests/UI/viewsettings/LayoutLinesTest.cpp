#include <doctest/doctest.h>

#include <string>

#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ViewSettings.h"
#include "context/PDLUserData.h"
#include "context/utility/CmUtility.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "ids/CommonChoices.h"
#include "ids/Finishing.h"
#include "ids/PageSetup.h"
#include "ids/ReportLayout.h"
#include "ids/SettingsReport.h"
#include "support/ReportTestText.h"
#include "support/ScopedMeasurement.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

std::wstring Line(const TestSettings& test, StringId label, StringId value, bool bold) {
    return test.context().text(label) + L"\t" + test.context().text(value) + (bold ? L"\x11" : L"") + L"\r\n";
}

TEST_CASE("pages per sheet are marked by their number, and by their kind when both are two") {
    const TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    const_cast<WorkingSettingsRecord&>(test.context().defaultSettings()).page.layout = PageLayout::Scaled;
    settings.page.layout = PageLayout::MultiplePages;

    struct Case {
        PagesPerSheet current;
        PagesPerSheet initial;
        StringId name;
        bool bold;
    };
    const Case cases[] = {
        {PagesPerSheet::Sixteen, PagesPerSheet::Sixteen, text::SixteenPagesPerSheet, false},
        {PagesPerSheet::Two, PagesPerSheet::Two, text::TwoPagesPerSheet, true},
        {PagesPerSheet::Four, PagesPerSheet::Two, text::FourPagesPerSheet, true},
    };
    for (const Case& c : cases) {
        settings.layout.pagesPerSheet = c.current;
        const_cast<WorkingSettingsRecord&>(test.context().defaultSettings()).layout.pagesPerSheet = c.initial;
        CHECK(WrittenLines(test, WritePageLayout) == Line(test, text::ReportPageLayout, c.name, c.bold));
    }
}

TEST_CASE("stapling names its kind and its position, and a default without a position staples at the upper left") {
    const TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    settings.page.layout = PageLayout::Normal;
    settings.dm.dmOrientation = DMORIENT_PORTRAIT;
    settings.finishing.flags.Set({FinishingFlag::Collate, FinishingFlag::Staple, FinishingFlag::Group});
    settings.finishing.staplePosition = StaplePosition::UpperLeft;
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    initial.finishing.staplePosition = StaplePosition::None;

    const std::wstring lines = WrittenLines(test, WriteCollateAndStaple);
    CHECK(lines.starts_with(test.context().text(text::ReportFinishing) + L"\t"));
    CHECK(lines.ends_with(Line(test, text::ReportStaplePosition, text::ReportStapleUpperLeft, false)));

    settings.dm.dmOrientation = DMORIENT_LANDSCAPE;
    CHECK(GetStapleLocationStringId(settings) == text::ReportStapleUpperRight);
    settings.finishing.staplePosition = StaplePosition::None;
    CHECK(GetStapleLocationStringId(settings) == StringId::None);
}

TEST_CASE("a booklet names its stitching, its opening and its gutter; print type follows booklet and binding") {
    const TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    settings.page.layout = PageLayout::Booklet;
    settings.layout.booklet.flags.Set(BookletFlag::UseGutter);
    settings.layout.booklet.gutter = 125;
    const std::wstring booklet = WrittenLines(test, WriteBookletDetails);
    CHECK(booklet.find(test.context().text(text::ReportBookletMargin)) != std::wstring::npos);
    CHECK((booklet.find(L"12.5 mm") != std::wstring::npos || booklet.find(L"0.49 in") != std::wstring::npos));
    // Numbers take the decimal separator that the user's locale asks for.
    test.context().userData().utility().localeText().SetMode(SeparatorMode::Given, L",");
    const std::wstring localized = WrittenLines(test, WriteBookletDetails);
    CHECK((localized.find(L"12,5 mm") != std::wstring::npos || localized.find(L"0,49 in") != std::wstring::npos));
    CHECK(WrittenLines(test, WritePrintStyle)
              .starts_with(test.context().text(text::ReportPrintStyle) + L"\t" +
                           test.context().text(text::BookletPrinting)));

    settings.page.layout = PageLayout::Normal;
    settings.page.flags.Set(PageFlag::TwoSided);
    settings.pdl.finishing.output.Set(OutputFlag::PerfectBinding);
    CHECK(WrittenLines(test, WritePrintStyle).find(test.context().text(text::PerfectBindingTwoSided)) !=
          std::wstring::npos);
    CHECK(WrittenLines(test, WriteBookletDetails).empty());
}

TEST_CASE("a folded booklet's sets are compared with the default that the booklet unit takes, or with one sheet") {
    const TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    DeviceRecord& device = test.device();
    device.finishing.Clear(Finishing::SaddleStitch);
    device.details.maxSheetsPerSet = SheetsPerSetLimit::Max20;
    settings.page.layout = PageLayout::Booklet;
    settings.layout.booklet.flags.Set(BookletFlag::DivideIntoSets);
    settings.layout.booklet.flags.Clear(BookletFlag::SaddleStitch);
    settings.pdl.finishing.finisher.Set(FinisherFlag::CenterFold);
    initial.pdl.finishing.foldedSheetsPerSet = 4;

    struct Case {
        uint8_t initialSheets;
        uint8_t folded;
        bool bold;
    };
    for (const Case c : {Case{10, 4, false}, Case{10, 5, true}, Case{20, 1, false}, Case{20, 4, true}}) {
        CAPTURE(static_cast<int>(c.initialSheets));
        CAPTURE(static_cast<int>(c.folded));
        initial.layout.booklet.sheetsPerSet = c.initialSheets;
        settings.pdl.finishing.foldedSheetsPerSet = c.folded;
        const std::wstring lines = WrittenLines(test, WriteBookletDetails);
        const std::wstring name = L"  " + test.context().text(text::ReportSheetsPerSet) + L"\t";
        const size_t at = lines.find(name);
        REQUIRE(at != std::wstring::npos);
        const std::wstring line = lines.substr(at, lines.find(L"\r\n", at) - at);
        CHECK(line == name + std::to_wstring(c.folded) + (c.bold ? L"\x11" : L""));
    }
}

TEST_CASE("a poster is named by the sheets it takes, marked when its size or the layout changed") {
    const TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    settings.page.layout = PageLayout::Poster;
    settings.layout.posterSize = PosterSize::OneByTwo;
    CHECK(WrittenLines(test, WritePageLayout) == Line(test, text::ReportPageLayout, text::Poster1x2, true));

    // The borders have a line of their own only where a poster is printed.
    settings.page.flags.Set(PageFlag::PosterBorders);
    const_cast<WorkingSettingsRecord&>(test.context().defaultSettings()).page.flags.Clear(PageFlag::PosterBorders);
    CHECK(WrittenLines(test, WritePosterOption) == Line(test, text::ReportPosterBorders, text::On, true));
    settings.page.flags.Clear(PageFlag::PosterBorders);
    CHECK(WrittenLines(test, WritePosterOption) == Line(test, text::ReportPosterBorders, text::Off, false));
    settings.page.layout = PageLayout::MultiplePages;
    CHECK(WrittenLines(test, WritePosterOption).empty());
}

TEST_CASE("the binding margin is shown in whole millimetres, or in inches with one place") {
    struct Case {
        bool inches;
        uint8_t millimetres;
        std::wstring_view number;
    };
    // 25 mm is 0.98 in, shown as 1.0; 5 mm is 0.2 in.
    for (const Case& c : {Case{false, 5, L"5"}, Case{false, 0, L"0"}, Case{true, 5, L"0.2"}, Case{true, 25, L"1.0"},
                          Case{true, 0, L"0.0"}}) {
        CAPTURE(c.inches);
        CAPTURE(static_cast<int>(c.millimetres));
        const ScopedMeasurement measurement(c.inches ? L"1" : L"0");
        TestSettings test;
        REQUIRE(test.context().userData().usesInches() == c.inches);
        test.settings() = test.context().defaultSettings();
        test.settings().layout.gutter = c.millimetres;
        const bool bold = c.millimetres != test.context().defaultSettings().layout.gutter;
        const std::wstring lines = WrittenLines(test, WriteFinishingSection);
        const std::wstring value = FormatReportText(
            test.context().text(c.inches ? text::ReportMarginInches : text::ReportMarginMillimetres), {c.number});
        CHECK(lines.find(L"\r\n" + test.context().text(text::ReportBindingMargin) + L"\t" + value +
                         (bold ? L"\x11" : L"") + L"\r\n") != std::wstring::npos);
    }
}

}  // namespace
}  // namespace velmo
