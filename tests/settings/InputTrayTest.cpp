#include <doctest/doctest.h>

#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("feed units are kept in the device record, which also says what is hidden") {
    TestSettings test;
    FeedUnits& feed = test.device().feed;
    feed.basicTray.option = FeedOption{0x7F};
    feed.optionCassette = {.hideFlags = 0x4000};
    feed.stackBypass = {.option = FeedOption{2}, .hideFlags = 0x80000000};
    test.Rebuild();

    CHECK(test.value(SettingId::InputTrayBasic) == "BASIC_7");
    CHECK(test.value(SettingId::InputTrayStackBypass) == "OFF");
    test.Select(SettingId::InputTrayOptionCassette, "OPTIONCASSETTE_8");
    CHECK(feed.optionCassette.option == FeedOption{0xFFFFFF});

    CHECK(test.Act(SettingId::InputTrayOptionCassette, {"HIDE", "OPTIONCASSETTE_7"}));
    CHECK_FALSE(test.Act(SettingId::InputTrayOptionCassette, {"HIDE", "OPTIONCASSETTE_1"}));
    CHECK_FALSE(test.Act(SettingId::InputTrayOptionCassette, {"HIDE"}));
    CHECK(test.Act(SettingId::InputTrayStackBypass, {"HIDE"}));
}

}  // namespace
}  // namespace velmo
