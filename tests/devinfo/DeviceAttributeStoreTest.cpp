#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "devinfo/ModuleBlocks.h"
#include "devinfo/module/DeviceAttributeStore.h"
#include "support/TestText.h"

namespace velmo::quor {
namespace {

std::unique_ptr<DeviceInformationRecord> NewRecord() {
    return std::make_unique<DeviceInformationRecord>();
}

void Store(DeviceInformationRecord& record, uint16_t attribute, const Block& value) {
    StoreDeviceAttribute(record, attribute, value.data(), nullptr, 0);
}

std::string_view Text(std::span<const char> field) {
    return {field.data(), std::ranges::find(field, '\0') - field.begin()};
}

TEST_CASE("single values of the device go into their parts, widened and signed as each part keeps them") {
    auto record = NewRecord();
    Store(*record, 115, Block{4});
    Store(*record, 161, Block{0xFF});
    Store(*record, 2462, Block{0x10, 0x27, 0, 0});
    Store(*record, 1008, Block{'e', 'n', 'U', 'S', 0x01, 0x00});
    Store(*record, 1082, Block{0x8C, 0x13, 0, 0, 2, 0, 3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
    CHECK(record->userManagementLevel == 4);
    CHECK(record->securePrintSupport == static_cast<uint32_t>(-1));
    CHECK(record->maxBinder == 10000);
    CHECK(Text(record->locale.language) == "en");
    CHECK(Text(record->locale.country) == "US");
    CHECK(record->locale.number == 1);
    CHECK(record->specification.data1 == 5004);
    CHECK(record->specification.data2 == 2);
    CHECK(record->specification.data3 == 3);
    CHECK(record->specification.data4 == std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8});
    CHECK(record->specification.version == 9);

    const std::string seventy(70, 'M');
    const Block name(seventy);
    Store(*record, 1056, Block(16).Set(2, {70}).Put(8, name));
    CHECK(Text(record->modelName) == seventy.substr(0, 63));

    const Block die("Die");
    Store(*record, 2404, Block(24).Set(0, {0x02, 0x01, 0xFE, 0x07}).Set(8, {0xEA, 0x03, 3}).Put(16, die));
    CHECK(record->dieName.number == 0x102);
    CHECK(record->dieName.flag == static_cast<uint32_t>(-2));
    CHECK(record->dieName.detailInfo == 7);
    CHECK(record->dieName.code == 1002);
    CHECK(record->dieName.count == 3);
    CHECK(Text(record->dieName.text) == "Die");

    Store(*record, 2405, Block(28).Set(0, {1, 0, 0, 0, 0xFF, 0xFF}).Set(26, {0x05, 0x00}));
    CHECK(record->moduleOnly.values2405.first == 1);
    CHECK(record->moduleOnly.values2405.values[0] == -1);
    CHECK(record->moduleOnly.values2405.values[11] == 5);

    SUBCASE("an id without a part, or a missing value, changes nothing") {
        Store(*record, 11615, Block{9});
        StoreDeviceAttribute(*record, 115, nullptr, nullptr, 0);
        CHECK(record->userManagementLevel == 4);
    }
}

TEST_CASE("lists are cut to their room, cleared where the part says so, and empty without their elements") {
    auto record = NewRecord();
    // Twenty trays of 56 bytes: the name counted at 10, the kind at 24, two ids at 32 and 40, the capacity at 52.
    const Block name("Drawer");
    const Block ids{101, 102};
    Block trays(20 * 56);
    for (int tray = 0; tray < 20; ++tray) {
        const size_t at = static_cast<size_t>(tray) * 56;
        trays.Set(at, {tray + 1}).Set(at + 10, {6}).Put(at + 16, name).Set(at + 24, {2}).Set(at + 32, {2});
        trays.Put(at + 40, ids).Set(at + 52, {0xF4, 0x01});
    }
    Store(*record, 2150, Block(16).Set(0, {20}).Put(8, trays));
    REQUIRE(record->trays.count == 16);
    CHECK(record->trays.rows[15].id == 16);
    CHECK(Text(record->trays.rows[0].name) == "Drawer");
    CHECK(record->trays.rows[0].kind == 2);
    CHECK(record->trays.rows[0].items.count == 2);
    CHECK(record->trays.rows[0].items.rows[1] == 102);
    CHECK(record->trays.rows[0].value == 500);

    // Media states: the four values in the order 16-bit at 4, bytes at 18, 17 and 2.
    const Block state = Block(20).Set(2, {9}).Set(4, {0x02, 0x01}).Set(17, {7, 8});
    Store(*record, 2152, Block(16).Set(0, {1}).Put(8, state));
    CHECK(record->mediumStates.rows[0].values == std::array<uint32_t, 4>{0x102, 8, 7, 9});

    const Block resolution{1, 0, 0x58, 0x02, 0xB0, 0x04, 3, 0};
    Store(*record, 109, Block(16).Set(0, {1}).Put(8, resolution));
    CHECK(record->resolutions.rows[0].kind == 1);
    CHECK(record->resolutions.rows[0].horizontal == 600);
    CHECK(record->resolutions.rows[0].vertical == 1200);
    CHECK(record->resolutions.rows[0].flags == 3);

    // Attribute 209 is cleared before it is written; 2125 is not.
    const Block pairs{3, 1, 4, 1};
    Store(*record, 209, Block(16).Set(0, {2}).Put(8, pairs));
    Store(*record, 2125, Block(16).Set(0, {2}).Put(8, pairs));
    Store(*record, 209, Block(16).Set(0, {1}).Put(8, Block{5, 6}));
    Store(*record, 2125, Block(16).Set(0, {1}).Put(8, Block{5, 6}));
    CHECK(record->interruptPrint.rows[1] == BytePair{});
    CHECK(record->rotations.rows[1] == BytePair{4, 1});

    Store(*record, 63, Block(16).Set(0, {2, 0}));  // no elements
    CHECK(record->jobAttributes.count == 0);

    // Attribute 2296: three lists of bytes; a list of 9 leaves all three empty.
    const Block a{1, 2}, b{3, 4, 5, 6, 7, 8, 9, 10, 11};
    Store(*record, 2296, Block(48).Set(0, {2}).Put(8, a).Set(16, {2}).Put(24, a).Set(32, {1}).Put(40, a));
    CHECK(record->jobEncryption[2].count == 1);
    CHECK(record->jobEncryption[1].rows[1] == 2);
    Store(*record, 2296, Block(48).Set(0, {2}).Put(8, a).Set(16, {9}).Put(24, b));
    CHECK(record->jobEncryption[0].count == 0);
    CHECK(record->jobEncryption[0].rows[0] == 0);

    // Optional units keep their values as their kind says: kind 3 sends four 16-bit values from 36.
    Block unit(48);
    unit.Set(0, {5}).Set(24, {1, 0, 2, 0, 3, 0, 4}).Set(32, {3}).Set(36, {0x10, 0, 0x20, 0, 0x30, 0, 0x40, 0});
    Store(*record, 1016, Block(16).Set(0, {1, 0}).Put(8, unit));
    CHECK(record->optionalUnits.rows[0].numbers == std::array<uint32_t, 4>{1, 2, 3, 4});
    CHECK(record->optionalUnits.rows[0].values == std::array<uint32_t, 8>{0x10, 0x20, 0x30, 0x40});

    // A finishing unit with one function and its pairs.
    const Block staple("Staple");
    const Block pairList{1, 0, 0, 0, 5, 0, 0, 0};
    const Block function = Block(40).Set(0, {7}).Set(10, {6}).Put(16, staple).Set(24, {1}).Put(32, pairList);
    const Block group = Block(24).Set(0, {2}).Set(8, {1}).Put(16, function);
    Store(*record, 2321, Block(16).Set(0, {1}).Put(8, group));
    REQUIRE(record->finishingUnits.count == 1);
    CHECK(record->finishingUnits.rows[0].functions.rows[0].id == 7);
    CHECK(Text(record->finishingUnits.rows[0].functions.rows[0].name) == "Staple");
    CHECK(record->finishingUnits.rows[0].functions.rows[0].values.rows[0].value == 5);

    // Components of 32 bytes, counted by a word: the kind, the version at 8, the name counted at 10, three numbers.
    const Block controller("ROVK2");
    Block components(2 * 32);
    components.Set(0, {21}).Set(8, {0x13, 0x03, 5}).Put(16, controller).Set(24, {1, 0, 2, 0, 3, 0});
    components.Set(32, {7});
    Store(*record, 1050, Block(16).Set(0, {2, 0}).Put(8, components));
    REQUIRE(record->firmware.count == 2);
    CHECK(record->firmware.rows[0].id == 21);
    CHECK(record->firmware.rows[0].number == 787);
    CHECK(Text(record->firmware.rows[0].text) == "ROVK2");
    CHECK(record->firmware.rows[0].textLength == 5);
    CHECK(record->firmware.rows[0].numbers == std::array<uint32_t, 3>{1, 2, 3});
    CHECK(record->firmware.rows[1].id == 7);
}

TEST_CASE("attributes of list entries go into the row of their object, found once for consecutive attributes") {
    auto record = NewRecord();
    record->fileBoxes = {{.objectId = 0x10001}, {.objectId = 0x10002}};
    int32_t row = 0;
    const Block name("Sales");
    StoreDeviceAttribute(*record, 10601, Block(16).Set(0, {0x11, 0}).Set(2, {5}).Put(8, name).data(), &row, 0x10002);
    CHECK(row == 1);
    StoreDeviceAttribute(*record, 10617, Block{7, 0}.data(), &row, 0x10002);
    CHECK(record->fileBoxes[1].number == 7);
    CHECK(Text(record->fileBoxes[1].name) == "Sales");
    CHECK(record->fileBoxes[1].nameCode == 0x11);
    StoreDeviceAttribute(*record, 10617, Block{9, 0}.data(), &row, 0x10003);
    CHECK(row == -1);
    StoreDeviceAttribute(*record, 10617, Block{9, 0}.data(), nullptr, 0x10002);
    StoreDeviceAttribute(*record, 10617, Block{9, 0}.data(), &row, 0);
    CHECK(record->fileBoxes[1].number == 7);

    // Form 0x20: its file handles by their lowest byte, and the image type asked of the file handle.
    record->forms = {{.objectHandle = 0x20}};
    const Block handles{0x05, 0x01, 0, 0, 0xFF, 0x02, 0, 0};
    StoreDeviceAttribute(*record, 231, Block(16).Set(0, {2, 0}).Put(8, handles).data(), &row, 0x20);
    CHECK(record->forms[0].fileHandle == 0x105);
    CHECK(record->forms[0].secondFileHandle == 0x2FF);
    StoreDeviceAttribute(*record, 11716, Block{3}.data(), &row, 0x105);
    CHECK(record->forms[0].imageType == 3);
    // 2024-03-05, a Tuesday, 10:20:30.250.
    StoreDeviceAttribute(*record, 11806, Block{0x00, 0x2A, 0x83, 0x7E, 0x2A, 0x76, 0x14, 0x0A}.data(), &row, 0x20);
    const SYSTEMTIME& created = record->forms[0].created;
    CHECK(std::array<WORD, 8>{created.wYear, created.wMonth, created.wDayOfWeek, created.wDay, created.wHour,
                              created.wMinute, created.wSecond,
                              created.wMilliseconds} == std::array<WORD, 8>{2024, 3, 2, 5, 10, 20, 30, 250});

    // 178 and 179 try the colour profiles, then the calibrations, then the custom profiles; a calibration takes no
    // state.
    record->calibrations.resize(1);
    record->calibrations[0].objectId = 0x30;
    record->customProfiles = {{.objectId = 0x40}};
    StoreDeviceAttribute(*record, 179, Block{6}.data(), &row, 0x30);
    StoreDeviceAttribute(*record, 178, Block{2}.data(), &row, 0x30);
    CHECK(record->calibrations[0].type == 2);
    StoreDeviceAttribute(*record, 179, Block{6}.data(), &row, 0x40);
    CHECK(record->customProfiles[0].state == 6);
    CHECK(record->customProfiles[0].codeSet == 0);
    // A custom profile's name: its code at 0, its length at 2 and its bytes at the pointer at 8.
    const Block profileName("Proof");
    StoreDeviceAttribute(*record, 11918, Block(16).Set(0, {0xEA, 0x03, 5, 0}).Put(8, profileName).data(), &row, 0x40);
    CHECK(record->customProfiles[0].nameCode == 1002);
    CHECK(record->customProfiles[0].name == "Proof");

    // A calibration's data list: each item gets a copy of its data; an item without size gets none.
    const Block data{0xAA, 0xBB, 0xCC};
    Block items(48);
    items.Set(0, {7}).Set(8, {3}).Put(16, data).Set(24, {9}).Set(32, {0});
    auto list = std::make_unique<Block>(Block(16).Set(0, {2}).Put(8, items));
    StoreDeviceAttribute(*record, 11613, list->data(), &row, 0x30);
    list.reset();
    const CalibrationItems& first = record->calibrations[0].first;
    REQUIRE(first.count == 2);
    CHECK(first.items[0].code == CalibrationItemCode::Cyan);
    CHECK(std::ranges::equal(first.items[0].data, data.bytes));
    CHECK(first.items[0].data.data() != data.bytes.data());
    CHECK(first.items[1].data.empty());
    StoreDeviceAttribute(*record, 11616, Block{8, 0, 0x58, 0x02, 0xB0, 0x04}.data(), &row, 0x30);
    StoreDeviceAttribute(*record, 11619, Block{4}.data(), &row, 0x30);
    CHECK(record->calibrations[0].parameters == std::array<uint32_t, 8>{8, 600, 1200, 0, 0, 0, 0, 4});

    // List 603 and its pairs.
    record->category603 = {{.objectId = 0x50}};
    StoreDeviceAttribute(*record, 4036, Block{1}.data(), &row, 0x50);
    StoreDeviceAttribute(*record, 4122, Block(16).Set(0, {3}).Put(8, Block{1, 2, 3, 4, 5, 6}).data(), &row, 0x50);
    CHECK(record->category603[0].value4036 == 1);
    CHECK(record->category603[0].pairs4122.count == 2);
    CHECK(record->category603[0].pairs4122.rows[1] == BytePair{3, 4});
}

TEST_CASE("attribute groups of several answers go into the rows of their objects, and device values as they are") {
    auto record = NewRecord();
    record->fileBoxes = {{.objectId = 0x10001}, {.objectId = 0x10002}};
    const Block seven{7, 0}, nine{9, 0}, level{3};
    auto answer = [](uint32_t object, uint16_t attribute, const Block& value) {
        auto entries = std::make_unique<Block>(16);
        entries->Set(0, {attribute & 0xFF, attribute >> 8}).Put(8, value);
        auto group = std::make_unique<Block>(16);
        std::memcpy(group->bytes.data(), &object, 4);
        group->Set(4, {1}).Put(8, *entries);
        Block root(40);
        root.Set(0, {1}).Put(8, *group);
        return std::tuple(ModuleCopy::Make(root.data(), kAttributeGroupsAnswer), std::move(entries), std::move(group));
    };
    auto [first, e1, g1] = answer(0x10002, 10617, seven);
    auto [second, e2, g2] = answer(0x10001, 10617, nine);
    auto [third, e3, g3] = answer(0x10001, 115, level);
    std::vector<ModuleCopy> answers;
    answers.push_back(std::move(first));
    answers.push_back(std::move(second));
    answers.push_back(std::move(third));
    CHECK(StoreAttributeGroups(*record, answers));
    CHECK(record->fileBoxes[1].number == 7);
    CHECK(record->fileBoxes[0].number == 9);
    CHECK(record->userManagementLevel == 3);

    // One answer of two groups: each group's attribute goes into the row of its own object.
    auto both = NewRecord();
    both->fileBoxes = {{.objectId = 0x10001}, {.objectId = 0x10002}};
    Block sevenEntry(16), nineEntry(16);
    sevenEntry.Set(0, {0x79, 0x29}).Put(8, seven);
    nineEntry.Set(0, {0x79, 0x29}).Put(8, nine);
    Block groups(32);
    groups.Set(0, {0x01, 0x00, 0x01, 0x00, 1})
        .Put(8, nineEntry)
        .Set(16, {0x02, 0x00, 0x01, 0x00, 1})
        .Put(24, sevenEntry);
    std::vector<ModuleCopy> twoGroups;
    twoGroups.push_back(ModuleCopy::Make(Block(40).Set(0, {2}).Put(8, groups).data(), kAttributeGroupsAnswer));
    CHECK(StoreAttributeGroups(*both, twoGroups));
    CHECK(both->fileBoxes[0].number == 9);
    CHECK(both->fileBoxes[1].number == 7);

    // Entry 13 answers the device's own values.
    auto fresh = NewRecord();
    Block entries(32);
    entries.Set(0, {0x73, 0x00}).Put(8, level).Set(16, {0x79, 0x29}).Put(24, nine);  // 115, and 10617 unknown here
    const Block object = Block(48).Set(8, {2}).Put(16, entries);
    std::vector<ModuleCopy> objectAnswers;
    objectAnswers.push_back(ModuleCopy::Make(object.data(), kObjectAttributesAnswer));
    CHECK(StoreObjectAttributes(*fresh, objectAnswers));
    CHECK(fresh->userManagementLevel == 3);
}

TEST_CASE("value lists of several answers are joined in order, and the walk ends at a list whose values are missing") {
    const std::vector<uint32_t> first{1, 2, 3}, second{4, 5};
    auto answer = [](const uint32_t* values, int count) {
        Block block(56);
        block.Set(16, {count});
        std::memcpy(block.bytes.data() + 24, static_cast<const void*>(&values), sizeof(values));
        return block;
    };
    std::vector<ModuleCopy> answers;
    answers.push_back(ModuleCopy::Make(answer(first.data(), 3).data(), kValueListAnswer));
    answers.push_back(ModuleCopy::Make(answer(first.data(), 0).data(), kValueListAnswer));
    answers.push_back(ModuleCopy::Make(answer(second.data(), 2).data(), kValueListAnswer));
    CHECK(UnpackValueListAnswers(answers) == std::vector<uint32_t>{1, 2, 3, 4, 5});
    answers[1] = ModuleCopy::Make(answer(nullptr, 2).data(), kValueListAnswer);
    CHECK(UnpackValueListAnswers(answers) == std::vector<uint32_t>{1, 2, 3});
}

TEST_CASE("table answers become rows of the media lists of their kinds, in answer order") {
    const Block name("Plain");
    const Block block{0x01, 0x02, 0x03, 0x04};
    const Block words{0xFE, 0xFF, 0x05, 0x00};
    auto answer = [](int kind, std::vector<const void*>& rows) {
        return Block(48)
            .Set(8, {kind & 0xFF, kind >> 8})
            .Set(14, {static_cast<int>(rows.size())})
            .PutPointer(16, rows.data());
    };
    // Kind 341: a name and a byte-counted list of signed 16-bit values.
    Block row341(40);
    row341.Set(0, {0x15, 0x00, 0x03, 0x00}).Set(8, {0x02, 0x00, 5}).Put(16, name).Set(24, {2}).Put(32, words);
    std::vector<const void*> three(3, row341.data()), two(2, row341.data());
    // Kind 321: the values are a block of big-endian numbers.
    Block row321(40);
    row321.Set(0, {0x01}).Set(10, {5}).Put(16, name).Set(24, {4}).Put(32, block);
    std::vector<const void*> one{row321.data()};
    // Kind 350: only the first of its two lists is taken.
    Block row350(56);
    row350.Set(10, {5, 0}).Put(16, name).Set(24, {1, 0}).Put(32, words).Set(40, {2, 0}).Put(48, block);
    std::vector<const void*> wide{row350.data()};
    // Kind 2425: a bin row, counted by words.
    Block row2425(64);
    row2425.Set(0, {3}).Set(8, {0x15, 0, 0x03, 0}).Set(16, {0x01, 0}).Set(18, {5, 0}).Put(24, name);
    row2425.Set(32, {2, 0}).Put(40, words);
    std::vector<const void*> bin{row2425.data()};

    std::vector<ModuleCopy> answers;
    for (auto* rows : {&three, &two, &one, &wide, &bin}) {
        const int kind = rows == &one ? 321 : rows == &wide ? 350 : rows == &bin ? 2425 : 341;
        answers.push_back(CopyTableAnswer(answer(kind, *rows).data()));
    }
    auto media = std::make_unique<MediaInformationRecord>();
    MergeTableAnswers(*media, answers);
    REQUIRE(media->mediaInfo2_2.size() == 5);
    CHECK(media->mediaInfo2_2[4].brandId == 0x15);
    CHECK(media->mediaInfo2_2[4].mediaId == 3);
    CHECK(media->mediaInfo2_2[4].nameCodeSet == 2);
    CHECK(Text(media->mediaInfo2_2[4].name) == "Plain");
    CHECK(media->mediaInfo2_2[0].values[0] == static_cast<uint32_t>(-2));
    CHECK(media->mediaInfo2_2[0].values[1] == 5);
    REQUIRE(media->mediaInfo2.size() == 1);
    CHECK(media->mediaInfo2[0].values[0] == 258);
    CHECK(media->mediaInfo2[0].values[1] == 772);
    CHECK(media->mediaInfo2[0].values[2] == 0);
    REQUIRE(media->mediaInfo2_3.size() == 1);
    CHECK(media->mediaInfo2_3[0].values[0] == static_cast<uint32_t>(-2));
    CHECK(media->mediaInfo2_3[0].values[1] == 0);
    REQUIRE(media->inputBinMedia3.size() == 1);
    CHECK(media->inputBinMedia3[0].binId == 3);
    CHECK(media->inputBinMedia3[0].mediaId == 3);
    CHECK(media->inputBinMedia3[0].nameCodeSet == 1);

    // An empty place in the answers ends the merge.
    auto second = std::make_unique<MediaInformationRecord>();
    answers[1] = ModuleCopy();
    MergeTableAnswers(*second, answers);
    CHECK(second->mediaInfo2_2.size() == 3);
    CHECK(second->mediaInfo2.empty());
}

TEST_CASE("answers of ids asked in batches fill the rows that their groups name, in each table's fields") {
    auto record = NewRecord();
    record->fileBoxes.resize(2);
    record->fileBoxes[0].objectId = 0x10001;
    record->fileBoxes[1].objectId = 0x10002;
    record->forms.resize(1);
    record->forms[0].objectHandle = 0x20;
    record->calibrations.resize(1);
    record->calibrations[0].objectId = 0x30;

    const Block name("Sales");
    const Block nameValue = Block(16).Set(0, {0x11, 0}).Set(2, {5}).Put(8, name);
    const Block number{0x07, 0x01, 0, 0};  // four bytes wide in these answers
    const Block time{0x00, 0x2A, 0x83, 0x7E, 0x2A, 0x76, 0x14, 0x0A};
    const Block data{1, 2, 3};
    const Block items = Block(104).Set(0, {2}).Set(8, {7}).Set(16, {3}).Put(24, data).Set(32, {8});
    // Two groups of two entries: a file box and a row that no table has.
    const Block entries = Block(32).Set(0, {0x69, 0x29}).Put(8, nameValue).Set(16, {0x79, 0x29}).Put(24, number);
    const Block groups =
        Block(32).Set(0, {0x02, 0x00, 0x01, 0x00}).Put(8, entries).Set(16, {0x09, 0, 1, 0}).Put(24, entries);
    const Block fileBoxes = Block(40).Set(0, {2, 0, 2, 0}).Put(8, groups);
    const Block formEntries = Block(16).Set(0, {0x1E, 0x2E}).Put(8, time);
    const Block formGroups = Block(16).Set(0, {0x20}).Put(8, formEntries);
    const Block forms = Block(40).Set(0, {1, 0, 1, 0}).Put(8, formGroups);
    const Block calibrationEntries = Block(32).Set(0, {0x58, 0x2D}).Put(8, items).Set(16, {178}).Put(24, Block{2});
    const Block calibrationGroups = Block(16).Set(0, {0x30}).Put(8, calibrationEntries);
    const Block calibrations = Block(40).Set(0, {1, 0, 2, 0}).Put(8, calibrationGroups);
    const auto copied = [](const Block& answer) {
        std::vector<ModuleCopy> answers;
        answers.push_back(CopyIdBatchAnswer(answer.data()));
        return answers;
    };

    REQUIRE(UnpackIdTableAnswers(*record, IdTable::FileBoxes, copied(fileBoxes)));
    CHECK(record->fileBoxes[0].number == 0);
    CHECK(Text(record->fileBoxes[1].name) == "Sales");
    CHECK(record->fileBoxes[1].nameCode == 0x11);
    CHECK(record->fileBoxes[1].number == 0x107);

    REQUIRE(UnpackIdTableAnswers(*record, IdTable::Forms, copied(forms)));
    const SYSTEMTIME& created = record->forms[0].created;
    CHECK(std::tie(created.wYear, created.wMonth, created.wDayOfWeek, created.wDay, created.wHour, created.wMinute,
                   created.wSecond, created.wMilliseconds) == std::tuple(2024, 3, 2, 5, 10, 20, 30, 250));

    REQUIRE(UnpackIdTableAnswers(*record, IdTable::Calibrations, copied(calibrations)));
    const CalibrationEntry& entry = record->calibrations[0];
    CHECK(entry.type == 2);
    CHECK(entry.subtype == 2);
    CHECK(entry.first.count == 4);
    CHECK(entry.first.items[0].code == CalibrationItemCode::Cyan);
    CHECK(Bytes(entry.first.items[0].data.begin(), entry.first.items[0].data.end()) == data.bytes);
    CHECK(entry.first.items[1].code == CalibrationItemCode::Magenta);
    CHECK(entry.first.items[1].data.empty());

    // The same file-box answer means nothing to the colour profiles, which have no such row.
    record->iccProfiles.resize(1);
    record->iccProfiles[0].entry.objectId = 0x10002;
    REQUIRE(UnpackIdTableAnswers(*record, IdTable::IccProfiles, copied(fileBoxes)));
    CHECK(Text(record->iccProfiles[0].entry.name).empty());
}

TEST_CASE("a colour profile's answers fill the first row of its id, and a form's its name, the other rows stay") {
    auto record = NewRecord();
    record->iccProfiles.resize(2);
    record->iccProfiles[0].entry.objectId = 0x40;
    record->iccProfiles[1].entry.objectId = 0x40;
    record->forms.resize(1);
    record->forms[0].objectHandle = 0x40;

    const Block name("sRGB");
    const Block nameValue = Block(16).Set(0, {0x33, 0}).Set(2, {4}).Put(8, name);
    const Block switches{5, 0, 0, 0, 6, 0, 0, 0};
    Block entries(7 * 16);
    entries.Set(0, {0xD6, 0x30}).Put(8, nameValue);            // 12502
    entries.Set(16, {0xDB, 0x30}).Put(24, Block{1, 0, 0, 0});  // 12507
    entries.Set(32, {0xDA, 0x30}).Put(40, Block{2, 0, 0, 0});  // 12506
    entries.Set(48, {179}).Put(56, Block{3, 0, 0, 0});
    entries.Set(64, {178}).Put(72, Block{4, 0, 0, 0});
    entries.Set(80, {0x20, 0x01}).Put(88, switches);    // 288
    entries.Set(96, {0x1C, 0x2E}).Put(104, nameValue);  // 11804
    const Block groups = Block(16).Set(0, {0x40}).Put(8, entries);
    const Block answer = Block(40).Set(0, {1, 0, 7, 0}).Put(8, groups);
    std::vector<ModuleCopy> answers;
    answers.push_back(CopyIdBatchAnswer(answer.data()));

    REQUIRE(UnpackIdTableAnswers(*record, IdTable::IccProfiles, answers));
    const IccProfileEntry& profile = record->iccProfiles[0].entry;
    CHECK(Text(profile.name) == "sRGB");
    CHECK(std::tuple(profile.usedFlag, profile.colorSpace, profile.resourceState, profile.codeSet) ==
          std::tuple(1, 2, 3, 4));
    CHECK(profile.originalNameSwitch == 5);
    CHECK(profile.groupNameSwitch == 6);
    CHECK(Text(record->iccProfiles[1].entry.name).empty());
    CHECK(record->iccProfiles[1].entry.usedFlag == 0);
    CHECK(Text(record->forms[0].name).empty());

    REQUIRE(UnpackIdTableAnswers(*record, IdTable::Forms, answers));
    CHECK(Text(record->forms[0].name) == "sRGB");
    CHECK(record->forms[0].nameCode == 0x33);
}

}  // namespace
}  // namespace velmo::quor
