/*
 * Checks both directions of the conversion between tenths of a millimetre and hundredths of an
 * inch, with each sample also negated.
 */
#include <doctest/doctest.h>

#include <utility>

#include "context/Units.h"

namespace velmo {

// One inch is 254 tenths, so 13 gives 5.12 and becomes 5, while 14 gives 5.51 and becomes 6.
TEST_CASE("a length in inches is rounded to the nearest hundredth, the same on both sides of zero") {
    constexpr std::pair<int32_t, int32_t> kLengths[] = {{0, 0},  {1, 0},   {2, 1},     {13, 5},
                                                        {14, 6}, {50, 20}, {2159, 850}};
    for (const auto& [tenthsMm, hundredthsInch] : kLengths) {
        CHECK(ConvertMmTenthsToInchHundredths(tenthsMm) == hundredthsInch);
        CHECK(ConvertMmTenthsToInchHundredths(-tenthsMm) == -hundredthsInch);
    }
}

// Here 1 gives 2.54 and becomes 3, while 2 gives 5.08 and becomes 5.
TEST_CASE("a length in hundredths of an inch becomes tenths of a millimetre, halves away from zero") {
    constexpr std::pair<int32_t, int32_t> kLengths[] = {{0, 0},     {1, 3},      {2, 5},      {3, 8},
                                                        {100, 254}, {850, 2159}, {1300, 3302}};
    for (const auto& [hundredthsInch, tenthsMm] : kLengths) {
        CHECK(InchHundredthsToMmTenths(hundredthsInch) == tenthsMm);
        CHECK(InchHundredthsToMmTenths(-hundredthsInch) == -tenthsMm);
    }
}

}  // namespace velmo
