/*
 * Tests how the paper sizes that a device reports turn into the driver's size flags, and how the
 * data file's list and the size class then settle which sizes are shown and on. The mapping from
 * device number to paper code is checked first by a table. The two functions that change a
 * DeviceRecord are run on records whose flags were set beforehand, mostly to the opposite of the
 * expected result, so that an untouched flag is noticed.
 */
#include "devinfo/DevicePaperSizes.h"

#include <memory>

#include "device/paper/PaperSizeFlags.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("device paper sizes map to the driver's codes that the resources and the device offer") {
    struct Case {
        uint32_t device;
        DevicePaperRegions regions;
        PaperCode paper;
    };
    constexpr DevicePaperRegions kNone{};
    constexpr DevicePaperRegions kOverseas{.overseas = true};
    constexpr DevicePaperRegions kJapanese{.japanese = true};
    // Some numbers depend on the region: 11 is Size11x17 overseas and Tabloid otherwise, 215 gives
    // a size overseas but none for Japanese, and 220 the reverse. 207 gives none even with both
    // regions on. 0x10002 must not be cut to its low half, 2, which would make it A4.
    const Case cases[] = {
        {2, kNone, PaperCode::A4},
        {13, kJapanese, PaperCode::Letter},
        {78, kNone, PaperCode{256}},
        {136, kNone, PaperCode{4656}},
        {11, kOverseas, PaperCode::Size11x17},
        {11, kNone, PaperCode::Tabloid},
        {215, kOverseas, PaperCode{4638}},
        {215, kJapanese, PaperCode::None},
        {220, kJapanese, PaperCode{4618}},
        {220, kOverseas, PaperCode::None},
        {207, {true, true}, PaperCode::None},
        {0, {true, true}, PaperCode::None},
        {0x10002, {true, true}, PaperCode::None},
    };
    for (const Case& sample : cases) {
        CAPTURE(sample.device);
        CHECK(MapDevicePaperSize(sample.device, sample.regions) == sample.paper);
    }
}

TEST_CASE("the paper sizes that the device reports come on and the others go off, unless it reports none") {
    DeviceRecord device{};
    for (const PaperCode code : {PaperCode::A4, PaperCode::Letter, PaperCode::B5}) {
        SetPaperSizeFlag(device, code, PaperSizeFlag::On);
    }
    // B5 is both on and hidden, and no list below names it, so it shows whether hidden sizes are
    // passed over when the others go off.
    SetPaperSizeFlag(device, PaperCode::B5, PaperSizeFlag::Hidden);
    const DevicePaperRegions overseas{.overseas = true};

    // Nothing reported: the sizes stay as the type set them.
    ApplyPaperSizesAndMedia({}, {}, overseas, device);
    CHECK(IsPaperSizeFlagSet(device, PaperCode::Letter, PaperSizeFlag::On));

    // The media answers' list serves when the device's own is empty: A3 (1) and Oficio (62), which brings long bond.
    MediaInformationRecord media;
    // 999 is no size of the driver's; it is skipped without spoiling the entries before it.
    media.mediumSupport = {{.size = 1}, {.size = 62}, {.size = 999}};
    auto answers = std::make_unique<DeviceInformationRecord>();
    ApplyPaperSizesAndMedia(*answers, media, overseas, device);
    CHECK(IsPaperSizeFlagSet(device, PaperCode::A3, PaperSizeFlag::On));
    CHECK(IsPaperSizeFlagSet(device, PaperCode::Oficio, PaperSizeFlag::On));
    CHECK(IsPaperSizeFlagSet(device, PaperCode::LongBond, PaperSizeFlag::On));
    CHECK_FALSE(IsPaperSizeFlagSet(device, PaperCode::A4, PaperSizeFlag::On));
    CHECK_FALSE(IsPaperSizeFlagSet(device, PaperCode::Letter, PaperSizeFlag::On));
    // A hidden size keeps its flags.
    CHECK(IsPaperSizeFlagSet(device, PaperCode::B5, PaperSizeFlag::On));

    // The device's own list comes first.
    answers->mediumSupported.count = 1;
    // The device's list now has A4 alone. A3 from the media answers goes off again, so the two
    // lists are not merged, and sizes that an earlier call turned on do not stay.
    answers->mediumSupported.rows[0].size = 2;
    ApplyPaperSizesAndMedia(*answers, media, overseas, device);
    CHECK(IsPaperSizeFlagSet(device, PaperCode::A4, PaperSizeFlag::On));
    CHECK_FALSE(IsPaperSizeFlagSet(device, PaperCode::A3, PaperSizeFlag::On));
}

TEST_CASE("the data file's sizes decide which are shown, the basic ones are always there, and the class the large") {
    // Builds the starting state, applies the data file's three sizes and returns the record. All
    // sizes start on, except A4, Custom and B4, which start hidden and off, so a basic size that
    // ends up shown and on must have been restored by the call.
    const auto apply = [](SizeClass sizeClass, bool mixedA4A5) {
        auto driverData = std::make_unique<DriverDataRecord>();
        for (const PaperCode code : {PaperCode::Legal, PaperCode::A3, PaperCode::Sra3}) {
            driverData->papers.push_back({.code = code});
        }
        DeviceRecord device{};
        device.sizeClass = sizeClass;
        device.enabled.Assign(FlagId::MixedPaperA4A5, mixedA4A5);
        for (const DevicePaperSize& size : GetPaperCodeList()) SetPaperSizeFlag(device, size.code, PaperSizeFlag::On);
        for (const PaperCode code : {PaperCode::A4, PaperCode::Custom, PaperCode::B4}) {
            SetPaperSizeFlag(device, code, PaperSizeFlag::Hidden);
            ClearPaperSizeFlag(device, code, PaperSizeFlag::On);
        }
        ApplyDevicePaperSizeList(*driverData, device);
        return device;
    };
    const auto shown = [](const DeviceRecord& device, PaperCode code) {
        return !IsPaperSizeFlagSet(device, code, PaperSizeFlag::Hidden);
    };
    const auto on = [](const DeviceRecord& device, PaperCode code) {
        return IsPaperSizeFlagSet(device, code, PaperSizeFlag::On);
    };

    const DeviceRecord wide = apply(SizeClass::A3, false);
    // Listed sizes keep their flags; the others are hidden and off, but for the ledger, which the list names as
    // either of its two codes.
    CHECK((shown(wide, PaperCode::Legal) && on(wide, PaperCode::Legal)));
    CHECK((shown(wide, PaperCode::Sra3) && on(wide, PaperCode::Sra3)));
    for (const PaperCode code :
         {PaperCode::Executive, PaperCode::A5, PaperCode::Envelope10, PaperCode::Banner297x1200}) {
        CAPTURE(code);
        CHECK_FALSE(shown(wide, code));
        CHECK_FALSE(on(wide, code));
    }
    CHECK((shown(wide, PaperCode::Tabloid) && on(wide, PaperCode::Tabloid)));
    // The basic sizes, and on this class A3 and B4, are shown and on whatever the list says.
    for (const PaperCode code :
         {PaperCode::A4, PaperCode::B5, PaperCode::Letter, PaperCode::Custom, PaperCode::A3, PaperCode::B4}) {
        CAPTURE(code);
        CHECK((shown(wide, code) && on(wide, code)));
    }
    // The data file does not list A5, yet MixedPaperA4A5 alone decides whether it gets the
    // long-edge flag: the two records compared here differ in nothing else.
    CHECK_FALSE(IsPaperSizeFlagSet(wide, PaperCode::A5, PaperSizeFlag::LongEdgeFeed));
    CHECK(IsPaperSizeFlagSet(apply(SizeClass::A3, true), PaperCode::A5, PaperSizeFlag::LongEdgeFeed));

    // The A4 class takes none of the large sizes, listed or not, and hides none that the list has.
    const DeviceRecord narrow = apply(SizeClass::A4, false);
    for (const PaperCode code : {PaperCode::A3, PaperCode::B4, PaperCode::Sra3, PaperCode::Tabloid,
                                 PaperCode::Size11x17, PaperCode::Size8K, PaperCode::Banner297x900}) {
        CAPTURE(code);
        CHECK_FALSE(on(narrow, code));
    }
    // A3 is in the data file's list, so it stays visible though it is off. B4 started hidden and
    // is not listed, and this class does not bring it back as the A3 class does.
    CHECK(shown(narrow, PaperCode::A3));
    CHECK_FALSE(shown(narrow, PaperCode::B4));
    CHECK((shown(narrow, PaperCode::A4) && on(narrow, PaperCode::A4) && on(narrow, PaperCode::Legal)));
}

}  // namespace
}  // namespace velmo
