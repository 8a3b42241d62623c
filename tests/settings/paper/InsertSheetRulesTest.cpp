#include <doctest/doctest.h>

#include "core/PaperKeywords.h"
#include "device/source/PaperSourceList.h"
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

    // A new source of tabs is listed only in an empty list, a listed one is updated.
    test.Act(Id::InsertSheet, {"INIT_INSERTLIST", "INDEXPAPER", "CASSETTE1", "INDEXTAB_3"});
    CHECK(paper.tabSources[0] == PaperSource::Drawer2);
    CHECK(std::ranges::count(paper.tabSources, PaperSource::Drawer1) == 0);
    test.Act(Id::InsertSheet, {"INIT_INSERTLIST", "INDEXPAPER", "CASSETTE2", "INDEXTAB_3"});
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
    test.Act(Id::InsertSheet, {"INIT_INSERTLIST", "INDEXPAPER", "CASSETTE1", "INDEXTAB_3"});
    CHECK(paper.tabSources[0] == PaperSource::Drawer1);
    CHECK(paper.tabSourceMedia[0] == MediaId::Tab3);
    CHECK(paper.tabSourceMedia[1] == MediaId::Tab);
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

}  // namespace
}  // namespace velmo
