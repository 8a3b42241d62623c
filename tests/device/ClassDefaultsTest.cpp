/*
 * Checks the default device record of each product class against tables of expected values.
 * SetDeviceRecordDefaults works in two passes, Base and then Full, which write masks, paper sizes,
 * media, margins, sources and trays by class and device type. Many cases fill a record with a byte
 * pattern or odd values first, so that both what a pass writes and what it leaves alone can be
 * seen. Later cases go on to what is built on such a record: a model's own paper rules and the
 * presets of the print objectives, some compared byte by byte.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>

#include "device/DeviceDefaults.h"
#include "device/defaults/ClassCapabilityMask.h"
#include "device/defaults/ClassDefaults.h"
#include "device/defaults/ModelPaperTables.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/paper/PaperSizeTable.h"
#include "device/source/PaperSourceTable.h"

namespace velmo {
namespace {

// Runs the two passes in the order that the defaults rely on, since the base pass clears what the
// full pass then fills in for a device type. The record is several thousand bytes long and so
// lives on the heap.
std::unique_ptr<DeviceRecord> DefaultsOf(ProductClass productClass, uint8_t category) {
    auto device = std::make_unique<DeviceRecord>();
    for (const DefaultsPass pass : {DefaultsPass::Base, DefaultsPass::Full}) {
        SetDeviceRecordDefaults(productClass, DeviceCategory{category}, *device, pass);
    }
    // Set by hand, so that functions which look at the class in the record find the one asked for.
    device->productClass = productClass;
    return device;
}

template <class Rows, class Field>
ptrdiff_t CountSet(const Rows& rows, Field field) {
    // The projection picks one field of each row, and a row counts when that field differs from
    // its type's zero value. A switch counts when it is on, and a margin row when it names a
    // paper.
    return std::ranges::count_if(rows, [](auto value) { return value != decltype(value){}; }, field);
}

TEST_CASE("A class's default record is built from its device type, over whatever the record held") {
    struct Case {
        ProductClass productClass;
        uint8_t category;
        uint32_t shownTrays;
    };
    using enum ProductClass;
    constexpr Case kCases[] = {{Krv, 9, 0},  {Pcl6, 9, 0}, {Zepl, 9, 0}, {Ps3, 9, 0}, {TessaroPcl6, 10, 0x607},
                               {KrvDl, 9, 0}};
    constexpr uint32_t kBefore = 0xA5A5A5A5;
    for (const Case& expected : kCases) {
        INFO("class ", std::to_underlying(expected.productClass));
        auto device = std::make_unique<DeviceRecord>();
        // Every byte becomes 0xA5, so a field that still reads as the pattern was not written, and
        // one that reads otherwise was.
        std::memset(device.get(), 0xA5, sizeof *device);
        InitDeviceRecordForClass(*device, expected.productClass);

        // The caller gives no device type: the class brings its own. Of the classes here
        // TessaroPcl6 begins as type 10 and the others as type 9.
        CHECK(std::to_underlying(device->category) == expected.category);
        CHECK(device->productClass == expected.productClass);
        CHECK(device->sourceInfoFetched == 0);
        CHECK(device->typeIndex == 0);
        CHECK(device->autoGetDeviceInfo == 1);
        CHECK(device->reserved17124 == 0);
        CHECK(device->sourceInfoEdited == 0);
        CHECK(device->userDefaults.confirmSecuredPrint == 0);
        // The base pass ran first: it clears the output-tray show bits that the full pass leaves to a device type.
        CHECK(device->shownTrays.word() == expected.shownTrays);
        // An output tray offers only what the class gives it.
        for (const OutputTrayAbility& tray : device->trayAbilities) {
            // A byte that had been left over from the pattern would be 0xA5, that is 165, and fail
            // here.
            CHECK(std::ranges::all_of(tray.offered, [](uint8_t offered) { return offered <= 1; }));
        }
        // Neither the stamp nor the type information is the defaults'.
        CHECK(device->stamp == kBefore);
        // The pattern repeats the same byte, so cutting it down to the field's width still gives
        // what an untouched field holds.
        CHECK(device->typeInfo.icon == static_cast<decltype(device->typeInfo.icon)>(kBefore));
    }
}

TEST_CASE("Each class and category has its own default record") {
    struct Case {
        ProductClass productClass;
        uint8_t category;
        // One word of each mask stands for the whole, and the counts below stand for the tables of
        // media, sources and margins.
        uint32_t hiddenWord8, enabledWord3, shownWord5;
        int media, sources, margins;
        int32_t maxLength;
    };
    using enum ProductClass;
    // clang-format off
    constexpr Case kCases[] = {
        {Pcl6,         5, 0xFF170F7D, 0x00001886, 0x007EF6E4, 95, 49, 40, 13000},
        {Pcl6,         7, 0xFF970F7D, 0x00001084, 0x007EF6E4, 96, 50, 40, 13000},
        {Pcl6,         6, 0xFFFFFFFF, 0x00000086, 0x001C0000,  1, 36, 40,  4318},
        {Pcl6,        10, 0xFFFFFFFF, 0x00000002, 0x001C0000,  0,  1,  0,     0},
        {Ps3,          9, 0xFFFF1DB3, 0x00000006, 0x00000004,  1,  1, 48,  4318},
        {Krv,          1, 0xFFDF0FFD, 0x000A0086, 0x001EF004,  1, 36, 54,  4318},
        {Zepl,         5, 0xFFDF0FFD, 0x000A1006, 0x007E36E4, 96, 49,  0,  4877},
        {KrvDl,       13, 0xFFFF1FFF, 0x00000886, 0x000C0000, 42,  1, 54, 12000},
        {TessaroKrv,  10, 0xFFDF1FFD, 0x00023886, 0x000E0004, 20, 19, 57,  7112},
        {TessaroPcl6, 10, 0xFF1F1FFD, 0x00003886, 0x000E0004, 19, 19, 42,  7112},
        {TessaroPs3,   9, 0xFFFFFFFF, 0x00000006, 0x001C0000,  0,  1, 51,     0},
    };
    // clang-format on
    for (const Case& expected : kCases) {
        // A type that its class does not name shows in the rows too: Pcl6 with category 10 has
        // this word of its hidden mask full, no media, one source, no margins and a length limit
        // of zero.
        INFO("class ", std::to_underlying(expected.productClass), ", category ", int{expected.category});
        const auto device = DefaultsOf(expected.productClass, expected.category);
        CHECK(device->hidden.words[8] == expected.hiddenWord8);
        // The last word stays all ones in each row, as the base pass leaves it: a flag that no
        // table deals with is hidden.
        CHECK(device->hidden.words[15] == 0xFFFFFFFF);
        CHECK(device->enabled.words[3] == expected.enabledWord3);
        CHECK(device->shown.words[5] == expected.shownWord5);
        CHECK(CountSet(device->paperTypes, &PaperTypeSlot::on) == expected.media);
        CHECK(CountSet(device->paperSources, &PaperSourceEntry::inUse) == expected.sources);
        // Margins depend on the class more than on the type. The three Pcl6 rows with a named type
        // have 40 each, while Zepl has none although it switches on 96 media.
        CHECK(CountSet(device->margins, &PaperMargins::paper) == expected.margins);
        CHECK(device->userPaper.maxLength == expected.maxLength);
    }
}

TEST_CASE("Each device type takes its own case of every step, and an unnamed one the default case") {
    struct Case {
        ProductClass productClass;
        uint8_t category;
        // Each column is the work of another step of the defaults: masks, input tray, output
        // trays, details, media and the limits of the user's paper. A type that was forgotten in
        // one step shows up as the default case's value in that column alone.
        uint32_t hiddenWord2, enabledWord2, enabledWord8, shownWord0;
        uint32_t basicTray, basicHideFlags, shownTrays;
        uint8_t maxCopies;
        int media;
        int32_t minLength;
    };
    using enum ProductClass;
    // Device type 6 shares the sizes, media and details of type 1 but the masks of the default case; 9 differs from
    // the default case only in its media.
    // clang-format off
    constexpr Case kCases[] = {
        {KrvDl,        1, 0xFFFFFFFC, 0x00000100, 0x00220083, 0x0097EF81, 0x01, 0x80000000, 0x000000, 2,  1, 1480},
        {KrvDl,        2, 0xFFF0003E, 0x00000B00, 0x00020081, 0x009FEFC1, 0x00, 0x7FFFFFFE, 0x000000, 3, 24, 1200},
        {KrvDl,        3, 0xFF0FFEA0, 0x0000011F, 0x00020001, 0x00DFEFF9, 0x3F, 0x7FFFFFBF, 0x000078, 3, 66, 1480},
        {KrvDl,       12, 0xFFFFFFFF, 0x00000110, 0x00020081, 0x00DFEDB1, 0x00, 0x80000000, 0x00062B, 3, 52,  980},
        {KrvDl,        5, 0xFF3FFEE0, 0x0000011F, 0x00020001, 0x00DFEFF9, 0x03, 0x7FFFFF9B, 0xF501F8, 3, 89, 1480},
        {KrvDl,        6, 0xFFFFFFFF, 0x00000100, 0x00220083, 0x0097EFC1, 0x00, 0x00000000, 0x000000, 2,  1, 1480},
        {KrvDl,        8, 0xFFFFFFFF, 0x00000100, 0x00020881, 0x00CBED81, 0x00, 0x80000000, 0x000603, 1, 42, 1270},
        {KrvDl,        9, 0xFFFFFFFF, 0x00000000, 0x00020001, 0x0097EFC1, 0x00, 0x00000000, 0x000000, 0,  1,    0},
        {KrvDl,        7, 0xFFFFFFFF, 0x00000000, 0x00020001, 0x0097EFC1, 0x00, 0x00000000, 0x000000, 0,  0,    0},
        {TessaroPcl6, 10, 0xFF900038, 0x00400040, 0x00E00882, 0x00DFEFF1, 0x01, 0x7FFFFF7C, 0x000607, 2, 19, 1480},
        {TessaroPcl6,  9, 0xFFFFFFFF, 0x00000000, 0x00000000, 0x0097EFC1, 0x00, 0x00000000, 0x000000, 0,  0,    0},
        {TessaroKrv,  10, 0xFFB0043A, 0x00400040, 0x00200883, 0x00DFEFF1, 0x01, 0x7FFFFFFC, 0x000603, 2, 20, 1480},
        {TessaroKrv,   9, 0xFFFFFFFF, 0x00000000, 0x00000001, 0x0097EFC1, 0x00, 0x00000000, 0x000000, 0,  0,    0},
    };
    // clang-format on
    for (const Case& expected : kCases) {
        // Names the row in a failure's message, since all rows run through the same checks below.
        INFO("class ", std::to_underlying(expected.productClass), ", category ", int{expected.category});
        const auto device = DefaultsOf(expected.productClass, expected.category);
        CHECK(device->hidden.words[2] == expected.hiddenWord2);
        CHECK(device->enabled.words[2] == expected.enabledWord2);
        CHECK(device->enabled.words[8] == expected.enabledWord8);
        CHECK(device->shown.words[0] == expected.shownWord0);
        // The first input tray's value and its hide flags are compared apart: types 2 and 8 of
        // KrvDl both have the value 0 and still hide different things.
        CHECK(std::to_underlying(device->feed.basicTray.option) == expected.basicTray);
        CHECK(device->feed.basicTray.hideFlags == expected.basicHideFlags);
        CHECK(device->shownTrays.word() == expected.shownTrays);
        CHECK(std::to_underlying(device->details.maxCopies) == expected.maxCopies);
        CHECK(CountSet(device->paperTypes, &PaperTypeSlot::on) == expected.media);
        CHECK(device->userPaper.minLength == expected.minLength);
    }
}

TEST_CASE(
    "The Tessaro PostScript class's device type 10 holds its masks, size words, media and margins word for word") {
    // Compared by byte offset instead of by field name, so the test also fixes where the values
    // lie in the record. Adding or moving a field in front of them makes it fail.
    const auto device = DefaultsOf(ProductClass::TessaroPs3, 10);
    const auto u32At = [&](size_t offset) {
        uint32_t value;
        // Copied out with memcpy, which is allowed at any alignment and for any type, where
        // reading through a cast pointer is not.
        std::memcpy(&value, reinterpret_cast<const std::byte*>(device.get()) + offset, sizeof value);
        return value;
    };
    const auto wordsAt = [&](size_t offset) {
        std::array<uint32_t, 11> words{};
        // The words follow each other every four bytes, so eleven of them cover 44 bytes from the
        // offset on.
        for (size_t i = 0; i < words.size(); ++i) words[i] = u32At(offset + 4 * i);
        return words;
    };
    // clang-format off
    CHECK(wordsAt(11308) == std::array<uint32_t, 11>{0xFFFFFFFD, 0xFFFFFFF9, 0xFF900038, 0xFFEFC7FF, 0xFFFF3EBF,
        0xFFFFFFFF, 0xFF4EBFF2, 0xFFFF9FBF, 0xFF9F1DB1, 0xFFFFFFF1, 0xFFFFFC8D});
    // This mask begins 64 bytes after the one before it, which makes room for sixteen words in
    // each. The comparison covers the first eleven.
    CHECK(wordsAt(11372) == std::array<uint32_t, 11>{0x00000002, 0x00000006, 0x00400040, 0x00003886, 0x00000100,
        0x00000000, 0x00100000, 0x00006040, 0x00608883, 0x00000080, 0x00000020});
    // Just six words are written out. The other five of the array are zero by initialisation and
    // are compared as well.
    CHECK(wordsAt(11556) == std::array<uint32_t, 11>{0x00DFEFF1, 0x00000002, 0x00000018, 0x001FFDF3, 0x001FFFFF,
        0x000E0004});
    // Papers with the same flags share a row, so that each word is written once. The order inside
    // a row does not matter, because rows are searched by paper code.
    struct SizeWord {
        uint32_t word;
        std::initializer_list<uint16_t> papers;
    };
    const SizeWord kSizeWords[] = {
        {0x8F00D4, {9, 1}}, {0x450054, {8, 12, 3}}, {0x50054, {5}}, {0xA0054, {7}}, {0x8A00D4, {13}},
        {0x54, {11, 256, 6}}, {0x14, {4318, 4446, 37, 20, 27, 28, 4662, 4656, 4658, 4660}},
        {0x11, {70, 43, 82, 4300, 73, 4620, 71, 91, 4462, 74, 4469, 4664}}, {0x4, {4323, 4618, 88, 4665, 4666}},
        {0x1, {4600, 34}},
        {0x8F00D0, {4630, 4640, 4634, 4642, 4636, 4644, 4646, 4648, 4654, 4638, 4632, 4650, 4652, 4328, 4327, 41}},
        {0, {17}},
    };
    // The same grouping for media: one finishing word, and the media that have it.
    struct Finishing {
        uint32_t bits;
        std::initializer_list<uint16_t> media;
    };
    const Finishing kFinishings[] = {
        {0x4081D, {8, 2, 19, 9, 17, 96, 100, 67}}, {0x81D, {34, 35, 36, 37, 38, 18}}, {0x40815, {66}}, {0xC, {12}},
        {0x1C, {64}}, {0x4, {16, 15, 120, 121}},
    };
    // clang-format on
    const auto& codes = GetPaperCodeList();
    // Goes through the driver's own list of papers and not through the table above, so that no
    // paper is passed over.
    for (size_t i = 0; i < codes.size(); ++i) {
        const auto code = std::to_underlying(codes[i].code);
        INFO("paper ", code);
        const auto row = std::ranges::find_if(
            kSizeWords, [&](const SizeWord& w) { return std::ranges::count(w.papers, code) != 0; });
        // A paper that is in the driver's list but in no row stops the test here. A new paper code
        // therefore needs a row in the table.
        REQUIRE(row != std::end(kSizeWords));
        // The flags lie in the order of the paper list, eight bytes for each paper: the third
        // paper, i = 2, has its words at 4540 and 4544. The second word is zero for each paper of
        // this type.
        CHECK(u32At(4524 + 8 * i) == row->word);
        CHECK(u32At(4528 + 8 * i) == 0);
    }
    for (const Finishing& row : kFinishings) {
        for (const uint16_t medium : row.media) {
            INFO("medium ", medium);
            // Finishings are given to media that are switched off as well, such as 16 and 120
            // below.
            CHECK(FindPaperTypeSlot(*device, MediaId{medium})->abilities.word() == row.bits);
        }
    }
    // The table above lists 21 media. Two of them, 16 and 120, are off, which agrees with the 19
    // counted here.
    CHECK(CountSet(device->paperTypes, &PaperTypeSlot::on) == 19);
    CHECK_FALSE(FindPaperTypeSlot(*device, MediaId{16})->on);
    CHECK_FALSE(FindPaperTypeSlot(*device, MediaId{120})->on);
    CHECK(device->userPaper.minWidth == 900);
    CHECK(device->userPaper.maxWidth == 3302);
    CHECK(device->userPaper.minLength == 1480);
    CHECK(device->userPaper.maxLength == 7112);
    // Taken by its position, so the order of the class's margin rows is fixed here too, and not
    // just their contents.
    const PaperMargins& size13x19 = device->margins[26];
    CHECK(std::to_underlying(size13x19.paper) == 4323);
    CHECK(size13x19.secondEdges.bottom == 236);
}

TEST_CASE("A device type leaves its masks, functions and input trays as its class's table gives them") {
    struct Case {
        ProductClass productClass;
        uint8_t category;
        // The three masks in full, sixteen words each. Where a row gives fewer, as it does for the
        // shown mask, the rest are zero by initialisation and are checked as zeros.
        uint32_t hidden[16], enabled[16], shown[16];
        uint32_t folds, functions, punch;
        DeviceKind kind;
        uint32_t shownTrays;
        // Rows that end in an empty list expect zeros for all ten input trays, which is what a new
        // record holds.
        uint32_t trays[10][2];  // value, hide flags
    };
    // clang-format off
    constexpr Case kCases[] = {
        {ProductClass::Pcl6, 3,
         {0xFFFFFFE8, 0xFFFFFFF8, 0xFF0FFEA0, 0xFFFFE29B, 0xFFBEFE74, 0xFFFFFFFF, 0xFF052A61, 0xFFFDEFF0,
          0xFF170F7D, 0xFFFC789B, 0xFFFFFF3F, 0xFFFF7183, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
         {0x00000006, 0x00000007, 0x00000117, 0x00001886, 0x00001283, 0, 0x00108000, 0x00021010,
          0x00C00000, 0x00030000, 0, 0x00018028, 0, 0, 0, 0},
         {0x00DFEFF9, 0x00000002, 0x0000001E, 0x003FFDB7, 0x001FFFFF, 0x007EF664},
         0x4, 0x401, 1, DeviceKind::Mfp, 0x78,
         {{0x3F, 0x7FFFFFBF}, {0, 0x80000000}, {0, 0x7FF67FFE}, {0, 0x7FDFFFFE}, {0, 0x80000000}, {0, 0}, {1, 0},
          {0, 0x80000000}, {0, 0x80000000}, {0, 0x80000000}}},
        {ProductClass::Pcl6, 9,
         {0xFFFFFFFF, 0xFFFFFFFB, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF1FFFFF, 0xFFFFFFFF,
          0xFFFF1FFF, 0xFFFF79FB, 0xFFFFFFFF, 0xFFFFFFDB, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
         {0, 0x00000004, 0, 0x00000006, 0, 0, 0, 0x00020000, 0x00040000, 0x00030001, 0, 0x00000020, 0, 0, 0, 0},
         {0x00806FC1, 0x00000002, 0, 0x00000110, 0x001F0006},
         0, 0x1, 0, DeviceKind::Mfp, 0,
         {{0, 0x80000000}, {0, 0x80000000}, {0, 0x80000000}, {0, 0x80000000}, {0, 0x80000000}, {0, 0x80000000},
          {1, 0x80000000}, {0, 0x80000000}, {0, 0x80000000}, {0, 0x80000000}}},
        {ProductClass::Ps3, 5,
         {0xFFFFFFE8, 0xFFFFFFF8, 0xFF1FFEA0, 0xFFFEE288, 0xFFBEFE64, 0xFFFFFFFF, 0xFF0FAA63, 0xFF7FFD3D,
          0xFF970D31, 0xFFFC7883, 0xFFFF0000, 0xFFFF7183, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
         {0x00000006, 0x00000007, 0x0000011F, 0x00019886, 0x00000283, 0, 0x00100000, 0,
          0x00000001, 0x00030002, 0x0000013A, 0x00018028, 0, 0, 0, 0},
         {0x00DFEFF9, 0x00000003, 0x0000001F, 0x003FFDF7, 0x001FFFFF, 0x007EF6E4},
         0x4, 0x401, 1, DeviceKind::Mfp, 0xFF01F8,
         {{3, 0x7FFFFF8B}, {0, 0x80000000}, {0, 0x3FE07FFE}, {0, 0x7F1FFFFE}, {0, 0}, {0, 0}, {1, 0}, {0, 0},
          {0, 0x80000000}, {0, 0x80000000}}},
        {ProductClass::Zepl, 4,
         {0xFFFFFFE8, 0xFFFFFFFE, 0xFF97FE20, 0xFFDFFFDB, 0xFFBEFE74, 0xFFFFFFFF, 0xFF102A60, 0xFFFFFFBB,
          0xFFDF0F7D, 0xFFFC789B, 0xFFFFFFBF, 0xFFFE3B93, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
         {0x00000002, 0x00000004, 0x00000110, 0x000A1006, 0, 0, 0x00008000, 0, 0, 0x00030000, 0, 0x00018028, 0, 0, 0, 0},
         {0x00DFEFF9, 0x00000002, 0x00000016, 0x001FFFFF, 0x001FFFFF, 0x003E3224},
         0x4, 0x401, 1, DeviceKind::Mfp, 0x67F,
         {{0, 0x7FFFFFBC}, {0, 0x7EFFC0FE}, {0, 0x7FFE7FFE}, {0, 0x80000000}, {0, 0x80000000}, {0, 0}, {1, 0x80000000},
          {0, 0x80000000}, {0, 0x80000000}, {0, 0x80000000}}},
        {ProductClass::TessaroPcl6, 10,
         {0xFFFFFFFD, 0xFFFFFFF9, 0xFF900038, 0xFFEF877F, 0xFFFF0EAF, 0xFFFFFFFF, 0xFF483BF2, 0xFFFF8FFA,
          0xFF1F1FFD, 0xFFFFFFFB, 0xFFFFFFBF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
         {0x00000002, 0x00000006, 0x00400040, 0x00003886, 0x00001100, 0, 0x00128400, 0x00007014,
          0x00E00882, 0x00000080, 0, 0, 0, 0, 0, 0},
         {0x00DFEFF1, 0x00000002, 0x00000018, 0x001FFDB3, 0x001FFFFF, 0x000E0004},
         0xC, 0x401, 1, DeviceKind::Mfp, 0x607,
         {{1, 0x7FFFFF7C}, {0, 0x7FFFC0FE}, {0, 0x80000000}, {0, 0x80000000}, {0, 0x80000000}, {0, 0x80000000},
          {1, 0x80000000}, {0, 0x80000000}, {0, 0x80000000}, {0, 0x79FFFFFE}}},
        {ProductClass::TessaroPcl6, 9,
         {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFDFFFFF, 0xFFFFFFFF,
          0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
         {0, 0, 0, 0x00000002, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0x0097EFC1, 0, 0x00000008, 0x001FFDB3, 0x001FFFFF, 0x001C0000},
         0, 0x400, 0, DeviceKind::Mfp, 0, {}},
        {ProductClass::TessaroKrv, 10,
         {0xFFFFFFFD, 0xFFFFFFF9, 0xFFB0043A, 0xFFE1C7FF, 0xFFF7FEBF, 0xFFFFFFFF, 0xFF403BF2, 0xFFFF8FBA,
          0xFFDF1FFD, 0xFFFFFFFB, 0xFFFFFFBF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
         {0x00000002, 0x00000006, 0x00400040, 0x00023886, 0x00080100, 0, 0x00128400, 0x00007044,
          0x00200883, 0x00000080, 0, 0, 0, 0, 0, 0},
         {0x00DFEFF1, 0x00000002, 0x00000018, 0x001FFDB3, 0x001FFFFF, 0x000E0004},
         0xC, 0x401, 1, DeviceKind::Mfp, 0x603,
         {{1, 0x7FFFFFFC}, {0, 0x7FFFC0FE}, {0, 0x80000000}, {0, 0x80000000}, {0, 0x80000000}, {0, 0x80000000},
          {1, 0x80000000}, {0, 0x80000000}, {0, 0x80000000}, {0, 0x79FFFFFE}}},
        {ProductClass::TessaroKrv, 9,
         {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
          0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
         {0, 0, 0, 0x00000006, 0, 0, 0, 0, 0x00000001, 0, 0, 0, 0, 0, 0, 0},
         {0x0097EFC1, 0, 0x00000008, 0x001FFFBB, 0x001FFFFF, 0x001C0000},
         0, 0x400, 0, DeviceKind::Mfp, 0, {}},
    };
    // clang-format on
    for (const Case& expected : kCases) {
        INFO("class ", std::to_underlying(expected.productClass), ", category ", int{expected.category});
        auto device = std::make_unique<DeviceRecord>();
        // Calls the step for masks and trays directly, without the base pass. What is checked is
        // thus this function's own work on a new record and not a mixture of both passes.
        WriteFullClassDefaults(expected.productClass, DeviceCategory{expected.category}, *device);
        for (size_t word = 0; word < 16; ++word) {
            INFO("word ", word);
            CHECK(device->hidden.words[word] == expected.hidden[word]);
            CHECK(device->enabled.words[word] == expected.enabled[word]);
            CHECK(device->shown.words[word] == expected.shown[word]);
        }
        // The next words are sets of bits too: a row with folds 0x4 has one kind of fold, and one
        // with 0xC has two.
        CHECK(device->foldKinds.word() == expected.folds);
        CHECK(device->functions.word() == expected.functions);
        CHECK(device->punchKinds.word() == expected.punch);
        CHECK(device->kind == expected.kind);
        CHECK(device->shownTrays.word() == expected.shownTrays);
        uint32_t trays[10][3];
        // The input trays lie one behind the other as ten groups of three words, 120 bytes in all.
        // Copying them out lets one loop go through trays that are separate members of the record.
        std::memcpy(trays, &device->feed, sizeof trays);
        for (size_t tray = 0; tray < 10; ++tray) {
            INFO("input tray ", tray);
            CHECK(trays[tray][0] == expected.trays[tray][0]);
            CHECK(trays[tray][1] == expected.trays[tray][1]);
            // The third word of a tray is not given by the class tables and must stay as it was.
            CHECK(trays[tray][2] == 0);
        }
    }
}

TEST_CASE("The full pass resets the options and user defaults of a record that held other values") {
    // Reads by offset again, this time from whichever record is passed in. Some of the offsets
    // below, such as 546 and 834, are not multiples of four, and memcpy copes with them.
    const auto u32At = [](const DeviceRecord& device, size_t offset) {
        uint32_t value;
        std::memcpy(&value, reinterpret_cast<const std::byte*>(&device) + offset, sizeof value);
        return value;
    };
    struct Case {
        ProductClass productClass;
        // What a class does beyond the common reset. Each switch turns a check at the end of the
        // loop one way or the other.
        bool clearsDomain, writesDotSizes, clearsTonerStatus, marksSecurely;
    };
    using enum ProductClass;
    constexpr Case kCases[] = {
        {Krv, true, true, true, true},
        {Pcl6, true, false, true, false},
        {Ps3, true, false, true, false},
        {Zepl, true, true, true, false},
        {KrvDl, false, true, true, true},
        {TessaroKrv, false, false, false, false},
        {TessaroPcl6, false, false, false, false},
        {TessaroPs3, false, false, false, false},
    };
    for (const Case& expected : kCases) {
        INFO("class ", std::to_underlying(expected.productClass));
        auto device = std::make_unique<DeviceRecord>();
        // The base pass comes first, as in real use. The odd values are put in after it, so that a
        // zero found at the end can only be the full pass's work.
        SetDeviceRecordDefaults(expected.productClass, DeviceCategory{0}, *device, DefaultsPass::Base);
        // From here to the enabled flags, each value differs from what the full pass should leave,
        // so a reset that has been dropped cannot go unnoticed.
        device->foldKinds = Flags<FoldKind>::FromWord(0xFFFFFFFF);
        device->management = Flags<ManagementMode>::FromWord(0xFFFFFFFE);  // and no "off" bit
        device->unitCapacity = 5;
        device->accounts.departmentAllowPin = device->accounts.departmentAuthAtDevice = 1;
        device->userPaper.unit = PaperRangeUnit::Inch;
        // One character is enough for a text field: if the pass leaves the field alone, its first
        // word is not zero.
        device->userDefaults.userName[0] = L'x';
        device->userDefaults.securedPrintPin[0] = L'1';
        device->userDefaults.domainName[0] = L'd';
        device->userDefaults.prohibitNameChange = device->userDefaults.fixSecuredPrintConfirmation = 1;
        device->accounts.departmentSkipMono = device->accounts.reserved388 = 1;
        device->tonerStatusDetail = 7;
        device->enabled.Set({FlagId::UseBidi, FlagId::SecureMarkSetting, FlagId::BoxStore});
        SetDeviceRecordDefaults(expected.productClass, DeviceCategory{0}, *device, DefaultsPass::Full);

        // The enabled mask starts again from clear: only what the class itself enables is there afterwards.
        CHECK_FALSE(device->enabled.has(FlagId::UseBidi));
        // The flag was set before the pass, yet it survives for Krv and KrvDl alone. These classes
        // set it themselves, for otherwise it would go the way of the two flags around it.
        CHECK(device->enabled.has(FlagId::SecureMarkSetting) == expected.marksSecurely);
        CHECK_FALSE(device->enabled.has(FlagId::BoxStore));

        CHECK(u32At(*device, 4) == 0x80);
        CHECK(u32At(*device, 8) == 0);
        // Bits 2, 3 and 5 to 7 are left out of the comparison. The others must all be set.
        CHECK((u32At(*device, 12) & 0xFFFFFF13) == 0xFFFFFF13);
        // Bit 0 is on and bits 1 and 2 are off, with every other bit set. The pass changes single
        // bits here and does not write a whole new word.
        CHECK(u32At(*device, 3448) == 0xFFFFFFF9);
        CHECK(u32At(*device, 304) == 0);
        CHECK(u32At(*device, 376) == 0);
        CHECK(u32At(*device, 384) == 0);
        CHECK(u32At(*device, 392) == 0);
        // The neighbour of the cleared words at 384 and 392 keeps its 1: the pass clears chosen
        // fields and not the whole stretch.
        CHECK(u32At(*device, 388) == 1);
        CHECK(u32At(*device, 804) == 0);
        CHECK(u32At(*device, 828) == 0);
        CHECK(u32At(*device, 546) == 0);
        CHECK(u32At(*device, 808) == 0);
        CHECK(u32At(*device, 4504) == 1);
        // Compares two truth values, so that one line covers both the classes that clear the
        // domain name and those that must leave the "d" in place.
        CHECK((u32At(*device, 834) == 0) == expected.clearsDomain);
        // Krv, Zepl and KrvDl write these dot sizes. For the other classes the words stay zero, as
        // they were in the new record.
        CHECK(u32At(*device, 11484) == (expected.writesDotSizes ? 10 : 0));
        CHECK(u32At(*device, 11528) == (expected.writesDotSizes ? 13 : 0));
        // Four single bytes read as one word: with the lowest byte first they are 9, 10, 11 and
        // 12.
        CHECK(u32At(*device, 11548) == (expected.writesDotSizes ? 0x0C0B0A09 : 0));
        // The detail was set to 7 above. The Tessaro classes leave it so, and the others set it to
        // zero.
        CHECK(u32At(*device, 17140) == (expected.clearsTonerStatus ? 0 : 7));
    }
}

TEST_CASE("The base pass hides every detail and size and writes the class's first shown flags and margins alone") {
    struct Case {
        ProductClass productClass;
        // The full pass is picked out by its own value. The rows with 2 and -1 show that other
        // numbers are treated as the base pass.
        DefaultsPass pass;
        uint32_t shownWord3;
        // How many rows the class writes, and the margin in the first and last of them. Zepl has
        // no margin table, so nothing of its margins may change.
        size_t marginRows;
        uint16_t margin;
    };
    using enum ProductClass;
    const Case kCases[] = {
        {Ps3, DefaultsPass::Base, 0x150, 48, 119},
        {Ps3, DefaultsPass{2}, 0x150, 48, 119},
        {Krv, static_cast<DefaultsPass>(-1), 0x358, 54, 120},
        {Zepl, DefaultsPass::Base, 0x358, 0, 0},
    };
    // Bit 0 is chosen clear because the pass sets that bit in the paper sizes. A pattern with the
    // bit already on would hide whether it did.
    constexpr uint32_t kBefore = 0xA4A4A4A4;  // bit 0 clear, bit 2 set
    const auto u32Of = [](const void* field) {
        uint32_t value;
        std::memcpy(&value, field, sizeof value);
        return value;
    };
    for (const Case& expected : kCases) {
        INFO("class ", std::to_underlying(expected.productClass), ", pass ", std::to_underlying(expected.pass));
        auto device = std::make_unique<DeviceRecord>();
        std::memset(device.get(), 0xA4, sizeof *device);
        SetDeviceRecordDefaults(expected.productClass, DeviceCategory{5}, *device, expected.pass);

        // The media table is the one part that is wiped completely, down to the last byte of each
        // slot.
        CHECK(std::ranges::all_of(std::as_bytes(std::span(device->paperTypes)),
                                  [](std::byte b) { return b == std::byte{}; }));
        // The array gives six words and the other ten are zero. The fourth word depends on the
        // class, while the fifth and sixth are the same in all rows.
        CHECK(std::ranges::equal(device->shown.words,
                                 std::array<uint32_t, 16>{0, 0, 0, expected.shownWord3, 0x1C0000, 0xC0000}));
        CHECK(std::ranges::all_of(device->hidden.words, [](uint32_t w) { return w == 0xFFFFFFFF; }));
        CHECK(device->enabled.words[0] == kBefore);  // the enabled mask is the full pass's
        CHECK(device->shownTrays.word() == 0);
        // The installed trays keep the pattern although the shown trays are cleared: what a device
        // has is not for the defaults to say.
        CHECK(device->installedTrays.word() == kBefore);
        uint32_t feed[10][3];
        std::memcpy(feed, &device->feed, sizeof feed);
        for (size_t unit = 0; unit < 10; ++unit) {
            INFO("input tray ", unit);
            CHECK(feed[unit][0] == kBefore);
            // The pass touches just the hide flags, the second word of each tray. The first three
            // trays hide everything, and the other seven have the top bit alone.
            CHECK(feed[unit][1] == (unit < 3 ? 0xFFFFFFFF : 0x80000000));
            CHECK(feed[unit][2] == kBefore);
        }
        for (const PaperSizeFlags& flags : device->paperSizes) {
            // One bit is added to what each paper held, 0xA4A4A4A4 becoming 0xA4A4A4A5. The flags
            // are not written anew, so the full pass has to set or clear the rest.
            CHECK(u32Of(&flags) == (kBefore | 1));
            CHECK(u32Of(reinterpret_cast<const std::byte*>(&flags) + 4) == kBefore);
        }
        // The class's rows, whose first and last have the margin given; the rows after them keep what they held.
        for (size_t row = 0; row < 64; ++row) {
            INFO("margin row ", row);
            uint16_t values[9];
            std::memcpy(values, &device->margins[row], sizeof values);
            // With a count of zero, as for Zepl, each of the 64 rows goes this way and must be
            // untouched.
            if (row >= expected.marginRows) {
                CHECK(std::ranges::all_of(values, [](uint16_t v) { return v == 0xA4A4; }));
            } else if (row == 0 || row + 1 == expected.marginRows) {
                // The span leaves the ninth value out, since that is the paper's code and not a
                // margin. Rows between the first and the last may have other margins and are not
                // compared.
                CHECK(std::ranges::all_of(std::span(values, 8), [&](uint16_t v) { return v == expected.margin; }));
            }
        }
        // The first row belongs to paper 1 wherever the class has rows at all.
        CHECK(std::to_underlying(device->margins[0].paper) == (expected.marginRows != 0 ? 1 : 0xA4A4));
    }
}

TEST_CASE("A category's sizes, media and trays get their abilities") {
    const auto device = DefaultsOf(ProductClass::Pcl6, 5);
    CHECK(GetPaperSizeFlagMapped(*device, PaperCode::A3, PaperSizeFlag::SaddleStitch));
    CHECK_FALSE(GetPaperSizeFlagMapped(*device, PaperCode::A5, PaperSizeFlag::StapleShort));
    CHECK(IsPaperSizeFlagSet(*device, PaperCode::Postcard, PaperSizeFlag::Hidden));
    // The abilities of a size and its switch are separate flags. This size can be printed on both
    // sides and is still off, so code that asks for an ability has to ask for the switch too.
    CHECK(IsPaperSizeFlagSet(*device, PaperCode::Oficio, PaperSizeFlag::Duplex));
    CHECK_FALSE(IsPaperSizeFlagSet(*device, PaperCode::Oficio, PaperSizeFlag::On));

    const PaperTypeSlot& plain = *FindPaperTypeSlot(*device, MediaId::Plain);
    CHECK(plain.abilities.word() == 0x0FEFEBDB);
    // The trays that a medium may go to are a set of bits, kept for each medium apart from the
    // trays that the device shows.
    CHECK(plain.outputTrays.word() == 0xFF01F8);
    CHECK((plain.minWeight == 80 && plain.maxWeight == 105));
    // Two neighbouring trays differ, which would show a table that is applied one tray too early
    // or too late.
    CHECK(device->trayAbilities[13].has(TrayAbility::DoublePunch));
    CHECK_FALSE(device->trayAbilities[12].has(TrayAbility::DoublePunch));
}

TEST_CASE("A device type switches its media on with the weights and finishings of its class's list") {
    struct Case {
        ProductClass productClass;
        uint8_t category;
        uint16_t media;
        // A zero is what the list gives where it sets no weight. Medium 96 of Pcl6 type 2 has a
        // least weight of 60 and no greatest, so a zero maximum must not be read as a limit of
        // zero.
        uint16_t minWeight, maxWeight;
        uint32_t abilities;
    };
    using enum ProductClass;
    // clang-format off
    constexpr Case kCases[] = {
        {Pcl6, 2, 96, 60, 0, 0x00000001},
        {Pcl6, 2, 142, 64, 0, 0x00000000},
        {Pcl6, 3, 118, 91, 180, 0x00000088},
        {Pcl6, 9, 2, 0, 0, 0x00000000},
        {Ps3, 2, 11, 0, 0, 0x00000001},
        {Ps3, 5, 144, 900, 1000, 0x0008080B},
        {Ps3, 6, 2, 0, 0, 0x00000005},
        {Krv, 2, 11, 75, 105, 0x00000001},
        {Krv, 9, 2, 0, 0, 0x00000005},
        {Zepl, 2, 2, 61, 89, 0x00000001},
        {Zepl, 4, 25, 0, 0, 0x00400102},
    };
    // clang-format on
    for (const Case& expected : kCases) {
        INFO("class ", std::to_underlying(expected.productClass), ", category ", int{expected.category}, ", media ",
             expected.media);
        const auto device = DefaultsOf(expected.productClass, expected.category);
        const PaperTypeSlot* slot = FindPaperTypeSlot(*device, MediaId{expected.media});
        // The search gives a null pointer for a medium that has no slot, so this has to come
        // before the first use of the result.
        REQUIRE(slot != nullptr);
        CHECK(slot->shown == 1);
        CHECK(slot->on == 1);
        // A medium that is on is recorded twice, in its slot and in the device's set of enabled
        // media. Whoever switches a medium has to keep the two in step.
        CHECK(device->enabledMedia.has(MediaId{expected.media}));
        CHECK(slot->minWeight == expected.minWeight);
        CHECK(slot->maxWeight == expected.maxWeight);
        CHECK(slot->abilities.word() == expected.abilities);
    }
}

TEST_CASE("A device type's margin rows hold the values of its class and case") {
    struct Case {
        ProductClass productClass;
        uint8_t category;
        uint16_t paper;
        // The eight values in the order in which the margin row stores them.
        uint16_t margins[8];
    };
    using enum ProductClass;
    // clang-format off
    constexpr Case kCases[] = {
        {Pcl6, 8, 1, {150, 150, 118, 118, 120, 120, 115, 115}},
        {Pcl6, 5, 4323, {203, 203, 100, 100, 120, 120, 203, 203}},
        {Pcl6, 1, 4666, {150, 150, 150, 150, 120, 120, 120, 120}},
        {Ps3, 5, 4323, {203, 203, 288, 288, 288, 288, 203, 203}},
        {Ps3, 8, 34, {111, 111, 103, 103, 103, 103, 111, 111}},
        {Ps3, 3, 4318, {119, 119, 95, 95, 95, 95, 119, 119}},
        {Ps3, 2, 71, {96, 96, 96, 96, 96, 96, 96, 96}},
        {Ps3, 5, 4630, {119, 119, 119, 119, 119, 119, 119, 119}},
        {Krv, 3, 4620, {118, 118, 236, 236, 236, 236, 118, 118}},
        {Krv, 14, 4323, {298, 298, 298, 298, 298, 298, 298, 298}},
        {Krv, 9, 4414, {120, 120, 120, 120, 120, 120, 120, 120}},
        {TessaroPcl6, 10, 4318, {142, 142, 100, 100, 118, 118, 178, 178}},
        {TessaroPcl6, 9, 4327, {150, 150, 150, 150, 120, 120, 120, 120}},
        {TessaroKrv, 10, 4620, {118, 118, 236, 236, 236, 236, 118, 118}},
        {TessaroKrv, 9, 4323, {298, 298, 298, 298, 298, 298, 298, 298}},
    };
    // clang-format on
    for (const Case& expected : kCases) {
        INFO("class ", std::to_underlying(expected.productClass), ", category ", int{expected.category}, ", paper ",
             expected.paper);
        const auto device = DefaultsOf(expected.productClass, expected.category);
        // Searched by paper, because the same paper can stand in different rows for different
        // classes and types.
        const auto row = std::ranges::find(device->margins, PaperCode{expected.paper}, &PaperMargins::paper);
        REQUIRE(row != std::end(device->margins));
        uint16_t margins[8];
        // Copies the first 16 bytes of the row, the eight margins, and leaves the paper code
        // behind them out.
        std::memcpy(margins, &*row, sizeof margins);
        CHECK(std::ranges::equal(margins, expected.margins));
    }
}

TEST_CASE("A category's paper sources take the sizes and media of their rows, one entry for each source of a range") {
    struct Case {
        // The rows are all of class Pcl6, so what tells them apart is the device type.
        uint8_t category;
        // A unit is a bit mask. Most rows name one unit by its single bit, and a mask of all ones
        // stands for a source that is tied to no unit.
        uint32_t unit;
        uint8_t source;
        uint32_t sizes[2];
        std::initializer_list<uint16_t> media;
    };
    // clang-format off
    const Case kCases[] = {
        {2, 0xFFFFFFFF, 6, {0x01E86C00, 0}, {16, 15, 108}},
        {2, 0xFFFFFFFF, 243, {0x01E06000, 0x10000204}, {15}},
        {2, 0x8000, 161, {0x00000085, 0}, {8, 2, 34, 96}},
        {3, 0x20000, 163, {0x000F03E7, 0}, {}},
        {5, 0x100000, 169, {0x000F13CF, 0}, {4, 22, 43, 44, 45}},
        {7, 0x10, 141, {0x000F03CF, 0}, {4, 22, 43, 44, 45}},
        {14, 0x10000000, 101, {0x01FFFFFF, 0}, {4, 22, 43, 44, 45}},
        {8, 0xFFFFFFFF, 7, {0x07FBFFFF, 0x10000204}, {4}},
    };
    // clang-format on
    for (const Case& expected : kCases) {
        INFO("category ", int{expected.category}, ", source ", int{expected.source});
        const auto device = DefaultsOf(ProductClass::Pcl6, expected.category);
        const PaperSourceEntry* entry =
            FindPaperSourceEntry(*device, UnitMask{expected.unit}, DeviceSource{expected.source});
        REQUIRE(entry != nullptr);
        CHECK(std::to_underlying(entry->unit) == expected.unit);
        CHECK(entry->sizes.words[0] == expected.sizes[0]);
        CHECK(entry->sizes.words[1] == expected.sizes[1]);
        MediaSet media{};
        // The whole set is built and compared at once, so a medium too many fails as surely as one
        // that is missing.
        for (const uint16_t id : expected.media) media.Assign(MediaId{id}, true);
        CHECK(entry->media == media);
    }

    // Another category's defaults over a record replace its paper sources: category 9 has the automatic one alone.
    const auto device = DefaultsOf(ProductClass::Pcl6, 2);
    // Only the full pass runs over the record of type 2, so that pass itself has to clear the many
    // entries which type 2 had put there.
    SetDeviceRecordDefaults(ProductClass::Pcl6, DeviceCategory{9}, *device, DefaultsPass::Full);
    const auto fresh = DefaultsOf(ProductClass::Pcl6, 9);
    CHECK(fresh->paperSources[1].inUse == 0);
    // Compares the complete array, unused entries included, so that leftovers behind the last
    // entry in use are found too.
    CHECK(std::memcmp(device->paperSources, fresh->paperSources, sizeof fresh->paperSources) == 0);
}

TEST_CASE("The Tessaro line's device type 10 gets its paper sources, tray abilities, media words and size flags") {
    struct Source {
        uint32_t unit;
        uint8_t source;
        // The sizes that the source takes, as a set of 64 bits in two words.
        uint32_t sizes[2];
    };
    // Stands for a source that belongs to no particular unit.
    constexpr uint32_t kAny = 0xFFFFFFFF;
    // In table order; the first two carry every medium and the transparencies, the others none.
    // clang-format off
    constexpr Source kSources[] = {
        {kAny, 11, {0xFFFFFFFF, 0xFFFFFFFF}}, {kAny, 7, {0x07FFFFFF, 0x100001FB}},
        {0x1, 101, {0x05F86FFF, 0}}, {0x2, 101, {0x01F863EF, 0x10000007}}, {0x2, 102, {0x00FAE3EF, 0}},
        {0x100, 121, {0x01D86FFF, 0}}, {0x200, 121, {0x001A03FF, 0}}, {0x200, 122, {0x001A03FF, 0}},
        {0x400, 121, {0x001803FF, 0}}, {0x400, 122, {0x001803FF, 0}}, {0x400, 123, {0x001803FF, 0}},
        {0x800, 121, {0x01D86FFF, 0}}, {0x1000, 121, {0x001A03FF, 0}}, {0x1000, 122, {0x001A03FF, 0}},
        {0x2000, 121, {0x001803FF, 0}}, {0x2000, 122, {0x001803FF, 0}}, {0x2000, 123, {0x001803FF, 0}},
        {kAny, 241, {0x03E00000, 0}}, {kAny, 242, {0x03E00000, 0}},
    };
    struct Medium {
        uint16_t media;
        uint32_t sizes[2];
        // The output trays for TessaroPcl6 and for TessaroKrv, in that order, and then the
        // finishings, which are listed for TessaroKrv alone.
        uint32_t trays5011, trays5010, finishing5010;
    };
    constexpr Medium kMedia[] = {
        {2, {0x041F03FF, 0}, 0x607, 0x603, 0x4081D},
        {8, {0x041F03FF, 0}, 0x603, 0x603, 0x4081D},
        {9, {0x041F03EF, 0}, 0x607, 0x603, 0x4081D},
        {34, {0x041F03EF, 0}, 0x607, 0x603, 0x0081D},
        {12, {0x00000181, 0}, 0x606, 0x602, 0x0000C},
        {15, {0x01E0E000, 0x10000007}, 0x606, 0x602, 0x00004},
        {16, {0x00001C00, 0}, 0x606, 0x602, 0x00004},
        {18, {0x00000009, 0}, 0x607, 0x603, 0x0081D},
        {64, {0x041F03EF, 0}, 0x602, 0x602, 0x0001C},
        {120, {0x00000281, 0x100001F8}, 0x200, 0x200, 0x00004},
    };
    // clang-format on
    MediaSet transparencies{};
    // Switches on one whole row of the media set, so that the media in it need not be named one by
    // one.
    transparencies.AssignRow(16, true);

    for (const ProductClass productClass : {ProductClass::TessaroPcl6, ProductClass::TessaroKrv}) {
        INFO("class ", std::to_underlying(productClass));
        const auto device = DefaultsOf(productClass, 10);
        for (size_t i = 0; i < std::size(kSources); ++i) {
            INFO("entry ", i);
            // Taken by position and not searched, so the order of the entries is part of what is
            // checked.
            const PaperSourceEntry& entry = device->paperSources[i];
            CHECK(entry.inUse != 0);
            CHECK(std::to_underlying(entry.unit) == kSources[i].unit);
            CHECK(std::to_underlying(entry.source) == kSources[i].source);
            CHECK(entry.sizes.words[0] == kSources[i].sizes[0]);
            CHECK(entry.sizes.words[1] == kSources[i].sizes[1]);
            // Entry 0 has every medium, entry 1 the row built above, and the others an empty set.
            CHECK(entry.media == (i == 0 ? MediaSet::All() : i == 1 ? transparencies : MediaSet{}));
        }
        // The entry after the nineteen in the table has to be unused, which shows that the class
        // adds no more.
        CHECK(device->paperSources[std::size(kSources)].inUse == 0);

        CHECK(device->installedTrays.word() == 0);
        for (size_t block = 0; block < 32; ++block) {
            for (size_t ability = 0; ability < 80; ++ability) {
                INFO("output tray ", block, ", ability ", ability);
                // Six abilities in all out of 32 times 80: three on tray 1, two on tray 2 and one
                // on tray 9. Every other one must be zero, so the loops check the empty places as
                // well.
                const bool offered = (block == 1 && (ability == 0 || ability == 1 || ability == 6)) ||
                                     (block == 2 && ability <= 1) || (block == 9 && ability == 0);
                CHECK(int{device->trayAbilities[block].offered[ability]} == int{offered});
            }
        }

        for (const Medium& expected : kMedia) {
            INFO("media ", expected.media);
            const PaperTypeSlot* slot = FindPaperTypeSlot(*device, MediaId{expected.media});
            REQUIRE(slot != nullptr);
            CHECK(slot->sizes.words[0] == expected.sizes[0]);
            CHECK(slot->sizes.words[1] == expected.sizes[1]);
            const bool krv = productClass == ProductClass::TessaroKrv;
            // The two classes can send a medium to different trays: medium 2 has 0x607 in one and
            // 0x603 in the other, which lacks the bit 0x4. Media 64 and 120 have the same trays in
            // both.
            CHECK(slot->outputTrays.word() == (krv ? expected.trays5010 : expected.trays5011));
            if (krv) CHECK(slot->abilities.word() == expected.finishing5010);
        }
    }

    struct SizeFlag {
        ProductClass productClass;
        uint16_t paper;
        PaperSizeFlag flag;
        // Rows that expect a clear flag matter as much as the others. Paper 13 can be stapled on
        // its long edge but not on its short one, and paper 4323 has ShortEdgeFeed in one class
        // and not in the other.
        bool set;
    };
    using enum ProductClass;
    using enum PaperSizeFlag;
    // clang-format off
    constexpr SizeFlag kSizeFlags[] = {
        {TessaroPcl6, 9, EcoStapleLong, true}, {TessaroPcl6, 13, StapleLong, true},
        {TessaroPcl6, 13, StapleShort, false}, {TessaroPcl6, 11, Shift, true}, {TessaroPcl6, 11, Rotate, false},
        {TessaroPcl6, 73, Hidden, true}, {TessaroPcl6, 70, Hidden, true}, {TessaroPcl6, 4323, ShortEdgeFeed, false},
        {TessaroKrv, 4323, ShortEdgeFeed, true}, {TessaroKrv, 73, Hidden, false}, {TessaroKrv, 70, Hidden, true},
        {TessaroKrv, 9, DriverRotateShort, true},
    };
    // clang-format on
    for (const SizeFlag& expected : kSizeFlags) {
        INFO("class ", std::to_underlying(expected.productClass), ", paper ", expected.paper, ", flag ",
             std::to_underlying(expected.flag));
        // Both classes are taken with type 10, the one that the tables above describe.
        const auto device = DefaultsOf(expected.productClass, 10);
        CHECK(IsPaperSizeFlagSet(*device, PaperCode{expected.paper}, expected.flag) == expected.set);
    }

    // Any other device type keeps the single entry that takes every size and medium, and no tray ability.
    const auto other = DefaultsOf(ProductClass::TessaroPcl6, 9);
    CHECK(std::to_underlying(other->paperSources[0].source) == 11);
    CHECK(other->paperSources[0].media == MediaSet::All());
    // A single entry is in use: type 9 is not named by this class and gets its default case.
    CHECK(other->paperSources[1].inUse == 0);
    CHECK(std::ranges::all_of(other->trayAbilities, [](const OutputTrayAbility& tray) {
        return std::ranges::all_of(tray.offered, [](uint8_t offered) { return offered == 0; });
    }));
    // The size set of a medium belongs to type 10's tables, so here it is still empty.
    CHECK(FindPaperTypeSlot(*other, MediaId{2})->sizes.words[0] == 0);
}

TEST_CASE("The KRV driver's device types hide the regional sizes but 8K and 16K, and switch them all off") {
    auto device = std::make_unique<DeviceRecord>();
    // The full pass runs here without the base pass, on a new record, so what is hidden or off
    // below does not come from the base pass.
    SetDeviceRecordDefaults(ProductClass::KrvDl, DeviceCategory{5}, *device, DefaultsPass::Full);
    for (const PaperCode code : {PaperCode::Oficio, PaperCode::ArgentinaOficio}) {
        CAPTURE(std::to_underlying(code));
        CHECK(IsPaperSizeFlagSet(*device, code, PaperSizeFlag::Hidden));
        // Hidden and off are two flags. The regional sizes here have both, while 8K and 16K
        // further down are off without being hidden.
        CHECK_FALSE(IsPaperSizeFlagSet(*device, code, PaperSizeFlag::On));
    }
    for (const PaperCode code : {PaperCode::Size8K, PaperCode::Size16K}) {
        CAPTURE(std::to_underlying(code));
        CHECK_FALSE(IsPaperSizeFlagSet(*device, code, PaperSizeFlag::Hidden));
        CHECK_FALSE(IsPaperSizeFlagSet(*device, code, PaperSizeFlag::On));
    }
}

TEST_CASE("An objective's preset follows the class and the device") {
    const auto presetOf = [](ProductClass productClass, PrintObjective objective, ColorClass color) {
        // Type 10 is the one that the Tessaro classes name, and type 5 serves for the others. Any
        // other type could give a default case with hardly any features for the preset to follow.
        const auto device = DefaultsOf(productClass, IsTessaroClass(productClass) ? 10 : 5);
        // Set after the defaults, so that the colour class of the test counts and not the one that
        // the defaults may have left.
        device->colorClass = color;
        return GetClassCapabilityMask(productClass, objective, *device);
    };
    // The preset is returned by value, so it can be kept although the record it was made from is
    // gone when the lambda returns.
    const auto mono = presetOf(ProductClass::Pcl6, PrintObjective::General, ColorClass::Mono);
    CHECK(mono.objective == 1);
    CHECK(mono.renderingDepth.standard == RenderingDepth::OneBit);
    CHECK(mono.fontFlags.word() == 0x03);
    CHECK(mono.textMatching.mono == MatchingKind::Saturation);

    const auto green = presetOf(ProductClass::Krv, PrintObjective::GreenMode, ColorClass::Color);
    // Green lifts cyan, leaves magenta's high level at zero and lowers yellow's low level to -3.
    CHECK((green.cyanLevels.high == 5 && green.magentaLevels.high == 0 && green.yellowLevels.low == -3));
    // The blue mode lifts cyan and magenta, the fresh mode magenta and yellow slightly, the vivid mode all three.
    const auto isLevels = [](const DensityLevels& levels, int high, int medium, int low) {
        // The three steps of one toner, compared in the order high, medium, low.
        return levels.high == high && levels.medium == medium && levels.low == low;
    };
    const auto blue = presetOf(ProductClass::Krv, PrintObjective::BlueMode, ColorClass::Color);
    CHECK(isLevels(blue.cyanLevels, 4, 2, -2));
    CHECK(isLevels(blue.magentaLevels, 4, 2, -2));
    CHECK(isLevels(blue.yellowLevels, 0, 0, 0));
    const auto fresh = presetOf(ProductClass::Krv, PrintObjective::FreshMode, ColorClass::Color);
    CHECK(isLevels(fresh.cyanLevels, 0, 0, 0));
    CHECK(isLevels(fresh.magentaLevels, 2, 1, -2));
    CHECK(isLevels(fresh.yellowLevels, 2, 1, -2));
    const auto vivid = presetOf(ProductClass::Krv, PrintObjective::VividMode, ColorClass::Color);
    for (const DensityLevels& levels : {vivid.cyanLevels, vivid.magentaLevels, vivid.yellowLevels}) {
        CHECK(isLevels(levels, 3, 2, -1));
    }
    CHECK(green.resolution.third == 1200);
    // The same objective does not shift cyan in the Tessaro class, so these level shifts depend on
    // the class as well.
    CHECK(presetOf(ProductClass::TessaroKrv, PrintObjective::GreenMode, ColorClass::Color).cyanLevels.high == 0);
    CHECK(presetOf(ProductClass::TessaroKrv, PrintObjective::Draft, ColorClass::Color).resolution.first == 300);
    // A colour PCL6 device compresses images for speed in the first two of its JPEG methods.
    for (const auto& [method, speed] : {std::pair{0, false}, {1, true}, {2, true}, {3, false}}) {
        CAPTURE(method);
        const auto device = DefaultsOf(ProductClass::Pcl6, 5);
        device->colorClass = ColorClass::Color;
        // The method has to be in the record before the preset is asked for, because the preset is
        // worked out from the record at that moment.
        device->details.jpegCompressMethod = static_cast<uint8_t>(method);
        CHECK((GetClassCapabilityMask(ProductClass::Pcl6, PrintObjective::General, *device).jpegCompression ==
               JpegCompression::Speed) == speed);
    }
    // In the other classes a device that matches colours itself matches publications perceptually.
    {
        const auto device = DefaultsOf(ProductClass::Zepl, 5);
        device->colorClass = ColorClass::Color;
        // The two flags are set explicitly, so that the result does not hang on what the class's
        // defaults say about them.
        device->enabled.Set(FlagId::TrueCms);
        device->enabled.Clear(FlagId::ExternalController);
        const auto publication = GetClassCapabilityMask(ProductClass::Zepl, PrintObjective::Publication, *device);
        CHECK(publication.imageMatching.color == MatchingKind::Perceptual);
        CHECK(publication.graphicsMatching.color == MatchingKind::Perceptual);
        CHECK(publication.textMatching.color == MatchingKind::Perceptual);
    }
    // A colour PCL6 device that the driver matches for matches CAD perceptually, on the newer defaults by saturation.
    for (const auto& [newer, kind] : {std::pair{false, MatchingKind::Perceptual}, {true, MatchingKind::Saturation}}) {
        CAPTURE(newer);
        const auto device = DefaultsOf(ProductClass::Pcl6, 5);
        device->colorClass = ColorClass::Color;
        device->enabled.Clear({FlagId::TrueCms, FlagId::ExternalController});
        // Assign sets the flag or clears it, so both rounds run through the same lines and differ
        // in this flag alone.
        device->enabled.Assign(FlagId::ObjectiveDefault2, newer);
        const auto cad = GetClassCapabilityMask(ProductClass::Pcl6, PrintObjective::Cad, *device);
        CHECK(cad.imageMatching.color == kind);
        CHECK(cad.graphicsMatching.color == kind);
        CHECK(cad.textMatching.color == kind);
    }
    // A black-and-white device of the Tessaro KRV class sharpens nothing.
    CHECK(presetOf(ProductClass::TessaroKrv, PrintObjective::General, ColorClass::Mono).hyperSharpness ==
          HyperSharpness::Off);
    // The colour device is the counterpart: same class and objective, and still sharpened. So it
    // is the colour class that switches it off above.
    CHECK(presetOf(ProductClass::TessaroKrv, PrintObjective::General, ColorClass::Color).hyperSharpness ==
          HyperSharpness::Middle);
    CHECK(presetOf(ProductClass::Ps3, PrintObjective::Photo, ColorClass::Color).objective == 7);
    CHECK(presetOf(ProductClass::Zepl, PrintObjective::Custom, ColorClass::Mono).grayCompensation ==
          GrayCompensation::Off);
}

TEST_CASE("A model's own row replaces the abilities of its category") {
    // These tables hold views of one another. They have to be static, because the address of a
    // local object with automatic storage is no constant expression and a constexpr row could not
    // refer to it.
    static constexpr PaperCode kTwoSided[] = {PaperCode::Letter, PaperCode::A6};
    static constexpr ModelSizeAbility kSizes[] = {{PaperSizeFlag::Duplex, kTwoSided}};
    // The second row names medium 999. Nothing is asked about it later: the call just has to get
    // through a medium that it may not find.
    static constexpr ModelMediaAbility kMedia[] = {{MediaId::Thin, MediaAbility::Staple},
                                                   {MediaId{999}, MediaAbility::Staple}};
    static constexpr ModelPaperRow kTable[] = {{ProductClass::Pcl6, DeviceCategory{4}, 2, kSizes, kMedia}};

    const auto device = DefaultsOf(ProductClass::Pcl6, 4);
    // Neither of these two calls may change anything. The first asks for the rules just where the
    // device wants them, and this device has not set the flag. The second passes number 3, for
    // which the table has no row.
    ApplyClassPaperSizeFlags(ProductClass::Pcl6, DeviceCategory{4}, 2, *device, ModelRules::WhereAskedFor, kTable);
    ApplyClassPaperSizeFlags(ProductClass::Pcl6, DeviceCategory{4}, 3, *device, ModelRules::Always, kTable);
    CHECK(IsPaperSizeFlagSet(*device, PaperCode::A4, PaperSizeFlag::Duplex));

    // Taken away first, so that finding it again below proves that the model's row has put it
    // back.
    ClearPaperSizeFlag(*device, PaperCode::Oficio, PaperSizeFlag::Duplex);
    ApplyClassPaperSizeFlags(ProductClass::Pcl6, DeviceCategory{4}, 2, *device, ModelRules::Always, kTable);
    // The row replaces and does not add. A4 is not in its list and loses the ability that its
    // category gave it, A6 gains it, and a medium that is not listed is left with no abilities at
    // all.
    CHECK_FALSE(IsPaperSizeFlagSet(*device, PaperCode::A4, PaperSizeFlag::Duplex));
    CHECK(IsPaperSizeFlagSet(*device, PaperCode::A6, PaperSizeFlag::Duplex));
    CHECK(FindPaperTypeSlot(*device, MediaId::Thin)->abilities == MediaAbility::Staple);
    CHECK(FindPaperTypeSlot(*device, MediaId::Plain)->abilities.empty());
    // The regional sizes take Letter's abilities.
    CHECK(IsPaperSizeFlagSet(*device, PaperCode::Oficio, PaperSizeFlag::Duplex));

    // With the gate, a device that asks for its model's own rules gets them; another class's row is not its own.
    const auto asking = DefaultsOf(ProductClass::Pcl6, 4);
    asking->enabled.Set(FlagId::UseSpecificConflict);
    // The same call as the first one above, on a device that differs in the flag alone.
    ApplyClassPaperSizeFlags(ProductClass::Pcl6, DeviceCategory{4}, 2, *asking, ModelRules::WhereAskedFor, kTable);
    CHECK(IsPaperSizeFlagSet(*asking, PaperCode::A6, PaperSizeFlag::Duplex));
    // A device type without a number has no model of its own.
    static constexpr ModelPaperRow kUnnumbered[] = {{ProductClass::Pcl6, DeviceCategory{4}, 0, kSizes, kMedia}};
    const auto unnumbered = DefaultsOf(ProductClass::Pcl6, 4);
    // The number is zero on both sides and class and type agree, so a plain comparison would find
    // this row. Zero is ruled out before the table is searched or while it is.
    ApplyClassPaperSizeFlags(ProductClass::Pcl6, DeviceCategory{4}, 0, *unnumbered, ModelRules::Always, kUnnumbered);
    CHECK_FALSE(IsPaperSizeFlagSet(*unnumbered, PaperCode::A6, PaperSizeFlag::Duplex));
    const auto other = DefaultsOf(ProductClass::TessaroPcl6, 4);
    // Type and number match the row, but the class does not.
    ApplyClassPaperSizeFlags(ProductClass::TessaroPcl6, DeviceCategory{4}, 2, *other, ModelRules::Always, kTable);
    CHECK_FALSE(IsPaperSizeFlagSet(*other, PaperCode::A6, PaperSizeFlag::Duplex));
}

TEST_CASE("A monochrome device's preset holds, byte for byte, its class table changed by the objective's rules") {
    struct Case {
        ProductClass productClass;
        uint16_t objective;
        // The whole preset as it lies in memory. A field that is added or moved changes these
        // bytes, just as a changed value does.
        std::array<uint8_t, 132> bytes;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {ProductClass::Krv, 2, {
         0x02, 0x00, 0x03, 0x03, 0x03, 0x00, 0x58, 0x02, 0x58, 0x02, 0x58, 0x02, 0x01, 0x01, 0x01, 0x00,
         0x00, 0x00, 0x0b, 0x0b, 0x0b, 0x00, 0x00, 0x00, 0x96, 0x03, 0x01, 0x01, 0x00, 0x00, 0x07, 0x05,
         0x02, 0x00, 0x09, 0x09, 0x09, 0x09, 0x00, 0x00, 0x01, 0x64, 0x07, 0x07, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x01, 0x04, 0x04, 0x00, 0x00, 0x02, 0x02, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01,
         0x01, 0x64, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x02, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00}},
        // Objective 7 on a monochrome device is made as objective 1.
        {ProductClass::Pcl6, 7, {
         0x01, 0x00, 0x02, 0x02, 0x02, 0x00, 0x58, 0x02, 0x58, 0x02, 0x58, 0x02, 0x01, 0x01, 0x01, 0x00,
         0x00, 0x00, 0x0c, 0x0c, 0x0c, 0x00, 0x00, 0x00, 0xc8, 0x02, 0x00, 0x00, 0x00, 0x00, 0x07, 0x05,
         0x02, 0x00, 0x09, 0x09, 0x09, 0x09, 0x00, 0x00, 0x01, 0x64, 0x07, 0x07, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x02, 0x02, 0x02, 0x02, 0x00, 0x00, 0x01, 0x00, 0x00, 0x03, 0x02, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01,
         0x01, 0x64, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00}},
        {ProductClass::Zepl, 256, {
         0x00, 0x00, 0x02, 0x02, 0x02, 0x00, 0x58, 0x02, 0x58, 0x02, 0x58, 0x02, 0x01, 0x01, 0x01, 0x00,
         0x00, 0x00, 0x0d, 0x0d, 0x0d, 0x00, 0x00, 0x00, 0x96, 0x03, 0x01, 0x01, 0x00, 0x00, 0x07, 0x05,
         0x00, 0x00, 0x09, 0x09, 0x09, 0x09, 0x00, 0x00, 0x01, 0x64, 0x07, 0x07, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x01, 0x04, 0x00, 0x00, 0x00, 0x02, 0x02, 0x01, 0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01,
         0x01, 0x64, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00}},
    };
    // clang-format on
    for (const Case& expected : kCases) {
        INFO("class ", std::to_underlying(expected.productClass), ", objective ", expected.objective);
        // Not a class's default record: apart from the three fields set below it is empty. The
        // preset therefore shows the class's table and the objective's rules, with no device
        // feature mixed in.
        auto device = std::make_unique<DeviceRecord>();
        device->productClass = expected.productClass;
        device->colorClass = ColorClass::Mono;
        device->kind = DeviceKind::Mfp;
        // For objective 256 the first two bytes of the result are both zero, although the number
        // itself would be stored as 0x00, 0x01. Bytes 6 to 11 hold 600 three times, each as 0x58,
        // 0x02 with the lower byte first.
        const ClassCapabilityMask preset =
            GetClassCapabilityMask(expected.productClass, PrintObjective{expected.objective}, *device);
        std::array<uint8_t, 132> bytes;
        // The preset is copied to a plain array so that its bytes can be compared one at a time,
        // and a failure names the offset where it occurred.
        std::memcpy(bytes.data(), &preset, bytes.size());
        for (size_t i = 0; i < bytes.size(); ++i) {
            INFO("byte ", i);
            CHECK(int{bytes[i]} == int{expected.bytes[i]});
        }
    }
}

TEST_CASE("A colour device's preset follows its colour matching, the objective and the features it has") {
    struct Byte {
        // An offset in the preset and the value expected there. Just the bytes that a case is
        // about are listed, and the others are not looked at.
        uint8_t at, value;
    };
    struct Case {
        const char* name;
        ProductClass productClass;
        uint16_t objective;
        // The flags that the device has. All others are clear in the new record, so a rule that
        // needs a flag does not apply unless the flag is named here.
        std::initializer_list<FlagId> enabled;
        std::initializer_list<Byte> bytes;
    };
    using enum ProductClass;
    // 0x06020000 gives the device's own matching, 0x07000004 downloaded profiles, 0x08040000 an external controller,
    // 0x06040000 the newer objective defaults; 0x06004000 and 0x07080000 toner reduction and its default.
    // clang-format off
    const Case kCases[] = {
        {"matched in the driver, by object, with no toner reduction by default", Ps3, 4,
         {FlagId{0x06004000}, FlagId{0x07080000}},
         {{0, 7}, {2, 3}, {3, 3}, {4, 3}, {6, 0x58}, {12, 2}, {25, 1}, {49, 0}, {50, 4}, {51, 4}, {52, 0}, {53, 0},
          {54, 2}, {55, 2}, {93, 0}, {100, 0}, {104, 3}}},
        {"matched by the device for photos", Pcl6, 4, {FlagId{0x06020000}},
         {{0, 4}, {6, 0x58}, {12, 4}, {13, 4}, {14, 4}, {18, 15}, {25, 2}, {49, 0}, {50, 2}, {55, 2}, {104, 0}}},
        {"through an external controller for CAD", Pcl6, 6, {FlagId{0x08040000}, FlagId{0x06040000}},
         {{0, 6}, {15, 7}, {17, 7}, {18, 14}, {20, 14}, {25, 2}, {46, 250}, {50, 0}, {53, 0}, {55, 0}, {104, 2}}},
        {"darker, on the newer defaults", Krv, 18, {FlagId{0x06040000}},
         {{0, 18}, {6, 0x58}, {24, 100}, {25, 1}, {30, 5}, {34, 10}, {37, 10}, {50, 4}, {52, 0}, {54, 2}, {58, 0x81},
          {93, 4}, {117, 2}, {129, 1}}},
        {"general, with a downloaded profile", Zepl, 7, {FlagId{0x06020000}, FlagId{0x07000004}},
         {{0, 7}, {24, 200}, {49, 0}, {50, 127}, {53, 127}, {55, 127}, {108, 1}}},
    };
    // clang-format on
    for (const Case& expected : kCases) {
        INFO(expected.name);
        auto device = std::make_unique<DeviceRecord>();
        device->productClass = expected.productClass;
        device->colorClass = ColorClass::Color;
        device->kind = DeviceKind::Mfp;
        // Flags are set one by one from the list, and no defaults run beforehand, so each case has
        // exactly the features that its row shows.
        for (const FlagId flag : expected.enabled) device->enabled.Set(flag);
        // The result need not name the objective that was asked for: the Ps3 case asks for 4 and
        // has 7 in byte 0, while the Pcl6 case asks for 4 and keeps it.
        const ClassCapabilityMask preset =
            GetClassCapabilityMask(expected.productClass, PrintObjective{expected.objective}, *device);
        std::array<uint8_t, 132> bytes;
        std::memcpy(bytes.data(), &preset, bytes.size());
        for (const Byte byte : expected.bytes) {
            INFO("byte ", int{byte.at});
            // Byte 24 shows how far cases can differ in one field: it is 100 in the darker case
            // and 200 in the general one.
            CHECK(int{bytes[byte.at]} == int{byte.value});
        }
    }
}

}  // namespace
}  // namespace velmo
