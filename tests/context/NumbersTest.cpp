#include "context/Units.h"
#include "context/utility/CmLocaleText.h"
#include "context/window/Scaling.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("lengths round to the nearest unit, and scaling truncates toward zero") {
    CHECK(ConvertHundredthsInchToTenthsMm(1) == 3);
    CHECK(ConvertHundredthsInchToTenthsMm(850) == 2159);
    CHECK(ConvertTenthsMmToHundredthsInch(1) == 0);
    CHECK(ConvertTenthsMmToHundredthsInch(2970) == 1169);
    CHECK(ConvertTenthsMmToTenthsInch(12) == 0);
    CHECK(ConvertTenthsMmToTenthsInch(13) == 1);
    CHECK(ScaleByPercent(-7, 150) == -10);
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
    CmLocaleText& locale = context->userData().utility().localeText();
    CHECK(ParseLocaleNumber(*context, L"1.5") == 150);

    locale.SetMode(SeparatorMode::Given, L",");
    std::wstring text = L"Margin 2.5 mm. Page 2.x, version 1.2.3 or 4.";
    locale.LocalizeNumberSeparators(text);
    CHECK(text == L"Margin 2,5 mm. Page 2.x, version 1,2.3 or 4.");
    locale.ReplaceSeparatorCharacters(text);
    CHECK(text == L"Margin 2,5 mm, Page 2,x, version 1,2,3 or 4,");
    CHECK(ParseLocaleNumber(*context, L"1,5") == 150);
}

}  // namespace
}  // namespace velmo
