/*
 * Sets up device records in memory and checks how a job's finishing settings, read as ability
 * bits, decide which paper it may use. AddMedium switches a medium on with a weight range and a
 * set of abilities, while LibraryRow gives a paper that is judged by the switched-on medium it
 * stands for. The cases move from single rows and weights to whole jobs: picking a source medium,
 * building the set of usable media, and asking whether a finishing is blocked. Several cases
 * change one record step by step, so each check depends on the statements before it.
 */
#include "device/media/JobMedia.h"

#include <doctest/doctest.h>

#include <bit>

#include "core/datafile/DriverDataRecord.h"
#include "device/media/MediaCapability.h"
#include "device/media/PaperTypes.h"
#include "support/TestDevice.h"

namespace velmo {
namespace {

using enum MediaId;

// Brand and number together form the key of a library paper. The tests ask for number 301 of the
// same brand when they need a key that no row carries.
constexpr MediaChoice kBrandPaper{BrandId{7}, MediaId{300}};

// Rows made here share the key kBrandPaper, so a lookup by that key finds the row whatever its
// weight, material or kind. The colour is white; a test that needs another one sets it on the
// returned row.
DeviceMediaRow LibraryRow(uint16_t weight, Material material = Material::Plain, MediaKind kind = MediaKind::Ordinary) {
    return {.key = kBrandPaper, .weight = weight, .material = material, .kind = kind, .color = MediaColor::White};
}

// Enabling comes first and the abilities are written to the slot afterwards. The slot pointer is
// used directly, so media must be a number that has a slot.
void AddMedium(DeviceRecord& device, MediaId media, uint16_t minWeight, uint16_t maxWeight, uint32_t abilities = 0) {
    EnablePaperType(device, media, minWeight, maxWeight);
    // The abilities are assigned, not added to the old ones. A second call for the same medium
    // therefore replaces what the first one gave, which the ability tests use to take bits away
    // again.
    FindPaperTypeSlot(device, media)->abilities = MediaAbility{abilities};
}

TEST_CASE("a medium's row decides where its slot and its bit are stored") {
    // Rows do not follow the numeric order of the media: number 8 is row 0 and number 6 is row 51.
    // A number without a row gives an empty result, which has to stay distinct from the valid row
    // 0.
    CHECK(FindPaperTypeIndex(MediaId{8}) == 0);
    CHECK(FindPaperTypeIndex(MediaId{6}) == 51);
    for (const int id : {0, 3, 145, 0xFFFF}) CHECK_FALSE(FindPaperTypeIndex(MediaId(id)));

    DeviceRecord device = BareDevice();
    EnablePaperType(device, MediaId{144}, 60, 90);
    // The raw offsets pin the stored layout, so moving a field breaks these checks. The weight
    // range shares one 32-bit word, with the minimum in the low half and the maximum in the high
    // half. Medium 144 has row 109, and 109 = 13 * 8 + 5, so its bit is bit 5 of its byte, 0x20.
    CHECK(StoredAt(device, 10548) == 1);
    CHECK(StoredAt(device, 10560) == (90 << 16 | 60));
    CHECK(StoredAt<uint8_t>(device, 1361) == 0x20);
    CHECK(device.enabledMedia.nextRow(0) == 109);
    // The search starts at the row it is given, so from 110 on, just past the one enabled row, it
    // finds nothing.
    CHECK_FALSE(device.enabledMedia.nextRow(110));

    // The switch in the slot and the bit in enabledMedia are separate. Switching 144 off removes
    // its value but leaves its bit, and switching on Plain, which was never enabled here, does not
    // give it a value.
    SwitchPaperType(device, MediaId{144}, false);
    SwitchPaperType(device, Plain, true);
    CHECK_FALSE(GetPaperTypeValue(device, MediaId{144}));
    CHECK_FALSE(GetPaperTypeValue(device, Plain));
    CHECK(device.enabledMedia.has(MediaId{144}));

    // A reference weight stored in the device's slot takes the place of the table's weight.
    // Without a device the table's own weight is returned, and the printer's default medium has no
    // row at all.
    device.paperTypes[0].referenceWeight = 64;
    CHECK(FindBuiltinMediaRow(PaperTypeTable()[0].id, &device)->weight == 64);
    CHECK(FindBuiltinMediaRow(MediaId::Magnetic, nullptr)->weight == 950);
    CHECK_FALSE(FindBuiltinMediaRow(MediaId::PrinterDefault, &device));
}

TEST_CASE("narrow paper is refused up to 90 g/m2") {
    DeviceRecord device = BareDevice();
    // The mode has no effect while its flag is off: the limit is then 0, and even a weight of 0
    // does not meet it.
    device.details.userPaperWeightCheck = DetailMode::Mode1;
    CHECK(GetHeavyMediaLimit(device) == 0);
    CHECK_FALSE(CheckMediaWeightLimit(device, Plain, 90));
    CHECK_FALSE(CheckMediaWeightLimit(device, Plain, 0));

    device.enabled.Set(FlagId::UserPaperWeightCheck);
    // The limit is in tenths of a g/m2, while CheckMediaWeightLimit takes whole g/m2. The two
    // functions differ at the boundary: 90 still counts for CheckMediaWeightLimit, but 900 is
    // already too much for IsHeavyMediaAllowed.
    CHECK(GetHeavyMediaLimit(device) == 900);
    CHECK(IsHeavyMediaAllowed(device, 899));
    CHECK_FALSE(IsHeavyMediaAllowed(device, 0));
    CHECK_FALSE(IsHeavyMediaAllowed(device, 900));
    CHECK(CheckMediaWeightLimit(device, Heavy, 90));
    CHECK_FALSE(CheckMediaWeightLimit(device, Heavy, 91));
    // 6554 * 10 is 65540, which would become 4 in 16 bits and pass as a very light paper.
    CHECK_FALSE(CheckMediaWeightLimit(device, Heavy, 6554));  // ten times this wraps round in 16 bits
    CHECK_FALSE(CheckMediaWeightLimit(device, Labels, 60));
    CHECK_FALSE(CheckMediaWeightLimit(device, MediaId::Envelope, 60));
    // A weight of 0 means that none was given, so the medium's own weight decides: Plain lies
    // within the limit and Heavy does not.
    CHECK(CheckMediaWeightLimit(device, Plain, 0));
    CHECK_FALSE(CheckMediaWeightLimit(device, Heavy, 0));

    FindPaperTypeSlot(device, Plain)->referenceWeight = 105;
    CHECK_FALSE(CheckMediaWeightLimit(device, Plain, 0));
    CHECK(CheckMediaWeightLimit(device, Plain, 1));  // a weight given goes before the medium's own
}

TEST_CASE("a library medium stands for the switched-on medium of its make that is nearest in weight") {
    DeviceRecord device = BareDevice();
    AddMedium(device, Plain, 60, 90);
    AddMedium(device, Plain2, 100, 110);
    AddMedium(device, Heavy, 0, 200);
    AddMedium(device, TranslucentFilm, 100, 200);

    // The expected media agree with the distance to the nearest end of a range. 95 is 5 away from
    // both 90 and 100, and the tie goes to Plain; 96 is closer to 100. 150 is 40 from Plain2's 110
    // but 50 from Heavy's 200, and at 160 the two distances change places. Lying inside Heavy's 0
    // to 200 is thus not enough to win.
    const std::pair<uint16_t, MediaId> cases[] = {{80, Plain}, {95, Plain}, {96, Plain2}, {150, Plain2}, {160, Heavy}};
    for (const auto& [weight, expected] : cases) {
        CAPTURE(weight);
        CHECK(SelectMediaByWeight(device, LibraryRow(weight)) == expected);
    }

    DeviceMediaRow film = LibraryRow(150, Material::Film);
    // Material and colour come before weight. A white film matches none of the film media here, so
    // the answer falls back to Plain, although 150 gives Plain2 for plain material.
    CHECK(SelectMediaByWeight(device, film) == Plain);
    film.color = MediaColor{269};
    CHECK(SelectMediaByWeight(device, film) == TranslucentFilm);
}

TEST_CASE("each finishing of a job asks its own ability of the medium") {
    using Settings = WorkingSettingsRecord;
    struct Case {
        // The lambdas capture nothing, so they convert to plain function pointers. Each one writes
        // to freshly zeroed settings, and abilities is the full set of bits the medium then needs.
        void (*ask)(Settings&);
        uint32_t abilities;
    };
    const Case cases[] = {
        {[](Settings& s) { s.page.flags = PageFlag::TwoSided; }, 0x1},
        {[](Settings& s) { s.finishing.flags = FinishingFlag::Staple; }, 0x10},
        {[](Settings& s) { s.finishing.flags = FinishingFlag::ZFold; }, 0x4000},
        {[](Settings& s) { s.pdl.finishing.output = OutputFlag::CFold; }, 0x2000},
        {[](Settings& s) { s.pdl.finishing.finisher = FinisherFlag::DoubleParallelFold; }, 0x8000},
        {[](Settings& s) { s.pdl.finishing.finisher = FinisherFlag::HalfFold; }, 0x10000},
        {[](Settings& s) {
             // Settings of the early classes whose devices took a half fold for a Z-fold.
             s.header.familyNumber = 1095;
             s.pdl.finishing.finisher = FinisherFlag::HalfFold;
         },
         0x4000},
        {[](Settings& s) {
             s.header.familyNumber = 1096;
             s.pdl.finishing.finisher = FinisherFlag::HalfFold;
         },
         0x4000},
        {[](Settings& s) {
             // A booklet is printed on both sides, so 0x1 is asked as well as the booklet's own
             // 0x80000.
             s.page.layout = PageLayout::Booklet;
             s.pdl.finishing.output = OutputFlag::DeviceBooklet;
         },
         0x80001},
        {[](Settings& s) { s.pdl.finishing.finisher = FinisherFlag::CenterFold; }, 0x200},
        {[](Settings& s) { s.pdl.finishing.output = OutputFlag::PerfectBinding; }, 0x1000000},
        {[](Settings& s) { s.pdl.finishing.crease = Crease::Double; }, 0x8000000},
        {[](Settings& s) { s.pdl.finishing.perforation = Perforation::OnePlace; }, 0x800000},
        {[](Settings& s) {
             s.finishing.flags = FinishingFlag::Punch;
             s.pdl.finishing.punchType = PunchType::SaddleDouble;
         },
         0x200000},
        {[](Settings& s) {
             // Three abilities add up here: 0x1 for two sides, 0x100 for stitching as a cover and
             // 0x100000 for the crease. The inner pages' stitching bit, 0x200, is not asked when
             // no role is given.
             s.page.layout = PageLayout::Booklet;
             s.layout.booklet.flags = BookletFlag::SaddleStitch;
             s.source.selection = PaperSelection::AddCover;
             s.pdl.finishing.crease = Crease::Single;
         },
         0x100101},
    };
    for (const Case& c : cases) {
        CAPTURE(c.abilities);
        Settings settings{};
        c.ask(settings);
        const JobUnderCheck job{settings, settings.pdl.finishing};
        DeviceRecord device = BareDevice();

        // The row weighs 80, inside Plain's 60 to 90, so it is judged by Plain's abilities. Plain
        // holds exactly the bits asked for, which shows that nothing more is needed.
        AddMedium(device, Plain, 60, 90, c.abilities);
        CHECK(CheckMediaRowForJob(device, job, LibraryRow(80)));
        const DeviceMediaRow rows[] = {LibraryRow(80)};
        CHECK(CheckJobMediaByIds(device, job, rows, kBrandPaper));
        CHECK_FALSE(CheckJobMediaByIds(device, job, rows, {BrandId{7}, MediaId{301}}));
        // Now Plain has all the other bits, so no other ability can stand in for the ones asked.
        AddMedium(device, Plain, 60, 90, ~c.abilities);
        CHECK_FALSE(CheckMediaRowForJob(device, job, LibraryRow(80)));
        // Each ability counts by itself: lacking the lowest or the highest of them is enough.
        for (const uint32_t lacking : {c.abilities & ~(c.abilities - 1), std::bit_floor(c.abilities)}) {
            // For 0x80001 the two rounds take away 0x1 and then 0x80000. Where a case has one bit,
            // both rounds remove that same bit.
            AddMedium(device, Plain, 60, 90, c.abilities & ~lacking);
            CHECK_FALSE(CheckMediaRowForJob(device, job, LibraryRow(80)));
        }
    }
}

TEST_CASE("tab paper is media 22 and 43 to 46, and only as a built-in medium") {
    for (const int media : {22, 43, 44, 45, 46}) CHECK(IsTabPaperMedia(MediaId(media)));
    for (const int media : {21, 23, 42, 47}) CHECK_FALSE(IsTabPaperMedia(MediaId(media)));
    CHECK(IsTabMedia({.media = Tab2}));
    // The same number under a brand is a different paper, so the number alone must not decide.
    CHECK_FALSE(IsTabMedia({BrandId{7}, Tab2}));
}

TEST_CASE("tab paper needs collated copies of whole pages") {
    const DeviceRecord device = BareDevice();
    const DeviceMediaRow tab = LibraryRow(150, Material::Plain, MediaKind::Tab);
    WorkingSettingsRecord settings{};
    // The job is built once, before the settings change, and the later checks still see the
    // changes. It refers to the settings rather than copying them, so they must outlive it.
    const JobUnderCheck job{settings, settings.pdl.finishing};
    CHECK_FALSE(CheckMediaRowForJob(device, job, tab));

    settings.finishing.flags = FinishingFlag::Collate;
    CHECK(CheckMediaRowForJob(device, job, tab));

    // Collate is still set, so the layout alone makes the difference.
    settings.page.layout = PageLayout::MultiplePages;
    CHECK_FALSE(CheckMediaRowForJob(device, job, tab));
}

TEST_CASE("a job's medium is a loaded one if possible, then a built-in one, then one of the library") {
    DeviceRecord device = BareDevice();
    // Stapling asks for 0x10, which Plain and Recycled have and Bond lacks. The driver's list puts
    // Recycled before Plain, so the result tells whether the loaded media or the list decided.
    AddMedium(device, Plain, 60, 90, 0x11);
    AddMedium(device, Recycled, 60, 90, 0x10);
    AddMedium(device, Bond, 60, 90, 0x01);
    DriverDataRecord driverData;
    driverData.media.entries = {{.value = Bond}, {.value = Recycled}, {.value = Plain}};
    const DeviceMediaRow rows[] = {LibraryRow(80)};
    WorkingSettingsRecord settings{};
    settings.finishing.flags = FinishingFlag::Staple;
    const auto select = [&] {
        return SelectSourceMedia(device, driverData, {settings, settings.pdl.finishing}, rows, MediaRole::Pages);
    };

    device.sourceInfo[0].media = Bond;
    device.sourceInfo[1].media = Recycled;
    device.sourceInfo[2].media = Plain;
    CHECK(select() == MediaChoice{BrandId::BuiltIn, Plain});

    // Plain is still in the third source but no longer counts once the source before it reads
    // NotLoaded. Bond cannot be stapled, so the choice passes to the driver's list, where Recycled
    // is the first that can.
    device.sourceInfo[1].media = NotLoaded;
    CHECK(select() == MediaChoice{BrandId::BuiltIn, Recycled});

    // Bond alone is left in the list, so the library paper is next; at 80 g/m2 it can stand for a
    // medium that staples.
    driverData.media.entries.resize(1);
    CHECK(select() == kBrandPaper);

    // Punching is asked on top of stapling, and no medium here has an ability for it, so the
    // result is empty.
    settings.finishing.flags.Set(FinishingFlag::Punch);
    CHECK_FALSE(select());
}

TEST_CASE("a stitched booklet's cover and its other pages ask different stitching of the usable media") {
    // Plain paper stitches only as a cover, recycled paper only as the pages inside one.
    DeviceRecord device = BareDevice();
    AddMedium(device, Plain, 60, 90, 0x1 | 0x100);
    AddMedium(device, Recycled, 60, 90, 0x1 | 0x200);
    WorkingSettingsRecord settings{};
    settings.page.layout = PageLayout::Booklet;
    settings.layout.booklet.flags = BookletFlag::SaddleStitch;
    settings.source.selection = PaperSelection::AddCover;
    const JobUnderCheck job{settings, settings.pdl.finishing};

    const MediaSet cover = BuildUsableMediaBits(device, job, MediaRole::Cover);
    CHECK(cover.has(Plain));
    CHECK_FALSE(cover.has(Recycled));
    for (const MediaRole role : {MediaRole::Pages, MediaRole::Interleaf}) {
        const MediaSet inner = BuildUsableMediaBits(device, job, role);
        CHECK_FALSE(inner.has(Plain));
        CHECK(inner.has(Recycled));
    }
}

TEST_CASE("only the media that the paper selection uses can block a finishing") {
    DeviceRecord device = BareDevice();
    AddMedium(device, Plain, 60, 90, 0x1);
    AddMedium(device, Tab, 100, 200);
    const DeviceMediaRow rows[] = {LibraryRow(150, Material::Plain, MediaKind::Tab)};
    PdlPaperSettings paper{
        .firstPageMedia = {.media = Plain}, .secondPageMedia = {.media = Tab}, .jobMedia = kBrandPaper};
    // paper is captured by reference, so the changes made to it further down reach the later
    // calls.
    const auto blocks = [&](PaperSelection selection, JobFinishing finishing) {
        return IsFinishingBlockedByJobMedia(device, paper, selection, finishing, rows);
    };

    CHECK_FALSE(blocks(PaperSelection::FirstAndLast, JobFinishing::Duplex));
    // This selection adds the second page's Tab, which has no abilities, so duplex is blocked by
    // that medium alone.
    CHECK(blocks(PaperSelection::FirstSecondAndLast, JobFinishing::Duplex));
    CHECK(blocks(PaperSelection::FirstAndLast, JobFinishing::Staple));

    device.enabled.Set(FlagId::DetectType2);
    CHECK(blocks(PaperSelection::AllPages, JobFinishing::NeedsOrdinarySheets));
    // A library medium that the device no longer lists is asked by its own number, for tab paper as for abilities.
    paper.jobMedia = {BrandId{9}, Tab};
    CHECK(blocks(PaperSelection::AllPages, JobFinishing::NeedsOrdinarySheets));
    paper.jobMedia = {BrandId{9}, Plain};
    CHECK_FALSE(blocks(PaperSelection::AllPages, JobFinishing::NeedsOrdinarySheets));
    paper.jobMedia = kBrandPaper;

    // The same question was answered with a block while the first page had Plain. With None there,
    // the second page's Tab no longer blocks, although it is still set.
    paper.firstPageMedia.media = None;
    CHECK_FALSE(blocks(PaperSelection::FirstSecondAndLast, JobFinishing::Duplex));
}

TEST_CASE(
    "a check that needs no ability passes, unless it is not about finishing, and the printer's medium takes any size") {
    const DeviceRecord device = BareDevice();
    CHECK(CheckDeviceCapabilityByKind(device, FinishingCheck::Collate, LibraryRow(80)));
    CHECK(CheckDeviceCapabilityByKind(device, FinishingCheck::Staple, {.key = {.media = PrinterDefault}}));
    CHECK(CheckDeviceCapabilityByKind(device, FinishingCheck::SaddleStitch, {.key = {.media = PrinterDefault}}));
    // The printer's own choice of medium takes any size.
    CHECK(IsPaperSizeAllowedForMedia(device, PaperCode::A3, PrinterDefault));
    CHECK_FALSE(IsPaperSizeAllowedForMedia(device, PaperCode::A3, Plain));
    // These kinds are not about finishing, and they are refused instead of passing as checks that
    // need no ability.
    for (const int kind : {1, 3, 11, 25, 58}) {
        CHECK_FALSE(CheckDeviceCapabilityByKind(device, FinishingCheck(kind), LibraryRow(80)));
    }

    // The last kind about finishing, with a medium that has its ability.
    DeviceRecord creasing = BareDevice();
    AddMedium(creasing, Plain, 60, 90, 0x8000000);
    CHECK(CheckDeviceCapabilityByKind(creasing, FinishingCheck::CreaseDouble, {.key = {.media = Plain}}));
}

TEST_CASE("a finishing is blocked by a medium that lacks any of the abilities it needs") {
    struct Case {
        int kind;
        uint32_t abilities;
    };
    // Kinds that share an ability, and the one that needs two.
    const Case cases[] = {{45, 0x10}, {46, 0x40}, {47, 0x40}, {27, 0x800}, {39, 0x2000000}, {44, 0x8000}, {48, 0x11}};
    for (const Case& c : cases) {
        CAPTURE(c.kind);
        DeviceRecord device = BareDevice();
        AddMedium(device, Plain, 60, 90, c.abilities);
        CHECK_FALSE(IsFinishingBlockedForMedia(device, Plain, FinishingCheck(c.kind)));
        // This clears the lowest bit: a single ability becomes 0, and 0x11 becomes 0x10, which
        // still staples but no longer prints on two sides. A true result means blocked, the
        // reverse of CheckDeviceCapabilityByKind.
        AddMedium(device, Plain, 60, 90, c.abilities & (c.abilities - 1));
        CHECK(IsFinishingBlockedForMedia(device, Plain, FinishingCheck(c.kind)));
        CHECK_FALSE(IsFinishingBlockedForMedia(device, PrinterDefault, FinishingCheck(c.kind)));
    }
    const DeviceRecord device = BareDevice();
    CHECK_FALSE(IsFinishingBlockedForMedia(device, Plain, FinishingCheck::Collate));
}

}  // namespace
}  // namespace velmo
