#include "core/datafile/DriverDataQueries.h"

#include <doctest/doctest.h>

#include "core/datafile/DriverDataFile.h"
#include "support/DataFiles.h"
#include "support/TestText.h"

namespace velmo::test {
namespace {

DriverDataRecord Sample() {
    return LoadDriverDataRecord(MakeDriverDataVariant(R"(Device {
        DitherSmoothingModes { DitherSmoothing value=ON; DitherSmoothing value=OFF }
        DeviceOptions { FontCards {
            FontCard name=First id=5 { CardFonts { Font name=A id=1; Font name=B id=2 } }
            FontCard name=Second id=6 { CardFonts { Font name=C id=3 } }
        } } })"))
        .value();
}

TEST_CASE("driver data items are values or addresses, as their ids say") {
    const DriverDataRecord record = Sample();
    const auto item = [&](uint32_t id) { return GetDataFileItem(record, DataFileItemId{id}); };
    const std::pair<uint32_t, uintptr_t> values[] = {
        {0x1000001, 5002},   {0x1000002, 0x10000}, {0x2000002, 9999}, {0x2000003, 50},  {0x2000012, 35},
        {0x2000023, 524288}, {0x20000B5, 1},       {0x2000111, 9},    {0x2000152, 110}, {0x2000182, 2},
        {0x4000022, 2},      {0x2000183, 0},       {0x2010182, 0},    {0x2000022, 0},   {0x2000000, 0},
        {0x2020002, 0},      {0x5000001, 0}};
    for (const auto& [id, value] : values) {
        CAPTURE(id);
        CHECK(item(id) == value);
    }
    CHECK(item(0x1010006) == reinterpret_cast<uintptr_t>(record.modelName.c_str()));
    CHECK(item(0x2010183) == reinterpret_cast<uintptr_t>(record.ditherSmoothing.entries.data()));
    REQUIRE(record.texts.size() == 5);
    CHECK(item(0x1010031) == reinterpret_cast<uintptr_t>(record.texts[0].c_str()));
    CHECK(item(0x1010035) == reinterpret_cast<uintptr_t>(record.texts[4].c_str()));
    CHECK(item(0x1010036) == 0);
}

TEST_CASE("driver data lists and values are measured, then copied whole or not at all") {
    const DriverDataRecord record = Sample();
    using enum DataFileListMode;
    Bytes buffer(1024, std::byte{0xEE});
    const Bytes untouched = buffer;

    CHECK(GetDataFileList(record, DataFileList{1}, All, {}).bytesNeeded == 156 * 56);
    CHECK(GetDataFileList(record, DataFileList{1}, All, buffer).error == ERROR_INSUFFICIENT_BUFFER);
    CHECK_FALSE(GetDataFileList(record, DataFileList{10}, DataFileListMode{2}, buffer));
    CHECK(GetDataFileList(record, DataFileList{10}, DataFileListMode{2}, std::span(buffer).first(156)).error ==
          ERROR_NOT_FOUND);
    CHECK_FALSE(GetDataFileList(record, DataFileList{6}, All, buffer));
    CHECK(GetDataFileValue(record, DataFileValue{2}, std::span(buffer).first(39)).error == ERROR_INSUFFICIENT_BUFFER);
    CHECK_FALSE(GetDataFileValue(record, DataFileValue{3}, buffer));
    CHECK(buffer == untouched);

    REQUIRE(GetDataFileList(record, DataFileList{1}, Default, buffer));
    CHECK(LoadAt<ValuePair>(buffer, 92) == ValuePair{2100, 2970});
    const auto destinations = GetDataFileList(record, DataFileList{2}, All, {});
    CHECK(destinations.bytesNeeded == 66 * record.destinations.size());
    CHECK(destinations.count == record.destinations.size());
    const auto defaultDestination = GetDataFileList(record, DataFileList{2}, Default, buffer);
    REQUIRE(defaultDestination);
    CHECK((defaultDestination.bytesNeeded == 66 && defaultDestination.count == 1));
    CHECK(LoadAt<uint16_t>(buffer, 64) == record.defaultDestination);
    REQUIRE(GetDataFileList(record, DataFileList{3}, Largest, buffer));
    CHECK(LoadAt<uint32_t>(buffer) == 1200U);
    REQUIRE(GetDataFileValue(record, DataFileValue{18}, buffer));
    CHECK(LoadAt<ValuePair>(buffer) == ValuePair{3302, 13200});

    CHECK(GetDataFileList(record, DataFileList{8}, All, buffer).bytesNeeded == 2 * 80 + 3 * 134);
    CHECK(LoadAt<uintptr_t>(buffer, 80 + 72) == reinterpret_cast<uintptr_t>(&buffer[2 * 80 + 2 * 134]));
    CHECK(LoadAt<uint16_t>(buffer, 2 * 80 + 2 * 134 + 132) == 3);

    CHECK(GetDataFileFlag(record, DataFileFlag{17}) == true);
    CHECK(GetDataFileFlag(record, DataFileFlag{32}) == false);
    CHECK_FALSE(GetDataFileFlag(record, DataFileFlag{33}).has_value());
}

}  // namespace
}  // namespace velmo::test
