#include <doctest/doctest.h>

#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("each list of sources offers the sources that can feed its sheets") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    // Choosing paper by type is no source.
    CHECK(test.options(SettingId::AllPagesSource) ==
          "AUTO MANUAL CASSETTE1 CASSETTE2 CASSETTE3 CASSETTE4 CASSETTE5 CASSETTE6");
    CHECK(test.options(SettingId::Transparency) ==
          "MANUAL CASSETTE1 CASSETTE2 CASSETTE3 CASSETTE4 CASSETTE5 CASSETTE6");
    CHECK(test.options(SettingId::InterleafSource).starts_with("AUTO MANUAL CASSETTE1"));

    // The sources of the other pages are one field.
    test.Select(SettingId::OtherPageSource, "CASSETTE2");
    CHECK(test.settings().dm.dmDefaultSource == 3);
    for (const SettingId id : {SettingId::AllPagesSource, SettingId::TextPaperSource, SettingId::OtherPage2ndSource}) {
        CAPTURE(std::to_underlying(id));
        CHECK(test.value(id) == "CASSETTE2");
    }

    // So is the source of the first page, which a cover also names; the second page's is its own.
    test.Select(SettingId::CoverPageSource, "CASSETTE3");
    CHECK(test.settings().source.firstPage == PaperSource::Drawer3);
    CHECK(test.value(SettingId::FirstPageSource) == "CASSETTE3");
    CHECK(test.value(SettingId::FirstPage2ndSource) == "CASSETTE3");
    CHECK(test.value(SettingId::SecondPage2ndSource) != "CASSETTE3");

    // A single-function printer feeds its interleaf sheets from neither the bypass nor the envelope feeder.
    test.device().kind = DeviceKind::Sfp;
    test.Reload();
    CHECK(test.options(SettingId::InterleafSource) ==
          "AUTO CASSETTE1 CASSETTE2 CASSETTE3 CASSETTE4 CASSETTE5 CASSETTE6");
}

}  // namespace
}  // namespace velmo
