/*
 * Drives the paper-source settings from both sides: options and hide flags are written into the
 * device record and read back as keywords, and a selected keyword is read back from the record.
 * Rule questions go through Act, where an answer that holds a value means yes and an empty one
 * means no. Both test cases hold a reference to the record's feed units and change them in place.
 */
#include <doctest/doctest.h>

#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("feed units are kept in the device record, which also says what is hidden") {
    TestSettings test;
    FeedUnits& feed = test.device().feed;
    // One more than the stored value is the option's single bit: 0x7F + 1 = 0x80, which is bit 7
    // and so BASIC_7. The bypass's 2 gives 3, which is no single bit, so it stays OFF.
    feed.basicTray.option = FeedOption{0x7F};
    feed.optionCassette = {.hideFlags = 0x4000};
    feed.stackBypass = {.option = FeedOption{2}, .hideFlags = 0x80000000};
    test.Rebuild();

    CHECK(test.value(SettingId::InputTrayBasic) == "BASIC_7");
    // The record keeps the bits below the option's own one.
    feed.basicTray.option = FeedOption{0x3F};
    test.Rebuild();
    CHECK(test.value(SettingId::InputTrayBasic) == "BASIC_6");
    // A value that is one less than no option's mask chooses nothing, and the choice stays.
    feed.basicTray.option = FeedOption{5};
    test.Reload();
    CHECK(test.value(SettingId::InputTrayBasic) == "BASIC_6");
    CHECK(test.value(SettingId::InputTrayStackBypass) == "OFF");
    // Selecting writes the same form back: 0xFFFFFF is all 24 bits below 0x1000000.
    test.Select(SettingId::InputTrayOptionCassette, "OPTIONCASSETTE_8");
    CHECK(feed.optionCassette.option == FeedOption{0xFFFFFF});

    // A cassette is asked about by name, so 0x4000 hides OPTIONCASSETTE_7 but not
    // OPTIONCASSETTE_1, and no name gets a no. The bypass answers without a name.
    CHECK(test.Act(SettingId::InputTrayOptionCassette, {"HIDE", "OPTIONCASSETTE_7"}));
    CHECK_FALSE(test.Act(SettingId::InputTrayOptionCassette, {"HIDE", "OPTIONCASSETTE_1"}));
    CHECK_FALSE(test.Act(SettingId::InputTrayOptionCassette, {"HIDE"}));
    CHECK(test.Act(SettingId::InputTrayStackBypass, {"HIDE"}));
}

TEST_CASE("the rules may ask whether a source is fitted, and whether it takes a size") {
    TestSettings test(DeviceModel::Colour);
    // This printer's table has no envelope feeder.
    FeedUnits& feed = test.device().feed;
    // With the optional cassette and deck gone, the drawers come from each row's base cassettes
    // alone, which the rows that expect a drawer to be absent rely on.
    feed.optionCassette.option = feed.optionDeck.option = FeedOption::None;
    struct Case {
        const char* name;
        FeedOption basicTray;
        FeedOption bypass;
        FeedOption envelopeFeeder;
        const char* source;
        bool fitted;
    };
    constexpr FeedOption kNone = FeedOption::None;
    constexpr FeedOption kFitted = FeedOption::Fitted;
    constexpr FeedOption kOneDrawer = FeedOption::BaseCassettes1;
    constexpr FeedOption kTwoDrawers = FeedOption::BaseCassettes2;
    for (const Case row : {
             // CASSETTE2 of two drawers is found with and without the bypass or envelope feeder,
             // so neither may shift the drawer count.
             Case{"automatic selection always", kNone, kNone, kNone, "AUTO", true},
             Case{"the second of two drawers", kTwoDrawers, kFitted, kNone, "CASSETTE2", true},
             Case{"the second of one drawer", kOneDrawer, kFitted, kNone, "CASSETTE2", false},
             Case{"the second of two drawers, without the bypass", kTwoDrawers, kNone, kNone, "CASSETTE2", true},
             Case{"the third of two drawers, without the bypass", kTwoDrawers, kNone, kNone, "CASSETTE3", false},
             Case{"the second of two, with the envelope feeder", kTwoDrawers, kFitted, kFitted, "CASSETTE2", true},
             Case{"manual feed with the bypass", kTwoDrawers, kFitted, kNone, "MANUAL", true},
             Case{"manual feed without it", kTwoDrawers, kNone, kNone, "MANUAL", false},
             Case{"an inserter, which is no drawer", kOneDrawer, kFitted, kNone, "INSERTIONUNIT1", true},
             Case{"a source that the table lacks", kTwoDrawers, kFitted, kFitted, "NOSUCHSOURCE", false},
         }) {
        CAPTURE(std::string(row.name));
        feed.basicTray.option = row.basicTray;
        feed.stackBypass.option = row.bypass;
        feed.envelopeFeeder.option = row.envelopeFeeder;
        CHECK(test.Act(SettingId::PaperSourceTable, {"CHECKPAPERSOURCE", row.source}).has_value() == row.fitted);
    }

    // A size question needs a known source and a known size; an unknown or absent word is a plain
    // no.
    CHECK(test.Act(SettingId::PaperSourceTable, {"CHECKPAPERSIZE", "AUTO", "A4"}));
    CHECK_FALSE(test.Act(SettingId::PaperSourceTable, {"CHECKPAPERSIZE", "AUTO", "NOSUCHSIZE"}));
    CHECK_FALSE(test.Act(SettingId::PaperSourceTable, {"CHECKPAPERSIZE", "NOSUCHSOURCE", "A4"}));
    CHECK_FALSE(test.Act(SettingId::PaperSourceTable, {"CHECKPAPERSIZE", "AUTO"}));
    CHECK_FALSE(test.Act(SettingId::PaperSourceTable, {"CHECKPAPERSOURCE"}));
    CHECK_FALSE(test.Act(SettingId::PaperSourceTable, {"REFRESH", "AUTO"}));
}

}  // namespace
}  // namespace velmo
