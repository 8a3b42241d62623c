#include "devicetype/DeviceTypeTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "devicetype/ModelCatalogue.h"
#include "devicetype/RecordReset.h"
#include "devicetype/TypeCapabilities.h"
#include "support/TestDevice.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using Category = DeviceCategory;
constexpr ProductClass kPcl6 = ProductClass::Pcl6;

DeviceRecord RecordOf(DeviceTypeId id, DeviceRecord device = BareDevice()) {
    device.typeIndex = id.index;
    ResetRecord(kPcl6, id.category, device);
    return device;
}

/// The details that differ between types, as one digit each in stored order.
std::string DetailDigits(const DeviceRecord& device) {
    std::string digits;
    for (const size_t offset :
         {36, 37, 41, 42, 43, 46, 47, 48, 49, 50, 52, 55, 56, 57, 58, 59, 61, 62, 63, 65, 67, 68, 72, 73, 74}) {
        digits += static_cast<char>('0' + StoredAt<uint8_t>(device, 11400 + offset));
    }
    return digits;
}

int CountFlags(const DeviceRecord& device) {
    const auto& words = device.enabled.words;
    return std::accumulate(std::begin(words), std::end(words), 0,
                           [](int sum, uint32_t word) { return sum + std::popcount(word); });
}

int CountMedia(const DeviceRecord& device) {
    return static_cast<int>(std::ranges::count(device.paperTypes, 1U, &PaperTypeSlot::on));
}

TEST_CASE("a type's values land where other drivers look for them") {
    struct Sample {
        DeviceTypeId id;
        uint16_t form;  // A4 in the low byte, mono in the high one
        std::array<uint32_t, 4> userPaper;
        uint32_t basicTray;
        uint32_t tonerDetail;
        std::string details;
        std::array<uint32_t, 16> flags;
        int media;
    };
    // clang-format off
    const Sample samples[] = {
        {{Category::Printer, 5}, 0x0101, {1270, 3556, 762, 2159}, 0, 0, "0000100134001010002013012",
         {0, 4, 0xEA00, 0x86, 0x1009, 0, 0x8004, 0x1110, 0xC00080, 0x30100, 0, 0x18120}, 7},
        {{Category::CompactMfp, 52}, 0x0101, {1270, 3556, 762, 2160}, 0, 0x80070010, "0300121122011410001013015",
         {2, 4, 0xE4140, 0x103886, 0x1100, 0, 0x18840C, 0x1110, 0xE00882, 0x32100, 0, 0x18122}, 22},
        {{Category::OfficeMfp, 40}, 0x0000, {984, 12000, 980, 3200}, 1, 0, "2222520332012011012023034",
         {0x17, 7, 0x400117, 0x18A6, 0x411383, 0, 0x12D59C, 0x2101D, 0xE00002, 0x30100, 0, 0x18128, 0, 0, 0, 4}, 34},
        {{Category::Press, 6}, 0x0000, {1820, 4877, 1397, 3302}, 31, 0, "2210400233011010002033112",
         {7, 5, 0x20011F, 0x1986, 0x129B, 0, 0x108094, 0x1012, 0xC00000, 0x30100, 0, 0x18928}, 48},
        {{Category::Press, 10}, 0x0000, {1480, 13000, 900, 3302}, 3, 0, "2222500332012012112023034",
         {0x17, 0x27, 0x40011F, 0x1CB5, 0x411383, 0, 0x12D19C, 0x2101C, 0xE00002, 0x33100, 0, 0x18168, 0, 0, 0, 4}, 78},
    };
    // clang-format on
    for (const Sample& sample : samples) {
        CAPTURE(sample.details);
        DeviceRecord device = BareDevice();
        SetTypeCapabilities(*FindDeviceTypeRow(kPcl6, sample.id)->capabilities, device);
        CHECK(StoredAt<uint16_t>(device, 4486) == sample.form);
        CHECK(StoredAt<std::array<uint32_t, 4>>(device, 4508) == sample.userPaper);
        CHECK(StoredAt(device, 11620) == sample.basicTray);
        CHECK(StoredAt(device, 17140) == sample.tonerDetail);
        CHECK(DetailDigits(device) == sample.details);
        CHECK(StoredAt<uint8_t>(device, 11460) == 1);
        CHECK(StoredAt<std::array<uint32_t, 16>>(device, 11372) == sample.flags);
        CHECK(CountMedia(device) == sample.media);
    }
}

TEST_CASE("types that are modelled on another have their own number of media and flags") {
    struct Sample {
        DeviceTypeId id;
        int media;
        int flags;
    };
    for (const auto& [id, media, flags] : {Sample{{Category::Controller, 1}, 56, 42},
                                           {{Category::Controller, 18}, 14, 38},
                                           {{Category::Controller, 37}, 41, 47},
                                           {{Category::LaterOfficeMfp, 1}, 41, 67}}) {
        DeviceRecord device = BareDevice();
        SetTypeCapabilities(*FindDeviceTypeRow(kPcl6, id)->capabilities, device);
        CHECK(CountMedia(device) == media);
        CHECK(CountFlags(device) == flags);
    }
}

TEST_CASE("every type can be applied, and leaves nothing of the one before") {
    DeviceRecord press = RecordOf({Category::Press, 10});
    press.finishing.Set(Finishing::Staple);
    press.enabled.Clear(FlagId::AutoCustomPaper);
    CopyText(press.typeInfo.displayName, L"Former");

    CHECK(GetDeviceTypeTable().size() == 208);
    CHECK(std::ranges::count(GetDeviceTypeTable(), false, &DeviceTypeTableRow::listed) == 8);
    for (const DeviceTypeTableRow& row : GetDeviceTypeTable()) {
        CAPTURE(row.id.category);
        CAPTURE(row.id.index);
        const DeviceRecord fresh = RecordOf(row.id);
        DeviceRecord changed = RecordOf(row.id, press);
        changed.resetTime = changed.sourceInfoTime = fresh.resetTime;
        CHECK(std::ranges::equal(BytesOf(changed), BytesOf(fresh)));
        CHECK(CountMedia(fresh) == std::ssize(row.capabilities->media));
        CHECK(IsPaperSizeFlagSet(fresh, PaperCode::A4, PaperSizeFlag::On));
    }
}

TEST_CASE("a reset keeps the installation's flags and the change counters") {
    DeviceRecord before = BareDevice();
    before.enabled.Set({FlagId::PrintProcessor, FlagId::PointAndPrintFetch, FlagId::BoxHold});
    before.changes.colorClass = 7;
    const DeviceRecord device = RecordOf({Category::Printer, 5}, before);
    CHECK(device.enabled.has(FlagId::PrintProcessor));
    CHECK(device.enabled.has(FlagId::PointAndPrintFetch));
    CHECK_FALSE(device.enabled.has(FlagId::AutoCustomPaper));  // though the class's defaults have it
    CHECK_FALSE(device.enabled.has(FlagId::BoxHold));
    CHECK(device.changes.colorClass == 7);
    CHECK(device.resetTime.wYear != 0);

    CHECK(RecordOf({Category::Generic}).autoGetDeviceInfo == 2);
    CHECK(RecordOf({Category::Default}).autoGetDeviceInfo == 0);
    CHECK(CountMedia(RecordOf({Category::Printer, 26})) == 0);
}

TEST_CASE("a type can take away sizes, two-sided printing and the bypass, and bring margins of its own") {
    CHECK(RecordOf({Category::CompactMfp, 21}).functions.has(DeviceFunction::Duplex));
    CHECK_FALSE(RecordOf({Category::CompactMfp, 22}).functions.has(DeviceFunction::Duplex));
    CHECK(RecordOf({Category::LaterOfficeMfp, 3}).feed.stackBypass.isFitted());
    CHECK_FALSE(RecordOf({Category::LaterOfficeMfp, 4}).feed.stackBypass.isFitted());
    CHECK(IsPaperSizeFlagSet(RecordOf({Category::OfficeMfp, 20}), PaperCode::Executive, PaperSizeFlag::On));
    CHECK_FALSE(IsPaperSizeFlagSet(RecordOf({Category::OfficeMfp, 21}), PaperCode::Executive, PaperSizeFlag::On));

    const DeviceRecord press = RecordOf({Category::Press, 10});
    CHECK(FindPaperTypeSlot(press, MediaId::Magnetic)->minWeight == 900);
    CHECK(FindPaperTypeSlot(press, MediaId::Magnetic)->maxWeight == 1000);

    using MarginRow = std::array<uint16_t, 9>;
    const DeviceRecord printer = RecordOf({Category::Printer, 20});
    CHECK(StoredAt<MarginRow>(printer, 5036 + 12 * 18) == MarginRow{178, 178, 100, 100, 118, 118, 178, 178, 4318});
    CHECK(printer.margins[39].paper == PaperCode::Banner297x1200);
    CHECK(StoredAt<MarginRow>(printer, 5036 + 40 * 18) == MarginRow{});
    CHECK(std::ranges::equal(BytesOf(RecordOf({Category::Printer, 5}).margins),
                             BytesOf(RecordOf({Category::Printer}).margins)));
}

TEST_CASE("the later office devices continue the numbers of the earlier ones") {
    CHECK(ToDisplayedType(ProductClass::Krv, {Category::LaterOfficeMfp, 2}) == DeviceTypeId{Category::OfficeMfp, 70});
    CHECK(FromDisplayedType(ProductClass::Krv, {Category::OfficeMfp, 70}) == DeviceTypeId{Category::LaterOfficeMfp, 2});
    for (const uint32_t bound : {68, 73}) {
        CHECK(FromDisplayedType(ProductClass::Krv, {Category::OfficeMfp, bound}).category == Category::OfficeMfp);
    }
}

TEST_CASE("a model name leads to a type, or else to a category") {
    constexpr std::string_view kNames[] = {"Alpha 1", "Alpha 2"};
    const DeviceTypeTableRow types[] = {{.id = {Category::Printer, 1}, .listed = false, .modelNames = kNames},
                                        {.id = {Category::Printer, 2}, .modelNames = std::span(kNames).first(1)}};
    const ControllerLine controllers[] = {{"Be-ta", 5}};
    const ModelFamilyRule families[] = {{{}, "Gamma", Category::Press, true},
                                        {RuleClass::Ps3, "Gamma", Category::CompactMfp},
                                        {{}, "Gam", Category::OfficeMfp}};
    const ModelCatalogue catalogue{types, controllers, families};

    CHECK(FindBuiltInTypeOfModel(catalogue, kPcl6, "ALPHA 1") == DeviceTypeId{Category::Printer, 2});
    CHECK_FALSE(FindBuiltInTypeOfModel(catalogue, kPcl6, "Alpha 2"));
    CHECK(FindCategoryByModelFamily(catalogue, kPcl6, "be-ta 9-x") == Category::Controller);
    CHECK_FALSE(FindCategoryByModelFamily(catalogue, kPcl6, "Be-ta 9"));
    CHECK_FALSE(FindCategoryByModelFamily(catalogue, ProductClass::Krv, "Be-ta 9-x"));
    CHECK(FindCategoryByModelFamily(catalogue, kPcl6, "gamma") == Category::Press);
    CHECK(FindCategoryByModelFamily(catalogue, ProductClass::Ps3, "Gamma 2") == Category::CompactMfp);
    CHECK(FindCategoryByModelFamily(catalogue, kPcl6, "Gamma 2") == Category::OfficeMfp);

    for (const auto [productClass, category] :
         {std::pair{5001, 1}, {5002, 9}, {5003, 1}, {5004, 9}, {5011, 10}, {5020, 11}}) {
        const auto driver = static_cast<ProductClass>(productClass);
        CHECK(FindCategoryByModelFamily(GetModelCatalogue(driver), driver, "Any") == static_cast<Category>(category));
        CHECK(GetDefaultCategory(driver) == static_cast<Category>(category));
    }
}

}  // namespace
}  // namespace velmo
