#include <doctest/doctest.h>

#include <algorithm>
#include <string>

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ViewSettings.h"
#include "base/Printer.h"
#include "base/Text.h"
#include "context/PDLUserData.h"
#include "ids/CommonChoices.h"
#include "ids/Entry.h"
#include "ids/SettingsReport.h"
#include "support/ImportRedirect.h"
#include "support/ReportTestText.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

size_t CountMarks(const std::wstring& text) {
    return static_cast<size_t>(std::ranges::count(text, kBoldMark));
}

/// The paths whose version resource was asked for, in their order.
std::vector<std::wstring> versionsAsked;

DWORD WINAPI NoteVersionAsked(const wchar_t* path, DWORD* handle) {
    versionsAsked.emplace_back(path != nullptr ? path : L"");
    return SystemFunction<decltype(GetFileVersionInfoSizeW)>(L"version.dll", "GetFileVersionInfoSizeW")(path, handle);
}

}  // namespace

TEST_CASE("a changed value marks its line and the title of its section once") {
    ReportText text;
    text.AppendLine(L"Title");
    text.AppendItemName(L"A");
    text.AppendItemValue(L"1", false);
    CHECK(text.str() == L"Title\r\nA\t1\r\n");

    text.AppendItemName(L"B");
    text.AppendItemValue(L"2", true);
    text.AppendItemName(L"  C");
    text.AppendItemValue(L"3", true);
    CHECK(text.str() == L"Title\x11\r\nA\t1\r\nB\t2\x11\r\n  C\t3\x11\r\n");
    CHECK(CountMarks(text.str()) == 3);

    text.AppendContinuation(L"4", false);
    CHECK(text.str().ends_with(L"\x11\r\n\t4\r\n"));
}

TEST_CASE("a full text ends with its cut append and takes nothing after it") {
    ReportText text(8);  // seven characters and the terminator
    CHECK(text.AppendItemName(L"Name"));
    CHECK_FALSE(text.AppendItemValue(L"Value", false));
    CHECK(text.str() == L"Name\tVa");
    CHECK(text.full());
    CHECK_FALSE(text.AppendLine(L"x"));
    CHECK(text.str() == L"Name\tVa");

    // An append that fills the text exactly still fits; the next finds no room.
    ReportText exact(8);
    CHECK(exact.Append(L"1234567"));
    CHECK_FALSE(exact.full());
    CHECK_FALSE(exact.Append(L"8"));
    CHECK(exact.str() == L"1234567");
    CHECK(exact.full());

    // A value that fits without its line end is a cut line too.
    ReportText endless(7);
    CHECK(endless.AppendItemName(L"Name"));
    CHECK_FALSE(endless.AppendItemValue(L"v", false));
    CHECK(endless.str() == L"Name\tv");

    // The mark of the title goes in, and the last character makes room for it.
    ReportText marked(10);
    marked.AppendLine(L"T");
    marked.AppendItemName(L"N");
    CHECK(marked.AppendItemValue(L"v", true));
    CHECK(marked.str() == L"T\x11\r\nN\tv\x11\r");
}

TEST_CASE("format texts take their arguments by number, and leave what they cannot fill") {
    struct Case {
        std::wstring_view format;
        std::wstring_view expected;
    };
    for (const Case& c : {
             Case{L"%1 mm", L"210.0 mm"},
             Case{L"%2 of %1", L"3 of 210.0"},
             Case{L"100%% %3 %s %", L"100% %3 %s %"},
             Case{L"", L""},
         }) {
        CHECK(FormatReportText(c.format, {L"210.0", L"3"}) == c.expected);
    }
}

TEST_CASE("lines that go below a value are indented by four blanks, every line end but the last marked when asked") {
    struct Case {
        std::wstring_view source;
        bool mark;
        std::wstring_view expected;
    };
    for (const Case& c : {
             Case{L"a\r\nb\r\n", true, L"    a\x11\r\n    b"},
             Case{L"a\r\nb\r\n", false, L"    a\r\n    b"},
             Case{L"a\r\nb", false, L"    a"},
             Case{L"one line", true, L"    one line"},
             Case{L"", false, L"    "},
         }) {
        CAPTURE(std::wstring(c.source));
        CHECK(IndentReportLines(c.source, c.mark) == std::wstring(c.expected));
    }
    CHECK(IndentReportLines(std::wstring(499, L'x'), false) == L"    " + std::wstring(499, L'x'));
    CHECK_FALSE(IndentReportLines(std::wstring(500, L'x'), false));
}

TEST_CASE("the report's separator, unknown sections and the clipboard text") {
    const TestSettings test;
    ViewSettings* report = test.context().userData().report();
    REQUIRE(report != nullptr);

    CHECK(report->BuildSection(ReportSection::Separator).str() == kSectionSeparator);
    CHECK(kSectionSeparator.size() == 76);
    CHECK(report->BuildSection(ReportSection{6}).empty());
    CHECK(report->BuildSection(ReportSection{-4}).empty());

    // Settings made under another name mark the printer's line, and in the clipboard that mark is visible.
    SetFieldText(test.settings().header.modelName, L"Another printer");
    const std::wstring header = report->BuildSection(ReportSection::Header).str();
    CHECK(header.ends_with(test.printer().name() + L"\x11\r\n"));
    CHECK(header.find(L"\x11\r\n") == header.size() - 3);

    const std::wstring clipboard = report->BuildClipboardText();
    CHECK(CountMarks(clipboard) == 0);
    CHECK(clipboard.starts_with(header.substr(0, header.size() - 3)));
    CHECK(clipboard.find(test.printer().name() + L"*\r\n") != std::wstring::npos);
    size_t separators = 0;
    for (size_t at = clipboard.find(kSectionSeparator); at != std::wstring::npos;
         at = clipboard.find(kSectionSeparator, at + 1)) {
        ++separators;
    }
    CHECK(separators == 7);
    CHECK_FALSE(report->isCopying());
}

TEST_CASE("a row shows the name of the current value, bold when it differs from the default") {
    const TestSettings test;
    ReportText text;
    ReportBuilder report(*test.context().userData().report(), text);
    report.Line(L"T");

    WriteManualTwoSided(report);
    test.settings().pdl.paper.flags.Set(PaperFlag::ManualTwoSided);
    WriteManualTwoSided(report);
    const std::wstring off = test.context().text(text::Off);
    const std::wstring on = test.context().text(text::On);
    const std::wstring label = test.context().text(text::ReportManualTwoSided);
    CHECK(text.str() == L"T\x11\r\n" + label + L"\t" + off + L"\r\n" + label + L"\t" + on + L"\x11\r\n");

    // Pages that do not all take the same paper have no such line.
    ReportText none;
    ReportBuilder other(*test.context().userData().report(), none);
    other.Line(L"T");
    test.settings().source.selection = PaperSelection::FirstAndLast;
    WriteManualTwoSided(other);
    CHECK(none.str() == L"T\r\n");

    // A value that has no name shows as its number.
    constexpr ReportValueName kZero[] = {{0, text::On}};
    const ReportRow row{.label = text::ReportManualTwoSided, .field = REPORT_FIELD(source.selection), .names = kZero};
    WriteRow(other, row);
    CHECK(none.str() == L"T\x11\r\n" + label + L"\t1\x11\r\n");
}

}  // namespace velmo

namespace velmo {

TEST_CASE("the page setup section: no mark for the defaults, and a changed setting marks its line and the title") {
    const TestSettings test;
    ViewSettings& report = *test.context().userData().report();
    const std::wstring unchanged = report.BuildSection(ReportSection::PageSetup).str();
    CHECK(unchanged.starts_with(test.context().text(text::PageSetupTitle) + L"\r\n"));
    CHECK(std::ranges::count(unchanged, kBoldMark) == 0);
    CHECK(unchanged.find(L"\r\n\r\n") == std::wstring::npos);

    test.settings().dm.dmOrientation = OtherOrientation(test.context().defaultSettings().dm.dmOrientation);
    const std::wstring changed = report.BuildSection(ReportSection::PageSetup).str();
    CHECK(std::ranges::count(changed, kBoldMark) == 2);
    const std::wstring line = test.context().text(text::ReportOrientation) + L"\t";
    const size_t at = changed.find(line);
    REQUIRE(at != std::wstring::npos);
    CHECK(changed.substr(at, changed.find(L"\r\n", at) - at).ends_with(kBoldMark));
}

TEST_CASE("the installed files come in the driver's order: its dependent files, then its own files, the monitor last") {
    const TestSettings test;
    const auto driver = test.context().printer().GetPrinterDriverInfo<DRIVER_INFO_3W>();
    REQUIRE(driver);
    std::vector<std::wstring> expected;
    for (const wchar_t* file = driver->pDependentFiles; file != nullptr && *file != L'\0'; file += wcslen(file) + 1) {
        expected.emplace_back(FindFileName(file));
    }
    for (const wchar_t* file : {driver->pHelpFile, driver->pDataFile, driver->pConfigFile, driver->pDriverPath}) {
        if (file != nullptr && *file != L'\0') expected.emplace_back(FindFileName(file));
    }
    REQUIRE(expected.size() > 4);

    std::vector<std::wstring> names;
    for (const std::wstring& line : LinesOf(WrittenLines(test, WriteInstalledFiles))) {
        if (line.empty()) continue;
        REQUIRE(line.find(L'\t') != std::wstring::npos);
        names.push_back(line.substr(0, line.find(L'\t')));
    }
    // Then the port monitor's module and the colour profiles, where the printer has them.
    REQUIRE(names.size() >= expected.size());
    names.resize(expected.size());
    CHECK(names == expected);
}

TEST_CASE("the dashes between groups of lines are only in the clipboard's text") {
    const TestSettings test;
    CHECK(WrittenLines(test, WriteDashRule).empty());
    const std::vector<std::wstring> lines = LinesOf(test.context().userData().report()->BuildClipboardText());
    CHECK(std::ranges::count(lines, std::wstring(72, L'-')) > 0);
}

TEST_CASE("the environment names the driver, the device library and the system, and marks none of them") {
    const TestSettings test;
    const std::wstring text = test.context().userData().report()->BuildSection(ReportSection::Environment).str();
    CHECK(text.find(kBoldMark) == std::wstring::npos);
    const std::wstring library = test.context().text(text::ReportDeviceLibrary) + L"\t";
    const std::vector<std::wstring> lines = LinesOf(text);
    const auto line = std::ranges::find_if(lines, [&](const std::wstring& l) { return l.starts_with(library); });
    REQUIRE(line != lines.end());
    // A value of its own: the version, or "--" without the device-information module.
    CHECK(line->size() > library.size());
    CHECK(line->find(L'\t', library.size()) == std::wstring::npos);
}

TEST_CASE("the environment asks each installed file for its version once, and still gives each of its lines") {
    const TestSettings test;
    const std::wstring before = test.context().userData().report()->BuildSection(ReportSection::Environment).str();
    versionsAsked.clear();
    const ImportRedirect versions(ModuleHandle(), "GetFileVersionInfoSizeW", NoteVersionAsked);
    const std::wstring text = test.context().userData().report()->BuildSection(ReportSection::Environment).str();
    CHECK(text == before);
    REQUIRE_FALSE(versionsAsked.empty());
    std::vector<std::wstring> distinct = versionsAsked;
    std::ranges::sort(distinct);
    CAPTURE(WideToMultiByte(text, CP_UTF8));
    CHECK(std::ranges::adjacent_find(distinct) == distinct.end());
}

}  // namespace velmo
