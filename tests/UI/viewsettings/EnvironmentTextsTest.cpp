/*
 * Tests the texts that describe files, port monitors and the operating system. The date format is
 * checked with fixed times, while the other tests ask the running Windows: a file in the temporary
 * folder, kernel32.dll, a registry key made for the test and the system query over COM. Results
 * that vary between machines are checked by their form alone, such as leading TABs or parentheses.
 */
#include <doctest/doctest.h>

#include "UI/viewsettings/EnvironmentTexts.h"
#include "base/Com.h"
#include "base/Files.h"
#include "base/Library.h"
#include "base/Registry.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

// The fields not given stay zero, among them the seconds and the day of the week.
SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute) {
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    return time;
}

TEST_CASE("a file date is written in the driver's language, with 12 and not 0 at midnight and noon") {
    struct Case {
        SYSTEMTIME time;
        const wchar_t* twelveHour;
        const wchar_t* twentyFourHour;
    };
    // Hours 0 and 12 both read as 12, with AM and PM telling them apart, and 23 reads as 11 PM.
    // Years keep two digits, so 2000 becomes 00. Four TABs come before the date in either style.
    const Case cases[] = {
        {At(2024, 3, 7, 23, 5), L"\t\t\t\t03/07/24 11:05 PM", L"\t\t\t\t24/03/07 23:05"},
        {At(2005, 12, 31, 0, 5), L"\t\t\t\t12/31/05 12:05 AM", L"\t\t\t\t05/12/31 00:05"},
        {At(2026, 1, 2, 12, 30), L"\t\t\t\t01/02/26 12:30 PM", L"\t\t\t\t26/01/02 12:30"},
        {At(2026, 1, 2, 11, 59), L"\t\t\t\t01/02/26 11:59 AM", L"\t\t\t\t26/01/02 11:59"},
        {At(2000, 6, 1, 13, 0), L"\t\t\t\t06/01/00 01:00 PM", L"\t\t\t\t00/06/01 13:00"},
    };
    for (const Case& c : cases) {
        CHECK(FormatDateText(c.time, DateStyle::MonthFirst12Hour) == c.twelveHour);
        CHECK(FormatDateText(c.time, DateStyle::YearFirst24Hour) == c.twentyFourHour);
    }
}

TEST_CASE("a file line has the product version and the date of the file, or what of them the file has") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);

    // A plain file has no version resource, so its version part is two TABs, and it has a date.
    wchar_t folder[MAX_PATH]{};
    REQUIRE(GetTempPathW(MAX_PATH, folder) != 0);
    const std::wstring plain = JoinPath(FieldText(folder), L"report-plain.txt");
    REQUIRE(WriteWholeFile(plain, BytesAt("text", 4)));
    CHECK(FormatProductVersion(plain) == L"\t\t");
    const std::wstring line = FormatFileVersionAndDate(*context, plain);
    // Two TABs stand for the missing version and four lead the date, which makes six.
    CHECK(line.starts_with(L"\t\t\t\t\t\t"));
    CHECK(line.size() == 6 + 17);  // "mm/dd/yy hh:mm AM"
    DeleteFileW(plain.c_str());

    // A bare name is looked for in the system directory.
    CHECK(FormatFileDate(*context, L"kernel32.dll").has_value());
    const std::wstring version = FormatProductVersion(JoinPath(SystemDirectory(), L"kernel32.dll"));
    // The version itself depends on the system, so only the leading TAB and the presence of
    // something after it are checked.
    CHECK(version.starts_with(L"\t"));
    CHECK(version.size() > 1);

    CHECK_FALSE(FormatFileDate(*context, L"no-such-file-anywhere.dll").has_value());
    // Without a file the date part drops out together with its four TABs, and just the two of the
    // version remain.
    CHECK(FormatFileVersionAndDate(*context, L"no-such-file-anywhere.dll") == L"\t\t");
}

TEST_CASE("a port monitor's module is found in the system directory by its registered name") {
    const std::wstring key = L"System\\CurrentControlSet\\Control\\Print\\Monitors\\Report Test Monitor";
    // Registers a monitor under the machine's key, which needs the right to write there. REQUIRE
    // ends the test if the value cannot be written.
    REQUIRE(RegistryKey::Create(HKEY_LOCAL_MACHINE, key).WriteString(L"Driver", L"reportmon.dll"));
    CHECK(GetMonitorDriverPath(L"Report Test Monitor") == SystemDirectory() + L"\\reportmon.dll");
    // Opens the parent key, since the monitor's key is deleted by its name below it. The same
    // lookup must then come back empty.
    RegistryKey::Open(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Print\\Monitors", KEY_ALL_ACCESS)
        .DeleteTree(L"Report Test Monitor");

    CHECK(GetMonitorDriverPath(L"Report Test Monitor").empty());
    CHECK(GetMonitorDriverPath(L"").empty());
}

TEST_CASE("the operating system is named by its caption, its version in parentheses and its architecture") {
    // COM has to be ready before the query and stay so until the text is read, so the apartment is
    // declared first and lives to the end of the test.
    const ComApartment apartment;
    REQUIRE(apartment.usable());
    const auto text = QueryOperatingSystemText();
    REQUIRE(text.has_value());
    CHECK(text->find(L" (") != std::wstring::npos);
    CHECK(text->find(L")") != std::wstring::npos);
    // Two blanks in a row or one at the start would show that an empty part had been joined as if
    // it had text.
    CHECK(text->find(L"  ") == std::wstring::npos);
    CHECK_FALSE(text->starts_with(L" "));
}

}  // namespace
}  // namespace velmo
