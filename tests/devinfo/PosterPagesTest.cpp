#include "devinfo/PosterPages.h"

#include <doctest/doctest.h>

namespace velmo {
namespace {

TEST_CASE("the pages of a poster are listed as runs, within the poster's own pages") {
    struct Case {
        uint16_t mask;
        const wchar_t* text;
    };
    for (const auto& [mask, text] : {Case{0x0000, L""}, Case{0x0001, L"1"}, Case{0x000B, L"1-2,4"},
                                     Case{0x8001, L"1,16"}, Case{0xC005, L"1,3,15-16"}, Case{0xFFFF, L"1-16"}}) {
        CAPTURE(mask);
        CHECK(FormatPageRanges(mask) == text);
    }
    CHECK(GetPosterPageMask(PosterSize::TwoByTwo) == 0x000F);
    CHECK(GetPosterPageMask(PosterSize::ThreeByThree) == 0x01FF);
    CHECK(GetPosterPageMask(PosterSize::FourByFour) == 0xFFFF);
    CHECK(GetPosterPageMask(PosterSize::OneByTwo) == 0x0003);
    CHECK(GetPosterPageMask(PosterSize{7}) == 0);
}

}  // namespace
}  // namespace velmo
