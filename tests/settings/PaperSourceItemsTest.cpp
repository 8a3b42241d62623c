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

}  // namespace
}  // namespace velmo
