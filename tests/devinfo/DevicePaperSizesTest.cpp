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
    SetPaperSizeFlag(device, PaperCode::B5, PaperSizeFlag::Hidden);
    const DevicePaperRegions overseas{.overseas = true};

    // Nothing reported: the sizes stay as the type set them.
    ApplyPaperSizesAndMedia({}, {}, overseas, device);
    CHECK(IsPaperSizeFlagSet(device, PaperCode::Letter, PaperSizeFlag::On));

    // The media answers' list serves when the device's own is empty: A3 (1) and Oficio (62), which brings long bond.
    MediaInformationRecord media;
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
    answers->mediumSupported.rows[0].size = 2;
    ApplyPaperSizesAndMedia(*answers, media, overseas, device);
    CHECK(IsPaperSizeFlagSet(device, PaperCode::A4, PaperSizeFlag::On));
    CHECK_FALSE(IsPaperSizeFlagSet(device, PaperCode::A3, PaperSizeFlag::On));
}

}  // namespace
}  // namespace velmo
