/*
 * Checks the lookup of a text by product class and settings, and the query that copies it into a
 * caller's buffer. The subcases share one setup, but doctest runs the case afresh for each, so
 * every one starts with the buffer at "unset" and its size at 16 bytes.
 */
#include <doctest/doctest.h>

#include <windows.h>

#include "context/DriverContext.h"
#include "entry/query/ProductClassText.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

TEST_CASE("a product class's text query answers nothing without a text, and a text by its column of the settings") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer);
    WorkingSettingsRecord& record = context->settings();
    wchar_t buffer[8] = L"unset";
    uint32_t size = sizeof(buffer);
    uint32_t result = 0;

    SUBCASE("the driver's own table has no text for any class") {
        for (const ProductClassTextRow& row : ProductClassTexts()) {
            for (const std::wstring_view text : row.texts) CHECK(text.empty());
        }
        CHECK_FALSE(PdlQueryText(*context, 0, buffer, size, result));
        CHECK(size == sizeof(buffer));
        CHECK(result == 0U);
        CHECK(std::wstring_view(buffer) == L"unset");
    }

    // Taking the first row whatever its class would answer X.
    const ProductClassTextRow rows[] = {
        {ProductClass::TessaroKrv, {L"X", L"X", L"X", L"X"}},
        {context->productClass(), {L"plain", L"depth", L"", L"both"}},
    };
    SUBCASE("the media number 5 and the colour depth 1 choose the column") {
        struct Case {
            uint8_t media;
            uint8_t depth;
            std::optional<std::wstring_view> text;
        };
        // The column is 2 for media number 5 plus 1 for colour depth 1: 5 with 0 reaches column 2,
        // whose empty text counts as none, while 4 with 2 falls back to column 0.
        for (const Case c : {Case{0, 0, L"plain"}, Case{0, 1, L"depth"}, Case{5, 0, std::nullopt}, Case{5, 1, L"both"},
                             Case{4, 2, L"plain"}, Case{6, 1, L"depth"}}) {
            CAPTURE(c.media);
            CAPTURE(c.depth);
            record.source.mediaNumber = c.media;
            record.quality.colorDepth = static_cast<ColorDepth>(c.depth);
            CHECK(FindProductClassText(record, context->productClass(), rows) == c.text);
        }
        CHECK_FALSE(FindProductClassText(record, ProductClass::Zepl, rows));
    }
    SUBCASE("a text is written whole with its terminator, or its size is asked for") {
        record.source.mediaNumber = 0;
        record.quality.colorDepth = static_cast<ColorDepth>(0);
        // These rows and settings yield "plain" for the number 0 below, so the number 1 alone
        // causes the refusal.
        CHECK_FALSE(PdlQueryText(*context, 1, buffer, size, result, rows));
        CHECK(result == 0U);

        // Ten bytes hold the five letters of "plain" but not its terminator. The refused call
        // raises this to 12, which the next call passes on as its size.
        uint32_t small = 5 * sizeof(wchar_t);
        SetLastError(0);
        CHECK_FALSE(PdlQueryText(*context, 0, buffer, small, result, rows));
        CHECK(small == 6 * sizeof(wchar_t));
        CHECK(GetLastError() == ERROR_INSUFFICIENT_BUFFER);
        CHECK(result == 0U);
        CHECK(std::wstring_view(buffer) == L"unset");

        CHECK(PdlQueryText(*context, 0, buffer, small, result, rows));
        CHECK(std::wstring_view(buffer) == L"plain");
        CHECK(result == kQueryTextWritten);
    }
}

}  // namespace
}  // namespace velmo
