/*
 * Drives the banner sheet's items through the test fixture and checks the finishing part of the
 * settings record after the steps. A case writes to the device or the record by hand, calls
 * Rebuild or Reload so that the items take the change up, then picks a keyword with Select and
 * looks at the record's fields and the item's list. Flag, source and medium sit in one shared
 * record, so the later steps of a case start from what the earlier ones left there.
 */
#include <doctest/doctest.h>

#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("the banner sheet's paper by type stands for its source, and going back restores the source") {
    TestSettings test(DeviceModel::Colour);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    finishing.bannerPaper = {};
    finishing.bannerSource = PaperSource::Drawer2;
    test.Reload();

    test.Select(SettingId::BannerSelectBy, "PAPER_TYPE");
    CHECK(finishing.bannerPaper.has(BannerPaperFlag::ByPaperType));
    // Choosing by type changes two fields together: the flag is set and the source gives up
    // Drawer2, which has to be remembered for the way back.
    CHECK(finishing.bannerSource == PaperSource::ByPaperType);
    // Already standing for the type, the source stays remembered.
    test.Select(SettingId::BannerSelectBy, "PAPER_TYPE");
    test.Select(SettingId::BannerSelectBy, "PAPER_SOURCE");
    CHECK_FALSE(finishing.bannerPaper.has(BannerPaperFlag::ByPaperType));
    CHECK(finishing.bannerSource == PaperSource::Drawer2);

    // Settings that come by paper type go back to the job's own paper source.
    finishing.bannerPaper = {BannerPaperFlag::ByPaperType};
    finishing.bannerSource = PaperSource::ByPaperType;
    // Drawer2, remembered in the first half, must not come back here. The expected source is the
    // one written into dmDefaultSource.
    test.settings().dm.dmDefaultSource = std::to_underlying(PaperSource::StackBypass);
    test.Rebuild();
    REQUIRE(test.value(SettingId::BannerSelectBy) == "PAPER_TYPE");
    test.Select(SettingId::BannerSelectBy, "PAPER_SOURCE");
    CHECK(finishing.bannerSource == PaperSource::StackBypass);
}

TEST_CASE("a banner sheet is printed on plain, recycled or coloured paper of the media library") {
    TestSettings test(DeviceModel::Colour);
    const std::string offered = test.options(SettingId::BannerSelectPaperType);
    CAPTURE(offered);
    CHECK(offered.find("PLANE") != std::string::npos);
    CHECK(offered.find("THICK") == std::string::npos);
    CHECK(offered.find("TRANSPARENCY") == std::string::npos);

    // A medium that the list lacks gives way to its first.
    test.settings().pdl.finishing.bannerMedia = MediaId::Transparency;
    test.Reload();
    CHECK(test.settings().pdl.finishing.bannerMedia != MediaId::Transparency);
    // The keywords stand in list order, so a match at the start means that the first row was
    // taken.
    CHECK(offered.starts_with(test.value(SettingId::BannerSelectPaperType)));
}

TEST_CASE("without a medium for the banner sheet its paper type is left to the printer") {
    TestSettings test(DeviceModel::Colour);
    // An empty set of enabled media leaves no first row to fall back on, so the stored Plain2
    // becomes PrinterDefault.
    test.device().enabledMedia = {};
    test.settings().pdl.finishing.bannerMedia = MediaId::Plain2;
    test.Rebuild();
    CHECK(test.options(SettingId::BannerSelectPaperType).empty());
    CHECK(test.settings().pdl.finishing.bannerMedia == MediaId::PrinterDefault);
}

TEST_CASE("a medium without a name in the media library is not offered, yet counts as one for the banner sheet") {
    TestSettings test(DeviceModel::Colour);
    auto& library = test.context().core().editableDriverData()->media.entries;
    std::erase_if(library, [](const MediaEntry& entry) { return entry.value != MediaId::Plain; });
    REQUIRE(library.size() == 1);
    library.front().name.clear();
    test.Rebuild();
    CHECK(test.options(SettingId::BannerSelectPaperType).empty());
    CHECK(test.Act(SettingId::BannerSelectBy, {"GETAVAILABLEMEDIATOP"}) == "ON");
}

TEST_CASE("the paper sources of the banner sheet leave out the choice by paper type") {
    TestSettings test(DeviceModel::Colour);
    const std::string sources = test.options(SettingId::BannerSelectPaper);
    CAPTURE(sources);
    // Checked first because a search in an empty list would find no PAPERTYPE either.
    CHECK_FALSE(sources.empty());
    CHECK(sources.find("PAPERTYPE") == std::string::npos);
}

}  // namespace
}  // namespace velmo
