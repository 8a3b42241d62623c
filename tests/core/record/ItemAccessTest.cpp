/*
 * Reads and writes single settings by item number and compares the outcome with the record's own
 * members and raw bytes. A write passes a pointer and a byte count, and what the two mean depends
 * on the item, so the cases try unusual pairs of them. Paper items also look into the printer's
 * paper list when a core context is given. Device blocks are plain bytes whose layout differs by
 * age, and NumericField reaches a member without an item number.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <string>

#include "base/Text.h"
#include "core/datafile/Crc16.h"
#include "core/record/ItemAccess.h"
#include "core/record/SettingsField.h"
#include "support/RecordSamples.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo::test {
namespace {

// The four-byte target starts at 0, so a narrower number comes back widened, and a refusal
// (nullopt) differs from a stored 0.
std::optional<uint32_t> ReadItem(const WorkingSettingsRecord& record, uint32_t id) {
    uint32_t value = 0;
    return GetItemValue(record, ItemId{id}, WritableBytesOf(value)) ? std::optional(value) : std::nullopt;
}

TEST_CASE("item numbers lead to their places in the record") {
    // Offsets are a section's start plus the place within it: 304 maps to 0x20012 and lies at 348
    // + 13 = 361, one byte wide. Numbers such as 0x80012 are internal already and map to
    // themselves.
    const struct {
        uint32_t id;
        uint32_t internal;
        size_t offset;
        uint16_t size;
    } items[] = {
        {100, 0x20001, 348, 4},         {304, 0x20012, 348 + 13, 1},       {117, 0x20032, 348 + 50, 2},
        {120, 0x20034, 348 + 60, 16},   {129, 0x30002, 444 + 2, 1},        {143, 0x30023, 444 + 26, 2},
        {232, 0x40002, 556 + 2, 1},     {250, 0x50001, 568, 1940},         {196, 0x60006, 2508 + 7, 1},
        {156, 0x80004, 2788 + 132, 80}, {0x80012, 0x80012, 2788 + 140, 4}, {160, 0x80015, 2788 + 228, 4},
        {208, 0x90009, 3020 + 12, 2},   {205, 0x90006, 3020 + 14, 2},      {332, 0xC0001, 3148, 1},
        {0x1000A, 0x1000A, 256, 2},
    };
    const Bytes ones(1940, std::byte{1});
    for (const auto& item : items) {
        CAPTURE(item.id);
        WorkingSettingsRecord record{};
        CHECK(MapItemId(ItemId{item.id}) == ItemId{item.internal});
        REQUIRE(SetItemValue(nullptr, record, ItemId{item.id}, ones.data(), item.size));
        // The record starts zeroed, so a write that strayed or ran too long would make the count
        // over the whole record differ from the count within the item's own range.
        CHECK(std::ranges::count(BytesOf(record), std::byte{1}) == item.size);
        CHECK(std::ranges::count(BytesOf(record).subspan(item.offset, item.size), std::byte{1}) == item.size);
    }

    for (const uint32_t unknown : {0U, 99U, 103U, 333U}) CHECK(MapItemId(ItemId{unknown}) == ItemId::None);
    CHECK(MapItemId(ItemId{195}) == ItemId{0x60005});
    CHECK_FALSE(ReadItem({}, 195));
    CHECK_FALSE(ReadItem({}, 0));
}

TEST_CASE("numbers are widened by their sign, and written only at their own size") {
    WorkingSettingsRecord record{};
    record.finishing.bin = -1;
    record.header.dataFileStamp = 0xFFFF;
    // The bin is signed, so its -1 fills all four bytes, while the unsigned stamp 0xFFFF gets
    // zeros above it.
    CHECK(ReadItem(record, 197) == 0xFFFF'FFFF);
    CHECK(ReadItem(record, 0x10008) == 0xFFFF);
    uint64_t tooWide = 0;
    CHECK_FALSE(GetItemValue(record, ItemId::Bin, WritableBytesOf(tooWide)));

    const uint32_t seven = 7;
    // With size 0 the pointer itself carries the number, here 5, and is not followed. The
    // four-byte write of 7 reports success yet changes nothing, which is why scaling is still 5
    // afterwards. Null with size 0 is refused, not taken as zero.
    CHECK(SetItemValue(nullptr, record, ItemId::Scaling, reinterpret_cast<void*>(5), 0));
    CHECK(SetItemValue(nullptr, record, ItemId::Scaling, &seven, 4));
    CHECK_FALSE(SetItemValue(nullptr, record, ItemId::Scaling, nullptr, 0));
    CHECK(record.layout.scaling == 5);
    CHECK_FALSE(SetItemValue(nullptr, record, ItemId::PrivateVersion, &seven, 4));

    // A byte is always the one that the value points to, whatever the size says.
    const uint8_t four = 4;
    CHECK(SetItemValue(nullptr, record, ItemId::PagesPerSheet, &four, 0));
    CHECK(std::to_underlying(record.layout.pagesPerSheet) == 4);
    const uint8_t nine = 9;
    CHECK(SetItemValue(nullptr, record, ItemId::PagesPerSheet, &nine, 2));
    CHECK(std::to_underlying(record.layout.pagesPerSheet) == 9);

    // The length of an extension's part reads only when there is one, and its address never, as the record has none.
    CHECK_FALSE(ReadItem(record, 0x10006));
    CHECK(SetItemValue(nullptr, record, ItemId::ExtensionLength, reinterpret_cast<void*>(5), 0));
    CHECK(ReadItem(record, 0x10006) == 5);
    uintptr_t address = 0;
    CHECK_FALSE(GetItemValue(record, ItemId::ExtensionAddress, WritableBytesOf(address)));
}

TEST_CASE("the names of a record's papers are those that the printer lists") {
    const TestCore core;
    WorkingSettingsRecord record{};
    record.page.paper.form = PaperCode::A4;
    record.page.outputPaper.form = PaperCode{3999};
    wchar_t name[32]{};
    CHECK(GetPaperNameItem(*core, record, ItemId::PageName, WritableBytesOf(name)));
    CHECK(FieldText(name) == L"A4");
    // The 32 characters take 64 bytes, and a target one byte short is refused instead of getting a
    // cut name. Paper 3999 has no listed name, so the output name fails too.
    CHECK_FALSE(GetPaperNameItem(*core, record, ItemId::PageName, WritableBytesOf(name).first(63)));
    CHECK_FALSE(GetPaperNameItem(*core, record, ItemId::OutputName, WritableBytesOf(name)));
    record.page.outputPaper.form = PaperCode::A4;
    CHECK(GetPaperNameItem(*core, record, ItemId::OutputName, WritableBytesOf(name)));
    CHECK_FALSE(GetPaperNameItem(*core, record, ItemId{0x1020027}, WritableBytesOf(name)));
}

TEST_CASE("a paper code written with a context brings its name's checksum along") {
    const TestCore core;
    WorkingSettingsRecord record{};
    const uint16_t a4 = 9;
    REQUIRE(SetItemValue(&*core, record, ItemId::PageForm, &a4, 2));
    CHECK(record.page.paper.nameChecksum == Crc16OfString("A4"));
    CHECK(record.page.outputPaper.nameChecksum == 0);
    REQUIRE(SetItemValue(&*core, record, ItemId::OutputForm, &a4, 2));
    CHECK(record.page.outputPaper.nameChecksum == Crc16OfString("A4"));

    const uint16_t unlisted = 3999;
    // With a context, a code that is not listed sets the checksum to 0. Without one the checksum
    // is left alone, so the output paper still has that of A4 after 3999 is written.
    REQUIRE(SetItemValue(&*core, record, ItemId::PageForm, &unlisted, 2));
    CHECK(record.page.paper.nameChecksum == 0);
    REQUIRE(SetItemValue(nullptr, record, ItemId::OutputForm, &unlisted, 2));
    CHECK(record.page.outputPaper.nameChecksum == Crc16OfString("A4"));

    // The checksums themselves take writes and keep their values.
    const uint16_t other = 0x1234;
    CHECK(SetItemValue(nullptr, record, ItemId::PageNameChecksum, &other, 2));
    CHECK(SetItemValue(nullptr, record, ItemId::OutputNameChecksum, &other, 2));
    CHECK(record.page.paper.nameChecksum == 0);
    CHECK(record.page.outputPaper.nameChecksum == Crc16OfString("A4"));
}

TEST_CASE("a block is read whole, and written no further than the caller's value") {
    WorkingSettingsRecord record{};
    Bytes buffer(1941, std::byte{1});
    // The block takes 1940 bytes: 1939 are too few to read into and 1941 too many to write.
    // PageExtent accepts a shorter value, whose 4 bytes fill the width and leave the length 0.
    CHECK_FALSE(GetItemValue(record, ItemId::ColorSettings, std::span(buffer).first(1939)));
    CHECK_FALSE(SetItemValue(nullptr, record, ItemId::ColorSettings, buffer.data(), 1941));
    CHECK(SetItemValue(nullptr, record, ItemId::PageExtent, buffer.data(), 4));
    CHECK(record.page.paper.extent == PaperExtent{0x01010101, 0});
}

TEST_CASE("a text is cut to its field unless its size shows it to be too long") {
    WorkingSettingsRecord record{};
    const std::wstring tooLong(33, L'x');
    // 33 characters and their terminator make 68 bytes, which is refused; 32 characters make 66,
    // which is accepted and cut to 31. The size only guards the length: with 8, the text is still
    // copied beyond its fourth character.
    CHECK_FALSE(SetItemValue(nullptr, record, ItemId::StampName, tooLong.c_str(), 68));
    CHECK(FieldText(record.stamp.name).empty());
    CHECK(SetItemValue(nullptr, record, ItemId::StampName, tooLong.c_str(), 8));
    CHECK(FieldText(record.stamp.name).size() == 31);
    CHECK(SetItemValue(nullptr, record, ItemId::StampText, tooLong.c_str() + 1, 66));
    CHECK(FieldText(record.stamp.text).size() == 31);
    CHECK_FALSE(SetItemValue(nullptr, record, ItemId::MailboxAnsiDocumentName, std::string(35, 'x').c_str(), 36));
}

TEST_CASE("device items follow the layout of their block") {
    const auto read = [](ByteView block, uint32_t id) {
        // The start value -7 reveals a read that succeeds without storing anything: item 259 of
        // the oldest block does so, whereas 257 is refused and gives nullopt.
        int32_t value = -7;
        return GetDeviceBlockItem(block, DeviceItemId{id}, WritableBytesOf(value)) ? std::optional(value)
                                                                                   : std::nullopt;
    };
    const Bytes oldest = MakeBytes({28, 0, 50, 0});
    CHECK(read(oldest, 260) == 28);
    CHECK(read(oldest, 259) == -7);
    CHECK_FALSE(read(oldest, 257));

    Bytes version1 = MakeBytes({0, 1, 0, 0, 0, 0, 0, 0, 36, 0, 60, 0});
    const uint16_t two = 2;
    CHECK(read(version1, 261) == 60);
    CHECK_FALSE(SetDeviceBlockItem(version1, DeviceItemId::PayloadSize, &two, 2));

    Bytes current(36);
    current[1] = std::byte{2};
    CHECK(SetDeviceBlockItem(current, DeviceItemId::SpoolMode, &two, 2));
    CHECK(current[34] == std::byte{2});
    CHECK_FALSE(SetDeviceBlockItem(current, DeviceItemId::HeaderSize, &two, 2));
    // Cut to 35 bytes, the block no longer holds item 519 whole. Item 520 is unknown for reading
    // and writing alike.
    CHECK_FALSE(read(ByteView(current).first(35), 519));
    CHECK_FALSE(read(current, 520));
    CHECK_FALSE(SetDeviceBlockItem(current, DeviceItemId{520}, &two, 2));
    CHECK_FALSE(SetDeviceBlockItem(current, DeviceItemId::SpoolMode, nullptr, 0));
    CHECK(current[34] == std::byte{2});
}

TEST_CASE("a numeric field keeps its sign and touches only its own bits") {
    WorkingSettingsRecord record{};
    constexpr NumericField kPress = SETTINGS_FIELD(pdl.finishing.saddlePress);
    kPress.Write(record, -10);
    CHECK(kPress.Read(record) == -10);
    CHECK(record.pdl.finishing.specialSettings1 == 0);

    // Two flags form the field. Writing 0x100000 into 0x300001 replaces just these two and gives
    // 0x100001; switching the field off then leaves 1, the bit that lies outside it.
    constexpr NumericField kSpooling = {SETTINGS_FIELD(job.flags), {JobFlag::SpoolAtHost, JobFlag::SpoolAtPrinter}};
    record.job.flags = Flags<JobFlag>::FromWord(0x30'0001);
    kSpooling.Write(record, 0x10'0000);
    CHECK(record.job.flags.word() == 0x10'0001);
    kSpooling.Switch(record, false);
    CHECK(record.job.flags.word() == 1);
}

}  // namespace
}  // namespace velmo::test
