#include "devinfo/DevicePaperSizes.h"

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

}  // namespace
}  // namespace velmo
