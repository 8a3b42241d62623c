#include <doctest/doctest.h>

#include "UI/dialogs/quality/ColorSample.h"

namespace velmo {
namespace {

TEST_CASE("the samples and the marker picture the objects adjusted or the kind of sample, in grey for black output") {
    const struct {
        const char* adjusted;  // images, graphics, text
        uint32_t sampleKind;
        uint16_t sample, greySample, marker, greyMarker;
    } kCases[] = {
        {"i..", 1, 6490, 6503, 6488, 6489},
        {".g.", 1, 6491, 6504, 6516, 6517},
        {"..t", 0, 6492, 6505, 6518, 6519},
        {"ig.", 1, 6493, 6506, 6520, 6521},
        {"i.t", 1, 6494, 6507, 6522, 6523},
        {".gt", 1, 6495, 6508, 6524, 6525},
        {"igt", 1, 6496, 6509, 6526, 6527},
        {"...", 1, 6496, 6509, 6526, 6527},
        // The other kinds of sample whatever is adjusted.
        {"i..", 2, 6510, 6511, 6528, 6529},
        {"..t", 3, 6512, 6513, 6530, 6531},
        {"igt", 4, 6514, 6515, 6532, 6533},
        {"i..", 5, 0, 0, 0, 0},
    };
    for (const auto& [adjusted, sampleKind, sample, greySample, marker, greyMarker] : kCases) {
        CAPTURE(adjusted);
        CAPTURE(sampleKind);
        ColorSettings color{};
        color.adjustImages = adjusted[0] == 'i';
        color.adjustGraphics = adjusted[1] == 'g';
        color.adjustText = adjusted[2] == 't';
        CHECK(std::to_underlying(GetSamplePictureId(color, sampleKind, true)) == sample);
        CHECK(std::to_underlying(GetSamplePictureId(color, sampleKind, false)) == greySample);
        CHECK(std::to_underlying(GetMarkerPictureId(color, sampleKind, true)) == marker);
        CHECK(std::to_underlying(GetMarkerPictureId(color, sampleKind, false)) == greyMarker);
    }
}

TEST_CASE("where colour matching rules adjustment out, the samples picture every object as adjusted") {
    for (const size_t blocked : {ColorSettings::kText, ColorSettings::kGraphics, ColorSettings::kImages}) {
        CAPTURE(blocked);
        ColorSettings color{};
        color.adjustImages = 1;
        color.objects[blocked].matching = MatchingState::Soravin;
        CHECK(std::to_underlying(GetSamplePictureId(color, 1, true)) == 6496);
        CHECK(std::to_underlying(GetMarkerPictureId(color, 0, false)) == 6527);
        // The other kinds of sample are not about objects.
        CHECK(std::to_underlying(GetSamplePictureId(color, 2, true)) == 6510);
    }
}

}  // namespace
}  // namespace velmo
