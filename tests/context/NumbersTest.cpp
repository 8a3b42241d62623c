/*
 * Checks the arithmetic behind measures and page layout: unit conversion, scaling by dpi, the turn
 * of the sheet, and the reading and writing of decimal numbers. The first cases call plain
 * functions. Those on screen scaling and separators need a driver context, because the screen's
 * scale and the separator mode live there and later calls read them from it.
 */
#include "context/Units.h"
#include "context/utility/CmLocaleText.h"
#include "context/utility/DecimalText.h"
#include "context/window/Scaling.h"
#include "ids/PageFramework.h"
#include "support/ImportRedirect.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("lengths round to the nearest unit, and scaling truncates toward zero") {
    // 0.01 inch is 2.54 tenths of a millimetre and gives 3, while 0.1 mm is 0.39 hundredths of an
    // inch and gives 0. The conversions therefore do not undo each other for small lengths.
    CHECK(ConvertHundredthsInchToTenthsMm(1) == 3);
    CHECK(ConvertHundredthsInchToTenthsMm(850) == 2159);
    CHECK(ConvertTenthsMmToHundredthsInch(1) == 0);
    CHECK(ConvertTenthsMmToHundredthsInch(2970) == 1169);
    CHECK(ConvertTenthsMmToTenthsInch(12) == 0);
    CHECK(ConvertTenthsMmToTenthsInch(13) == 1);
    CHECK(ScaleByPercent(-7, 150) == -10);
}

TEST_CASE("lengths scale by the whole percent of each axis: of the device each time, of the screen as it was") {
    const TestPrinter printer;
    std::unique_ptr<DriverContext> context;
    {
        // 120 by 192 dpi: 125 and 200 percent.
        const ImportRedirect screen(ModuleHandle(), "GetDeviceCaps", DeviceCapsAtDpi<120, 192>);
        // The redirect has to be in force while the context is made: the screen's percentages are
        // taken here and stay at 125 and 200 after the block ends.
        context = MakeTestContext(printer);
    }
    const WindowDc dc;
    {
        // 100 by 144 dpi: 104 (not 104.17) and 150 percent.
        const ImportRedirect device(ModuleHandle(), "GetDeviceCaps", DeviceCapsAtDpi<100, 144>);
        // The percentage is cut to a whole number before it is applied. 100 * 100 / 96 gives 104,
        // and 24 * 104 / 100 gives 24, whereas scaling by 100 / 96 in one step would give 25.
        CHECK(ScaleByDpiX(dc.get(), 24) == 24);  // 24.96
        CHECK(ScaleByDpiX(dc.get(), 250) == 260);
        CHECK(ScaleByDpiY(dc.get(), 24) == 36);
        CHECK(ScaleByDpiY(dc.get(), -7) == -10);  // -10.5
        CHECK(ScaleByDpiY(dc.get(), 0) == 0);
        const SIZE size = ScaleByDpi(dc.get(), {250, 24});
        CHECK((size.cx == 260 && size.cy == 36));

        CHECK(ScaleByScreenDpiX(*context, 24) == 30);
        CHECK(ScaleByScreenDpiX(*context, -7) == -8);  // -8.75
        CHECK(ScaleByScreenDpiY(*context, 24) == 48);
    }
    // With the redirect gone the same DC is back at its real dpi, which shows that nothing was
    // cached for it. The line expects a display at 96 dpi, where 24 stays 24.
    CHECK(ScaleByDpiY(dc.get(), 24) == 24);
    CHECK(ScaleByScreenDpiY(*context, 24) == 48);
}

TEST_CASE("booklets and two, six or eight pages turn the sheet") {
    using enum PagesPerSheet;
    CHECK(GetEffectiveOrientation(PageLayout::Booklet, Four, DMORIENT_LANDSCAPE) == DMORIENT_PORTRAIT);
    CHECK(GetEffectiveOrientation(PageLayout::MultiplePages, Six, DMORIENT_PORTRAIT) == DMORIENT_LANDSCAPE);
    CHECK(GetEffectiveOrientation(PageLayout::MultiplePages, Four, DMORIENT_PORTRAIT) == DMORIENT_PORTRAIT);
    CHECK(GetEffectiveOrientation(PageLayout::Normal, Two, DMORIENT_PORTRAIT) == DMORIENT_PORTRAIT);
    CHECK(GetEffectiveOrientationByFlags(Two, BookletFlag::MultiplePages, DMORIENT_PORTRAIT) == DMORIENT_LANDSCAPE);
    CHECK(GetEffectiveOrientationByFlags(Two, BookletFlag::UseGutter, DMORIENT_PORTRAIT) == DMORIENT_PORTRAIT);
}

TEST_CASE("typed numbers become hundredths") {
    // 65535 is the answer for unreadable text, so 655,34 is the largest value that can be told
    // from a failure. A third decimal is dropped, not rounded, and a leading separator is taken
    // only after a sign. The last two entries would wrap round to small, plausible numbers if the
    // range were not checked.
    const std::pair<std::wstring_view, uint16_t> cases[] = {
        {L"2,5", 250},      {L"+7", 700},    {L"1,239", 123}, {L"12,", 1200},     {L"+,5", 50},
        {L"655,34", 65534}, {L"", 65535},    {L"+", 65535},   {L",5", 65535},     {L"1,2,3", 65535},
        {L"-1", 65535},     {L"2.5", 65535}, {L"1+", 65535},  {L"655,36", 65535}, {L"4294967297", 65535},
    };
    for (const auto& [text, expected] : cases) {
        CAPTURE(text);
        CHECK(ParseHundredths(text, L',') == expected);
    }
}

TEST_CASE("the decimal separator is replaced inside numbers only") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    // A reference into the context, so that SetMode below also changes what ParseLocaleNumber
    // reads.
    CmLocaleText& locale = context->userData().utility().localeText();
    CHECK(ParseLocaleNumber(*context, L"1.5") == 150);

    locale.SetMode(SeparatorMode::Given, L",");
    std::wstring text = L"Margin 2.5 mm. Page 2.x, version 1.2.3 or 4.";
    locale.LocalizeNumberSeparators(text);
    // A point counts only between two digits, and a number takes one separator: in 1.2.3 the
    // search goes on behind the 2, so the second point stays.
    CHECK(text == L"Margin 2,5 mm. Page 2.x, version 1,2.3 or 4.");
    locale.ReplaceSeparatorCharacters(text);
    CHECK(text == L"Margin 2,5 mm, Page 2,x, version 1,2,3 or 4,");
    CHECK(ParseLocaleNumber(*context, L"1,5") == 150);
}

TEST_CASE("a measure is written with the locale's separator, its places filled with zeros, and its sign in front") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    context->userData().utility().localeText().SetMode(SeparatorMode::Given, L",");
    struct Case {
        int32_t number;
        StringId format;
        unsigned decimals;
        std::wstring_view written;
    };
    // The number of decimals has to agree with the format. 205 splits into 2 and 5, and the 5 must
    // be padded to 05; -1205 must show its sign once, before the 12, and not again in the places.
    const Case cases[] = {
        {205, text::MeasureHundredths, 2, L"2,05"},   {2970, text::MeasureTenths, 1, L"297,0"},
        {0, text::MeasureHundredths, 2, L"0,00"},     {-1205, text::MeasureHundredths, 2, L"-12,05"},
        {1169, text::MeasureHundredths, 2, L"11,69"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.number);
        CHECK(FormatLocaleMeasure(*context, c.format, c.number, c.decimals) == c.written);
    }
}

}  // namespace
}  // namespace velmo
