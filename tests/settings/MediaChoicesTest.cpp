/*
 * Checks how a job's media are tested against its sheet and finishing, and what replaces a medium
 * that no longer fits. Each case sets up the device's paper slots and the job's record, calls one
 * function and reads its answer or the changed jobMedia. A library row is judged through the slot
 * of the built-in paper it stands for, so the cases alter that slot's abilities and leave the row
 * alone. The role set in MediaCatalog and the paper selection decide together which abilities are
 * asked.
 */
#include <doctest/doctest.h>

#include <vector>

#include "core/datafile/DriverDataRecord.h"

#include "device/media/PaperTypes.h"
#include "devinfo/MediaCatalog.h"
#include "settings/paper/MediaChoices.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

constexpr MediaChoice kPlain{BrandId::BuiltIn, MediaId::Plain};
constexpr MediaChoice kThick{BrandId::BuiltIn, MediaId::Thick};

TEST_CASE("only the media that the paper selection uses must come in the size of the sheet") {
    TestSettings test;
    WorkingSettingsRecord& record = test.settings();
    record.page.paper.size = record.page.outputPaper.size = PaperCode::A4;
    record.page.flags.Clear(PageFlag::OutputSizeDiffers);
    record.pdl.finishing.output.Clear(OutputFlag::PerfectBinding);
    // The device has no thick paper at all.
    REQUIRE(FindPaperTypeSlot(test.device(), MediaId::Thick) == nullptr);
    PaperTypeSlot* plain = FindPaperTypeSlot(test.device(), MediaId::Plain);
    REQUIRE(plain);
    plain->sizes.Add(PaperCode::A4);

    PdlPaperSettings& media = record.pdl.paper;
    media.jobMedia = kPlain;
    media.firstPageMedia = kPlain;
    // This is the one unsuitable choice: AllPages and Transparency pass over it, and FirstAndLast
    // runs into it.
    media.lastPageMedia = kThick;
    media.interleafPaper = kPlain;
    media.filmMedia = {};

    record.source.selection = PaperSelection::AllPages;
    CHECK(CheckMediaChoicesAgainstPaper(test.context(), record));
    record.source.selection = PaperSelection::FirstAndLast;
    CHECK_FALSE(CheckMediaChoicesAgainstPaper(test.context(), record));
    record.source.selection = PaperSelection::Transparency;
    CHECK(CheckMediaChoicesAgainstPaper(test.context(), record));

    // An empty choice has no size to fail on, so the first page's plain paper now decides, and it
    // fails as soon as A4 is taken from its slot.
    media.lastPageMedia = {};
    record.source.selection = PaperSelection::FirstAndLast;
    CHECK(CheckMediaChoicesAgainstPaper(test.context(), record));
    plain->sizes.Remove(PaperCode::A4);
    CHECK_FALSE(CheckMediaChoicesAgainstPaper(test.context(), record));
}

TEST_CASE("a page larger than the device's sheets is checked on the sheet it is printed on") {
    TestSettings test;
    // The A2 step below counts on A3 being the largest sheet, so the device must not be of the A4
    // class.
    REQUIRE_FALSE(test.device().isA4Class());
    WorkingSettingsRecord& record = test.settings();
    record.pdl.finishing.output.Clear(OutputFlag::PerfectBinding);
    record.source.selection = PaperSelection::AllPages;
    record.pdl.paper.jobMedia = kPlain;
    PaperTypeSlot* plain = FindPaperTypeSlot(test.device(), MediaId::Plain);
    REQUIRE(plain);
    // With A3 as the only size left, a yes shows that A3 was looked up and not the A2 of the page.
    plain->sizes = {};
    plain->sizes.Add(PaperCode::A3);

    // An A2 page goes on A3, the largest sheet of its series.
    record.page.paper.size = record.page.outputPaper.size = PaperCode::A2;
    record.page.flags.Clear(PageFlag::OutputSizeDiffers);
    CHECK(CheckMediaChoicesAgainstPaper(test.context(), record));
    // An output size of its own is the sheet as it stands.
    record.page.flags.Set(PageFlag::OutputSizeDiffers);
    record.page.outputPaper.size = PaperCode::A4;
    CHECK_FALSE(CheckMediaChoicesAgainstPaper(test.context(), record));
    record.page.outputPaper.size = PaperCode::A3;
    CHECK(CheckMediaChoicesAgainstPaper(test.context(), record));
}

TEST_CASE("envelope and postcard sizes take their medium, and every other size gives it up") {
    TestSettings test;
    WorkingSettingsRecord& record = test.settings();
    // Both inputs are set on each call, because the adjustment overwrites jobMedia and would
    // otherwise hand its result on to the next check.
    const auto adjusted = [&](PaperCode paper, MediaChoice medium) {
        record.page.outputPaper.size = paper;
        record.pdl.paper.jobMedia = medium;
        AdjustMainMediaForPaperKind(test.context(), record);
        return record.pdl.paper.jobMedia.media;
    };
    CHECK(adjusted(PaperCode::Envelope10, kPlain) == MediaId::Envelope);
    // A medium that is already some kind of envelope is kept and not reset to the first kind.
    CHECK(adjusted(PaperCode::Envelope10, {BrandId::BuiltIn, MediaId::Envelope2}) == MediaId::Envelope2);
    CHECK(adjusted(PaperCode::Postcard, kPlain) == MediaId::Postcard);
    CHECK(adjusted(PaperCode::A4, {BrandId::BuiltIn, MediaId::Envelope2}) == MediaId::PrinterDefault);
    CHECK(adjusted(PaperCode::A4, {BrandId::BuiltIn, MediaId::Postcard}) == MediaId::PrinterDefault);
    // Only media tied to the special sizes are given up; thick paper stays on A4.
    CHECK(adjusted(PaperCode::A4, kThick) == MediaId::Thick);
}

TEST_CASE("a medium of the device's library is checked for the pages that the media library chooses for") {
    TestSettings test;
    DeviceRecord& device = test.device();
    WorkingSettingsRecord& record = test.settings();
    ClearPaperTypeSlots(device);
    // The device's paper stands for built-in plain paper; each check gives it other abilities.
    EnablePaperType(device, MediaId::Plain, 60, 105);
    // The stitch abilities matter only for a stitched booklet, so both the layout and the flag are
    // set for all the rows.
    record.page.layout = PageLayout::Booklet;
    record.layout.booklet.flags = BookletFlag::SaddleStitch;
    constexpr auto kAll = ~uint32_t{};
    constexpr uint32_t kCoverStitch = 0x100;  // as the cover of a stitched booklet
    constexpr uint32_t kInnerStitch = 0x200;  // as the pages inside it

    using Role = MediaLibraryRole;
    using enum PaperSelection;
    // The last three fields are the answers expected when the cover stitch, the inner stitch or
    // all abilities are taken away. With each ability present, every row must be usable.
    struct Case {
        const char* name;
        Role role;
        PaperSelection selection;
        bool quick;
        bool withoutCoverStitch;
        bool withoutInnerStitch;
        bool withoutAny;
    };
    // For the cover, 0x100 is asked: taking it away gives no, taking 0x200 away gives yes. For the
    // pages inside it is the other way round. A quick check skips both stitches but still refuses
    // a medium with no abilities, while tab paper passes even then.
    const Case cases[] = {
        {"no cover", Role::OtherPages, AllPages, false, true, false, false},
        {"no cover, for another use", Role::Interleaf, AllPages, false, true, false, false},
        {"the pages inside a cover", Role::OtherPages, AddCover, false, true, false, false},
        {"the cover", Role::FirstPage, AddCover, false, false, true, false},
        {"another use beside a cover", Role::Transparency, AddCover, false, false, true, false},
        {"other pages without a cover", Role::OtherPages, FirstAndLast, false, false, true, false},
        {"quick: no stitching", Role::FirstPage, AddCover, true, true, true, false},
        {"tab paper", Role::TabPaper, AddCover, false, true, true, true},
        {"tab paper of a source", Role::TabPaperOfSource, FirstAndLast, false, true, true, true},
        {"tab paper, quick", Role::TabPaper, AllPages, true, true, true, true},
    };
    const DeviceMediaRow row = PlainLibraryPaper(80);
    for (const Case& c : cases) {
        INFO(c.name);
        // The role outlives this temporary catalog: IsMediaRowUsable is given only the context and
        // still answers by it. It is therefore set anew for each row.
        MediaCatalog(test.context()).SetRole(c.role);
        record.source.selection = c.selection;
        const auto usable = [&](uint32_t abilities) {
            FindPaperTypeSlot(device, MediaId::Plain)->abilities = MediaAbility{abilities};
            return IsMediaRowUsable(test.context(), row, c.quick);
        };
        CHECK(usable(kAll));
        CHECK(usable(kAll & ~kCoverStitch) == c.withoutCoverStitch);
        CHECK(usable(kAll & ~kInnerStitch) == c.withoutInnerStitch);
        CHECK(usable(0) == c.withoutAny);
    }
}

TEST_CASE("a job stapled without staples asks a library medium to take that") {
    TestSettings test;
    DeviceRecord& device = test.device();
    ClearPaperTypeSlots(device);
    EnablePaperType(device, MediaId::Plain, 60, 105);
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::OtherPages);
    test.settings().pdl.finishing.finisher.Set(FinisherFlag::StapleFree);
    const DeviceMediaRow row = PlainLibraryPaper(80);
    const auto usable = [&](Flags<MediaAbility> abilities) {
        FindPaperTypeSlot(device, MediaId::Plain)->abilities = abilities;
        return IsMediaRowUsable(test.context(), row, false);
    };
    constexpr Flags<MediaAbility> kAll = Flags<MediaAbility>::FromWord(~uint32_t{});
    CHECK(usable(kAll));
    // One ability is cleared from a full set, so the refusal can come from nothing else.
    Flags<MediaAbility> withoutEcoStaple = kAll;
    withoutEcoStaple.Clear(MediaAbility::EcoStaple);
    CHECK_FALSE(usable(withoutEcoStaple));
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
    // Bond is enabled but useless for the stapled job. That makes it the medium to be replaced,
    // and later the one taken when only being enabled counts.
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
    // Two keys of the same brand that differ only in their number, to show which of two equally
    // able rows is taken.
    constexpr MediaChoice kLower{BrandId{3}, MediaId{17}};
    constexpr MediaChoice kHigher{BrandId{3}, MediaId{18}};
    // The places to look come in the order in which they are tried: the job's own medium, the
    // trays, the device's media, then the library list, with plain paper when all of them fail.
    struct Case {
        const char* name;
        MediaChoice medium;
        std::vector<MediaChoice> trays;
        bool deviceMedia;
        std::vector<MediaId> library;
        MediaChoice expected;
    };
    // In the second row the bond tray cannot staple and Plain2 can, but Plain further on also
    // prints on both sides and wins, although the job is one-sided. With no such tray, as in the
    // third row, Plain2 is kept.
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
        // The trays are emptied first, since a row with fewer trays would otherwise inherit media
        // from the row before.
        for (TrayStatus& tray : device.sourceInfo) tray.media = MediaId::NotLoaded;
        for (size_t i = 0; i < c.trays.size(); ++i) {
            device.sourceInfo[i].media = c.trays[i].media;
            device.sourceInfo[i].brand = c.trays[i].brand;
        }
        std::vector<DeviceMediaRow> rows;
        // Both rows are the same paper under different keys, added lowest first, so taking the
        // first one that fits would give the wrong answer.
        for (const MediaChoice key : {kLower, kHigher}) {
            if (!c.deviceMedia) break;
            rows.push_back(PlainLibraryPaper(80));
            rows.back().key = key;
        }
        // Without device media this passes an empty list, which also removes the rows of the case
        // before.
        test.SetDeviceMedia(rows);
        // The order of the entries counts. Bond then Recycled gives Recycled, the first that
        // staples. In Transparency then Bond neither will do, so the enabled Bond is taken, and
        // Transparency alone leaves plain paper.
        driverData.media.entries.clear();
        for (const MediaId media : c.library) driverData.media.entries.push_back({.value = media});

        record.pdl.paper.jobMedia = c.medium;
        RepairMediaChoices(test.context());
        CHECK(record.pdl.paper.jobMedia == c.expected);
    }

    // Where the printer chooses the medium itself, no medium is a choice, and one that cannot be kept becomes none.
    device.kind = DeviceKind::Sfp;
    REQUIRE(test.context().has(FeatureId::SfpMediaLibrary));
    // The tray holds recycled paper that would suit the job, so an empty choice that stays empty
    // shows that it was not treated as one to replace.
    device.sourceInfo[0].media = kRecycled.media;
    device.sourceInfo[0].brand = kRecycled.brand;
    device.sourceInfo[1].media = MediaId::NotLoaded;
    test.SetDeviceMedia({});
    record.pdl.paper.jobMedia = {};
    RepairMediaChoices(test.context());
    CHECK(record.pdl.paper.jobMedia == MediaChoice{});
    // With no tray loaded and no device media, bond has no replacement there. The result is the
    // empty choice, not the plain paper that the last row above ended with.
    device.sourceInfo[0].media = MediaId::NotLoaded;
    record.pdl.paper.jobMedia = kBond;
    RepairMediaChoices(test.context());
    CHECK(record.pdl.paper.jobMedia == MediaChoice{});
}

}  // namespace
}  // namespace velmo
