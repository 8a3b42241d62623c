#include <doctest/doctest.h>

#include <utility>

#include "context/Units.h"

namespace velmo {

TEST_CASE("a length in inches is rounded to the nearest hundredth, the same on both sides of zero") {
    constexpr std::pair<int32_t, int32_t> kLengths[] = {{0, 0},  {1, 0},   {2, 1},     {13, 5},
                                                        {14, 6}, {50, 20}, {2159, 850}};
    for (const auto& [tenthsMm, hundredthsInch] : kLengths) {
        CHECK(ConvertMmTenthsToInchHundredths(tenthsMm) == hundredthsInch);
        CHECK(ConvertMmTenthsToInchHundredths(-tenthsMm) == -hundredthsInch);
    }
}

}  // namespace velmo
