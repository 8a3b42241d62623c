#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "base/Windows.h"

#include "UI/viewsettings/ReportTree.h"

namespace velmo {

TEST_CASE(
    "a section text becomes the lines of the tree, with levels, bold marks, and a blank between a name and its value "
    "and before the rest of a continued value") {
    const std::wstring text =
        L"Title\x11\r\n"
        L"Name\tValue\r\n"
        L"  Below\tdeeper\x11\r\n"
        L"    Further\tstill\r\n"
        L"Size\tA4\x11\r\n"
        L"\t210 x 297 mm\x11\r\n"
        L"Heading\t\r\n"
        L"  Unknown\t\r\n"
        L"Last\twithout end";
    const std::vector<ReportTreeLine> expected{
        {1, L"Title", true},
        {2, L"Name Value", false},
        {3, L"Below deeper", true},
        {4, L"Further still", false},
        {2, L"Size A4 | 210 x 297 mm", true},
        {2, L"Heading ", false},
        {3, L"Unknown ", false},
    };
    CHECK(ParseReportText(text, L'|') == expected);
}

TEST_CASE("the tree leaves out a line two levels below the one before it, and places the rest below their parents") {
    INITCOMMONCONTROLSEX classes{.dwSize = sizeof(classes), .dwICC = ICC_TREEVIEW_CLASSES};
    REQUIRE(InitCommonControlsEx(&classes));
    const HWND tree = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    REQUIRE(tree != nullptr);
    const std::vector<ReportTreeLine> lines{
        {1, L"Title", false}, {2, L"Name", false}, {4, L"Too deep", false}, {3, L"Below", true}, {2, L"Next", false}};
    const HTREEITEM title = InsertReportLines(tree, lines);
    REQUIRE(title != nullptr);
    CHECK(SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 4);
    const auto child = [tree](HTREEITEM item) {
        return reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
    };
    const auto textOf = [tree](HTREEITEM item) {
        wchar_t text[64]{};
        TVITEMW data{.mask = TVIF_TEXT | TVIF_STATE,
                     .hItem = item,
                     .stateMask = TVIS_BOLD,
                     .pszText = text,
                     .cchTextMax = static_cast<int>(std::size(text))};
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
        return std::wstring(text) + ((data.state & TVIS_BOLD) != 0 ? L"*" : L"");
    };
    const HTREEITEM name = child(title);
    CHECK(textOf(name) == L"Name");
    CHECK(textOf(child(name)) == L"Below*");
    const HTREEITEM next =
        reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(name)));
    CHECK(textOf(next) == L"Next");
    DestroyWindow(tree);
}

TEST_CASE("a long line of the tree is cut, and an empty text has no lines") {
    const std::wstring longName(600, L'x');
    const std::vector<ReportTreeLine> lines = ParseReportText(L"T\r\n" + longName + L"\tv\r\n", L'|');
    REQUIRE(lines.size() == 2);
    CHECK(lines[1].text == std::wstring(259, L'x'));
    const std::vector<ReportTreeLine> empty = ParseReportText(L"T\r\n" + longName + L"\t\r\n", L'|');
    REQUIRE(empty.size() == 2);
    CHECK(empty[1].text == std::wstring(259, L'x'));
    CHECK(ParseReportText(L"", L'|').empty());
}

}  // namespace velmo
