/*
 * Checks the paper types of single pages, of interleaf sheets and of the paper-source-type list,
 * each of which pairs a list in the dialog with a medium in the record. Select and
 * SetMultiItemIndex change both, while SelectValue on the choice changes the list alone, and
 * several tests rely on that difference to see which side wins. A REFRESH names a coming setting
 * and filters the list by what each medium can take. When the current medium drops out, the first
 * row replaces it in the list and in the record.
 */
#include <doctest/doctest.h>

#include "device/media/PaperTypes.h"
#include "settings/items/source/PaperTypeItems.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// The page types alone, on a device where plain paper takes staples and punches and recycled paper only punches.
struct PageTypes : TestSettings {
    // The two media differ in stapling alone, so a missing RECYCLED row points to the staple and
    // nothing else. Both get the Interleaf ability because the interleaf list is tested with them
    // as well. Rebuild follows the changes and makes just the page type items.
    PageTypes() : TestSettings(DeviceModel::Colour) {
        constexpr Flags<MediaAbility> kPunched{MediaAbility::Interleaf, MediaAbility::Punch};
        FindPaperTypeSlot(device(), MediaId::Plain)->abilities.Set(kPunched | MediaAbility::Staple);
        Flags<MediaAbility>& recycled = FindPaperTypeSlot(device(), MediaId::Recycled)->abilities;
        recycled.Set(kPunched);
        recycled.Clear(MediaAbility::Staple);
        Rebuild(GetPageTypeItems());
    }

    // Spaces around both strings make the keyword match as a whole, not as part of a longer one.
    bool offers(SettingId id, std::string_view keyword) const {
        return (" " + options(id) + " ").find(" " + std::string(keyword) + " ") != std::string::npos;
    }
};

TEST_CASE("a page's paper type follows the finishing that the rules are about to set") {
    const PageTypes test;
    test.Select(SettingId::OtherPageType, "PLANE");
    CHECK(test.Act(SettingId::OtherPageType, {"REFRESH", "FINIMETHOD", "STAPLE"}) == "PLANE");
    CHECK_FALSE(test.offers(SettingId::OtherPageType, "RECYCLED"));
    CHECK(test.Act(SettingId::OtherPageType, {"REFRESH", "FINIMETHOD", "OFF"}) == "PLANE");
    // The row has to be back before it can be chosen for the next step.
    REQUIRE(test.offers(SettingId::OtherPageType, "RECYCLED"));

    // A medium that cannot take the new finishing gives way to the first row, in the record too.
    test.Select(SettingId::OtherPageType, "RECYCLED");
    CHECK(test.Act(SettingId::OtherPageType, {"REFRESH", "FINIMETHOD", "STAPLE"}) == "PRINTERDEFAULT");
    CHECK(test.settings().pdl.paper.jobMedia.media == MediaId::PrinterDefault);

    // The pages that share a medium show it together.
    test.Select(SettingId::FirstPageType, "RECYCLED");
    CHECK(test.value(SettingId::CoverPageType) == "RECYCLED");
    CHECK(test.settings().pdl.paper.firstPageMedia.media == MediaId::Recycled);
}

TEST_CASE("a page's list keeps the type chosen in it, and the interleaf list the type that the record holds") {
    const PageTypes test;
    test.Select(SettingId::FirstPageType, "RECYCLED");
    // The record still holds RECYCLED at this point, and only the list has moved to PLANE. ROTATE
    // OFF excludes neither medium, so the answer shows which of the two the refresh keeps.
    test.choice(SettingId::FirstPageType).SelectValue(MediaId::Plain);
    CHECK(test.Act(SettingId::FirstPageType, {"REFRESH", "ROTATE", "OFF"}) == "PLANE");

    test.Select(SettingId::InterleafType, "RECYCLED");
    test.choice(SettingId::InterleafType).SelectValue(MediaId::Plain);
    CHECK(test.Act(SettingId::InterleafType, {"REFRESH", "ROTATE", "OFF"}) == "RECYCLED");
}

TEST_CASE("INDEXSTORE stores the type at the head of a page's list") {
    const PageTypes test;
    const auto rows = test.choice(SettingId::FirstPageType).options();
    REQUIRE(rows.size() >= 2);
    MediaChoice& stored = test.settings().pdl.paper.firstPageMedia;
    const auto storedAfterIndexStore = [&] {
        // The record gets a medium different from the expected one, so that the check sees whether
        // INDEXSTORE really wrote.
        stored = {BrandId::BuiltIn, MediaId{150}};
        CHECK(test.Act(SettingId::FirstPageType, {"INDEXSTORE"}));
        return stored.media;
    };
    // Tab paper at the head is passed over, and then the second row is the one stored; hence the
    // two rows required above.
    CHECK(storedAfterIndexStore() == rows[IsTabPaperMedia(rows[0].value.as<MediaId>()) ? 1 : 0].value.as<MediaId>());
}

TEST_CASE("the paper-source-type list gives a type that it does not offer way to its first, in the record too") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::MediaLibrary);
    test.Rebuild();
    CmSvMulti& list = test.choice(SettingId::AllPagesType);
    test.settings().pdl.paper.jobMedia.media = MediaId{150};
    // Loading can write as well: a medium without a row is replaced by row 0, and the record is
    // changed to match.
    REQUIRE(list.LoadFromRecord(test.settings()));
    REQUIRE_FALSE(list.options().empty());
    CHECK(list.currentIndex() == 0);
    CHECK(test.settings().pdl.paper.jobMedia.media == list.options()[0].value.as<MediaId>());
}

TEST_CASE("the paper-source-type list stores its type, and the inserted sheets follow the paper selection") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::MediaLibrary);
    test.Rebuild();
    PdlPaperSettings& paper = test.settings().pdl.paper;
    const CmSvMulti& list = test.choice(SettingId::AllPagesType);
    REQUIRE(list.options().size() >= 2);
    // Each call starts with the six lowest bits of the insertion word set, so the result shows
    // exactly which ones a paper selection keeps.
    const auto choose = [&](size_t row, PaperSelection selection) {
        test.settings().source.selection = selection;
        paper.inserts = Flags<InsertFlag>::FromWord(0x3F);
        test.manager().SetMultiItemIndex(SettingId::AllPagesType, row);
        CHECK(paper.jobMedia.media == list.options()[row].value.as<MediaId>());
        return paper.inserts.word();
    };
    // The expected words are for a medium that is no tab paper.
    REQUIRE_FALSE(IsTabPaperMedia(list.options()[1].value.as<MediaId>()));
    // AllPages keeps 0x01 and 0x02 and drops every kind of inserted sheet; InsertSheets drops just
    // 0x20, which leaves 0x1F; AddCover clears the word. The rows go 1, 0, 1, so the later calls
    // each change the type.
    CHECK(choose(1, PaperSelection::AllPages) == 0x03);
    CHECK(choose(0, PaperSelection::InsertSheets) == 0x1F);
    CHECK(choose(1, PaperSelection::AddCover) == 0x0);
    CHECK_FALSE(test.Act(SettingId::AllPagesType, {"NOSUCHACTION"}));
}

TEST_CASE("a page type that the record leaves to the printer is not read as plain paper") {
    PageTypes test;
    test.device().enabled.Set(FlagId::SelectPaperType);
    test.Rebuild(GetPageTypeItems());
    // The behaviour is tied to this pair of features, so the test stops if the device does not
    // give it.
    REQUIRE(test.context().has(FeatureId::SelectPaperType));
    REQUIRE_FALSE(test.context().has(FeatureId::DefaultSourceType));
    test.Select(SettingId::FirstPageType, "RECYCLED");
    // RECYCLED was chosen first so that the outcome is visible: the load keeps what the list
    // shows, where a reading as plain paper would give PLANE.
    test.settings().pdl.paper.firstPageMedia.media = MediaId::PrinterDefault;
    test.Reload();
    CHECK(test.value(SettingId::FirstPageType) == "RECYCLED");
}

TEST_CASE("the interleaf sheets must take every finishing that the rules have named") {
    const PageTypes test;
    test.Act(SettingId::InterleafType, {"REFRESH", "FINIMETHOD", "STAPLE"});
    // The second refresh adds to the first. Recycled paper takes punching, so it would be offered
    // again if only the latest finishing counted.
    test.Act(SettingId::InterleafType, {"REFRESH", "PUNCH", "HOLE"});
    CHECK(test.offers(SettingId::InterleafType, "PLANE"));
    CHECK_FALSE(test.offers(SettingId::InterleafType, "RECYCLED"));

    // NONELIST holds when no plain or recycled medium is left for the sheets.
    MediaSet& enabled = test.device().enabledMedia;
    for (const MediaId media : {MediaId::Plain, MediaId::Recycled, MediaId::Recycled2, MediaId::Recycled7}) {
        enabled.Assign(media, false);
    }
    CHECK(test.Act(SettingId::InterleafType, {"NONELIST"}));
    // One recycled medium is enough to turn the answer. No refresh comes in between, so NONELIST
    // looks at the enabled media of the device at the time of asking.
    enabled.Assign(MediaId::Recycled7, true);
    CHECK_FALSE(test.Act(SettingId::InterleafType, {"NONELIST"}));
}

}  // namespace
}  // namespace velmo
