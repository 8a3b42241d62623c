// The lists of paper types on the paper source page.

#include <doctest/doctest.h>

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

}  // namespace
}  // namespace velmo
