#include <doctest/doctest.h>

#include <string>
#include <utility>
#include <vector>

#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ViewSettings.h"
#include "base/Text.h"
#include "context/PDLUserData.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "ids/CommonChoices.h"
#include "ids/FinishingDialogs.h"
#include "ids/FinishingSummary.h"
#include "ids/FormatSettings.h"
#include "ids/LayoutOptions.h"
#include "ids/PageSetup.h"
#include "ids/PaperDialogs.h"
#include "ids/PaperSource.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"
#include "ids/TextColors.h"
#include "support/ReportTestText.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

WorkingSettingsRecord& Defaults(const TestSettings& test) {
    return const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
}

/// The line of `label` at the indent of `blanks`, without its line end; empty when there is none.
std::wstring FindLine(const TestSettings& test, const std::wstring& lines, StringId label, size_t blanks = 0) {
    const std::wstring name = std::wstring(blanks, L' ') + test.context().text(label) + L"\t";
    for (const std::wstring& line : LinesOf(lines)) {
        if (line.starts_with(name)) return line;
    }
    return {};
}

std::wstring Shown(const TestSettings& test, StringId label, StringId value, bool bold, size_t blanks = 0) {
    return std::wstring(blanks, L' ') + test.context().text(label) + L"\t" + test.context().text(value) +
           (bold ? L"\x11" : L"");
}

TEST_CASE("a numbered option with a stored value it does not name shows the printer default, marked against 0") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    test.device().enabled.Set({FlagId::LineRefine, FlagId::SuperSmoothing});
    struct Case {
        uint8_t stored, initial;
        StringId name;
        bool bold;
    };
    constexpr Case kCases[] = {
        {7, 0, text::PrinterDefault, true},
        {0, 0, text::PrinterDefault, false},
        {7, 9, text::PrinterDefault, false},
        {2, 0, text::On, true},
    };
    for (const Case& c : kCases) {
        CAPTURE(int{c.stored});
        CAPTURE(int{c.initial});
        test.settings().pdl.finishing.lineRefine = DefaultOffOn{c.stored};
        Defaults(test).pdl.finishing.lineRefine = DefaultOffOn{c.initial};
        test.settings().pdl.finishing.superSmoothing = DefaultOffOn{c.stored};
        Defaults(test).pdl.finishing.superSmoothing = DefaultOffOn{c.initial};
        const std::wstring lines = WrittenLines(test, WriteAdvancedSettingsList);
        CHECK(FindLine(test, lines, text::ReportLineRefine) == Shown(test, text::ReportLineRefine, c.name, c.bold));
        const StringId smooth = c.name == text::On ? text::SwitchedOn : c.name;
        CHECK(FindLine(test, lines, text::ReportSuperSmoothing) ==
              Shown(test, text::ReportSuperSmoothing, smooth, c.bold));
    }
}

TEST_CASE("a banner page says how its paper is chosen, then names the media library's paper or the source") {
    for (const bool byType : {true, false}) {
        CAPTURE(byType);
        const TestSettings test;
        test.settings() = test.context().defaultSettings();
        test.device().enabled.Set(FlagId::BannerPage);
        PdlFinishingSettings& finishing = test.settings().pdl.finishing;
        finishing.banner.Set(BannerFlag::On);
        finishing.bannerPaper.Assign(BannerPaperFlag::ByPaperType, byType);
        finishing.bannerMedia = MediaId::PrinterDefault;
        PdlFinishingSettings& initial = Defaults(test).pdl.finishing;
        initial.bannerPaper.Clear(BannerPaperFlag::ByPaperType);
        initial.bannerMedia = MediaId::PrinterDefault;
        const std::wstring lines = WrittenLines(test, WriteAdvancedSettingsList);
        CHECK(FindLine(test, lines, text::ReportSelectBy, 2) ==
              Shown(test, text::ReportSelectBy, byType ? text::CoverByType : text::CoverBySource, byType, 2));
        if (byType) {
            CHECK(FindLine(test, lines, text::ReportBannerPaperType, 2) ==
                  Shown(test, text::ReportBannerPaperType, text::MediaPrinterDefault, false, 2));
        } else {
            CHECK(FindLine(test, lines, text::ReportBannerPaperType, 2).empty());
            CHECK_FALSE(FindLine(test, lines, text::SummaryPaperSource, 2).empty());
        }
    }
}

TEST_CASE("metafile spooling says yes or no, marked where changed, and on, unmarked, where the device authenticates") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    Defaults(test).graphics.flags.Clear(GraphicsFlag::MetafileSpooling);
    test.settings().graphics.flags.Set(GraphicsFlag::MetafileSpooling);
    const auto line = [&] {
        return FindLine(test, WrittenLines(test, WriteAdvancedSettingsList), text::ReportMetafileSpooling);
    };
    CHECK(line() == Shown(test, text::ReportMetafileSpooling, text::ReportYes, true));
    test.settings().graphics.flags.Clear(GraphicsFlag::MetafileSpooling);
    CHECK(line() == Shown(test, text::ReportMetafileSpooling, text::ReportNo, false));
    test.context().deviceOptions().flags().Set(DeviceOptionFlag::UserAuthentication);
    CHECK(line() == Shown(test, text::ReportMetafileSpooling, text::On, false));
}

TEST_CASE("the duplex check is on, left to the printer or off, marked where either of its switches changed") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    test.device().enabled.Set(FlagId::DuplexCheck);
    PdlFinishingSettings& initial = Defaults(test).pdl.finishing;
    initial.output.Clear(OutputFlag::DuplexCheck);
    initial.finisher.Clear(FinisherFlag::DuplexCheckByPrinter);
    PdlFinishingSettings& current = test.settings().pdl.finishing;
    const struct {
        bool on;
        bool byPrinter;
        StringId value;
    } cases[] = {{false, false, text::Off}, {true, false, text::On}, {false, true, text::PrinterDefault}};
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        current.output.Assign(OutputFlag::DuplexCheck, c.on);
        current.finisher.Assign(FinisherFlag::DuplexCheckByPrinter, c.byPrinter);
        CHECK(FindLine(test, WrittenLines(test, WriteAdvancedSettingsList), text::ReportDuplexCheck) ==
              Shown(test, text::ReportDuplexCheck, c.value, c.on || c.byPrinter));
    }
}

TEST_CASE("the document and computer names show only a single position; the date shows the first of several") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    test.device().enabled.Clear(FlagId::GenericCompatible);
    struct Case {
        uint16_t word;
        StringId date, document;
    };
    // The date is switched off where the names are not printed.
    constexpr Case kCases[] = {
        {0x1003, text::PlaceTopLeft, text::NotPrinted},
        {0x1004, text::PlaceTopRight, text::PlaceTopRight},
        {0x1020, text::PlaceBottomRight, text::PlaceBottomRight},
        {0x0004, text::Off, text::NotPrinted},
    };
    for (const Case& c : kCases) {
        CAPTURE(c.word);
        const auto place = Flags<AnnotationPlace>::FromWord(c.word);
        test.settings().layout.annotations.datePlace = place;
        test.settings().pdl.layout.documentNamePlace = place;
        test.settings().pdl.layout.computerNamePlace = place;
        const std::wstring lines = WrittenLines(test, WritePageSetupSection);
        const bool printed = (c.word & 0x1000) != 0;
        CHECK(FindLine(test, lines, text::ReportPrintDate, 2) ==
              Shown(test, text::ReportPrintDate, c.date, printed, 2));
        for (const StringId label : {text::ReportPrintDocumentName, text::ReportPrintComputerName}) {
            CHECK(FindLine(test, lines, label, 2) == Shown(test, label, c.document, printed, 2));
        }
    }
}

TEST_CASE("a watermark's angle line names the angle only of a watermark at a free angle") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    StampSettings& stamp = test.settings().stamp;
    stamp.flags = Flags<StampFlag>::FromWord(0);
    stamp.flags.Set(StampFlag::On);
    stamp.angle = -3150;
    stamp.position = {.x = 12, .y = -7};
    const auto text = [&test](StringId id) { return test.context().text(id); };
    const std::wstring preset = L"  " + text(text::ReportStampAngle) + text(text::ReportPresetAngle) + L"\t";
    std::wstring lines = WrittenLines(test, WritePageSetupSection);
    CHECK(lines.find(L"\r\n" + preset + L"\r\n") != std::wstring::npos);
    CHECK(lines.find(L"  " + text(text::ReportStampPosition) + L"\t" + text(text::ReportStampX) + L"12\x11\r\n\t" +
                     text(text::ReportStampY) + L"-7\x11\r\n") != std::wstring::npos);

    for (const auto& [diagonal, name] : {std::pair{StampFlag::DiagonalUp, text::ReportDiagonalUp},
                                         std::pair{StampFlag::DiagonalDown, text::ReportDiagonalDown}}) {
        stamp.flags.Set(diagonal);
        lines = WrittenLines(test, WritePageSetupSection);
        CHECK(FindLine(test, lines, text::ReportStampAngle, 2).empty());
        CHECK(lines.find(preset + text(name)) != std::wstring::npos);
        stamp.flags.Clear(diagonal);
    }

    stamp.flags.Set(StampFlag::FreeAngle);
    CHECK(FindLine(test, WrittenLines(test, WritePageSetupSection), text::ReportStampAngle, 2) ==
          L"  " + text(text::ReportStampAngle) + L"\t" + text(text::ReportFreeAngle) +
              FormatReportText(text(text::ReportDegrees), {L"-45"}) + L"\x11");
}

TEST_CASE("a watermark's details name its text, font style and size, each marked where it was changed") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    WorkingSettingsRecord& initial = Defaults(test);
    StampSettings& stamp = test.settings().stamp;
    stamp.flags.Set(StampFlag::On);
    initial.stamp = stamp;
    SetFieldText(stamp.text, L"Draft");
    SetFieldText(initial.stamp.text, L"Copy");
    SetFieldText(stamp.font.faceName, L"Courier New");
    SetFieldText(initial.stamp.font.faceName, L"Arial");
    struct Case {
        int32_t weight;
        uint8_t italic;
        StringId style;
    };
    for (const Case& c : {Case{FW_NORMAL, 0, text::RegularStyle}, Case{FW_NORMAL, 1, text::ItalicStyle},
                          Case{FW_BOLD, 0, text::BoldStyle}, Case{FW_BOLD, 1, text::BoldItalicStyle},
                          Case{FW_LIGHT, 0, text::ReportOther}}) {
        CAPTURE(c.weight);
        CAPTURE(static_cast<int>(c.italic));
        stamp.font.weight = c.weight;
        stamp.font.italic = c.italic;
        initial.stamp.font.weight = FW_NORMAL;
        initial.stamp.font.italic = 0;
        const std::wstring lines = WrittenLines(test, WritePageSetupSection);
        CHECK(FindLine(test, lines, text::ReportStampText, 2) ==
              L"  " + test.context().text(text::ReportStampText) + L"\tDraft\x11");
        CHECK(FindLine(test, lines, text::ReportFontName, 2) ==
              L"  " + test.context().text(text::ReportFontName) + L"\tCourier New\x11");
        const bool changed = c.weight != FW_NORMAL || c.italic != 0;
        // A weight without a style of its own still has its line.
        CHECK(FindLine(test, lines, text::ReportFontStyle, 2) ==
              Shown(test, text::ReportFontStyle, c.style, changed, 2));
    }

    // The size is marked by itself; a colour that has no name is "other" in both and so unchanged.
    struct Colour {
        COLORREF current, initial;
        StringId name;
        bool bold;
    };
    for (const Colour& c :
         {Colour{0x123456, 0x654321, text::ReportOther, false}, Colour{0x0000FF, 0x000000, text::RedColor, true}}) {
        CAPTURE(c.current);
        stamp.color = c.current;
        initial.stamp.color = c.initial;
        stamp.font.height = 36;
        initial.stamp.font.height = 36;
        std::wstring lines = WrittenLines(test, WritePageSetupSection);
        CHECK(FindLine(test, lines, text::ReportFontColor, 2) == Shown(test, text::ReportFontColor, c.name, c.bold, 2));
        const std::wstring size = L"  " + test.context().text(text::ReportFontSize) + L"\t" +
                                  FormatReportText(test.context().text(text::ReportPoints), {L"36"});
        CHECK(FindLine(test, lines, text::ReportFontSize, 2) == size);
        stamp.font.height = 48;
        lines = WrittenLines(test, WritePageSetupSection);
        CHECK(FindLine(test, lines, text::ReportFontSize, 2) ==
              L"  " + test.context().text(text::ReportFontSize) + L"\t" +
                  FormatReportText(test.context().text(text::ReportPoints), {L"48"}) + L"\x11");
    }
}

TEST_CASE("the page layout without the device's booklet marks two pages to a sheet by a change of kind alone") {
    TestSettings test;
    test.device().enabled.Clear(FlagId::DeviceBooklet);
    test.Rebuild();
    REQUIRE_FALSE(test.context().has(FeatureId::DeviceBookletWithNup));
    WorkingSettingsRecord& settings = test.settings();
    WorkingSettingsRecord& initial = Defaults(test);
    settings = test.context().defaultSettings();
    struct Case {
        PageLayout layout;
        bool bookletPages;
        PagesPerSheet pages;
        PageLayout initialLayout;
        bool initialBookletPages;
        PagesPerSheet initialPages;
        StringId name;
        bool bold;
    };
    using enum PageLayout;
    constexpr auto kTwo = PagesPerSheet::Two;
    constexpr auto kFour = PagesPerSheet::Four;
    constexpr Case kCases[] = {
        {MultiplePages, false, kTwo, Normal, false, kTwo, text::TwoPagesPerSheet, true},
        {MultiplePages, false, kTwo, Booklet, true, kTwo, text::TwoPagesPerSheet, true},
        {Booklet, true, kTwo, MultiplePages, false, kTwo, text::TwoPagesPerSheet, true},
        {Booklet, true, kTwo, Booklet, true, kTwo, text::TwoPagesPerSheet, false},
        {MultiplePages, false, kTwo, MultiplePages, true, kTwo, text::TwoPagesPerSheet, false},
        {MultiplePages, false, kFour, Normal, false, kFour, text::FourPagesPerSheet, false},
        {MultiplePages, false, kFour, MultiplePages, false, kTwo, text::FourPagesPerSheet, true},
        {Normal, false, kFour, Booklet, false, kTwo, text::OnePagePerSheet, false},
        {Normal, false, kFour, Booklet, true, kTwo, text::OnePagePerSheet, true},
        {Poster, false, kTwo, Normal, false, kTwo, text::Poster3x3, true},
        {Poster, false, kTwo, Poster, false, kTwo, text::Poster3x3, false},
    };
    settings.layout.posterSize = initial.layout.posterSize = PosterSize::ThreeByThree;
    for (const Case& c : kCases) {
        CAPTURE(static_cast<int>(c.layout));
        CAPTURE(static_cast<int>(c.initialLayout));
        CAPTURE(static_cast<int>(c.pages));
        settings.page.layout = c.layout;
        settings.layout.booklet.flags.Assign(BookletFlag::MultiplePages, c.bookletPages);
        settings.layout.pagesPerSheet = c.pages;
        initial.page.layout = c.initialLayout;
        initial.layout.booklet.flags.Assign(BookletFlag::MultiplePages, c.initialBookletPages);
        initial.layout.pagesPerSheet = c.initialPages;
        CHECK(FindLine(test, WrittenLines(test, WritePageSetupSection), text::ReportPageLayout) ==
              Shown(test, text::ReportPageLayout, c.name, c.bold));
    }
}

}  // namespace
}  // namespace velmo

namespace velmo {
namespace {

TEST_CASE("the page setup section starts with the paper, its size in both units, the copies and the orientation") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    WorkingSettingsRecord& settings = test.settings();
    settings.page.paper.size = settings.page.paper.form = PaperCode::A4;
    settings.page.paper.extent = {.width = 2100, .length = 2970};
    settings.dm.dmCopies = 3;
    settings.dm.dmOrientation = DMORIENT_LANDSCAPE;
    const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WritePageSetupSection));
    REQUIRE(lines.size() > 6);
    const auto text = [&test](StringId id) { return test.context().text(id); };
    CHECK(lines[0] == text(text::ReportPaperSize) + L"\tA4\x11");
    CHECK(lines[1] == L"  " + text(text::ReportPaperExtent) + L"\t" +
                          FormatReportText(text(text::ReportSizeMillimetres), {L"210.0", L"297.0"}) + L"\x11");
    CHECK(lines[2].ends_with(FormatReportText(text(text::ReportSizeInches), {L"8.27", L"11.69"}) + L"\x11"));
    CHECK(lines[3] == text(text::ReportOutputSize) + L"\t" + text(text::MatchPageSize));
    CHECK(lines[4] ==
          text(text::ReportCopies) + L"\t" + FormatReportText(text(text::ReportCopiesCount), {L"3"}) + L"\x11");
    CHECK(lines[5] == text(text::ReportOrientation) + L"\t" + text(text::ReportLandscape) + L"\x11");
}

}  // namespace
}  // namespace velmo
