#include <doctest/doctest.h>

#include "core/PaperKeywords.h"
#include "device/source/PaperSourceList.h"
#include "device/source/PaperSourceTable.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

using Id = SettingId;

TEST_CASE("the covers are two bits of the insertion word") {
    const TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.inserts = Flags<InsertFlag>::FromWord(0x13);
    test.Reload();
    CHECK(test.value(Id::CoverSettings) == "BOTH");

    CmSvMulti& covers = test.choice(Id::CoverSettings);
    covers.SelectIndex(0);
    covers.StoreToRecord(test.settings());
    CHECK(paper.inserts.word() == 0x10);
    covers.SelectIndex(2);
    covers.StoreToRecord(test.settings());
    CHECK(paper.inserts.word() == 0x12);
}

TEST_CASE("a one-sided job with a gutter prints its covers on the outside") {
    const TestSettings test(DeviceModel::Colour);
    WorkingSettingsRecord& settings = test.settings();
    PdlPaperSettings& paper = settings.pdl.paper;
    settings.dm.dmDuplex = DMDUP_SIMPLEX;
    settings.page.flags.Clear(PageFlag::TwoSided);
    settings.layout.bindingEdge = BindingEdge::LongLeft;
    settings.layout.gutter = 0;
    paper.frontCoverSide = paper.backCoverSide = 0;

    CHECK(test.Act(Id::FrontCoverPrintSide, {"RESET"}));
    CHECK(paper.frontCoverSide == 0);
    settings.layout.gutter = 50;
    CHECK(test.Act(Id::FrontCoverPrintSide, {"CLEAR"}));  // any other word is done without effect
    CHECK(paper.frontCoverSide == 0);
    test.Act(Id::FrontCoverPrintSide, {"RESET"});
    CHECK((paper.frontCoverSide == 1 && paper.backCoverSide == 1));

    // A two-sided job keeps its covers as they are, and so does any job that the device lays out itself.
    paper.frontCoverSide = paper.backCoverSide = 0;
    settings.dm.dmDuplex = DMDUP_VERTICAL;
    test.Act(Id::FrontCoverPrintSide, {"RESET"});
    CHECK(paper.frontCoverSide == 0);
    settings.dm.dmDuplex = DMDUP_SIMPLEX;
    test.context().deviceOptions().header().spoolMode = SpoolMode::Disabled;
    CHECK(test.Act(Id::FrontCoverPrintSide, {"RESET"}));
    CHECK((paper.frontCoverSide == 0 && paper.backCoverSide == 0));
}

TEST_CASE("a cover's source is replaced only when it cannot feed the paper") {
    const TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.frontCoverSource = PaperSource::Drawer1;
    test.Reload();
    const PaperSource before = paper.frontCoverSource;

    CHECK(test.Act(Id::FrontCoverSource, {"CHECKPAPER", "A4"}) == "CASSETTE1");
    CHECK_FALSE(test.Act(Id::FrontCoverSource, {"INIT_CHECKPAPER", "A4"}));
    CHECK(test.Act(Id::FrontCoverSource, {"CHANGEPAPER", "A4"}));
    CHECK(paper.frontCoverSource == before);

    // When no source feeds the paper and no paper deck is fitted, the search falls back to the first drawer: set-up is
    // still told of it, since the source that it had cannot feed the paper.
    test.device().feed.optionDeck.option = FeedOption::None;
    for (PaperSourceEntry& entry : test.device().paperSources) std::ranges::fill(entry.sizes.words, 0);
    CHECK(test.Act(Id::FrontCoverSource, {"CHECKPAPER", "A4"}) == "CASSETTE1");
    CHECK(test.Act(Id::FrontCoverSource, {"INIT_CHECKPAPER", "A4"}) == "CASSETTE1");
    CHECK(paper.frontCoverSource == before);
}

TEST_CASE("the front cover of a booklet that the device folds without spooling is fed on the doubled sheet") {
    const TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    // The first drawer holds A4 alone, the second A3 alone.
    for (PaperSourceEntry& entry : device.paperSources) std::ranges::fill(entry.sizes.words, 0);
    const auto load = [&](PaperSource drawer, PaperCode size) {
        const DeviceSource source = FindDeviceSource(device, drawer);
        for (PaperSourceEntry& entry : device.paperSources) {
            if (entry.inUse && entry.source == source) entry.sizes.Add(size);
        }
    };
    load(PaperSource::Drawer1, PaperCode::A4);
    load(PaperSource::Drawer2, PaperCode::A3);
    REQUIRE(FindSourceForPaperSize(device, PaperCode::A3) == PaperSource::Drawer2);

    WorkingSettingsRecord& settings = test.settings();
    settings.page.layout = PageLayout::Booklet;
    settings.pdl.finishing.output.Set(OutputFlag::DeviceBooklet);
    SpoolMode& spooling = test.context().deviceOptions().header().spoolMode;
    spooling = SpoolMode::Disabled;
    CHECK(test.Act(Id::FrontCoverSource, {"CHANGEPAPER", "A4"}) == "CASSETTE2");
    CHECK(test.Act(Id::BackCoverSource, {"CHANGEPAPER", "A4"}) == "CASSETTE1");
    // A drawer of A4 alone cannot feed that sheet, so it is not kept for the front cover; the A3 drawer is.
    PdlPaperSettings& paper = settings.pdl.paper;
    paper.frontCoverSource = paper.backCoverSource = PaperSource::Drawer1;
    CHECK(test.Act(Id::FrontCoverSource, {"CHECKPAPER", "A4"}) == "CASSETTE2");
    CHECK(test.Act(Id::FrontCoverSource, {"INIT_CHECKPAPER", "A4"}) == "CASSETTE2");
    CHECK(test.Act(Id::BackCoverSource, {"CHECKPAPER", "A4"}) == "CASSETTE1");
    CHECK_FALSE(test.Act(Id::BackCoverSource, {"INIT_CHECKPAPER", "A4"}));
    paper.frontCoverSource = PaperSource::Drawer2;
    CHECK(test.Act(Id::FrontCoverSource, {"CHECKPAPER", "A4"}) == "CASSETTE2");
    CHECK_FALSE(test.Act(Id::FrontCoverSource, {"INIT_CHECKPAPER", "A4"}));
    // A source that feeds the back cover's sheet is kept, though a search would begin with another.
    load(PaperSource::Drawer2, PaperCode::A4);
    paper.backCoverSource = PaperSource::Drawer2;
    CHECK(test.Act(Id::BackCoverSource, {"CHECKPAPER", "A4"}) == "CASSETTE2");
    CHECK(test.Act(Id::BackCoverSource, {"CHANGEPAPER", "A4"}) == "CASSETTE1");

    // Any one of the three missing, the cover is A4.
    spooling = SpoolMode::Automatic;
    CHECK(test.Act(Id::FrontCoverSource, {"CHANGEPAPER", "A4"}) == "CASSETTE1");
    spooling = SpoolMode::Disabled;
    settings.pdl.finishing.output.Clear(OutputFlag::DeviceBooklet);
    CHECK(test.Act(Id::FrontCoverSource, {"CHANGEPAPER", "A4"}) == "CASSETTE1");
    settings.pdl.finishing.output.Set(OutputFlag::DeviceBooklet);
    settings.page.layout = PageLayout::Normal;
    CHECK(test.Act(Id::FrontCoverSource, {"CHANGEPAPER", "A4"}) == "CASSETTE1");
}

}  // namespace
}  // namespace velmo
