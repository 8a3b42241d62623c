/*
 * Tests how typed page texts become inserted sheets in the paper settings record, first on the
 * list class alone and then through the dialog. The first fixture lays a list over the record of a
 * test printer, so what one list object writes, the next one reads. The second fixture prepares a
 * colour printer and its record for the dialog, which the tests work through its controls before
 * they compare the record or the items with what they expect. As a rule the record is written
 * first, then reloaded or rebuilt into the items, and the dialog is opened last. Every test builds
 * settings of its own, so none depends on the order in which they run.
 */
#include <doctest/doctest.h>

#include "UI/dialogs/paper/InsertSheetList.h"
#include "context/PDLUserData.h"
#include "ids/MediaLibrary.h"
#include "ids/PaperDialogs.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

TEST_CASE("a page text lists numbers and ranges of at most a hundred pages") {
    struct Case {
        const wchar_t* text;
        bool firstPageAllowed;
        // An empty optional means that the text is refused as a whole; there is no partial result
        // for a text such as "4,,5", whose first and last parts could be read.
        std::optional<std::vector<PageRange>> ranges;
    };
    // The limit counts pages, not ranges: 2-101 is 101 - 2 + 1 = 100 pages and passes, 2-102 is
    // 101 and fails, and "2-101,5" fails because the single page brings the sum to 101. Ranges
    // come back in the order typed, neither sorted nor merged, as "9999, 5-5" shows. Leading zeros
    // are read over, so "007" is page 7, but "00" is page 0 and refused.
    const Case kCases[] = {
        {L"2,5-7, 9", false, std::vector<PageRange>{{2, 2}, {5, 7}, {9, 9}}},
        {L"007", false, std::vector<PageRange>{{7, 7}}},
        {L" 3 - 4 ", false, std::vector<PageRange>{{3, 4}}},
        {L"2-101", false, std::vector<PageRange>{{2, 101}}},
        {L"9999, 5-5", false, std::vector<PageRange>{{9999, 9999}, {5, 5}}},
        {L"1", true, std::vector<PageRange>{{1, 1}}},
        {L"1", false, std::nullopt},
        {L"", true, std::nullopt},
        {L"3-", true, std::nullopt},
        {L"-3", true, std::nullopt},
        {L"4,,5", true, std::nullopt},
        {L"4,", true, std::nullopt},
        {L"0", true, std::nullopt},
        {L"00", true, std::nullopt},
        {L"12345", true, std::nullopt},
        {L"5-3", true, std::nullopt},
        {L"2a", true, std::nullopt},
        {L"1 2", true, std::nullopt},
        {L"2-3-4", true, std::nullopt},
        {L"2-102", true, std::nullopt},
        {L"2-101,5", true, std::nullopt},
    };
    for (const Case& c : kCases) {
        // The wide text is narrowed character by character for the failure report, which loses
        // nothing because the texts in the table are plain ASCII.
        CAPTURE(std::string(c.text, c.text + wcslen(c.text)));
        CHECK(ParsePageText(c.text, c.firstPageAllowed) == c.ranges);
    }
}

struct ListFixture {
    // Empties the list by its count, so a test starts from no sheets whatever the settings of the
    // model hold by default.
    ListFixture() { test.settings().pdl.paper.insertSheetCount = 0; }

    // Hands out a reference that can be written even though the fixture is const: the tests hold a
    // const fixture and still change its record.
    PdlPaperSettings& paper() const { return test.settings().pdl.paper; }
    // Makes a new list object over the same record at each call. Nothing is copied between such
    // objects; they agree because the record holds the sheets and their count.
    InsertSheetList list() const { return InsertSheetList(paper(), test.device()); }
    // Reads the pages through a fresh list, so the result shows what reached the record and not
    // what the list object under test may remember.
    std::vector<uint16_t> pages() const {
        std::vector<uint16_t> numbers;
        for (const InsertSheetEntry& entry : list().entries()) numbers.push_back(entry.page);
        return numbers;
    }

    TestSettings test{DeviceModel::Mono};
};

TEST_CASE("a page added twice has one sheet, and a full list takes no more") {
    const ListFixture fixture;
    // The expectations below hold only where the sheets share a source and side. With a source and
    // side for each sheet, unprinted sheets may share a page.
    REQUIRE_FALSE(GetInsertModes(fixture.test.device()).perPage);
    InsertSheetList list = fixture.list();
    // Add returns a message when it refuses something and nothing when all pages went in, so a
    // false result is success. Pages 5, 3, 5 leave two sheets: the second 5 is dropped and the
    // rest is sorted into 3, 5.
    CHECK_FALSE(list.Add(std::vector<PageRange>{{5, 5}, {3, 3}, {5, 5}}, InsertKind::Sheet, PaperSource::Drawer1,
                         PrintSide::None));
    CHECK(fixture.pages() == std::vector<uint16_t>{3, 5});
    CHECK(list.CompactAndSort() == 2);

    // Pages 2 to 101 are 100 pages, and 3 and 5 among them are listed already. They are not
    // counted twice, so the list ends at exactly 100 sheets, its limit, instead of being refused
    // at 102.
    CHECK_FALSE(list.Add(std::vector<PageRange>{{2, 101}}, InsertKind::Sheet, PaperSource::Drawer1, PrintSide::None));
    CHECK(list.CompactAndSort() == 100);
    CHECK(list.Add(std::vector<PageRange>{{102, 103}}, InsertKind::Sheet, PaperSource::Drawer1, PrintSide::None) ==
          MessageId::TooManyInsertedSheets);
    // Page 3 is listed already and would need no new place, yet a full list refuses it too: being
    // full counts before being a duplicate.
    CHECK(list.Add(std::vector<PageRange>{{3, 3}}, InsertKind::Sheet, PaperSource::Drawer1, PrintSide::None) ==
          MessageId::TooManyInsertedSheets);
    // The refused pages have displaced nothing; the last sheet is still the one of page 101.
    CHECK(list.entries().back().page == 101);

    REQUIRE(list.Remove(0));
    CHECK(list.entries().size() == 99);
    CHECK(list.entries().front().page == 3);
    // After one removal the valid indices run from 0 to 98, so 99 lies just past the end and
    // Remove reports false.
    CHECK_FALSE(list.Remove(99));
}

TEST_CASE("compacting moves each sheet into the free place before it, and sorting exchanges a smaller page forward") {
    const ListFixture fixture;
    auto& places = fixture.paper().insertSheets;
    // A place whose page is 0 counts as free, so clearing the array empties all places. The four
    // sheets are then set with gaps at 0, 2, 5 and 6.
    places = {};
    places[1] = {.page = 5, .printSide = PrintSide::Front};
    places[3] = {.page = 5, .printSide = PrintSide::Back};
    places[4] = {.page = 3};
    places[7] = {.page = 9};
    InsertSheetList list = fixture.list();
    // Compaction first gives 5 front, 5 back, 3, 9. Sorting then exchanges the 3 with the first 5,
    // which gives 3, 5 back, 5 front, 9. The sort is therefore not stable, and a change to a
    // stable one would alter which side comes first at page 5.
    const size_t count = list.CompactAndSort();
    CHECK(count == 4);
    // The number in use is the return value. The test stores it in the record itself, because
    // entries() reads as many places as the record's count says and the fixture set that to 0.
    fixture.paper().insertSheetCount = static_cast<uint16_t>(count);
    // Page 3 changes places with the first page 5, which so goes behind the second.
    CHECK(fixture.paper().insertSheets[0].page == 3);
    const std::span<const InsertSheetEntry> sorted = list.entries();
    CHECK(sorted[1].printSide == PrintSide::Back);
    CHECK(sorted[2].printSide == PrintSide::Front);
    CHECK(fixture.paper().insertSheets[3].page == 9);
    // Places that a sheet has moved out of must be cleared to page 0. A leftover would be taken
    // for a sheet the next time the list is compacted.
    CHECK(fixture.paper().insertSheets[4].page == 0);
    CHECK(fixture.paper().insertSheets[7].page == 0);

    // Sheets of one page that no smaller page passes keep their order.
    places = {};
    places[0] = {.page = 5, .printSide = PrintSide::Front};
    places[1] = {.page = 5, .printSide = PrintSide::Back};
    CHECK(list.CompactAndSort() == 2);
    CHECK((places[0].printSide == PrintSide::Front));

    // A deleted sheet leaves nothing of itself behind, not even in the first place of an emptied list.
    places = {};
    places[0] = {.page = 4, .printSide = PrintSide::Back};
    fixture.paper().insertSheetCount = 1;
    // Removing the last sheet has to reset the whole place, not just lower the count, because the
    // first place is read for the source and side even while the list is empty.
    REQUIRE(list.Remove(0));
    CHECK(list.entries().empty());
    CHECK((places[0].printSide == PrintSide::None));
}

TEST_CASE("the pages added before a refused one take the source and side of the others") {
    const ListFixture fixture;
    InsertSheetList list = fixture.list();
    // Pages 2 to 100 are 99 sheets, which leaves a single free place for the two pages that
    // follow.
    REQUIRE_FALSE(list.Add(std::vector<PageRange>{{2, 100}}, InsertKind::Sheet, PaperSource::Drawer1, PrintSide::None));
    // Page 150 takes the hundredth place and 151 is refused, so the call returns a message
    // although it changed the list. Callers can't take a message to mean that nothing was added.
    CHECK(list.Add(std::vector<PageRange>{{150, 150}, {151, 151}}, InsertKind::Sheet, PaperSource::Drawer2,
                   PrintSide::Front) == MessageId::TooManyInsertedSheets);
    CHECK(fixture.pages().back() == 150);
    // The second drawer is the second source of the table.
    CHECK(list.entries().front().sourceIndex == 1);
    // The front entry is page 2, added earlier from the first drawer and unprinted. It now has the
    // source and side of the later call: where the sheets share a source, Add rewrites all of
    // them, also when it stops at a refused page.
    CHECK(list.entries().front().printSide == PrintSide::Front);
}

TEST_CASE("where each source keeps its tab paper, tab sheets of one page are one sheet only when printed") {
    const ListFixture fixture;
    fixture.test.device().mediaOptions.Set(MediaOption::TabPaperPerSource);
    // The media option and the feature of the same name are two things. The list has to follow the
    // option here while the feature is still off.
    REQUIRE_FALSE(fixture.test.device().has(FeatureId::TabPaperPerSource));
    const std::pair<PrintSide, std::vector<uint16_t>> cases[] = {{PrintSide::Front, {3}}, {PrintSide::None, {3, 3}}};
    for (const auto& [side, pages] : cases) {
        // The cases share one record, so places and count are both reset; otherwise the sheet of
        // the first case would still stand at page 3 in the second.
        fixture.paper().insertSheets = {};
        fixture.paper().insertSheetCount = 0;
        // The list object is a temporary that is gone after the call. Its result stays in the
        // record, where pages() finds it on the next line.
        CHECK_FALSE(
            fixture.list().Add(std::vector<PageRange>{{3, 3}, {3, 3}}, InsertKind::Tab, PaperSource::Drawer1, side));
        CHECK(fixture.pages() == pages);
    }
}

TEST_CASE("behind an external controller, tab sheets of one page printed on any side are one sheet") {
    TestSettings test(DeviceModel::Colour);
    test.device().mediaOptions.Set(MediaOption::TabPaperPerSource);
    test.device().enabled.Set(FlagId::ExternalController);
    // Makes sure that the flag has really switched the feature on; without it the first two cases
    // could pass for the reasons of the preceding test.
    REQUIRE(test.device().has(FeatureId::ExternalController));
    PdlPaperSettings& paper = test.settings().pdl.paper;
    // Two things let page 3 have two sheets: the sheets are unprinted, or the controller takes
    // several sheets for one page. Only the first case has neither, and there the second sheet is
    // dropped without a message.
    const struct {
        PrintSide side;
        bool severalSheets;  // the controller takes several sheets for one page
        std::vector<uint16_t> pages;
    } cases[] = {{PrintSide::Back, false, {3}}, {PrintSide::None, false, {3, 3}}, {PrintSide::Back, true, {3, 3}}};
    for (const auto& c : cases) {
        CAPTURE(c.side);
        CAPTURE(c.severalSheets);
        // Assign writes the flag in both directions, so that a round does not inherit the setting
        // of the round before it.
        test.device().enabled.Assign(FlagId::MultiInsertSheet, c.severalSheets);
        paper.insertSheets = {};
        paper.insertSheetCount = 0;
        InsertSheetList list(paper, test.device());
        CHECK_FALSE(list.Add(std::vector<PageRange>{{3, 3}, {3, 3}}, InsertKind::Tab, PaperSource::Drawer1, c.side));
        std::vector<uint16_t> pages;
        for (const InsertSheetEntry& entry : list.entries()) pages.push_back(entry.page);
        CHECK(pages == c.pages);
    }
}

TEST_CASE("with a side for each sheet, a printed sheet shares its page with no other sheet") {
    const ListFixture fixture;
    // The two listed sheets stand for both situations: page 4 has an unprinted sheet, which
    // another unprinted one may join, and page 6 a printed one, which tolerates no company.
    fixture.paper().insertSheets[0] = {.page = 4, .printSide = PrintSide::None};
    fixture.paper().insertSheets[1] = {.page = 6, .printSide = PrintSide::Front};
    fixture.paper().insertSheetCount = 2;
    // The rule looks at both sides of a meeting. Page 6 refuses an unprinted sheet because the
    // listed one is printed; page 4 refuses a printed one although the listed one is not. Pages of
    // one request are held against each other too, as 5 and 5 show, and a range fails by any page
    // in it: 5-7 runs into page 6.
    const struct {
        std::vector<PageRange> ranges;
        PrintSide side;
        bool accepted;
    } cases[] = {
        {{{4, 4}}, PrintSide::None, true},         {{{6, 6}}, PrintSide::None, false},
        {{{4, 4}}, PrintSide::Back, false},        {{{5, 5}, {5, 5}}, PrintSide::Front, false},
        {{{5, 5}, {5, 5}}, PrintSide::None, true}, {{{5, 7}}, PrintSide::Both, false},
    };
    for (const auto& c : cases) {
        CAPTURE(c.ranges.size());
        // AcceptsPages answers without adding, so all cases are judged against the same two sheets
        // and no reset is needed between them.
        CHECK(fixture.list().AcceptsPages(c.ranges, c.side) == c.accepted);
    }
}

TEST_CASE("sheets that collide with a front cover printed on both sides are refused") {
    const ListFixture fixture;
    fixture.paper().inserts = InsertFlag::FrontCover;
    // The record stores the cover's side as a plain number, unlike the side of a sheet, hence the
    // conversion.
    fixture.paper().frontCoverSide = std::to_underlying(PrintSide::Both);
    InsertSheetList list = fixture.list();
    const std::vector<PageRange> secondToFourth{{2, 4}};
    // Page 2 is the first of the range and collides even though the sheet is unprinted. Pages 3
    // and 4 are not tried after it, as the page list checked further down shows.
    CHECK(list.Add(secondToFourth, InsertKind::Sheet, PaperSource::Drawer1, PrintSide::None) ==
          MessageId::SheetCollidesWithCover);
    // An unprinted chapter sheet at page 2 is accepted where an unprinted inserted sheet was
    // refused, so the kind matters as well as the page.
    CHECK_FALSE(list.Add(std::vector<PageRange>{{2, 2}}, InsertKind::Chapter, PaperSource::Drawer1, PrintSide::None));
    // Given in the order 3, 2, page 3 is added before the printed chapter at page 2 is refused.
    // The list then holds the 2 from the call before and this 3.
    CHECK(list.Add(std::vector<PageRange>{{3, 3}, {2, 2}}, InsertKind::Chapter, PaperSource::Drawer1,
                   PrintSide::Front) == MessageId::ChapterCollidesWithCover);
    CHECK(fixture.pages() == std::vector<uint16_t>{2, 3});
    // For a tab sheet the collision shows at page 1, and each kind has a message of its own.
    CHECK(list.Add(std::vector<PageRange>{{1, 1}}, InsertKind::Tab, PaperSource::Drawer1, PrintSide::Front) ==
          MessageId::TabCollidesWithCover);
}

/// A colour printer on which inserted sheets are chosen, with the kinds of `inserts` and `count` sheets in the
/// record. `listed` says whether the printer keeps a list of the sheets. The items still show the record as it was,
/// so that each test reloads or rebuilds them once it has written what else it needs.
struct InsertingFixture {
    // The flag is set or cleared explicitly, so the outcome does not hang on what the colour model
    // has by default. Nothing is reloaded here, because the callers still have to write sheets or
    // tab papers.
    InsertingFixture(bool listed, InsertFlag inserts, uint16_t count) {
        if (listed) {
            test.device().enabled.Set(FlagId::InsertSheet);
        } else {
            test.device().enabled.Clear(FlagId::InsertSheet);
        }
        test.settings().source.selection = PaperSelection::InsertSheets;
        paper().inserts = inserts;
        paper().insertSheetCount = count;
    }

    /// One sheet of `kind` before page 4, where each source keeps a tab paper as `KeepTabPaperInTwoDrawers` has it.
    explicit InsertingFixture(InsertKind kind)
        : InsertingFixture(true, kind == InsertKind::Tab ? InsertFlag::Tabs : InsertFlag::Sheets, 1) {
        // Source and side are left at their defaults, the first source and unprinted. The sheet
        // has to be in the record before the next call, which ends by reloading.
        paper().insertSheets[0] = {.page = 4, .kind = kind};
        KeepTabPaperInTwoDrawers();
    }

    PdlPaperSettings& paper() const { return test.settings().pdl.paper; }

    /// The first standard tab paper is chosen; the first drawer holds the second (media 43), the second drawer the
    /// fourth (media 45).
    void KeepTabPaperInTwoDrawers() const {
        // The record names tab papers in two ways. The chosen one is a tab type counted from 1,
        // while a row of a source holds a media id: Tab for the first tab paper, then 43, 44 and
        // 45 for the second to fourth. Checks in the tests have to use the right one of the two.
        paper().tabMedia = {BrandId::BuiltIn, MediaId{1}};
        // The two arrays belong together by index: row 0 is the source in one and its paper in the
        // other. A source of None marks a row that is not in use, so both are filled before the
        // two real rows are written.
        paper().tabSources.fill(PaperSource::None);
        paper().tabSourceMedia.fill(MediaId::Tab);
        paper().tabSources[0] = PaperSource::Drawer1;
        paper().tabSourceMedia[0] = MediaId{43};
        paper().tabSources[1] = PaperSource::Drawer2;
        paper().tabSourceMedia[1] = MediaId{45};
        test.Reload();
        // The tests that build on this table say nothing about the mode themselves, so it is
        // required here: on a printer whose sources share one tab paper their expectations would
        // mean nothing.
        REQUIRE(GetInsertModes(test.device()).tabPerSource);
    }

    TestSettings test{DeviceModel::Colour};
};

/// The list of kinds dropped down and closed again on whatever it shows, without a change of selection.
void OpenAndCloseKindList(TestDialog& dialog) {
    const Window kinds = dialog.control(control::InsertKind);
    for (const WORD code : {CBN_DROPDOWN, CBN_CLOSEUP}) {
        // Sends the page what a combo box sends its parent: the notification code in the high
        // word, the control's id in the low word and its handle in the last parameter. The control
        // itself is not dropped down, so its selection can't change on the way.
        dialog.page().Send(WM_COMMAND, MAKEWPARAM(std::to_underlying(control::InsertKind), code),
                           reinterpret_cast<LPARAM>(kinds.handle()));
    }
}

TEST_CASE("the dialog adds typed pages to the record, and deletes the chosen one") {
    const InsertingFixture fixture(false, InsertFlag::Sheets, 0);
    const TestSettings& test = fixture.test;
    // The third of the standard tab papers, as the record keeps it.
    fixture.paper().tabMedia = {BrandId::BuiltIn, MediaId{3}};
    test.Reload();
    TestDialog dialog(test.context(), DialogId::InsertingSheet);

    // The field takes a page text of 399 characters at most.
    dialog.control(control::InsertPages).Type(std::wstring(400, L' '));
    CHECK(dialog.control(control::InsertPages).text().size() == 399);
    // The Add button follows the text as it is typed: a text that can't be read as pages disables
    // it, so a click never meets an unreadable text.
    dialog.control(control::InsertPages).Type(L"1x");
    CHECK_FALSE(dialog.control(control::InsertAdd).enabled());
    dialog.control(control::InsertPages).Type(L"4, 2");
    REQUIRE(dialog.control(control::InsertAdd).enabled());
    dialog.control(control::InsertAdd).Click();
    // The field is emptied after a successful add, so that a second click can't add the same pages
    // again.
    CHECK(dialog.control(control::InsertPages).text().empty());

    dialog.control(control::InsertPages).Type(L"7");
    dialog.control(control::InsertAdd).Click();
    // A printer without a list of its own shows the pages that were added.
    CHECK(dialog.control(control::InsertList).items() == std::vector<std::wstring>{L"2", L"4", L"7"});
    REQUIRE(dialog.Confirm());
    const PdlPaperSettings& paper = fixture.paper();
    REQUIRE(paper.insertSheetCount == 3);
    // Typed as 4, 2 and then 7, the sheets reach the record as 2, 4, 7, in the same order as the
    // list shows them.
    CHECK(paper.insertSheets[0].page == 2);
    CHECK(paper.insertSheets[2].page == 7);

    // Where tab paper is inserted, the list shows the pages and the dialog names the tab paper.
    test.device().enabled.Set(FlagId::InsertSheet);
    REQUIRE(test.context().has(FeatureId::TabPaperInsertion));
    TestDialog again(test.context(), DialogId::InsertingSheet);
    CHECK(again.control(control::TabPaperName).text() == L"Tab 3 (129-180 g/m\u00B2)");
    again.control(control::InsertPages).Type(L"9");
    again.control(control::InsertAdd).Click();
    // Page 9 was added in the dialog before this. Cancel must drop it, so the count stays at the
    // three sheets that the first dialog confirmed.
    CHECK(again.Cancel());
    CHECK(paper.insertSheetCount == 3);
}

TEST_CASE("the first standard tab paper stored by its media id is stored as the first tab type once it is shown") {
    // The sources share one tab paper: nothing but the dialog rewrites the record's own.
    const InsertingFixture fixture(false, InsertFlag::Tabs, 0);
    const TestSettings& test = fixture.test;
    fixture.paper().tabMedia = {BrandId::BuiltIn, MediaId::Tab};
    test.Reload();
    REQUIRE_FALSE(GetInsertModes(test.device()).tabPerSource);
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    CHECK(dialog.control(control::TabPaperName).text().starts_with(L"Tab 1"));
    // Checked before the dialog is closed by Cancel, which shows that opening it is enough to
    // rewrite the record; the change does not wait for OK.
    CHECK(fixture.paper().tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{1}});
    CHECK(dialog.Cancel());
}

TEST_CASE("the delete button is there only while a row is chosen") {
    const InsertingFixture fixture(false, InsertFlag::Sheets, 1);
    const TestSettings& test = fixture.test;
    fixture.paper().insertSheets[0] = {.page = 4};
    test.Reload();
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    const Window remove = dialog.control(control::InsertDelete);
    // On a printer without its own list, no row is chosen when the dialog opens, even though there
    // is one to choose. Where each sheet has its own source and side, the first row is chosen at
    // once.
    CHECK_FALSE(remove.enabled());
    dialog.control(control::InsertList).Select(0);
    CHECK(remove.enabled());
}

TEST_CASE("a user who may only look sees the sheets listed, and can neither add nor delete one") {
    const InsertingFixture fixture(true, InsertFlag::Sheets, 1);
    const TestSettings& test = fixture.test;
    fixture.paper().insertSheets[0] = {.page = 4};
    // The permission is lowered before the reload and before the dialog opens, so both meet the
    // locked state from the start.
    test.context().userData().SetPermissionLevel(PermissionLevel::Locked);
    test.Reload();
    REQUIRE(GetInsertModes(test.device()).perPage);
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    // Locking must not empty the list: the page is still shown while the four controls below are
    // disabled.
    CHECK(dialog.control(control::InsertList).items() == std::vector<std::wstring>{L"4"});
    for (const ControlId control :
         {control::InsertList, control::InsertDelete, control::InsertPages, control::InsertAdd}) {
        CAPTURE(std::to_underlying(control));
        CHECK_FALSE(dialog.control(control).enabled());
    }
}

TEST_CASE("the dialog takes no kind that the rules disable, and a kind that it takes starts an empty list") {
    InsertingFixture fixture(true, InsertFlag::Sheets, 0);
    TestSettings& test = fixture.test;
    PdlPaperSettings& paper = fixture.paper();
    InsertSheetList sheets(paper, test.device());
    REQUIRE_FALSE(
        sheets.Add(std::vector<PageRange>{{3, 3}, {6, 6}}, InsertKind::Sheet, PaperSource::Drawer1, PrintSide::None));
    // The list was filled directly, not through the dialog, so the compacted count is written to
    // the record before the rules are rebuilt over it.
    paper.insertSheetCount = static_cast<uint16_t>(sheets.CompactAndSort());
    // The first rule disables chapter pages, the second entry of the list of kinds. The entry
    // stays visible and can be picked, so it is the dialog that has to turn the pick down.
    test.Rebuild(
        "$$(_) :- disable_element(Chapter$InsertSheet, [CHAPTERPAPER]).\n"
        "$$(_) :- unsupported_element(Chapter$InsertSheet, [DEFAULT]).\n");

    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    const Window kinds = dialog.control(control::InsertKind);
    const Window list = dialog.control(control::InsertList);
    const Window remove = dialog.control(control::InsertDelete);
    CHECK(dialog.focused() == control::InsertKind);
    REQUIRE(list.items() == std::vector<std::wstring>{L"3", L"6"});
    // Whether a row is chosen on opening is left open here; what must hold is that the button
    // agrees with the selection.
    CHECK(remove.enabled() == (list.selection() >= 0));

    list.Select(0);
    CHECK(remove.enabled());
    remove.Click();
    CHECK(list.items() == std::vector<std::wstring>{L"6"});
    // Deleting the chosen row leaves no row chosen, so the button goes off although page 6 is
    // still listed. A second click can't delete a sheet that nobody picked.
    CHECK_FALSE(remove.enabled());

    // Chapter pages are disabled: the choice stays on inserted sheets, which keep their list.
    REQUIRE(kinds.items().size() == 3);
    kinds.Select(1);
    CHECK(kinds.selection() == 0);
    // Not just the combo box but also the item behind it must stay on inserted sheets; otherwise
    // screen and settings would drift apart.
    CHECK(test.value(SettingId::InsertSheet) == "INSERTIONPAPER");
    CHECK(list.items() == std::vector<std::wstring>{L"6"});

    // Tab sheets printed on the back: the list starts afresh, and the print side stays.
    dialog.control(control::InsertSide).Select(2);
    kinds.Select(2);
    CHECK(kinds.selection() == 2);
    CHECK(list.items().empty());
    CHECK_FALSE(remove.enabled());
    // Unlike inserted sheets, which start unprinted, tab sheets take over the side chosen before.
    // The value read here is the item's, set through the side control just above.
    CHECK(test.value(SettingId::InsertSheetPrintSide) == "BACK");
    // Back to inserted sheets, which start unprinted, and on to tab sheets again.
    kinds.Select(0);
    CHECK(test.value(SettingId::InsertSheetPrintSide) == "NONE");
    kinds.Select(2);
    REQUIRE(dialog.Confirm());
    CHECK(paper.insertSheetCount == 0);
    // The place itself has to be cleared along with the count, since a page left behind would come
    // back as a sheet on the next compaction.
    CHECK(paper.insertSheets[0].page == 0);
    CHECK(paper.inserts.has(InsertFlag::Tabs));
}

TEST_CASE("an inserted sheet on both sides behind a cover on both sides is refused, also when chosen again") {
    const InsertingFixture fixture(false, InsertFlag::Sheets, 1);
    PdlPaperSettings& paper = fixture.paper();
    paper.insertSheets[0] = {.page = 2, .sourceIndex = 0, .printSide = PrintSide::Both, .kind = InsertKind::Sheet};
    fixture.test.Reload();
    REQUIRE(fixture.test.value(SettingId::InsertSheetPrintSide) == "BOTH");
    REQUIRE_FALSE(GetInsertModes(fixture.test.device()).pageOne);
    // A record that another program wrote, which no validation has seen yet.
    paper.inserts = InsertFlag::Sheets;
    paper.frontCoverSide = std::to_underlying(PrintSide::Both);
    paper.insertSheets[0].page = 2;

    TestDialog dialog(fixture.test.context(), DialogId::InsertingSheet);
    const Window sides = dialog.control(control::InsertSide);
    // Both sides is the side already in force, so this picks the same entry again. The check must
    // therefore run on any pick, not just on a change of value.
    sides.Select(L"Both sides");
    CHECK(dialog.Dismiss() == MessageId::SheetCollidesWithCover);
    // After the refusal the side falls back to the first entry, unprinted, and does not stay on
    // the refused one.
    CHECK(sides.selection() == 0);
}

TEST_CASE("with a side for each sheet, the print side decides whether a listed page can take another sheet") {
    const InsertingFixture fixture(true, InsertFlag::Sheets, 1);
    const TestSettings& test = fixture.test;
    fixture.paper().insertSheets[0] = {.page = 4, .printSide = PrintSide::None};
    test.Reload();
    REQUIRE(GetInsertModes(test.device()).perPage);
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    const Window label = dialog.control(control::InsertPagesLabel);
    const Window sides = dialog.control(control::InsertSide);
    const Window add = dialog.control(control::InsertAdd);
    // Plain sheets without print are inserted before the pages; anything printed is a page of its own.
    CHECK(label.text() == L"Insert before pages (for example 2, 5-7):");
    sides.Select(1);
    CHECK(label.text() == L"Pages (for example 2, 5-7):");
    dialog.control(control::InsertPages).Type(L"4");
    // Page 4 is readable, but its listed sheet is unprinted and the side shown is the front. A
    // printed sheet takes a page alone, so Add is refused before it can be clicked.
    CHECK_FALSE(add.enabled());
    // Another unprinted sheet may join the unprinted one at page 4.
    sides.Select(0);
    // The text was not typed again: changing the side alone has to judge the pages in the field
    // anew and enable the button.
    CHECK(add.enabled());
    CHECK(label.text() == L"Insert before pages (for example 2, 5-7):");
    dialog.control(control::InsertKind).Select(1);
    CHECK(label.text() == L"Pages (for example 2, 5-7):");
}

TEST_CASE("plain sheets chosen as the kind start unprinted, and the print side shows it at once") {
    const InsertingFixture fixture(false, InsertFlag::Chapters, 0);
    const TestSettings& test = fixture.test;
    test.Reload();
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    const Window sides = dialog.control(control::InsertSide);
    // A printed side is picked first, so that the reset to unprinted below is a real change and
    // not the state in which the dialog opened.
    sides.Select(2);
    const Window kinds = dialog.control(control::InsertKind);
    REQUIRE(kinds.items().front() == test.context().text(text::InsertKindSheet));
    kinds.Select(0);
    CHECK(sides.selection() == 0);
    REQUIRE(dialog.Confirm());
    // The list is empty, yet its first place is looked at, because that is where the record keeps
    // the shared side when there is no sheet to carry it.
    CHECK((fixture.paper().insertSheets[0].printSide == PrintSide::None));
}

TEST_CASE("without a list of tab sheets, the dialog checks their shift on OK, in the record's unit") {
    struct Case {
        uint16_t inInches;
        const wchar_t* shown;
        const wchar_t* refused;
        const wchar_t* accepted;
        uint32_t stored;  // 0.1 mm
    };
    // Both rows describe the same lengths. The record's 120 is 12.0 mm, or 12 / 25.4 = 0.47
    // inches; the limit of 254 is 25.4 mm, or exactly 1 inch. The refused values 25.5 and 1.01 lie
    // one step of the shown unit above it, and both units must store the same 254.
    for (const Case& unit : {Case{0, L"12.0", L"25.5", L"25.4", 254}, Case{1, L"0.47", L"1.01", L"1", 254}}) {
        CAPTURE(unit.inInches);
        InsertingFixture fixture(false, InsertFlag::Tabs, 0);
        TestSettings& test = fixture.test;
        PdlPaperSettings& paper = fixture.paper();
        paper.tabInsertInInches = unit.inInches;
        paper.tabInsertShift = 120;
        // The shipped rules offer tab paper only to a printer that lists the sheets.
        test.Rebuild();
        REQUIRE_FALSE(test.context().has(FeatureId::TabPaperInsertion));
        TestDialog dialog(test.context(), DialogId::InsertingSheet);
        const Window width = dialog.control(control::TabInsertWidth);
        // Such a printer lists the sheets too, which the dialog adds on every printer.
        CHECK(dialog.control(control::InsertList).enabled());
        CHECK(dialog.control(control::InsertListLabel).enabled());
        CHECK(width.visible());
        CHECK(width.text() == unit.shown);

        // Too large, empty and not a number end alike: OK fails, the message appears and the focus
        // returns to the field. The dialog stays open throughout, so the next value is typed into
        // the same one.
        for (const wchar_t* refused : {unit.refused, L"", L"wide"}) {
            width.Type(refused);
            CHECK_FALSE(dialog.Confirm());
            CHECK(dialog.Dismiss() == MessageId::TabShiftOutOfRange);
            CHECK(dialog.focused() == control::TabInsertWidth);
        }
        width.Type(unit.accepted);
        REQUIRE(dialog.Confirm());
        CHECK(paper.tabInsertShift == unit.stored);
    }

    // Without tab paper the width does not count: it cannot be changed, and OK does not look at it.
    InsertingFixture sheets(false, InsertFlag::Sheets, 0);
    sheets.paper().tabInsertInInches = 0;
    // At 30.0 mm the shift is above the limit of 25.4 and would be refused for tab sheets. For
    // inserted sheets it has to survive OK unchanged.
    sheets.paper().tabInsertShift = 300;
    sheets.test.Rebuild();
    TestDialog dialog(sheets.test.context(), DialogId::InsertingSheet);
    CHECK(dialog.control(control::TabInsertWidth).text() == L"30.0");
    CHECK_FALSE(dialog.control(control::TabInsertWidth).enabled());
    REQUIRE(dialog.Confirm());
    CHECK(sheets.paper().tabInsertShift == 300);

    // With the list, the details dialog checks the shift; this one neither shows it nor checks it.
    const InsertingFixture listing(true, InsertFlag::Tabs, 0);
    // The same shift of 300 is out of range here as well, and the kind is tab sheets, so only the
    // hidden field explains why OK succeeds.
    listing.paper().tabInsertShift = 300;
    listing.test.Reload();
    REQUIRE(listing.test.context().has(FeatureId::TabPaperInsertion));
    TestDialog listed(listing.test.context(), DialogId::InsertingSheet);
    CHECK_FALSE(listed.control(control::TabInsertWidth).visible());
    CHECK(listed.Confirm());
}

TEST_CASE("the tab paper details change the shift that the dialog then shows and keeps") {
    InsertingFixture fixture(false, InsertFlag::Tabs, 0);
    fixture.paper().tabInsertInInches = 0;
    fixture.paper().tabInsertShift = 120;
    fixture.test.Rebuild();
    TestDialog dialog(fixture.test.context(), DialogId::InsertingSheet);
    REQUIRE(dialog.control(control::TabInsertWidth).text() == L"12.0");
    dialog.control(control::TabPaperDetailsButton).Click();
    // The click leaves the details open on top of the dialog, and the driver returns the topmost
    // window. It can be asked for only after the click, or it would give another window.
    const Window details = dialog.driver().top();
    details.control(control::TabInsertWidth).Type(L"20.0");
    details.Answer(IDOK);
    CHECK(dialog.control(control::TabInsertWidth).text() == L"20.0");
    REQUIRE(dialog.Confirm());
    // The details pass the value to the dialog, and OK of the dialog stores it: 20.0 mm becomes
    // 200 in tenths of a millimetre.
    CHECK(fixture.paper().tabInsertShift == 200);
}

TEST_CASE("with a side for each sheet, the tab paper details leave every sheet its own source and side") {
    const InsertingFixture fixture(true, InsertFlag::Tabs, 2);
    PdlPaperSettings& paper = fixture.paper();
    // The two sheets differ from each other in both source and side, so one pair written over all
    // sheets would show up in at least one of them.
    paper.insertSheets[0] = {.page = 3, .sourceIndex = 1, .printSide = PrintSide::Back, .kind = InsertKind::Tab};
    paper.insertSheets[1] = {.page = 6, .sourceIndex = 0, .printSide = PrintSide::Front, .kind = InsertKind::Tab};
    fixture.test.Reload();
    REQUIRE(GetInsertModes(fixture.test.device()).perPage);
    TestDialog dialog(fixture.test.context(), DialogId::InsertingSheet);
    // The details are asked for the source and side shown, which are not the first sheet's.
    dialog.control(control::InsertSource).Select(L"Drawer 1");
    // Front from the first drawer is now shown while the first sheet is back from the second. If
    // the details wrote the shown pair into the sheets, the first sheet would lose its own.
    dialog.control(control::InsertSide).Select(1);
    dialog.control(control::TabPaperDetailsButton).Click();
    dialog.driver().top().Answer(IDOK);
    REQUIRE(dialog.Confirm());
    CHECK(paper.insertSheets[0].sourceIndex == 1);
    CHECK((paper.insertSheets[0].printSide == PrintSide::Back));
    CHECK(paper.insertSheets[1].sourceIndex == 0);
    CHECK((paper.insertSheets[1].printSide == PrintSide::Front));
}

TEST_CASE("page 1 can be named for tab sheets, which take a page of their own, and not for inserted sheets") {
    const InsertingFixture fixture(false, InsertFlag::Sheets, 0);
    fixture.test.Reload();
    REQUIRE_FALSE(GetInsertModes(fixture.test.device()).pageOne);
    TestDialog dialog(fixture.test.context(), DialogId::InsertingSheet);
    const Window pages = dialog.control(control::InsertPages);
    const Window add = dialog.control(control::InsertAdd);
    pages.Type(L"1");
    CHECK_FALSE(add.enabled());
    dialog.control(control::InsertKind).Select(2);
    // Typed again after the change of kind, so that the button is judged for a field that surely
    // holds the page. The same text that was refused for inserted sheets now enables it.
    pages.Type(L"1");
    REQUIRE(add.enabled());
    add.Click();
    REQUIRE(dialog.Confirm());
    CHECK(fixture.paper().insertSheetCount == 1);
    CHECK(fixture.paper().insertSheets[0].page == 1);
    CHECK((fixture.paper().insertSheets[0].kind == InsertKind::Tab));
}

TEST_CASE("where the sheets share a source, OK gives each the source and side that the dialog shows") {
    const InsertingFixture fixture(false, InsertFlag::Chapters, 2);
    const TestSettings& test = fixture.test;
    PdlPaperSettings& paper = fixture.paper();
    paper.insertSheets[0] = {.page = 3, .kind = InsertKind::Chapter};
    paper.insertSheets[1] = {.page = 6, .kind = InsertKind::Chapter};
    test.Reload();
    REQUIRE_FALSE(GetInsertModes(test.device()).perPage);
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    dialog.control(control::InsertSource).Select(L"Drawer 2");
    dialog.control(control::InsertSide).Select(2);
    // No sheet was added and no row edited. OK alone spreads the shown source and side over the
    // sheets already listed, while their pages and kind stay as they were.
    REQUIRE(dialog.Confirm());
    for (const InsertSheetEntry& entry : std::span(paper.insertSheets).first(2)) {
        // The second drawer is the second source of the table.
        CHECK(entry.sourceIndex == 1);
        CHECK(entry.printSide == PrintSide::Back);
        CHECK(entry.kind == InsertKind::Chapter);
    }
    CHECK(paper.insertSheets[1].page == 6);
}

TEST_CASE("with a source for each sheet, OK takes back the print side chosen for a sheet that was not added") {
    const InsertingFixture fixture(true, InsertFlag::Sheets, 1);
    const TestSettings& test = fixture.test;
    PdlPaperSettings& paper = fixture.paper();
    paper.insertSheets[0] = {.page = 4, .printSide = PrintSide::Front};
    test.Reload();
    REQUIRE(GetInsertModes(test.device()).perPage);
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    // The back is picked but no page is added, so this side belongs to no sheet. If OK kept it,
    // the item would say back while the record's sheet is printed on the front.
    dialog.control(control::InsertSide).Select(2);
    REQUIRE(dialog.Confirm());
    // The first sheet's side, which the record holds, and no other.
    CHECK(test.value(SettingId::InsertSheetPrintSide) == "FRONT");
    CHECK((paper.insertSheets[0].printSide == PrintSide::Front));
}

TEST_CASE("with a source for each sheet, OK leaves every listed sheet its own print side") {
    const InsertingFixture fixture(true, InsertFlag::Sheets, 3);
    const TestSettings& test = fixture.test;
    PdlPaperSettings& paper = fixture.paper();
    // Pages 2, 5 and 7, printed on both sides, from the first source.
    for (const auto& [entry, page] : {std::pair{0, 2}, std::pair{1, 5}, std::pair{2, 7}}) {
        // Source and kind keep their defaults, so page and side are all that is set in the sheet.
        paper.insertSheets[entry] = {.page = static_cast<uint16_t>(page), .printSide = PrintSide::Both};
    }
    test.Reload();
    REQUIRE(GetInsertModes(test.device()).perPage);
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    dialog.control(control::InsertSide).Select(L"Back side");
    REQUIRE(test.value(SettingId::InsertSheetPrintSide) == "BACK");
    REQUIRE(dialog.Confirm());
    // Reads the first four bytes of a sheet as one number, which checks the stored layout and not
    // just the members. For page 2 printed on both sides it is 0x03000002: the page in the low
    // bits, the side in the top byte, and zero for the first source and the kind. A bit that OK
    // disturbs elsewhere in the word would show too.
    const auto word = [&](size_t entry) {
        uint32_t bits = 0;
        std::memcpy(&bits, &paper.insertSheets[entry], sizeof(bits));
        return bits;
    };
    CHECK(word(0) == 0x03000002U);
    CHECK(word(1) == 0x03000005U);
    CHECK(word(2) == 0x03000007U);
    CHECK(paper.insertSheetCount == 3);
}

TEST_CASE("the list of sheets has a column of fixed width for each thing it shows, and draws its own rows") {
    const InsertingFixture fixture(true, InsertFlag::Sheets, 1);
    const TestSettings& test = fixture.test;
    PdlPaperSettings& paper = fixture.paper();
    paper.insertSheets[0] = {.page = 4};
    test.Reload();
    REQUIRE(GetInsertModes(test.device()).perPage);
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    const Window list = dialog.control(control::InsertList);
    CHECK((list.style() & LVS_OWNERDRAWFIXED) != 0);
    CHECK(list.enabled());
    CHECK(dialog.control(control::InsertListLabel).enabled());
    CHECK(list.items() == std::vector<std::wstring>{L"4"});
    // Page, kind, source and side: 55, 95, 95 and 95 pixels at a screen of 96 dots an inch, 82 and 142 at 144.
    std::vector<int> widths;
    // Asks for one column more than the list has. The list view answers 0 for a column that does
    // not exist, and so the trailing 0 proves that there are four.
    for (int column = 0; column < 5; ++column) {
        widths.push_back(static_cast<int>(list.Send(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column))));
    }
    const int percent = test.context().userData().screenDpi().x;
    // Widths are known for these two scales only. At 150 per cent 55 becomes 82.5 and 95 becomes
    // 142.5, both cut down to whole pixels, hence 82 and 142.
    REQUIRE((percent == 100 || percent == 150));
    const std::vector<int> expected =
        percent == 150 ? std::vector<int>{82, 142, 142, 142, 0} : std::vector<int>{55, 95, 95, 95, 0};
    CHECK(widths == expected);

    // The first sheet, chosen as the dialog opens, is drawn in the selection's colour with its page number over it.
    RECT row{.left = LVIR_BOUNDS};
    REQUIRE(list.Send(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row)));
    const ClientPicture painted(list.handle());
    CHECK(painted.HasColourIn(row, GetSysColor(COLOR_HIGHLIGHT)));
    RECT page = row;
    // Narrowed to the page column, so a colour other than the highlight can come only from what is
    // drawn there and not from the text of the other columns.
    page.right = page.left + widths[0];
    CHECK(painted.HasOtherColourIn(page, GetSysColor(COLOR_HIGHLIGHT)));
}

TEST_CASE("the columns of the list of sheets fit inside it beside a vertical scroll bar, with four columns or two") {
    for (const bool listed : {true, false}) {
        CAPTURE(listed);
        const InsertingFixture fixture(listed, InsertFlag::Sheets, 30);
        const TestSettings& test = fixture.test;
        for (uint16_t entry = 0; entry < 30; ++entry)
            fixture.paper().insertSheets[entry] = {.page = uint16_t(entry + 2)};
        test.Reload();
        REQUIRE(GetInsertModes(test.device()).perPage == listed);
        TestDialog dialog(test.context(), DialogId::InsertingSheet);
        const Window list = dialog.control(control::InsertList);
        REQUIRE(list.items().size() == 30);
        int columns = 0;
        // Sums four columns for both kinds of printer. Where the list has two, the missing ones
        // count as 0 and don't disturb the sum.
        for (int column = 0; column < 4; ++column) {
            columns += static_cast<int>(list.Send(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
        }
        RECT frame{};
        GetWindowRect(list.handle(), &frame);
        // The width left for columns is the window's less a border at both sides and a vertical
        // scroll bar. Thirty rows don't fit in the height, so that bar is really there; columns
        // wider than this would bring up a horizontal one as well.
        const int inside = frame.right - frame.left - 2 * GetSystemMetrics(SM_CXEDGE) - GetSystemMetrics(SM_CXVSCROLL);
        CHECK(columns <= inside);
        CHECK((list.style() & WS_VSCROLL) != 0);
        CHECK((list.style() & WS_HSCROLL) == 0);
    }
}

TEST_CASE("where each source keeps a tab paper, the sources follow the kind whenever its list closes") {
    const InsertingFixture fixture(true, InsertFlag::Tabs, 1);
    const TestSettings& test = fixture.test;
    test.device().mediaOptions.Set(MediaOption::TabPaperPerSource);
    PdlPaperSettings& paper = fixture.paper();
    paper.insertSheets[0] = {.page = 4, .kind = InsertKind::Tab};
    // The third standard tab paper is chosen; the third drawer's row holds the first.
    paper.tabMedia = {BrandId::BuiltIn, MediaId{3}};
    paper.tabSources.fill(PaperSource::None);
    // Row 0 belongs to the third drawer, which shows that the rows are not tied to the drawers by
    // their numbers.
    paper.tabSources[0] = PaperSource::Drawer3;
    paper.tabSourceMedia.fill(MediaId::Tab);
    test.Reload();
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    const Window kinds = dialog.control(control::InsertKind);
    const int tab = kinds.selection();
    // The list is opened and closed again on the same kind.
    OpenAndCloseKindList(dialog);
    CHECK(kinds.selection() == tab);
    CHECK(dialog.control(control::InsertList).items() == std::vector<std::wstring>{L"4"});
    REQUIRE(dialog.Confirm());
    // The third standard tab paper is media 44.
    CHECK(paper.tabSourceMedia[0] == MediaId{44});
    CHECK(paper.tabSourceMedia[1] == MediaId::Tab);
    CHECK(paper.insertSheetCount == 1);
}

TEST_CASE(
    "where each source keeps a tab paper, a list closed on plain sheets takes them back, one closed on a "
    "disabled kind does not") {
    for (const bool disabled : {false, true}) {
        CAPTURE(disabled);
        InsertingFixture fixture(true, InsertFlag::Tabs, 1);
        TestSettings& test = fixture.test;
        test.device().mediaOptions.Set(MediaOption::TabPaperPerSource);
        fixture.paper().insertSheets[0] = {.page = 4, .kind = InsertKind::Tab};
        fixture.KeepTabPaperInTwoDrawers();
        if (disabled) test.Rebuild("$$(_) :- disable_element(Chapter$InsertSheet, [INSERTIONPAPER]).\n");
        TestDialog dialog(test.context(), DialogId::InsertingSheet);
        const Window kinds = dialog.control(control::InsertKind);
        const Window name = dialog.control(control::TabPaperName);
        REQUIRE(name.text().starts_with(L"Tab 2"));
        const auto tabs = kinds.selection();
        // CB_SETCURSEL moves the selection without telling the parent about a change. The dialog
        // learns of plain sheets only from the closing of the list that follows, which is the path
        // tested here.
        kinds.Send(CB_SETCURSEL, 0);
        OpenAndCloseKindList(dialog);
        // Plain sheets: every source goes back to the plain tab paper, and so does the paper shown.
        CHECK(name.text().starts_with(L"Tab 2") == disabled);
        // Puts the combo box back on tab sheets, again without a notification, so that the record
        // after OK shows what the closing did and not a later change of kind.
        kinds.Send(CB_SETCURSEL, static_cast<WPARAM>(tabs));
        REQUIRE(dialog.Confirm());
        // With plain sheets allowed, the first drawer's paper went from 43 back to the plain tab
        // paper. With them disabled, the closing had no effect and 43 is still there.
        CHECK(fixture.paper().tabSourceMedia[0] == (disabled ? MediaId{43} : MediaId::Tab));
    }
}

TEST_CASE("where each source keeps a tab paper, a list closed again on plain sheets shows the paper the source took") {
    const InsertingFixture fixture(InsertKind::Sheet);
    const TestSettings& test = fixture.test;
    PdlPaperSettings& paper = fixture.paper();
    paper.tabMedia = {BrandId::BuiltIn, MediaId{3}};
    test.Reload();
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    const Window name = dialog.control(control::TabPaperName);
    // The first drawer holds the second tab paper, yet the third is shown: with plain sheets the
    // dialog opens with the record's own choice, not with the paper of the source.
    REQUIRE(name.text().starts_with(L"Tab 3"));
    OpenAndCloseKindList(dialog);
    // Every source went back to the first tab paper, and the first drawer's is the one chosen.
    CHECK(name.text().starts_with(L"Tab 1"));
    REQUIRE(dialog.Confirm());
    CHECK(paper.tabSourceMedia[0] == MediaId::Tab);
    CHECK(paper.tabMedia.media == MediaId{1});
}

TEST_CASE("where the sources share one tab paper, closing the list of kinds leaves the table of the sources alone") {
    const InsertingFixture fixture(false, InsertFlag::Tabs, 1);
    const TestSettings& test = fixture.test;
    PdlPaperSettings& paper = fixture.paper();
    paper.insertSheets[0] = {.page = 4, .kind = InsertKind::Tab};
    // The third standard tab paper is chosen; a row of the third drawer holds the fourth (media 45).
    paper.tabMedia = {BrandId::BuiltIn, MediaId{3}};
    paper.tabSources.fill(PaperSource::None);
    paper.tabSourceMedia.fill(MediaId::Tab);
    paper.tabSources[0] = PaperSource::Drawer3;
    paper.tabSourceMedia[0] = MediaId{45};
    test.Reload();
    REQUIRE_FALSE(GetInsertModes(test.device()).tabPerSource);
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    OpenAndCloseKindList(dialog);
    REQUIRE(dialog.Confirm());
    // The row still holds 45, although the chosen paper is the third. Where each source keeps its
    // own paper, the same closing would have copied the chosen one into the row.
    CHECK(paper.tabSourceMedia[0] == MediaId{45});
    CHECK(paper.tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{3}});
}

TEST_CASE("where each source keeps a tab paper, the second column and the paper shown follow the kind chosen") {
    const InsertingFixture fixture(InsertKind::Tab);
    const TestSettings& test = fixture.test;
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    const Window list = dialog.control(control::InsertList);
    // Reads the heading of the second column into a zeroed buffer, so a call that fails gives an
    // empty string and the comparison fails clearly.
    const auto title = [&list] {
        wchar_t text[64]{};
        LVCOLUMNW column{.mask = LVCF_TEXT, .pszText = text, .cchTextMax = 64};
        list.Send(LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column));
        return std::wstring(text);
    };
    CHECK(title() == L"Tab paper");
    const Window name = dialog.control(control::TabPaperName);
    REQUIRE(name.text().starts_with(L"Tab 2"));
    const Window kinds = dialog.control(control::InsertKind);
    const int tab = kinds.selection();
    kinds.Select(0);
    CHECK(title() == L"Kind");
    // Plain sheets put every source back to the first tab paper, which the first drawer then shows.
    CHECK(name.text().starts_with(L"Tab 1"));
    // Just the heading is checked on the way back. The papers were already reset by the visit to
    // plain sheets.
    kinds.Select(tab);
    CHECK(title() == L"Tab paper");
}

TEST_CASE("where each source keeps a tab paper, the one chosen in the media library is kept for the source shown") {
    InsertingFixture fixture(InsertKind::Tab);
    TestSettings& test = fixture.test;
    test.device().enabled.Set(FlagId::SelectPaperType);
    // A second row of the first drawer, which only the first row speaks for.
    fixture.paper().tabSources[2] = PaperSource::Drawer1;
    fixture.paper().tabSourceMedia[2] = MediaId{44};
    test.Rebuild();
    REQUIRE(test.context().has(FeatureId::MfpMediaLibrary));
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    const Window list = dialog.control(control::InsertList);
    const auto kindCell = [&list] { return ListCell(list, 0, 1); };
    REQUIRE(kindCell().starts_with(L"Tab 2"));

    dialog.control(control::TabPaperLibraryButton).Click();
    const Window library = dialog.driver().top();
    const Window papers = library.control(control::MediaList);
    const std::vector<std::wstring> names = papers.items();
    // The paper is looked up by its name, because its position in the library's list is not fixed
    // by anything in this test.
    const auto first = std::ranges::find_if(names, [](const std::wstring& name) { return name.starts_with(L"Tab 1"); });
    REQUIRE(first != names.end());
    papers.Select(static_cast<int>(first - names.begin()));
    library.Answer(IDOK);
    // The first drawer is shown; its row takes the first tab paper (media 22) in place of the second, and the list
    // names it.
    CHECK(kindCell().starts_with(L"Tab 1"));
    REQUIRE(dialog.Confirm());
    CHECK(fixture.paper().tabSourceMedia[0] == MediaId::Tab);
    // The second drawer's row and the second row of the first drawer must come through untouched;
    // the choice goes into the first row of the source shown and no further.
    CHECK(fixture.paper().tabSourceMedia[1] == MediaId{45});
    CHECK(fixture.paper().tabSourceMedia[2] == MediaId{44});
}

TEST_CASE("where each source keeps a tab paper, one chosen for a source without a row of its own is kept for none") {
    InsertingFixture fixture(InsertKind::Tab);
    TestSettings& test = fixture.test;
    test.device().enabled.Set(FlagId::SelectPaperType);
    // The second drawer has no row of the table.
    fixture.paper().tabSources[1] = PaperSource::None;
    test.Rebuild();
    // A copy of the whole table, taken after the rebuild, so that changes made by reloading are
    // not blamed on the dialog.
    const auto before = fixture.paper().tabSourceMedia;
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    dialog.control(control::InsertSource).Select(L"Drawer 2");
    ChooseInMediaLibrary(dialog, control::TabPaperLibraryButton, L"Tab 1 (151-180 g/m²)");
    REQUIRE(dialog.Confirm());
    // With no row for the second drawer the choice has nowhere to go in the table. It must not end
    // up in the first drawer's row, but the record's own choice below still takes it.
    CHECK(fixture.paper().tabSourceMedia == before);
    CHECK(fixture.paper().tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{1}});
}

TEST_CASE("where each source keeps a tab paper, choosing another source shows its tab paper") {
    const InsertingFixture fixture(true, InsertFlag::Tabs, 0);
    const TestSettings& test = fixture.test;
    fixture.KeepTabPaperInTwoDrawers();
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    const Window name = dialog.control(control::TabPaperName);
    CHECK(name.text().starts_with(L"Tab 2"));

    // Only a change of the chosen source takes its paper.
    const Window sources = dialog.control(control::InsertSource);
    // Opening the list of sources sends the page a notification from the same control, but without
    // a new choice, and the paper shown must not react to it.
    dialog.page().Send(WM_COMMAND, MAKEWPARAM(std::to_underlying(control::InsertSource), CBN_DROPDOWN),
                       reinterpret_cast<LPARAM>(sources.handle()));
    CHECK(name.text().starts_with(L"Tab 2"));
    sources.Select(L"Drawer 2");
    // The second drawer's row holds media 45, the fourth tab paper. Choosing the first drawer
    // again brings back its 43, so showing a paper does not write it into another row.
    CHECK(name.text().starts_with(L"Tab 4"));
    sources.Select(L"Drawer 1");
    CHECK(name.text().starts_with(L"Tab 2"));
}

TEST_CASE("where each source keeps a tab paper, plain sheets neither take it nor are named by it") {
    const InsertingFixture fixture(InsertKind::Sheet);
    const TestSettings& test = fixture.test;
    PdlPaperSettings& paper = fixture.paper();
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    const Window list = dialog.control(control::InsertList);
    CHECK(ListCell(list, 0, 1) == test.context().text(text::InsertKindSheet));

    // The second drawer holds the fourth tab paper. If plain sheets took over the paper of their
    // source, the record would end with tab type 4 instead of 1.
    dialog.control(control::InsertSource).Select(L"Drawer 2");
    REQUIRE(dialog.Confirm());
    CHECK(paper.tabMedia.media == MediaId{1});
}

TEST_CASE("the list of tab kinds shows the tab paper chosen, also after a source or the library chose it") {
    {
        // The inner block ends the first dialog and its settings before the second printer is set
        // up, so the two are never open together.
        InsertingFixture fixture(InsertKind::Tab);
        TestDialog dialog(fixture.test.context(), DialogId::InsertingSheet);
        const Window kinds = dialog.control(control::TabKind);
        // The record names the first tab paper; the first drawer holds the second, which is the one chosen.
        CHECK(kinds.text().starts_with(L"Tab 2"));
        dialog.control(control::InsertSource).Select(L"Drawer 2");
        CHECK(kinds.text().starts_with(L"Tab 4"));
    }
    InsertingFixture fixture(true, InsertFlag::Tabs, 1);
    TestSettings& test = fixture.test;
    test.device().enabled.Set(FlagId::SelectPaperType);
    fixture.paper().insertSheets[0] = {.page = 4, .kind = InsertKind::Tab};
    fixture.paper().tabMedia = {BrandId::BuiltIn, MediaId{1}};
    test.Rebuild();
    TestDialog dialog(test.context(), DialogId::InsertingSheet);
    ChooseInMediaLibrary(dialog, control::TabPaperLibraryButton, L"Tab 2 (181-220 g/m²)");
    CHECK(dialog.control(control::TabKind).text().starts_with(L"Tab 2"));
    REQUIRE(dialog.Confirm());
    // The choice from the library is kept as tab type 2, the way the record names its own choice,
    // and not as media 43.
    CHECK(fixture.paper().tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{2}});
}

TEST_CASE("where each source keeps a tab paper, adding sheets leaves each source the tab paper it had") {
    InsertingFixture fixture(InsertKind::Tab);
    TestDialog dialog(fixture.test.context(), DialogId::InsertingSheet);
    // Another kind of tab paper for the sheets; only the library chooses one for a source.
    dialog.control(control::TabKind).Select(2);
    dialog.control(control::InsertPages).Type(L"5");
    dialog.control(control::InsertAdd).Click();
    // Page 5 is sorted behind page 4 into row 1. Its cell names the paper of its source, not the
    // one just picked in the list of tab kinds.
    CHECK(ListCell(dialog.control(control::InsertList), 1, 1).starts_with(L"Tab 2"));
    REQUIRE(dialog.Confirm());
    CHECK(fixture.paper().insertSheetCount == 2);
    CHECK(fixture.paper().tabSourceMedia[0] == MediaId{43});
    CHECK(fixture.paper().tabSourceMedia[1] == MediaId{45});
    // The pick does go into the record's own choice, as tab type 3, while both rows of the sources
    // keep 43 and 45.
    CHECK(fixture.paper().tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{3}});
}

TEST_CASE("a list emptied for another kind keeps the first source, and the front side only for tab sheets") {
    const ListFixture fixture;
    fixture.paper().insertSheets[0] = {.page = 4, .sourceIndex = 2, .printSide = PrintSide::Back};
    fixture.paper().insertSheetCount = 1;
    const struct {
        InsertKind kind;
        PrintSide side;
        PrintSide kept;
    } cases[] = {{InsertKind::Tab, PrintSide::Front, PrintSide::Front},
                 {InsertKind::Tab, PrintSide::Back, PrintSide::None},
                 {InsertKind::Chapter, PrintSide::Front, PrintSide::None}};
    // The record is not refilled between the cases. The first starts with the sheet of page 4, the
    // others with what the previous Clear left, so the front side kept in the first case must be
    // gone again after the second.
    for (const auto& [kind, side, kept] : cases) {
        fixture.list().Clear(kind, side);
        CHECK(fixture.paper().insertSheetCount == 0);
        const InsertSheetEntry& first = fixture.paper().insertSheets[0];
        CHECK(first.page == 0);
        CHECK(first.sourceIndex == 0);
        CHECK(first.printSide == kept);
        // The cleared place goes back to the kind Sheet even when the list was emptied for tabs or
        // chapters; the kind passed in decides about the side and is not stored.
        CHECK(first.kind == InsertKind::Sheet);
    }
}

}  // namespace
}  // namespace velmo
