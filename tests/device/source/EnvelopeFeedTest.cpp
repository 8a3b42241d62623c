/*
 * Checks how a device record leads to an envelope feed table, and how the rows of that table
 * answer for a paper source and an envelope. SelectEnvelopeFeedTable runs first, because
 * FindEnvelopeLoading and FindEnvelopeFeed both search the table it returns. The units in
 * device.feed then decide which rows hold, so the cases change a unit's option and expect another
 * picture or another yes or no. The two searches differ: a loading comes from the first row of the
 * source that holds, a feed from any row that holds.
 */
#include <doctest/doctest.h>

#include <utility>

#include "device/source/EnvelopeFeed.h"
#include "support/TestDevice.h"

namespace velmo {
namespace {

// Fills in the category and type index, which together with the product class decide whether the
// device has a feed table.
DeviceRecord DeviceOfType(ProductClass productClass, DeviceCategory category, uint32_t typeIndex) {
    DeviceRecord device = BareDevice(productClass);
    device.category = category;
    device.typeIndex = typeIndex;
    return device;
}

/// A press of the first feed table: bypass fitted, drawers of option 0x3F (mask 0x40), and the given deck.
DeviceRecord Press(uint32_t deck = 0) {
    DeviceRecord device = DeviceOfType(ProductClass::Pcl6, DeviceCategory::Press, 9);
    device.feed.stackBypass.option = FeedOption::Fitted;
    device.feed.basicTray.option = FeedOption{0x3F};
    // A deck of 0 makes no deck row hold. 0xFFFF answers to mask 0x10000 and 0x7FFFF to 0x80000,
    // just as 0x3F answers to 0x40: the mask is the option plus one.
    device.feed.optionDeck.option = FeedOption{deck};
    return device;
}

// Returns 0 when no loading is found, whether for want of a row that holds or of an entry for the
// envelope. A device without any table ends the test case at REQUIRE instead, so 0 cannot be
// mistaken for that.
uint16_t PictureOf(const DeviceRecord& device, PaperSource source, EnvelopeToFeed envelope) {
    const auto feed = SelectEnvelopeFeedTable(device.productClass, device);
    REQUIRE(feed);
    const auto loading = FindEnvelopeLoading(device, feed->table, source, envelope);
    return loading ? std::to_underlying(loading->picture) : 0;
}

TEST_CASE("only the device types that describe their envelope feed have a feed table") {
    struct Case {
        ProductClass productClass;
        DeviceCategory category;
        uint32_t typeIndex;
        uint16_t variant;  // 0: no table
    };
    using enum ProductClass;
    // Within this case Press is the category and hides the helper function of the same name, so
    // the records are built with DeviceOfType.
    constexpr DeviceCategory Press = DeviceCategory::Press;
    constexpr DeviceCategory LaterOfficeMfp = DeviceCategory::LaterOfficeMfp;
    // The type index counts only together with the class: a press of type 8 has a table under Krv
    // and Zepl, and one of type 9 under Pcl6 and Ps3, but not the other way round.
    const Case cases[] = {
        {Krv, Press, 8, 1},           {Zepl, Press, 8, 1},  {Pcl6, Press, 9, 1},          {Ps3, Press, 9, 1},
        {Pcl6, Press, 8, 0},          {Krv, Press, 9, 0},   {Pcl6, LaterOfficeMfp, 1, 2}, {Zepl, LaterOfficeMfp, 1, 2},
        {Pcl6, LaterOfficeMfp, 2, 0}, {KrvDl, Press, 8, 0}, {TessaroPcl6, Press, 9, 0},
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.productClass));
        CAPTURE(std::to_underlying(c.category));
        CAPTURE(c.typeIndex);
        const auto feed =
            SelectEnvelopeFeedTable(c.productClass, DeviceOfType(c.productClass, c.category, c.typeIndex));
        CHECK((feed ? feed->directionTableVariant : 0) == c.variant);
    }
}

TEST_CASE("a feed row holds only while every unit it names has its option, and never without a condition") {
    const DeviceRecord device = Press(0xFFFF);
    const FeedCondition drawers[] = {{FeedConditionUnit::BasicTray, UnitMask{0x40}}};
    const FeedCondition deck[] = {{FeedConditionUnit::BasicTray, UnitMask{0x40}},
                                  {FeedConditionUnit::OptionDeck, UnitMask{0x10000}}};
    // The drawer condition holds here and the deck condition does not, since the fitted deck has
    // mask 0x10000. One failing condition is enough to rule out the row.
    const FeedCondition otherDeck[] = {{FeedConditionUnit::BasicTray, UnitMask{0x40}},
                                       {FeedConditionUnit::OptionDeck, UnitMask{0x80000}}};
    const FeedCondition bypass[] = {{FeedConditionUnit::StackBypass, UnitMask{0x2}}};
    CHECK(MatchesFeedCondition(device, drawers));
    CHECK(MatchesFeedCondition(device, deck));
    CHECK_FALSE(MatchesFeedCondition(device, otherDeck));
    CHECK(MatchesFeedCondition(device, bypass));
    // An empty list has no condition that could fail, so a plain "all of them hold" test would
    // accept it. The rule is that such a row does not match.
    CHECK_FALSE(MatchesFeedCondition(device, {}));

    DeviceRecord noBypass = device;
    noBypass.feed.stackBypass.option = FeedOption::None;
    CHECK_FALSE(MatchesFeedCondition(noBypass, bypass));
}

TEST_CASE("the loading picture is that of the source's first row that holds, and of the envelope's first entry") {
    using enum EnvelopeStyle;
    // The last field alone separates the first two envelopes, and it changes the picture: 21050
    // without it, 21046 with it.
    const EnvelopeToFeed kaku2{PaperCode::EnvelopeKaku2, Japanese, false};
    const EnvelopeToFeed kaku2Flap{PaperCode::EnvelopeKaku2, Japanese, true};
    const EnvelopeToFeed customWestern{PaperCode::Custom, Western, false};
    const EnvelopeToFeed c5Flap{PaperCode::EnvelopeC5, Western, true};

    CHECK(PictureOf(Press(), PaperSource::StackBypass, kaku2) == 21050);
    CHECK(PictureOf(Press(), PaperSource::StackBypass, kaku2Flap) == 21046);
    CHECK(PictureOf(Press(), PaperSource::StackBypass, customWestern) == 21053);
    CHECK(PictureOf(Press(), PaperSource::Drawer4, kaku2) == 21058);
    CHECK(PictureOf(Press(), PaperSource::Drawer4, c5Flap) == 21056);

    // Drawer 5 is the deck's or the other deck's, and drawers 6 and 7 exist only with the other.
    CHECK(PictureOf(Press(0xFFFF), PaperSource::Drawer5, kaku2Flap) == 21064);
    // Same drawer and same envelope as the line above, but option 0x7FFFF makes the other deck's
    // row hold, so the picture moves from 21064 to 21068.
    CHECK(PictureOf(Press(0x7FFFF), PaperSource::Drawer5, kaku2Flap) == 21068);
    CHECK(PictureOf(Press(0x7FFFF), PaperSource::Drawer7, customWestern) == 21069);
    CHECK(PictureOf(Press(0xFFFF), PaperSource::Drawer6, kaku2) == 0);

    // No entry for the envelope, and no row for the source.
    CHECK(PictureOf(Press(), PaperSource::StackBypass, {PaperCode::EnvelopeC5, Western, false}) == 0);
    CHECK(PictureOf(Press(), PaperSource::Drawer1, kaku2) == 0);

    // Type 1 of this category selects the table of variant 2, where drawers 1 and 2 have rows of
    // their own and can show different pictures for one envelope.
    DeviceRecord office = DeviceOfType(ProductClass::Pcl6, DeviceCategory::LaterOfficeMfp, 1);
    office.feed.basicTray.option = FeedOption{0x1};
    CHECK(PictureOf(office, PaperSource::Drawer1, c5Flap) == 21057);
    CHECK(PictureOf(office, PaperSource::Drawer2, c5Flap) == 21070);
    CHECK(PictureOf(office, PaperSource::Drawer2, {PaperCode::EnvelopeYou0, Western, true}) == 21056);
    CHECK(PictureOf(office, PaperSource::StackBypass, kaku2) == 0);

    const auto feed = SelectEnvelopeFeedTable(ProductClass::Pcl6, office);
    // PictureOf gives back the picture alone, so the instructions are read from the loading
    // itself, with the arguments that gave picture 21057 above.
    CHECK(FindEnvelopeLoading(office, feed->table, PaperSource::Drawer1, c5Flap)->instructions == StringId{25517});
}

TEST_CASE("a source feeds an envelope from any of its rows that holds, turned unless a ZEPL feed forbids it") {
    using enum EnvelopeStyle;
    struct Case {
        DeviceRecord device;
        PaperSource source;
        EnvelopeToFeed envelope;
        bool rotate;
        bool fed;
    };
    const EnvelopeToFeed customWestern{PaperCode::Custom, Western, false};
    const EnvelopeToFeed customWesternFlap{PaperCode::Custom, Western, true};
    DeviceRecord zeplPress = Press();
    zeplPress.productClass = ProductClass::Zepl;
    // A ZEPL press has a table only as type 8. With the 9 that Press sets, the REQUIRE in the loop
    // would end the case.
    zeplPress.typeIndex = 8;
    DeviceRecord noBypass = Press();
    noBypass.feed.stackBypass.option = FeedOption::None;
    // The ZEPL rows show that turning is forbidden by envelope and not for the whole device: a
    // turned custom Western envelope is refused, while a turned Kaku 2 is still fed from the same
    // bypass.
    const Case cases[] = {
        {Press(), PaperSource::StackBypass, customWestern, false, true},
        {Press(), PaperSource::StackBypass, customWestern, true, true},
        {zeplPress, PaperSource::StackBypass, customWestern, false, true},
        {zeplPress, PaperSource::StackBypass, customWestern, true, false},
        {zeplPress, PaperSource::StackBypass, {PaperCode::EnvelopeKaku2, Japanese, false}, true, true},
        {noBypass, PaperSource::StackBypass, customWestern, false, false},
        {Press(), PaperSource::StackBypass, customWesternFlap, false, true},
        {Press(), PaperSource::StackBypass, {PaperCode::EnvelopeC5, Western, false}, false, false},
        {Press(), PaperSource::Drawer1, customWestern, false, false},
        // Only the other deck's row of drawer 5 holds, and only the decks feed this envelope.
        {Press(0x7FFFF), PaperSource::Drawer5, customWesternFlap, true, true},
        {Press(), PaperSource::Drawer3, {PaperCode::Custom, Western, true}, false, true},
        {Press(), PaperSource::Drawer5, customWesternFlap, false, false},
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.source));
        CAPTURE(std::to_underlying(c.envelope.paper));
        CAPTURE(c.rotate);
        const auto feed = SelectEnvelopeFeedTable(c.device.productClass, c.device);
        REQUIRE(feed);
        CHECK(FindEnvelopeFeed(c.device, feed->table, c.source, c.envelope, c.rotate) == c.fed);
    }
}

}  // namespace
}  // namespace velmo
