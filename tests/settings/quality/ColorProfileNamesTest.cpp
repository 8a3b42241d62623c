/*
 * Checks how colour profiles are looked up: the built-in ones by id, by shown name and by file
 * name, and the downloaded ones by id in rows that are stored as binary printer data. Built-in ids
 * are negative and downloaded ones positive, with 0 standing for no profile.
 */
#include <string>
#include <vector>

#include "device/ColorProfileSettings.h"
#include "settings/quality/PCColorSettings.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("the built-in screen profiles are found by id and by the name that the pages show") {
    struct Case {
        int16_t id;
        std::wstring_view name;
        std::optional<std::string_view> file;
    };
    const Case cases[] = {
        {-1, L"sRGB v1.31 (Velmo)", std::nullopt},  // the one profile without a file
        {-5, L"sRGB v3.0 (Velmo)", "\\VLZSRGBC.ICC"},
        {-2, L"Velmo HDTV gamma 1.5 Monitor", "\\VLZ005.ICC"},
        {-3, L"Velmo HDTV gamma 1.8 Monitor", "\\VLZ006.ICC"},
        {-4, L"Velmo HDTV gamma 2.4 Monitor", "\\VLZ008.ICC"},
    };
    const TestPrinter printer;
    for (const Case& sample : cases) {
        CAPTURE(sample.id);
        CHECK(FindIccProfileDisplayName(sample.name) == sample.id);
        CHECK(GetProfileDisplayName(printer, sample.id) == sample.name);
        CHECK(GetIccProfileFileName(sample.id) == sample.file);
    }
    // The comparison minds upper and lower case, so the small v is enough to miss. A miss answers
    // 0, an id that no built-in profile has.
    CHECK(FindIccProfileDisplayName(L"sRGB v3.0 (velmo)") == 0);
    CHECK(FindIccProfileDisplayName(L"") == 0);
    CHECK_FALSE(GetIccProfileFileName(-6));
    CHECK_FALSE(GetIccProfileFileName(0));
    CHECK_FALSE(GetProfileDisplayName(printer, -6));
}

TEST_CASE("a downloaded profile's name is the first stored row of its id, unless the name filled its field") {
    const TestPrinter printer;
    CHECK_FALSE(GetProfileDisplayName(printer, 1));

    std::vector<DownloadProfileRow> rows(5);
    // The text is copied without a terminator; the zeros that the row was created with end the
    // name, so it has to be shorter than the field.
    const auto name = [&rows](size_t at, std::wstring_view text) { std::ranges::copy(text, rows[at].name.begin()); };
    rows[0].id = 3;
    name(0, L"Proof");
    rows[1].id = 7;
    name(1, L"Gloss");
    rows[2].id = 7;
    name(2, L"Matte");
    rows[3].id = 9;
    // Filling the field leaves no room for a terminating zero, and the lookup then gives no name
    // instead of reading on.
    rows[3].name.fill(L'n');
    name(4, L"Stray");  // a row without an id names no profile
    REQUIRE(printer.SetPrinterDataBinary(kDownloadProfileNamesValue, std::as_bytes(std::span(rows))));

    CHECK(GetProfileDisplayName(printer, 3) == L"Proof");
    CHECK(GetProfileDisplayName(printer, 7) == L"Gloss");
    CHECK_FALSE(GetProfileDisplayName(printer, 9));
    // Stray sits at index 4, but rows are matched by their id, so asking for 4 finds nothing.
    CHECK_FALSE(GetProfileDisplayName(printer, 4));
    CHECK_FALSE(GetProfileDisplayName(printer, 0));

    // A value that holds a single row is that row.
    const DownloadProfileRow solo{.id = 5, .name = {L'S', L'o', L'l', L'o'}};
    REQUIRE(printer.SetPrinterDataBinary(kDownloadProfileNamesValue, std::as_bytes(std::span(&solo, 1))));
    CHECK(GetProfileDisplayName(printer, 5) == L"Solo");
}

}  // namespace
}  // namespace velmo
