#include "devicetype/DeviceTypeTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "device/media/PaperTypeTable.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/paper/PaperSizeTable.h"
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
        {{Category::Printer, 17}, 0x0100, {1270, 12000, 762, 3120}, 0, 0, "0200100332012220000113034",
         {2, 6, 0x280141, 0x200086, 0x801200, 0, 0x18800C, 0x1110, 0xE00082, 0x30100, 0, 0x18020}, 16},
        {{Category::OfficeMfp, 13}, 0x0101, {1397, 6300, 990, 2160}, 0, 0, "0200100332011010002013012",
         {2, 6, 0x200151, 0x1806, 0x1200, 0, 0x10800E, 0x1110, 0xC00080, 0x30100, 0, 0x18128}, 11},
        {{Category::OfficeMfp, 65}, 0x0001, {1270, 3556, 762, 2160}, 0, 0x80050000, "0300120332012320001013034",
         {0x12, 4, 0x80181, 0x1886, 0x1300, 0, 0x13C40D, 0x21115, 0xE00002, 0x32100, 0, 0x18128}, 23},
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

/// A record as a type finds it, with everything on that a type can take away.
DeviceRecord RecordForType() {
    DeviceRecord device = BareDevice();
    for (const DevicePaperSize& size : GetPaperCodeList()) SetPaperSizeFlag(device, size.code, PaperSizeFlag::On);
    device.functions.Set(DeviceFunction::Duplex);
    device.feed.stackBypass.option = FeedOption::Fitted;
    return device;
}

/// The sizes that the type switches off, by paper code in ascending order.
std::string SizesOff(const DeviceRecord& device) {
    std::vector<uint32_t> codes;
    for (const DevicePaperSize& size : GetPaperCodeList()) {
        // 11x17 is the sheet of Tabloid and shares its flags.
        if (size.code == PaperCode::Size11x17) continue;
        if (!IsPaperSizeFlagSet(device, size.code, PaperSizeFlag::On)) codes.push_back(std::to_underlying(size.code));
    }
    std::ranges::sort(codes);
    std::string text;
    for (const uint32_t code : codes) text += (text.empty() ? "" : " ") + std::to_string(code);
    return text;
}

/// The media that the type switches on, by id in ascending order, with their weights unless both are 0.
std::string MediaOn(const DeviceRecord& device) {
    std::vector<std::pair<uint32_t, const PaperTypeSlot*>> media;
    for (size_t row = 0; row < PaperTypeTable().size(); ++row) {
        if (device.paperTypes[row].on == 1)
            media.emplace_back(std::to_underlying(PaperTypeTable()[row].id), &device.paperTypes[row]);
    }
    std::ranges::sort(media);
    std::string text;
    for (const auto& [id, slot] : media) {
        text += (text.empty() ? "" : " ") + std::to_string(id);
        if (slot->minWeight != 0 || slot->maxWeight != 0) {
            text += ":" + std::to_string(slot->minWeight) + "-" + std::to_string(slot->maxWeight);
        }
    }
    return text;
}

TEST_CASE("a type switches off exactly its sizes, and on exactly its media with their weights") {
    struct Sample {
        DeviceTypeId id;
        std::string_view sizesOff;
        std::string_view media;
    };
    // clang-format off
    const Sample samples[] = {
        {{Category::Printer, 4}, "3 8 12 88 4318 4323 4446 4665 4666", "2 4 8 12 15 34 35"},
        {{Category::Printer, 17}, "34 88 4318 4323 4446 4600 4665 4666",
         "2:61-74 8:60-0 9:61-74 12:75-90 15:60-199 17:61-74 19:75-90 34:121-163 35:164-199 47:75-90 48:91-120 "
         "49:121-163 50:164-199 66:75-90 100:91-120 135:61-74"},
        {{Category::CompactMfp, 52}, "3 8 12 34 88 4318 4323 4446 4665 4666",
         "2:61-74 8:60-0 9:61-74 12 15 17:61-74 18:60-74 19:75-89 34:106-120 35:121-149 36:150-199 39:75-104 "
         "40:105-120 47:75-89 48:90-105 49:106-120 50:121-149 66:75-89 100:90-105 108 135:61-74 136:150-199"},
        {{Category::OfficeMfp, 13}, "3 8 12 34 70 88 4318 4323 4446 4600 4665 4666",
         "2:64-80 4:151-181 9:64-80 12:151-181 15:75-105 17:64-90 18:75-90 19:81-90 21:75-80 34:91-105 35:106-128"},
        {{Category::OfficeMfp, 65}, "3 8 12 34 4318 4323 4446 4665 4666",
         "2:61-74 8:60-0 9:61-74 12:118-130 15:80-100 17:61-74 18:60-74 19:75-90 34:106-119 35:120-128 36:129-163 "
         "37:164-200 38:201-216 39:75-105 47:75-90 48:91-105 49:106-119 50:120-128 66:75-90 100:91-105 135:61-74 "
         "136:129-163 137:164-200"},
        {{Category::Press, 6}, "20 27 28 34 37 70 88 4600 4665 4666",
         "2:80-105 4:151-180 8:64-79 9:64-79 12:151-180 17:64-79 18:80-105 19:106-128 21:64-79 22:151-180 "
         "34:129-150 35:151-180 36:181-209 37:210-256 38:257-300 43:181-209 64:301-325 66:80-105 71:210-256 "
         "72:80-105 73:106-128 74:129-150 75:151-180 76:181-209 77:210-256 78:257-300 79:80-105 80:106-128 "
         "81:80-105 82:80-105 83:106-128 84:129-150 85:151-180 86:181-209 87:210-256 88:257-300 89:80-105 "
         "90:106-128 91:129-150 92:151-180 93:181-209 94:210-256 95:257-300 96:60-63 102:70-79 103:70-79 "
         "104:301-325 105:301-325"},
    };
    // clang-format on
    for (const Sample& sample : samples) {
        CAPTURE(sample.id.category);
        CAPTURE(sample.id.index);
        DeviceRecord device = RecordForType();
        SetTypeCapabilities(*FindDeviceTypeRow(kPcl6, sample.id)->capabilities, device);
        CHECK(SizesOff(device) == sample.sizesOff);
        CHECK(MediaOn(device) == sample.media);
    }
}

TEST_CASE("only the types that share their capabilities with another are filled alike") {
    // By type number: the printers are 1 to 25, the compact devices 26 to 79, the office devices 80 to 144, the
    // high-volume devices 145 to 156, the presses 157 to 166, the controllers 167 to 204 and the later office
    // devices 205 to 208.
    constexpr std::pair<uint32_t, uint32_t> kShared[] = {
        {40, 67},   {43, 66},   {60, 64},   {61, 68},   {62, 65},   {86, 113},  {87, 114},  {90, 119},
        {101, 102}, {110, 152}, {135, 143}, {148, 154}, {157, 158}, {172, 196}, {173, 197}, {183, 189}};
    constexpr std::pair<Category, uint32_t> kFirstNumbers[] = {
        {Category::Printer, 1},         {Category::CompactMfp, 26}, {Category::OfficeMfp, 80},
        {Category::HighVolumeMfp, 145}, {Category::Press, 157},     {Category::Controller, 167},
        {Category::LaterOfficeMfp, 205}};
    const auto numberOf = [&](DeviceTypeId id) {
        return std::ranges::find(kFirstNumbers, id.category, &std::pair<Category, uint32_t>::first)->second + id.index -
               1;
    };
    std::vector<std::pair<uint32_t, DeviceRecord>> filled;
    for (const DeviceTypeTableRow& row : GetDeviceTypeTable()) {
        DeviceRecord device = RecordForType();
        SetTypeCapabilities(*row.capabilities, device);
        filled.emplace_back(numberOf(row.id), device);
    }
    std::vector<std::pair<uint32_t, uint32_t>> alike;
    for (auto a = filled.begin(); a != filled.end(); ++a) {
        for (auto b = a + 1; b != filled.end(); ++b) {
            if (std::ranges::equal(BytesOf(a->second), BytesOf(b->second))) {
                alike.push_back(std::minmax(a->first, b->first));
            }
        }
    }
    std::ranges::sort(alike);
    CHECK(std::ranges::equal(alike, kShared));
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

TEST_CASE(
    "a type is applied with two-sided printing, the class's mode flags and its margin preset on a cleared table") {
    using MarginRow = std::array<uint16_t, 9>;
    const auto appliedOver = [](DeviceTypeId id, uint8_t marginBytes) {
        DeviceRecord device = RecordOf(id);
        std::memset(device.margins, marginBytes, sizeof device.margins);
        device.functions.Clear(DeviceFunction::Duplex);
        device.enabled.Clear(FlagId::AutoCustomPaper);
        LookUpAndApplyType(device);
        return device;
    };
    // Type 20 of the printers loads the preset of 40 rows; every row after them is cleared.
    const DeviceRecord preset = appliedOver({Category::Printer, 20}, 0x11);
    CHECK(StoredAt<MarginRow>(preset, 5036) == MarginRow{150, 150, 120, 120, 120, 120, 120, 120, 1});
    CHECK(StoredAt<MarginRow>(preset, 5036 + 12 * 18) == MarginRow{178, 178, 100, 100, 118, 118, 178, 178, 4318});
    for (size_t row = 40; row < std::size(preset.margins); ++row) {
        CAPTURE(row);
        CHECK(StoredAt<MarginRow>(preset, 5036 + row * 18) == MarginRow{});
    }
    CHECK(preset.enabled.has(FlagId::AutoCustomPaper));

    // A type without a preset keeps the table as it was.
    const DeviceRecord kept = appliedOver({Category::Printer, 5}, 0x11);
    CHECK(StoredAt<MarginRow>(kept, 5036 + 63 * 18) ==
          MarginRow{0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111});
    CHECK(appliedOver({Category::CompactMfp, 21}, 0).functions.has(DeviceFunction::Duplex));
    CHECK_FALSE(appliedOver({Category::CompactMfp, 22}, 0).functions.has(DeviceFunction::Duplex));
}

TEST_CASE("the categories and the runs of types stand in their order, with their texts and pictures") {
    struct Row {
        Category category;
        uint16_t name;
        uint16_t description;
        uint16_t icon;
        bool listed = true;
        bool asksDevice = true;
    };
    const auto check = [](const DeviceTypeTableRow& row, const Row& expected) {
        CAPTURE(row.id.category);
        CAPTURE(row.id.index);
        CHECK(row.id.category == expected.category);
        CHECK(std::to_underlying(row.name) == expected.name);
        CHECK(std::to_underlying(row.description) == expected.description);
        CHECK(std::to_underlying(row.icon) == expected.icon);
        CHECK(row.listed == expected.listed);
        CHECK(row.asksDevice == expected.asksDevice);
    };
    // clang-format off
    const Row categories[] = {
        {Category::Generic, 24611, 25068, 22521}, {Category::Default, 24667, 25047, 22521, true, false},
        {Category::Press, 24604, 24919, 22524}, {Category::HighVolumeMfp, 24602, 24917, 22523},
        {Category::OfficeMfp, 24603, 24918, 22522}, {Category::LaterOfficeMfp, 24603, 24918, 22522, false},
        {Category::Printer, 24610, 24916, 22520}, {Category::CompactMfp, 24666, 25046, 22526},
        {Category::Controller, 24668, 25048, 22561},
    };
    // clang-format on
    REQUIRE(GetCategoryTable(kPcl6).size() == std::size(categories));
    for (size_t i = 0; i < std::size(categories); ++i) check(GetCategoryTable(kPcl6)[i], categories[i]);
    for (const auto tessaro : {ProductClass::TessaroKrv, ProductClass::TessaroPcl6, ProductClass::TessaroPs3}) {
        REQUIRE(GetCategoryTable(tessaro).size() == 1);
        check(GetCategoryTable(tessaro)[0], {Category::TessaroDefault, 24669, 25077, 22529});
        CHECK(GetProductFamilyWord(tessaro) == L"TESPCL6");
    }
    for (const auto other : {ProductClass::Krv, ProductClass::Pcl6, ProductClass::Ps3}) {
        CHECK(GetCategoryTable(other).size() == std::size(categories));
        CHECK(GetProductFamilyWord(other) == L"OMPCL6");
    }

    struct Run {
        Row row;
        uint32_t count;
        std::vector<uint32_t> unlisted;
    };
    // clang-format off
    const Run runs[] = {
        {{Category::Press, 25704, 25710, 22524}, 10, {}},
        {{Category::HighVolumeMfp, 25703, 25709, 22523}, 12, {12}},
        {{Category::OfficeMfp, 25702, 25708, 22522}, 65, {43, 44, 45, 51, 57}},
        {{Category::LaterOfficeMfp, 25702, 25708, 22522}, 4, {}},
        {{Category::Printer, 25700, 25706, 22520}, 25, {17}},
        {{Category::CompactMfp, 25701, 25707, 22526}, 54, {48}},
        {{Category::Controller, 25705, 25711, 22561}, 38, {}},
    };
    // clang-format on
    auto row = GetDeviceTypeTable().begin();
    for (const Run& run : runs) {
        for (uint32_t index = 1; index <= run.count; ++index, ++row) {
            REQUIRE(row != GetDeviceTypeTable().end());
            Row expected = run.row;
            expected.listed = std::ranges::count(run.unlisted, index) == 0;
            check(*row, expected);
            CHECK(row->id.index == index);
        }
    }
    CHECK(row == GetDeviceTypeTable().end());

    constexpr std::pair<int16_t, uint16_t> kIcons[] = {{2, 22520},  {13, 22526}, {4, 22522},  {3, 22523},  {5, 22524},
                                                       {14, 22561}, {1, 22521},  {6, 22525},  {7, 22527},  {8, 22528},
                                                       {9, 22529},  {10, 22530}, {11, 22531}, {12, 22532}, {15, 22533}};
    REQUIRE(DeviceTypeIconTable().size() == std::size(kIcons));
    for (size_t i = 0; i < std::size(kIcons); ++i) {
        CHECK(DeviceTypeIconTable()[i].number == kIcons[i].first);
        CHECK(std::to_underlying(DeviceTypeIconTable()[i].icon) == kIcons[i].second);
    }
}

TEST_CASE("the later office devices continue the numbers of the earlier ones") {
    CHECK(ToDisplayedType(ProductClass::Krv, {Category::LaterOfficeMfp, 1}) == DeviceTypeId{Category::OfficeMfp, 69});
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
