#include <doctest/doctest.h>

#include "core/PaperKeywords.h"
#include "device/source/PaperSourceList.h"
#include "settings/items/source/InsertSheetRules.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

using Id = SettingId;

TEST_CASE("the rules reset the inserted sheets and note the tab paper of each source") {
    const TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.insertSheetCount = 2;
    paper.insertSheets[1] = {.page = 5, .sourceIndex = 1, .printSide = PrintSide::Back, .kind = InsertKind::Chapter};
    paper.tabSources = {PaperSource::Drawer2};
    paper.tabSourceMedia = {MediaId::Tab3};
    paper.tabSourceBrands = {BrandId{3}};

    // Sheets that are no tabs leave the sources of the tab paper listed, each with plain tab paper.
    CHECK(test.Act(Id::InsertSheet, {"INIT_INSERTLIST", "CHAPTERPAPER", "CASSETTE1", "INDEXTAB_3"}));
    CHECK(paper.insertSheetCount == 0);
    CHECK(paper.insertSheets[1].page == 0);
    CHECK(InsertKind{paper.insertSheets[1].kind} == InsertKind::Sheet);
    CHECK(paper.tabSources[0] == PaperSource::Drawer2);
    CHECK(paper.tabSourceMedia[0] == MediaId::Tab);
    CHECK(paper.tabSourceBrands[0] == BrandId::BuiltIn);

    // A new source of tabs is listed only in an empty list, a listed one is updated; the rules hear yes either way.
    CHECK(test.Act(Id::InsertSheet, {"INIT_INSERTLIST", "INDEXPAPER", "CASSETTE1", "INDEXTAB_3"}));
    CHECK(paper.tabSources[0] == PaperSource::Drawer2);
    CHECK(std::ranges::count(paper.tabSources, PaperSource::Drawer1) == 0);
    CHECK(test.Act(Id::InsertSheet, {"INIT_INSERTLIST", "INDEXPAPER", "CASSETTE2", "INDEXTAB_3"}));
    CHECK(paper.tabSourceMedia[0] == MediaId::Tab3);

    // REFRESH_TABPAPERLIST takes the first free slot, and leaves a full list alone.
    CHECK(test.Act(Id::InsertSheet, {"REFRESH_TABPAPERLIST", "INDEXTAB_4", "CASSETTE1"}));
    CHECK(paper.tabSources[1] == PaperSource::Drawer1);
    CHECK(paper.tabSourceMedia[1] == MediaId::Tab4);
    paper.tabSources.fill(PaperSource::Drawer3);
    const PdlPaperSettings full = paper;
    CHECK(test.Act(Id::InsertSheet, {"REFRESH_TABPAPERLIST", "INDEXTAB_2", "CASSETTE1"}));
    CHECK(paper.tabSourceMedia == full.tabSourceMedia);

    // A free first slot takes a source of tabs, even one that a later slot holds.
    paper.tabSources = {PaperSource::None, PaperSource::Drawer1};
    paper.tabSourceMedia = {MediaId::Tab, MediaId::Tab};
    CHECK(test.Act(Id::InsertSheet, {"INIT_INSERTLIST", "INDEXPAPER", "CASSETTE1", "INDEXTAB_3"}));
    CHECK(paper.tabSources[0] == PaperSource::Drawer1);
    CHECK(paper.tabSourceMedia[0] == MediaId::Tab3);
    CHECK(paper.tabSourceMedia[1] == MediaId::Tab);

    // Without a kind it only empties the table.
    paper.insertSheetCount = 1;
    CHECK(test.Act(Id::InsertSheet, {"INIT_INSERTLIST"}));
    CHECK(paper.insertSheetCount == 0);
    CHECK(paper.tabSourceMedia[0] == MediaId::Tab3);
    // An order of the source list is none of the kind's.
    CHECK_FALSE(test.Act(Id::InsertSheet, {"CHECKPAPER", "A4"}));
}

TEST_CASE("the source of inserted sheets is found for the paper that the rules name") {
    const TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.inserts = {};

    // Asking about paper turns the dialog into one of inserted sheets. The source is chosen for the rules, which do
    // not take it for one the user changed.
    const auto source = test.Act(Id::InsertSheetSource, {"CHECKPAPER", "A4"});
    REQUIRE(source);
    CHECK_FALSE(test.manager().Find<CmSvItem>(Id::InsertSheetSource)->changed());
    CHECK(paper.inserts == InsertFlag::Sheets);
    CHECK(test.value(Id::InsertSheet) == "INSERTIONPAPER");
    CHECK(KeywordOf(GetSourceIdByIndex(paper.insertSheets[0].sourceIndex)) == *source);

    // Tab sheets come from the sources of their tab paper, and a tab kind of the media library has no source kind.
    paper.inserts = InsertFlag::Tabs;
    CHECK_FALSE(test.Act(Id::InsertSheetSource, {"CHANGEPAPER", "A4"}));
    paper.tabMedia.brand = BrandId{1};
    CHECK_FALSE(test.Act(Id::InsertSheetSource, {"CHANGETABPAPER", "CASSETTE1"}));
    paper.tabMedia.brand = BrandId::BuiltIn;
    paper.tabSources[0] = PaperSource::Drawer1;
    paper.tabSourceMedia[0] = MediaId::Tab4;
    CHECK(test.Act(Id::InsertSheetSource, {"CHANGETABPAPER", "CASSETTE1"}) == "INDEXTAB_4");
}

TEST_CASE("inserted sheets keep their own source where it feeds the paper, and take the one found on a change") {
    const TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    const auto third = static_cast<uint8_t>(GetSourceIndexById(PaperSource::Drawer3));
    const auto sourceOfFirst = [&] { return KeywordOf(GetSourceIdByIndex(paper.insertSheets[0].sourceIndex)); };
    struct Case {
        InsertKind kind;
        const char* action;
        std::string_view found;
    };
    // Every drawer of this printer feeds A4, and a search finds the first; a tab entry has no source to keep.
    for (const Case& c :
         {Case{InsertKind::Sheet, "CHECKPAPER", "CASSETTE3"}, Case{InsertKind::Chapter, "CHECKPAPER", "CASSETTE3"},
          Case{InsertKind::Tab, "CHECKPAPER", "CASSETTE1"}, Case{InsertKind::Sheet, "CHANGEPAPER", "CASSETTE1"}}) {
        CAPTURE(std::to_underlying(c.kind));
        CAPTURE(std::string(c.action));
        paper.inserts = InsertFlag::Sheets;
        paper.insertSheets[0] = {.sourceIndex = third, .kind = c.kind};
        test.Select(Id::InsertSheetSource, "CASSETTE2");
        paper.insertSheets[0] = {.sourceIndex = third, .kind = c.kind};
        CHECK(test.Act(Id::InsertSheetSource, {c.action, "A4"}) == c.found);
        CHECK(sourceOfFirst() == c.found);
        CHECK(test.value(Id::InsertSheetSource) == c.found);
    }

    // The source that a new list starts from is told, and nothing is written.
    paper.insertSheets[0] = {.sourceIndex = third, .kind = InsertKind::Sheet};
    CHECK(test.Act(Id::InsertSheetSource, {"GETINIT_VALUE", "A4"}) == "CASSETTE1");
    CHECK(sourceOfFirst() == "CASSETTE3");
    // For a paper that the printer has no size of, a sheet or a chapter starts from the first drawer, a tab from the
    // bypass.
    for (const auto [kind, found] :
         {std::pair{InsertKind::Sheet, "CASSETTE1"}, {InsertKind::Chapter, "CASSETTE1"}, {InsertKind::Tab, "MANUAL"}}) {
        paper.insertSheets[0] = {.sourceIndex = third, .kind = kind};
        CHECK(test.Act(Id::InsertSheetSource, {"GETINIT_VALUE", "NO_SUCH_PAPER"}) == found);
    }
    CHECK_FALSE(test.Act(Id::InsertSheetSource, {"GETINIT_VALUE"}));
    paper.inserts = InsertFlag::Tabs;
    CHECK(test.Act(Id::InsertSheetSource, {"GETINIT_VALUE"}) == "MANUAL");  // the first of the list
}

TEST_CASE("a front cover refuses the first inserted sheet that would take its place, by the sheet's kind") {
    TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    using Kind = InsertKind;
    using Side = PrintSide;
    constexpr auto kSheet = MessageId::SheetCollidesWithCover;
    constexpr auto kChapter = MessageId::ChapterCollidesWithCover;
    constexpr auto kTab = MessageId::TabCollidesWithCover;
    struct Entry {
        Kind kind;
        uint16_t page;
        Side printed = Side::None;
    };
    struct Case {
        const char* what;
        Entry first;
        Entry second;
        Side cover;
        bool beforePageOne;  // the device inserts sheets before the first page
        std::optional<MessageId> refused;
    };
    const Entry none{Kind::Sheet, 0};
    const Case cases[] = {
        {"a sheet before page 2, the cover printed on both sides", {Kind::Sheet, 2}, none, Side::Both, false, kSheet},
        {"a sheet before page 2, the cover printed on its front", {Kind::Sheet, 2}, none, Side::Front, false, {}},
        {"a sheet before page 3", {Kind::Sheet, 3}, none, Side::Both, false, {}},
        {"a sheet before page 1 where none goes there", {Kind::Sheet, 1}, none, Side::Both, false, {}},
        {"a sheet before page 1 where one may", {Kind::Sheet, 1}, none, Side::Front, true, kSheet},
        {"a blank chapter sheet before page 2", {Kind::Chapter, 2}, none, Side::Both, false, {}},
        {"a printed chapter sheet before page 2", {Kind::Chapter, 2, Side::Front}, none, Side::Both, false, kChapter},
        {"a printed chapter sheet, the cover on its front",
         {Kind::Chapter, 2, Side::Back},
         none,
         Side::Front,
         false,
         {}},
        {"a chapter sheet before page 1 where one may", {Kind::Chapter, 1}, none, Side::Front, true, kChapter},
        {"a chapter sheet before page 1 where none goes there", {Kind::Chapter, 1}, none, Side::Both, false, {}},
        {"a tab before page 1", {Kind::Tab, 1}, none, Side::Front, false, kTab},
        {"a tab before page 2, the cover printed on both sides", {Kind::Tab, 2}, none, Side::Both, false, kTab},
        {"a tab before page 2, the cover printed on its front", {Kind::Tab, 2}, none, Side::Front, false, {}},
        {"a tab before page 3", {Kind::Tab, 3}, none, Side::Both, false, {}},
        {"a second tab before page 1", {Kind::Tab, 5}, {Kind::Tab, 1}, Side::Front, false, kTab},
        {"a second entry before page 1 that is no tab", {Kind::Tab, 5}, {Kind::Sheet, 1}, Side::Both, false, {}},
    };
    // Of the two ways a device may have to insert before the first page, its media option alone.
    test.device().enabled.Clear(FlagId::InsertSheet);
    for (const Case& c : cases) {
        CAPTURE(std::string(c.what));
        test.device().mediaOptions.Assign(MediaOption::InsertBeforeFirstPage, c.beforePageOne);
        paper.insertSheets[0] = {.page = c.first.page, .printSide = c.first.printed, .kind = c.first.kind};
        paper.insertSheets[1] = {.page = c.second.page, .printSide = c.second.printed, .kind = c.second.kind};
        CHECK(FindCoverCollision(test.device(), paper, c.cover) == c.refused);
    }
}

}  // namespace
}  // namespace velmo
