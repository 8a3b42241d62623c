#include "device/accounts/AccountRecord.h"

#include "support/TestText.h"

namespace velmo {

TEST_CASE("A PIN keeps its leading zeros") {
    CHECK(FormatZeroPadded({4, 42}) == L"0042");
    CHECK(FormatZeroPadded({1, 42}) == L"42");
    CHECK(FormatZeroPadded({0, 42}) == L"");
    CHECK(FormatZeroPadded({7, 1'234'567}) == L"1234567");
    CHECK_FALSE(FormatZeroPadded({8, 42}));
    CHECK_FALSE(FormatZeroPadded({7, 12'345'678}));
}

TEST_CASE("The earlier account record is spread over the current one") {
    Bytes earlier(204);
    for (size_t i = 0; i < earlier.size(); ++i) earlier[i] = static_cast<std::byte>(i);
    const auto record = UpgradeAccountData(earlier);
    REQUIRE(record);

    const std::pair<size_t, int> bytes[] = {{33, 33},   {34, 0},    {44, 44},   {45, 0},  {121, 121}, {122, 0},
                                            {314, 122}, {380, 188}, {384, 192}, {385, 0}, {388, 196}, {395, 203}};
    for (const auto& [offset, value] : bytes) CHECK(LoadAt<uint8_t>(BytesOf(*record), offset) == value);
    CHECK(record->size == 396);
    CHECK_FALSE(UpgradeAccountData(Bytes(205)));
}

}  // namespace velmo
