/*
 * Checks the table that maps a font face to a substitute and a device font: its stored bytes, its
 * parser's limits, and how a printer's own table takes the place of the device's. The first case
 * works on the table alone, the second through a TestCore that stores tables in the printer's
 * data.
 */
#include "core/fonts/FontSubstitutionTable.h"

#include <algorithm>

#include "support/ImportRedirect.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {
namespace {

DWORD WINAPI RefuseWrite(HANDLE, wchar_t*, DWORD, BYTE*, DWORD) {
    return ERROR_ACCESS_DENIED;
}

}  // namespace

TEST_CASE("A font table has its stored form and reads no further than its data") {
    FontSubstitutionTable table;
    CHECK(table.bytes().size() == 2);
    CHECK_FALSE(table.Add(L"", L"X", DeviceFontId{1}));
    // A face name ends at its first tab, so this entry is found under "AB".
    CHECK(table.Add(L"AB\tcolumn", L"C", DeviceFontId{0x25}));
    CHECK(table.Add(L"BA", L"", DeviceFontId::None));

    // An entry is the face name and the substitute, each with its terminator, and then the font id
    // in two units. The last zero, an empty face name, ends the table and is all that an empty one
    // holds.
    constexpr wchar_t kStored[] = {'A', 'B', 0, 'C', 0, 0x25, 0, 'B', 'A', 0, 0, 0, 0, 0};
    CHECK(std::ranges::equal(table.bytes(), BytesOf(kStored)));
    CHECK(table.Find(L"AB")->fontId == DeviceFontId{0x25});
    CHECK(table.Find(L"BA")->substitute == L"");
    CHECK_FALSE(table.Find(L"ab"));

    CHECK(FontSubstitutionTable::Parse(BytesOf(kStored), 1).count() == 1);
    // The count passed in is an upper limit: however large it is, parsing stops at the end of the
    // data.
    CHECK(FontSubstitutionTable::Parse(BytesOf(kStored), UINT32_MAX).count() == 2);
    for (size_t size = 0; size < 26; ++size) {
        // The first entry takes seven units or 14 bytes, and the second ends at 26. Any size from
        // 14 to 25 therefore gives one entry, and no half of the second.
        CHECK(FontSubstitutionTable::Parse(BytesOf(kStored).first(size), 2).count() == (size < 14 ? 0 : 1));
    }
}

TEST_CASE("A printer uses the device's font table until it has one of its own") {
    TestCore core;
    // Asks the core anew at each use, since storing a table changes what it returns.
    const auto stored = [&]() -> auto& { return core->GetFontSubstitutionTable(FontTableKind::Stored); };
    CHECK_FALSE(HasStoredFontSubstitutions(core.printer()));
    CHECK(stored().Find(L"Arial Gras")->substitute == L"Arial Bold");

    FontSubstitutionTable own;
    SUBCASE("an empty one") {
        REQUIRE(core->StoreFontSubstitutionTable(own));
        // The two bytes are the end mark alone. An empty table still counts as the printer's own
        // and hides the device's substitutions.
        CHECK(core.printer().GetPrinterDataDword(L"FontSubstTableSize") == 2);
        CHECK(stored().empty());
    }
    SUBCASE("one of several chunks") {
        for (int i = 0; i < 100; ++i) own.Add(Format(L"Face %d", i), L"Arial", DeviceFontId{0x25});
        REQUIRE(core->StoreFontSubstitutionTable(own));
        CHECK(stored().entries().size() == 100);
        CHECK(stored().entries().back().faceName == L"Face 99");
    }
    SUBCASE("one that cannot be written") {
        const ImportRedirect refuse(ModuleHandle(), "SetPrinterDataW", RefuseWrite);
        CHECK_FALSE(core->StoreFontSubstitutionTable(own));
        // After the failed write the printer goes on using the device's table.
        CHECK_FALSE(stored().empty());
    }
}

}  // namespace velmo
