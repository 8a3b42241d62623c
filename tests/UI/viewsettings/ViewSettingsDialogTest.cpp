#include <doctest/doctest.h>

#include <array>
#include <string>
#include <vector>

#include "UI/viewsettings/ViewSettings.h"
#include "context/PDLUserData.h"
#include "ids/SettingsReport.h"
#include "support/Clipboard.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

struct TreeItem {
    std::wstring text;
    bool bold;
};

TreeItem ReadItem(HWND tree, HTREEITEM item) {
    std::array<wchar_t, 260> text{};
    TVITEMW query{.mask = TVIF_TEXT | TVIF_STATE, .hItem = item, .stateMask = TVIS_BOLD};
    query.pszText = text.data();
    query.cchTextMax = static_cast<int>(text.size());
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
    return {text.data(), (query.state & TVIS_BOLD) != 0};
}

std::vector<HTREEITEM> Children(HWND tree, HTREEITEM parent) {
    std::vector<HTREEITEM> items;
    auto item =
        reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
    for (; item != nullptr; item = reinterpret_cast<HTREEITEM>(
                                SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        items.push_back(item);
    }
    return items;
}

}  // namespace

TEST_CASE(
    "the summary shows the five page sections, a changed setting and its section in bold, and copies the report") {
    const TestSettings test;
    test.settings().dm.dmOrientation = OtherOrientation(test.context().defaultSettings().dm.dmOrientation);
    TestDialog dialog(test.context(), DialogId::ViewSettings);
    const HWND tree = dialog.control(control::ReportTree).handle();

    const std::vector<HTREEITEM> sections = Children(tree, TVI_ROOT);
    REQUIRE(sections.size() == 5);
    CHECK(ReadItem(tree, sections[0]).bold);
    for (size_t i = 1; i < sections.size(); ++i) CHECK_FALSE(ReadItem(tree, sections[i]).bold);

    const std::wstring orientation = test.context().text(text::ReportOrientation) + L" ";
    size_t bold = 0;
    for (const HTREEITEM item : Children(tree, sections[0])) {
        const TreeItem line = ReadItem(tree, item);
        CAPTURE(line.text);
        CHECK(line.bold == line.text.starts_with(orientation));
        bold += line.bold ? 1 : 0;
    }
    CHECK(bold == 1);

    const ClipboardTurn turn;
    dialog.control(control::CopyReport).Click();
    const std::wstring first = ReadClipboardText();
    dialog.control(control::CopyReport).Click();
    CHECK(ReadClipboardText() == first);
    // The operating system line needs the dialog's COM apartment, so the text is checked by its parts here.
    CHECK(first.find(kBoldMark) == std::wstring::npos);
    CHECK(first.find(test.context().text(text::ReportOrientation) + L"\t") != std::wstring::npos);
    CHECK(first.find(test.context().text(text::ReportEnvironment)) != std::wstring::npos);
    CHECK(Children(tree, TVI_ROOT).size() == 5);
}

TEST_CASE("each page of the report sheets shows the whole report, opened at its own section") {
    const TestSettings test;
    struct Case {
        DialogId page;
        size_t section;
    };
    for (const Case& c : {Case{DialogId::ViewPageSetup, 0}, Case{DialogId::ViewFinishing, 1},
                          Case{DialogId::ViewQuality, 3}, Case{DialogId::ViewDeviceSettings, 4}}) {
        CAPTURE(static_cast<int>(c.page));
        TestDialog dialog(test.context(), c.page);
        const HWND tree = dialog.control(control::ReportTree).handle();
        const std::vector<HTREEITEM> sections = Children(tree, TVI_ROOT);
        REQUIRE(sections.size() == 5);
        const auto next = [&](WPARAM which) {
            return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, which, 0));
        };
        // The title stands at the top unless the tree cannot scroll so far.
        SCROLLINFO scroll{.cbSize = sizeof(SCROLLINFO), .fMask = SIF_ALL};
        GetScrollInfo(tree, SB_VERT, &scroll);
        const bool atEnd = scroll.nPos + static_cast<int>(scroll.nPage) > scroll.nMax;
        CAPTURE(scroll.nPos);
        CAPTURE(scroll.nMax);
        CHECK((next(TVGN_FIRSTVISIBLE) == sections[c.section] || (atEnd && c.section != 0)));
        if (c.section != 0) CHECK(next(TVGN_CARET) == sections[c.section]);
    }
}

}  // namespace velmo
