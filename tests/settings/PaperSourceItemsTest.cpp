// The lists of the paper source page: paper types, and the sources of the pages.

#include <doctest/doctest.h>

#include "settings/items/source/PaperSelectionItems.h"
#include "support/DataFiles.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("without a media library the paper-type lists are empty, and neither load nor store a type") {
    const test::ScratchFile data(L"NoMediaLibrary.xpd",
                                 test::MakeDriverDataVariant("Device { MediaLibrary supported=FALSE }"));
    TestSettings test(DeviceModel::Colour, Audience::Dialogs, {data.path()});
    REQUIRE_FALSE(test.context().driverData().media.supported);
    test.device().enabled.Clear(FlagId::MediaLibrary);  // so that the page itself lists the types
    test.Rebuild();

    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.jobMedia.media = MediaId::Heavy;
    paper.firstPageMedia.media = MediaId::Heavy;
    test.Reload();

    for (const SettingId id : {SettingId::AllPagesType, SettingId::OtherPageType, SettingId::FirstPageType}) {
        INFO(std::to_underlying(id));
        CHECK(test.options(id).empty());
        CHECK_FALSE(test.item(id).LoadFromRecord(test.settings()));
        CHECK_FALSE(test.Act(id, {"INDEXSTORE"}));
        CHECK_FALSE(test.Act(id, {"REFRESH", "FINIMETHOD", "STAPLE"}));
    }
    test.manager().CommitItemChange(test.item(SettingId::AllPagesType));
    CHECK(paper.jobMedia.media == MediaId::Heavy);
    CHECK(paper.firstPageMedia.media == MediaId::Heavy);
}

TEST_CASE("the paper type of a single-function printer answers what a medium takes and where it is fed") {
    TestSettings test(DeviceModel::Colour);
    test.device().kind = DeviceKind::Sfp;
    test.device().enabled.Clear(FlagId::MediaLibrary);  // so that the page itself lists the type
    test.Rebuild();
    const auto ask = [&](std::initializer_list<const char*> words) {
        return test.Act(SettingId::PaperType, words).has_value();
    };

    CHECK(ask({"CHECKCAP", "INDEXTAB", "INDEXTAB_4"}));
    CHECK_FALSE(ask({"CHECKCAP", "INDEXTAB", "INDEXTAB_5"}));
    CHECK(ask({"CHECKCAP", "STAPLE", "NO_SUCH_MEDIUM"}));  // what the printer chooses takes anything
    CHECK_FALSE(ask({"CHECKCAP", "INDEXTAB"}));

    // Postcards and envelopes are fed wherever their size is.
    CHECK(ask({"CHECKCONFLICT_SOURCE_TYPE", "NO_SUCH_SOURCE", "POSTCARD", "JAPANESE_POSTCARD"}));
    CHECK_FALSE(ask({"CHECKCONFLICT_SOURCE_TYPE", "NO_SUCH_SOURCE", "PLANE", "A4"}));
    CHECK_FALSE(ask({"CHECKCONFLICT_SOURCE_TYPE", "NO_SUCH_SOURCE", "POSTCARD"}));
}

struct WithoutRules : TestSettings {
    WithoutRules() : TestSettings(DeviceModel::Colour) { Rebuild(); }

    /// Two sources that every list of the page offers.
    std::pair<PaperSource, PaperSource> twoSources() const {
        const auto rows = choice(SettingId::FirstPage2ndSource).options();
        REQUIRE(rows.size() >= 2);
        return {rows[0].value.as<PaperSource>(), rows[1].value.as<PaperSource>()};
    }

    SdkResult SetSelection(PaperSelectionValue value) const {
        return Run(SdkMode::SetValue, SdkFunctionId::PaperSelection, SdkBuffer::Of(value));
    }
};

TEST_CASE("the paper selection command sets the mode and the sources of its pages together") {
    const WithoutRules test;
    const auto [first, other] = test.twoSources();
    WorkingSettingsRecord& settings = test.settings();

    CHECK(test.SetSelection({.mode = 3, .firstPage = first, .otherPages = other}) == SdkResult::Ok);
    CHECK(settings.source.selection == PaperSelection::AddCover);
    CHECK(settings.source.firstPage == first);
    CHECK(settings.defaultSource() == other);

    PaperSelectionValue read{.secondPage = PaperSource{999}, .lastPage = PaperSource{999}};
    CHECK(test.Run(SdkMode::GetValue, SdkFunctionId::PaperSelection, SdkBuffer::Of(read)) == SdkResult::Ok);
    CHECK(read.mode == 3);
    CHECK(read.firstPage == first);
    CHECK(read.otherPages == other);
    CHECK(read.lastPage == PaperSource{999});  // not a page of this mode

    CHECK(test.SetSelection({.mode = 1, .firstPage = other, .otherPages = other, .lastPage = first}) == SdkResult::Ok);
    CHECK(settings.source.selection == PaperSelection::FirstAndLast);
    CHECK(settings.source.lastPage == first);
    read = {};
    CHECK(test.Run(SdkMode::GetValue, SdkFunctionId::PaperSelection, SdkBuffer::Of(read)) == SdkResult::Ok);
    CHECK(read.mode == 1);
    CHECK(read.firstPage == other);
    CHECK(read.otherPages == other);
    CHECK(read.lastPage == first);
}

TEST_CASE("a paper selection with a source that a page cannot take changes nothing") {
    const WithoutRules test;
    const auto [first, other] = test.twoSources();
    WorkingSettingsRecord& settings = test.settings();
    REQUIRE(test.SetSelection(
                {.mode = 2, .firstPage = first, .secondPage = first, .otherPages = first, .lastPage = first}) ==
            SdkResult::Ok);
    const WorkingSettingsRecord before = settings;
    const std::string firstPage = test.value(SettingId::FirstPage2ndSource);

    const PaperSelectionValue unlisted{
        .mode = 2, .firstPage = other, .secondPage = PaperSource{999}, .otherPages = first, .lastPage = other};
    CHECK(test.SetSelection(unlisted) == SdkResult::Unsupported);
    CHECK(settings.source.selection == before.source.selection);
    CHECK(settings.source.firstPage == before.source.firstPage);
    CHECK(settings.defaultSource() == before.defaultSource());
    CHECK(test.value(SettingId::FirstPage2ndSource) == firstPage);
    CHECK_FALSE(test.manager().FindItem(SettingId::FirstPage2ndSource)->changed());

    CHECK(test.SetSelection({.mode = 77, .otherPages = other}) == SdkResult::Unsupported);
    CHECK(settings.source.selection == before.source.selection);
    CHECK(settings.defaultSource() == first);
    // Inserted sheets only on a device that inserts them; the other modes do not ask for it.
    test.device().enabled.Clear(FlagId::InsertSheet);
    CHECK(test.SetSelection({.mode = 5, .otherPages = first}) == SdkResult::Unsupported);
    CHECK(test.SetSelection({.mode = 0, .otherPages = first}) == SdkResult::Ok);
}

}  // namespace
}  // namespace velmo
