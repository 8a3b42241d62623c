/*
 * Drives the paper selection, the paper method and the carbon copy switch through TestSettings,
 * and checks what lands in the working record: the insert flags, the default source and the paper
 * flags. Choices made by keyword go through Select or a command, while some cases write the record
 * directly and call Reload so that the items read it again. The order of those steps matters,
 * because the source restored on the way back to PAPERSELECTION depends on what was loaded or
 * chosen before.
 */
#include <doctest/doctest.h>

#include "support/TestSettings.h"

namespace velmo {
namespace {

using Id = SettingId;

TEST_CASE("the paper selection keeps only the inserted sheets and covers that go with it") {
    const TestSettings test(DeviceModel::Colour);
    Flags<InsertFlag>& inserts = test.settings().pdl.paper.inserts;

    inserts = Flags<InsertFlag>{InsertFlag::Tabs, InsertFlag::BodyIsTabPaper};
    test.Select(Id::PaperSelection, "INSERTSHEET");
    CHECK(inserts.word() == 0x10);
    test.Select(Id::PaperSelection, "ALLPAGES");
    // INSERTSHEET is selected again from ALLPAGES, so that it is a change once more. With no
    // insert set beforehand the word ends at 0x4 instead of 0, so the selection supplies an insert
    // of its own.
    inserts = {};
    test.Select(Id::PaperSelection, "INSERTSHEET");
    CHECK(inserts.word() == 0x4);

    // Covers stay with two pages of their own only where the device offers them beside a selection.
    inserts = Flags<InsertFlag>{InsertFlag::FrontCover, InsertFlag::Sheets};
    test.Select(Id::PaperSelection, "FIRSTLAST");
    CHECK(inserts.word() == (test.context().has(FeatureId::CoversWithPaperSelection) ? 0x1 : 0x0));
}

TEST_CASE("choosing paper by type remembers the source for the way back") {
    const TestSettings test(DeviceModel::Colour);
    test.Select(Id::PaperSelection, "INSERTSHEET");
    test.Select(Id::TextPaperSource, "CASSETTE2");

    test.Select(Id::PaperMethod, "PAPERTYPE");
    // While paper is chosen by type the public source field holds 500, so CASSETTE2, which is
    // stored there as 3, has to be remembered somewhere else. The Reload below checks that this
    // memory outlasts a fresh reading of the record.
    CHECK(test.settings().dm.dmDefaultSource == 500);
    CHECK(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType));
    test.Reload();
    test.Select(Id::PaperMethod, "PAPERSELECTION");
    CHECK(test.settings().dm.dmDefaultSource == 3);
    CHECK_FALSE(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType));
}

TEST_CASE("choosing paper by type remembers the source that was chosen last, not the one that was loaded") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    test.Select(Id::PaperSelection, "INSERTSHEET");
    test.Select(Id::TextPaperSource, "CASSETTE1");
    test.Reload();
    // CASSETTE1 was in the record at the last Reload and CASSETTE2 is chosen after it, so a memory
    // filled only on loading would bring back the wrong one.
    test.Select(Id::TextPaperSource, "CASSETTE2");

    test.Select(Id::PaperMethod, "PAPERTYPE");
    test.Select(Id::PaperMethod, "PAPERSELECTION");
    CHECK(test.settings().dm.dmDefaultSource == 3);
}

TEST_CASE("a record chosen by paper type that leaves no source to go back to goes back to the driver's") {
    const TestSettings test(DeviceModel::Colour);
    WorkingSettingsRecord& record = test.settings();
    const PaperSource driverSource = test.context().driverData().defaultSource;
    // Without this guard the last check could pass with no source restored at all.
    REQUIRE(driverSource != PaperSource::None);
    test.Select(Id::PaperSelection, "INSERTSHEET");

    record.setDefaultSource(PaperSource::None);
    // Loading a record without a source first leaves nothing to remember from CASSETTE2 or any
    // earlier choice, before the record by paper type is loaded.
    test.Reload();
    record.setDefaultSource(PaperSource::ByPaperType);
    record.pdl.paper.flags.Set(PaperFlag::ByPaperType);
    test.Reload();
    REQUIRE(test.value(Id::PaperMethod) == "PAPERTYPE");
    test.Select(Id::PaperMethod, "PAPERSELECTION");
    CHECK(record.defaultSource() == driverSource);
}

TEST_CASE("where source and type both apply to all pages, the paper method's command has nothing to set") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::SelectPaperType);
    test.Rebuild();
    REQUIRE(test.value(Id::PaperSelection) == "ALLPAGES");
    // The command answers Ok although the method stays PAPERSELECTION, so a caller cannot take Ok
    // as proof of a change here.
    CHECK(test.Set(SdkFunctionId::PaperMethod, 1) == SdkResult::Ok);
    CHECK(test.value(Id::PaperMethod) == "PAPERSELECTION");

    test.Select(Id::PaperSelection, "FIRSTLAST");
    CHECK(test.Set(SdkFunctionId::PaperMethod, 1) == SdkResult::Disabled);
    // A list that cannot change refuses before it looks for the value.
    CHECK(test.Run(SdkMode::SetValue, SdkFunctionId::PaperMethod) == SdkResult::Disabled);
    test.Select(Id::PaperSelection, "INSERTSHEET");
    CHECK(test.Set(SdkFunctionId::PaperMethod, 1) == SdkResult::Ok);
    CHECK(test.value(Id::PaperMethod) == "PAPERTYPE");
}

TEST_CASE("switching carbon copies off forgets their sources") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.flags.Set(PaperFlag::CarbonCopy);
    paper.carbonCopySources[0] = PaperSource::Drawer2;
    test.Reload();

    CmSvItem& box = test.item(Id::CarbonCopy);
    // Storing while the box is still on must keep the sources; they go only with the store that
    // follows the switch to off.
    box.StoreToRecord(test.settings());
    CHECK(paper.carbonCopySources[0] == PaperSource::Drawer2);
    dynamic_cast<CmSvOnOff&>(box).Assign(false);
    box.StoreToRecord(test.settings());
    CHECK_FALSE(paper.flags.has(PaperFlag::CarbonCopy));
    CHECK(paper.carbonCopySources[0] == PaperSource::None);
}

}  // namespace
}  // namespace velmo
