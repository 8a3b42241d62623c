#include <doctest/doctest.h>

#include <vector>

#include "core/datafile/DriverDataRecord.h"

#include "device/media/PaperTypes.h"
#include "settings/paper/MediaChoices.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

constexpr MediaChoice kPlain{BrandId::BuiltIn, MediaId::Plain};
constexpr MediaChoice kThick{BrandId::BuiltIn, MediaId::Thick};

TEST_CASE("only the media that the paper selection uses must come in the size of the sheet") {
    TestSettings test;
    WorkingSettingsRecord& record = test.settings();
    record.page.outputPaper.size = PaperCode::A4;
    record.pdl.finishing.output.Clear(OutputFlag::PerfectBinding);
    // The device has no thick paper at all.
    REQUIRE(FindPaperTypeSlot(test.device(), MediaId::Thick) == nullptr);
    PaperTypeSlot* plain = FindPaperTypeSlot(test.device(), MediaId::Plain);
    REQUIRE(plain);
    plain->sizes.Add(PaperCode::A4);

    PdlPaperSettings& media = record.pdl.paper;
    media.jobMedia = kPlain;
    media.firstPageMedia = kPlain;
    media.lastPageMedia = kThick;
    media.interleafPaper = kPlain;
    media.filmMedia = {};

    record.source.selection = PaperSelection::AllPages;
    CHECK(CheckMediaChoicesAgainstPaper(test.context(), record));
    record.source.selection = PaperSelection::FirstAndLast;
    CHECK_FALSE(CheckMediaChoicesAgainstPaper(test.context(), record));
    record.source.selection = PaperSelection::Transparency;
    CHECK(CheckMediaChoicesAgainstPaper(test.context(), record));

    media.lastPageMedia = {};
    record.source.selection = PaperSelection::FirstAndLast;
    CHECK(CheckMediaChoicesAgainstPaper(test.context(), record));
    plain->sizes.Remove(PaperCode::A4);
    CHECK_FALSE(CheckMediaChoicesAgainstPaper(test.context(), record));
}

TEST_CASE("envelope and postcard sizes take their medium, and every other size gives it up") {
    TestSettings test;
    WorkingSettingsRecord& record = test.settings();
    const auto adjusted = [&](PaperCode paper, MediaChoice medium) {
        record.page.outputPaper.size = paper;
        record.pdl.paper.jobMedia = medium;
        AdjustMainMediaForPaperKind(test.context(), record);
        return record.pdl.paper.jobMedia.media;
    };
    CHECK(adjusted(PaperCode::Envelope10, kPlain) == MediaId::Envelope);
    CHECK(adjusted(PaperCode::Envelope10, {BrandId::BuiltIn, MediaId::Envelope2}) == MediaId::Envelope2);
    CHECK(adjusted(PaperCode::Postcard, kPlain) == MediaId::Postcard);
    CHECK(adjusted(PaperCode::A4, {BrandId::BuiltIn, MediaId::Envelope2}) == MediaId::PrinterDefault);
    CHECK(adjusted(PaperCode::A4, {BrandId::BuiltIn, MediaId::Postcard}) == MediaId::PrinterDefault);
    CHECK(adjusted(PaperCode::A4, kThick) == MediaId::Thick);
}

TEST_CASE("a medium that can no longer carry the job is replaced from the trays, the device's media or the library") {
    TestSettings test;
    DeviceRecord& device = test.device();
    WorkingSettingsRecord& record = test.settings();
    ClearPaperTypeSlots(device);
    device.enabledMedia = {};
    device.enabled.Set(FlagId::MediaLibrary);
    REQUIRE_FALSE(test.context().has(FeatureId::NoMediaLibrary));
    REQUIRE_FALSE(test.context().has(FeatureId::SfpMediaLibrary));
    // A stapled one-sided job: plain paper staples and prints on both sides, the second plain paper and recycled paper
    // only staple, and bond paper is switched on but cannot be stapled.
    const auto offer = [&](MediaId media, Flags<MediaAbility> abilities) {
        EnablePaperType(device, media, 60, 105);
        FindPaperTypeSlot(device, media)->abilities = abilities;
    };
    offer(MediaId::Plain, {MediaAbility::Staple, MediaAbility::Duplex});
    offer(MediaId::Plain2, MediaAbility::Staple);
    offer(MediaId::Recycled, MediaAbility::Staple);
    offer(MediaId::Bond, {});
    record.page.layout = PageLayout::Normal;
    record.page.flags.Clear(PageFlag::TwoSided);
    record.finishing.flags.Set(FinishingFlag::Staple);
    record.source.selection = PaperSelection::AllPages;
    DriverDataRecord& driverData = *test.context().core().editableDriverData();
    driverData.media.supported = DataFlag{1};

    constexpr MediaChoice kBond{BrandId::BuiltIn, MediaId::Bond};
    constexpr MediaChoice kRecycled{BrandId::BuiltIn, MediaId::Recycled};
    constexpr MediaChoice kPlain2{BrandId::BuiltIn, MediaId::Plain2};
    constexpr MediaChoice kLower{BrandId{3}, MediaId{17}};
    constexpr MediaChoice kHigher{BrandId{3}, MediaId{18}};
    struct Case {
        const char* name;
        MediaChoice medium;
        std::vector<MediaChoice> trays;
        bool deviceMedia;
        std::vector<MediaId> library;
        MediaChoice expected;
    };
    const Case cases[] = {
        {"still fine", kRecycled, {kPlain}, true, {MediaId::Plain}, kRecycled},
        {"a later two-sided tray wins", kBond, {kBond, kPlain2, kPlain, kRecycled}, true, {MediaId::Plain}, kPlain},
        {"a one-sided tray stays", kBond, {kBond, kPlain2}, true, {MediaId::Plain}, kPlain2},
        {"the device's media, highest first", kBond, {kBond}, true, {MediaId::Plain}, kHigher},
        {"the first usable library medium", kBond, {}, false, {MediaId::Bond, MediaId::Recycled}, kRecycled},
        {"an enabled library medium", kBond, {}, false, {MediaId::Transparency, MediaId::Bond}, kBond},
        {"plain paper at last", kBond, {}, false, {MediaId::Transparency}, kPlain},
    };
    for (const Case& c : cases) {
        INFO(c.name);
        for (TrayStatus& tray : device.sourceInfo) tray.media = MediaId::NotLoaded;
        for (size_t i = 0; i < c.trays.size(); ++i) {
            device.sourceInfo[i].media = c.trays[i].media;
            device.sourceInfo[i].brand = c.trays[i].brand;
        }
        std::vector<DeviceMediaRow> rows;
        for (const MediaChoice key : {kLower, kHigher}) {
            if (!c.deviceMedia) break;
            rows.push_back(PlainLibraryPaper(80));
            rows.back().key = key;
        }
        test.SetDeviceMedia(rows);
        driverData.media.entries.clear();
        for (const MediaId media : c.library) driverData.media.entries.push_back({.value = media});

        record.pdl.paper.jobMedia = c.medium;
        RepairMediaChoices(test.context());
        CHECK(record.pdl.paper.jobMedia == c.expected);
    }
}

}  // namespace
}  // namespace velmo
