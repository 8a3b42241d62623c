/*
 * Checks the type file from its stored bytes to the device record and back. The text layer turns
 * bytes into a document, a map from key to words; the key registry runs its callbacks between that
 * document and the record; the profile adds the store of imported types and the messages for
 * refused files. Many tests write and read the record by byte offset through StoreAt and StoredAt,
 * so they pin its layout as well as the words. The callbacks alone leave the paper range
 * unconverted and can leave a hidden medium switched on; importing a whole file finishes both.
 */
#include <bit>
#include <cstring>
#include <cwctype>
#include <map>
#include <random>
#include <string>

#include "base/Files.h"
#include "context/messages/MessageTable.h"
#include "device/media/PaperTypeTable.h"
#include "devicetype/DeviceTypeTable.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devicetype/RecordReset.h"
#include "devicetype/typefile/TypeFileKeyRegistry.h"
#include "devicetype/typefile/TypeFileText.h"
#include "support/Mutation.h"
#include "support/PageWindow.h"
#include "support/TestContext.h"
#include "support/TestDevice.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using namespace std::literals;

/// The stored form of a text: little-endian units, every byte complemented.
Bytes Stored(std::u16string_view text) {
    Bytes bytes;
    // The low byte goes first and both bytes are complemented: a carriage return, 0x000D, is
    // stored as 0xF2 0xFF. Tests build their files here from plain text and not with the writer
    // under test, so an error shared by writer and reader would still show.
    for (const char16_t unit : text) {
        bytes.push_back(~std::byte(unit & 0xFF));
        bytes.push_back(~std::byte(unit >> 8));
    }
    return bytes;
}

// Byte order mark, header word and line end make 21 units, or 42 bytes. A stored file of exactly
// that size holds no line at all, which is how the first test shows that a key without words and
// an empty key are left out. The escape ends after FEFF because V is no hexadecimal digit.
const std::u16string kHead = u"\xFEFFVELMOGZEPLTYPEFILE\r\n";

std::wstring TempPath(std::wstring_view name) {
    wchar_t folder[MAX_PATH]{};
    // GetTempPathW gives the folder with its closing backslash, so the file name can follow
    // directly.
    GetTempPathW(MAX_PATH, folder);
    return folder + std::wstring(name);
}

TEST_CASE("a document is stored as one line for each key, its words sorted and joined") {
    CHECK(WriteTypeFileText({}) == Stored(kHead));
    CHECK(WriteTypeFileText({{L"k", {}}, {L"", {L"x"}}}).size() == 42);

    // Keys and words are given out of order and come out sorted, with two \a between the words. A
    // line break inside a word would end the line, so it is stored as a null character and turned
    // back into a line break on reading. The s suffix of the expected text is needed because the
    // literal would otherwise end at that null.
    const TypeFileDocument document{{L"b", {L"two", L"one", L"three"}}, {L"a", {L"line\r\nbreak"}}};
    CHECK(WriteTypeFileText(document) == Stored(kHead + u"a=line\0break\r\nb=one\a\athree\a\atwo\r\n"s));
    CHECK(ReadTypeFileText(WriteTypeFileText(document)) ==
          TypeFileDocument{{L"a", {L"line\r\nbreak"}}, {L"b", {L"one", L"three", L"two"}}});

    // A later word of a key loses what follows its first line break; an empty word is not read back.
    CHECK(ReadTypeFileText(WriteTypeFileText({{L"k", {L"", L"x\r\ny"}}})) == TypeFileDocument{{L"k", {L"x"}}});
}

TEST_CASE("lines are joined as the reader of the plain text takes them, however long or odd their keys") {
    // Two keys that agree in their first 255 units are one key to the line reader, so the word of
    // the second joins the line of the first. The longest line has 2047 units: 2 for "k=", 2043
    // for the word and 2 for CR LF. With one w more the line is dropped, and only its LF is left
    // in front of the next line.
    const std::wstring prefix(255, L'k');
    const std::u16string prefix16(255, u'k');
    const std::wstring fits(2043, L'w');  // "k=" and this fill the reader's line but for its CR LF
    const std::u16string fits16(2043, u'w');
    const struct {
        const char* what;
        TypeFileDocument document;
        std::u16string lines;
    } cases[] = {
        {"keys alike in their first 255 units",
         {{prefix + L"a", {L"1"}}, {prefix + L"b", {L"2"}}},
         prefix16 + u"a=1\a\a2\r\n"},
        {"a key with its own \"=\"", {{L"x=y", {L"1", L"2"}}}, u"x=y=1\a\ay=2\r\n"},
        {"a key with its own line break", {{L"a\r\nb", {L"1", L"2"}}}, u"a\r\nb=1\r\na\r\nb=2\r\n"},
        {"the longest line that the reader takes", {{L"k", {fits}}}, u"k=" + fits16 + u"\r\n"},
        {"a line one unit longer, dropped with its CR", {{L"k", {fits + L"w"}}, {L"m", {L"v"}}}, u"\nm=v\r\n"},
    };
    // The key x=y shows that words are joined by the plain text and not by the map. Its lines
    // would read "x=y=1" and "x=y=2"; split at the first equals sign they have the key x and the
    // words y=1 and y=2, which gives "x=y=1", the separator and "y=2". With a line break inside
    // the key, a line "a" stands between the two lines of "b", and these stay apart.
    for (const auto& each : cases) {
        INFO(each.what);
        CHECK(WriteTypeFileText(each.document) == Stored(kHead + each.lines));
    }
}

TEST_CASE("a file is read in either form, and refused without its mark and header") {
    // A repeated key gathers its words, and the first equals sign splits a line, so x keeps a=b
    // whole. A line without a key, without a word or without an equals sign gives nothing, and
    // neither does the last one, which has no line end. A carriage return alone does not end a
    // line, which is why c and d land together in one key.
    const std::u16string lines = u"k=one\r\nk=two\r\nx=a=b\r\n=v\r\nempty=\r\nnone\r\nc\r=\rd=e\r\ncut=off";
    CHECK(ReadTypeFileText(Stored(kHead + lines)) ==
          TypeFileDocument{{L"c\r=\rd", {L"e"}}, {L"k", {L"one", L"two"}}, {L"x", {L"a=b"}}});
    // Pieces that are empty are dropped wherever they stand: after b at the end of the line, and
    // twice in front of c. Only the words with content are left.
    CHECK(ReadTypeFileText(Stored(kHead + u"k=a\a\ab\a\a\r\nj=\a\a\a\ac\r\n")) ==
          TypeFileDocument{{L"j", {L"c"}}, {L"k", {L"a", L"b"}}});

    CHECK_FALSE(ReadTypeFileText(Stored(u"\xFFFEVELMOGZEPLTYPEFILE\r\nk=v\r\n")));
    CHECK_FALSE(ReadTypeFileText(Stored(u"\xFEFFVELMOGZEPLTYPEFILX\r\nk=v\r\n")));
    CHECK_FALSE(ReadTypeFileText(Stored(u"\xFEFFVELMO")));
    // Complementing the bytes a second time gives plain UTF-16 text with a correct mark and
    // header. The reader accepts the complemented form only, so even this otherwise valid file is
    // refused.
    Bytes plain = Stored(kHead);
    for (std::byte& byte : plain) byte = ~byte;
    CHECK_FALSE(ReadTypeFileText(plain));
}

// One registry and one bare record, for tests of single keys. Import leaves everything that the
// document does not name as it was, so several imports build on one another unless the test resets
// the record. Export runs the callbacks over the whole record and picks one key from the result; a
// key that was not written comes back as an empty list. It adds "gzepl." itself, six characters,
// which is why tests that hold full keys pass substr(6).
struct Keys {
    TypeFileKeyRegistry registry{L"OMPCL6"};
    DeviceRecord device = BareDevice();

    void Import(const TypeFileDocument& document) { registry.RunImportCallbacks(document, device); }
    TypeFileWords Export(const std::wstring& key) const {
        const TypeFileDocument document = registry.RunExportCallbacks(device);
        const auto found = document.find(L"gzepl." + key);
        return found != document.end() ? found->second : TypeFileWords{};
    }
};

const std::wstring kSettings = L"gzepl.device-settings.";

/// The keys of `exported` whose words do not come back in `again`, with both lists.
std::wstring Losses(const TypeFileDocument& exported, const TypeFileDocument& again) {
    std::wstring keys;
    // Looks one way only: a key that stands only in the second document is no loss. A key missing
    // there is compared as an empty list, so it is reported along with the words that it had.
    for (const auto& [key, words] : exported) {
        const auto found = again.find(key);
        const TypeFileWords back = found != again.end() ? found->second : TypeFileWords{};
        if (back == words) continue;
        keys += key + L":";
        for (const std::wstring& word : words) keys += L" " + word;
        keys += L" /";
        for (const std::wstring& word : back) keys += L" " + word;
        keys += L"\n";
    }
    return keys;
}

TEST_CASE_FIXTURE(Keys, "each mechanism stores its words where the record expects them") {
    // These values stand in the record before the import, to show what is kept. Bit 0x1 of hidden
    // word 7 stays beside the new 0x100 and gives 0x101. The "off" of the crease takes 0x40 out of
    // 0x41 and leaves mode 3 alone. The hide word 0x7 of the bypass is replaced as a whole. The
    // margin row has to name A4 already, because the import finds the row by its size.
    device.margins[3].paper = PaperCode::A4;
    device.hidden.words[7] = 0x1;
    device.feed.stackBypass.hideFlags = 0x7;
    device.enabled.words[3] = 0x41;
    device.details.crease = DetailMode::Mode3;
    Import({
        {kSettings + L"details.single.1200dpiConflict.status", {L"hide", L"show"}},
        {kSettings + L"details.single.1200dpiConflict.value", {L"on"}},
        {kSettings + L"details.BICOLOR.value", {L"pattern2"}},
        {kSettings + L"details.single.Crease.value", {L"off"}},
        {kSettings + L"details.SecureDetails.BigDot.cyan.value", {L"-12x"}},
        {kSettings + L"details.SecureDetails.DetailDot.magenta6.value", {L"300"}},
        {kSettings + L"paper-output-settings.details.item-list.value", {L"copy-tray", L"stacker1-tray", L"x"}},
        {kSettings + L"paper-output-settings.details.item-list.inner-tray1.ability.value", {L"staple", L"z-fold"}},
        {kSettings + L"paper-source-settings.paper-size-details.paper-size.a4.margin.value",
         {L"150\v-5\v\v12ab\v70000\v0\v1\v2"}},
        {kSettings + L"paper-source-settings.paper-size-details.paper-size.letter.status", {L"hide"}},
        {kSettings + L"paper-source-settings.paper-source-details.stack-bypass.status", {L"hide"}},
        {kSettings + L"paper-source-settings.paper-source-details.basic-tray.none.status", {L"hide"}},
        {kSettings + L"other-settings.user-information-setting.default-value-settings.pin-for-secured-print.value",
         {L"123456789"}},
        {kSettings + L"other-settings.use-department-id-management.value", {L"user"}},
        {kSettings + L"function-settings.fold-unit.value", {L"c-z-fold"}},
        {kSettings + L"other-settings.department-id-management-setting.pin.value", {L"1234"}},
        {L"gzepl.meta-info.type-version.value", {L"2..5"}},
        {L"gzepl.meta-info.type-pdlname.value", {L"TESPCL6"}},
        {L"gzepl.meta-info.type-icon-id.value", {L"7"}},
        {L"gzepl.device-settings.unknown.value", {L"on"}},
    });

    CHECK(StoredAt(device, 11308 + 7 * 4) == 0x101);
    CHECK(StoredAt(device, 11372 + 7 * 4) == 0x900);  // "on", and the flag of the two-colour variant
    CHECK(StoredAt<uint8_t>(device, 11453) == 2);
    CHECK(StoredAt(device, 11372 + 3 * 4) == 0x1);  // "off" of a gated detail only clears its flag
    CHECK(StoredAt<uint8_t>(device, 11464) == 3);
    // A number is read up to the first character that does not belong to it, so "-12x" gives -12.
    // The detail dot is one byte wide and keeps the low 8 bits of 300, which are 44.
    CHECK(StoredAt<int32_t>(device, 11492) == -12);
    CHECK(StoredAt<uint8_t>(device, 11554) == 300 % 256);
    // The copy tray is bit 0 and the first stacker bit 16; the unknown word x adds nothing.
    // Abilities are single bytes in a block of 80 for each tray. The first inner tray has block 9,
    // with staple at byte 1 and z-fold at byte 4.
    CHECK(StoredAt(device, 14560) == 0x10001);
    CHECK(StoredAt<uint8_t>(device, 14564 + 80 * 9 + 1) == 1);
    CHECK(StoredAt<uint8_t>(device, 14564 + 80 * 9 + 4) == 1);
    CHECK(StoredAt<uint8_t>(device, 14564 + 80 * 9 + 0) == 0);
    // A margin row takes 18 bytes: eight numbers of 16 bits and the paper code. The third piece of
    // the word is empty and gives 0, "12ab" gives 12, and 70000 keeps its low 16 bits, 70000 -
    // 65536 = 4464.
    CHECK(StoredAt<int16_t>(device, 5036 + 18 * 3) == 150);
    CHECK(StoredAt<int16_t>(device, 5036 + 18 * 3 + 2) == -5);
    CHECK(StoredAt<int16_t>(device, 5036 + 18 * 3 + 4) == 0);
    CHECK(StoredAt<int16_t>(device, 5036 + 18 * 3 + 6) == 12);
    CHECK(StoredAt<int16_t>(device, 5036 + 18 * 3 + 8) == 4464);
    CHECK(StoredAt<int16_t>(device, 5036 + 18 * 3 + 14) == 2);
    CHECK(StoredAt(device, 4524 + 8 * 1) == 0x1);
    CHECK(StoredAt(device, 11696) == 0x80000000);
    CHECK(StoredAt(device, 11624) == 0x80);
    // Nine digits are given and the first seven are kept.
    CHECK(std::wstring(device.userDefaults.securedPrintPin) == L"1234567");
    CHECK(StoredAt(device, 3448) == 0x4);
    CHECK(StoredAt(device, 12) == 0x0C);
    CHECK(StoredAt<uint16_t>(device, 4484) == 7);
    // The empty piece between the two dots is passed over, so "2..5" is major 2 and minor 5, held
    // as 0x205. That is earlier than the driver's 2.70, and the record notes the file as an
    // earlier one with the value 4 further down.
    CHECK(registry.meta().fileTypeVersion == 0x205);
    CHECK(registry.meta().filePdlName == L"TESPCL6");
    CHECK(StoredAt(device, 17132) == 4);
    // The document gives the department's PIN as 1234, and this place in the record stays 0.
    CHECK(StoredAt(device, 312) == 0);
}

TEST_CASE_FIXTURE(Keys, "a weight is read as a saturated decimal number, whose low 16 bits are kept") {
    const std::wstring key = kSettings + L"paper-source-settings.form-to-tray-assignment.paper-type.pasteboard.";
    const PaperTypeSlot& slot = device.paperTypes[*FindPaperTypeIndex(MediaId::Heavy)];
    // The number is held within 32 bits first and cut to 16 bits afterwards. 2147483648 becomes
    // 0x7FFFFFFF, whose low half is 0xFFFF; -4294967296 becomes 0x80000000, whose low half is 0;
    // 70000 fits and merely loses 65536. Decimal digits of other scripts count as digits, and
    // Unicode spaces in front are skipped. One literal is split in two because the digits of 120
    // would otherwise run into the escape before them.
    const struct {
        std::wstring_view word;
        uint16_t stored;
    } cases[] = {
        {L"120", 120},
        {L" +120 g", 120},
        {L"120abc", 120},
        {L"1.5", 1},
        {L"0x10", 0},
        {L"abc", 0},
        {L"", 0},
        {L"- 5", 0},
        {L"-1", 0xFFFF},
        {L"65536", 0},
        {L"70000", 4464},
        {L"2147483648", 0xFFFF},
        {L"-4294967296", 0},
        {L"\xFF11\xFF12\xFF10", 120},
        {L"\x00A0\x0085\t120", 120},
        {L"\x3000"
         L"120",
         120},
        {L"\x0661\x0662", 12},
        {L"\x0E55", 5},
    };
    for (const auto& [word, stored] : cases) {
        CAPTURE(std::wstring(word));
        // The second word, 64, would show if an unreadable first word were passed over in favour
        // of the next. The minimum weight lies just before the maximum in the slot, so its steady
        // 64 also shows that a store is only 16 bits wide.
        Import({{key + L"max-weight.value", {std::wstring(word), L"64"}}, {key + L"min-weight.value", {L"64"}}});
        CHECK(slot.maxWeight == stored);
        CHECK(slot.minWeight == 64);
    }
}

TEST_CASE_FIXTURE(Keys, "each mechanism writes the words that it reads") {
    // A flag number carries its word in the top byte and its bit below: 0x07000100 is bit 0x100 of
    // word 7, and 0x03000040 is bit 0x40 of word 3. They are the same bits that the import test
    // above finds by offset.
    device.hidden.Set(FlagId{0x07000100});
    device.details.twoColor = DetailMode{3};
    device.details.crease = DetailMode::Mode2;
    device.enabled.Set(FlagId{0x03000040});
    device.installedTrays.Set(OutputTrayBit::StackerAStack);
    device.management = Flags<ManagementMode>::FromWord(0x3);
    device.foldKinds = Flags<FoldKind>::FromWord(0x60);
    device.margins[0] = {{150, 150, 120, 120}, {120, 120, 120, 120}, PaperCode::A3};
    device.feed.stackBypass.hideFlags = 0x80000000;

    CHECK(Export(L"device-settings.details.single.1200dpiConflict.status") == TypeFileWords{L"hide"});
    CHECK(Export(L"device-settings.details.single.1200dpiConflict.value") == TypeFileWords{L"off"});
    // No word exists for the value 3 of this detail, so its key gets no line. A margin without a
    // row behaves differently: for b4 below, the line is written with one empty word.
    CHECK(Export(L"device-settings.details.BICOLOR.value").empty());
    CHECK(Export(L"device-settings.details.single.Crease.value") == TypeFileWords{L"mode2"});
    CHECK(Export(L"device-settings.paper-output-settings.details.item-list.value") == TypeFileWords{L"stacker1-tray"});
    CHECK(Export(L"device-settings.other-settings.use-department-id-management.value") == TypeFileWords{L"on"});
    CHECK(Export(L"device-settings.function-settings.fold-unit.value") == TypeFileWords{L"multi-fold"});
    CHECK(Export(L"device-settings.paper-source-settings.paper-size-details.paper-size.a3.margin.value") ==
          TypeFileWords{L"150\v150\v120\v120\v120\v120\v120\v120"});
    CHECK(Export(L"device-settings.paper-source-settings.paper-size-details.paper-size.b4.margin.value") ==
          TypeFileWords{L""});
    // Only a word of eight values is read: one of seven or nine leaves the row as it was.
    for (const std::wstring_view word : {L"1\v2\v3\v4\v5\v6\v7"sv, L"1\v2\v3\v4\v5\v6\v7\v8\v9"sv}) {
        Import({{kSettings + L"paper-source-settings.paper-size-details.paper-size.a3.margin.value",
                 {std::wstring(word)}}});
        CHECK(device.margins[0].edges.left == 150);
        CHECK(device.margins[0].secondEdges.bottom == 120);
    }
    CHECK(Export(L"device-settings.paper-source-settings.paper-source-details.stack-bypass.status") ==
          TypeFileWords{L"hide"});
    CHECK(Export(L"meta-info.type-version.value") == TypeFileWords{L"2.70"});
    CHECK(Export(L"meta-info.type-pdlname.value") == TypeFileWords{L"OMPCL6"});
    // The record says whether its file is of a later version than the driver's, the same or an earlier one.
    for (const auto [version, age] : {std::pair{L"2.71", 2U}, {L"2.70", 1U}, {L"2.69", 4U}}) {
        Import({{L"gzepl.meta-info.type-version.value", {version}}});
        CHECK(StoredAt(device, 17132) == age);
    }
    CHECK(Export(L"device-settings.other-settings.department-id-management-setting.pin.value").empty());
}

TEST_CASE(
    "a margin word carries a row's eight values, read back as numbers of 16 bits into the first row of its size") {
    auto device = std::make_unique<DeviceRecord>();
    // Two rows carry the size Letter, and both directions have to use the first, row 2. Within the
    // word the order is left, right, top and bottom, once for the edges and once for the second
    // edges.
    device->margins[2] = {{150, 150, 120, 120}, {120, 120, 120, -5}, PaperCode::Letter};
    device->margins[5] = {{1, 1, 1, 1}, {1, 1, 1, 1}, PaperCode::Letter};
    const std::wstring word = FormatPaperMarginWords(*device, PaperCode::Letter);
    CHECK(word == L"150\v150\v120\v120\v120\v120\v120\v-5");
    CHECK(FormatPaperMarginWords(*device, PaperCode::A3).empty());

    device->margins[2] = {};
    // Clearing the row has cleared its size too. If it were not put back, the parser would pass
    // over row 2 and fill row 5.
    device->margins[2].paper = PaperCode::Letter;
    ParsePaperMarginWords(*device, PaperCode::Letter, word);
    CHECK(device->margins[2].edges.left == 150);
    CHECK(device->margins[2].edges.top == 120);
    CHECK(device->margins[2].secondEdges.bottom == -5);
    CHECK(device->margins[5].edges.left == 1);  // only the first row of the size

    // Empty pieces and pieces that are no number give 0; a number keeps its low 16 bits; the text ends at a null.
    ParsePaperMarginWords(*device, PaperCode::Letter, L"\v 12abc\v70000\v-70000\vx\v+7\v99999999999\v3\0\v9"sv);
    // The word has eight pieces although a ninth seems to follow, because the text ends at the
    // null after 3. Piece by piece: empty gives 0; " 12abc" gives 12; 70000 and -70000 give 4464
    // and -4464; x gives 0; +7 gives 7; 99999999999 is held at 0x7FFFFFFF, whose low 16 bits read
    // as -1; and the last gives 3.
    const PaperMargins& row = device->margins[2];
    CHECK(row.edges.left == 0);
    CHECK(row.edges.right == 12);
    CHECK(row.edges.top == 4464);
    CHECK(row.edges.bottom == -4464);
    CHECK(row.secondEdges.left == 0);
    CHECK(row.secondEdges.right == 7);
    CHECK(row.secondEdges.top == -1);  // the 32-bit limit, 0x7FFFFFFF
    CHECK(row.secondEdges.bottom == 3);
    // Without a row for A3 there is nothing to fill, and no row is made for it.
    ParsePaperMarginWords(*device, PaperCode::A3, word);
    CHECK(std::ranges::none_of(device->margins, [](const PaperMargins& m) { return m.paper == PaperCode::A3; }));
}

TEST_CASE_FIXTURE(Keys, "the user paper range and the regional switch are read and written as whole 32-bit fields") {
    const std::wstring range = L"device-settings.paper-source-settings.paper-size-details.user-paper-range.";
    const std::wstring regional = L"device-settings.paper-source-settings.paper-size-details.add-regional-paper-size";
    // Hundredths of the file's unit until the whole file has been read: a negative length keeps its top byte.
    Import({{L"gzepl." + range + L"max-height.value", {L"-431.8", L"12"}},
            {L"gzepl." + range + L"min-height.value", {L"100"}},
            {L"gzepl." + range + L"max-width.value", {L"297.25"}},
            {L"gzepl." + range + L"min-width.value", {L"200000"}},
            {L"gzepl." + range + L"unit.value", {L"mm"}},
            {L"gzepl." + regional + L".value", {L"on"}}});
    // Lengths are first stored times 100, so "-431.8" becomes -43180, and the 12 behind it is not
    // used. They cannot be turned into tenths of a millimetre yet, because the key of the unit
    // sorts after those of the four lengths and is read last. The conversion belongs to the import
    // of a whole file, which these direct callbacks do not go through.
    CHECK(StoredAt<int32_t>(device, 4508) == 10000);
    CHECK(StoredAt<int32_t>(device, 4512) == -43180);
    CHECK(StoredAt<int32_t>(device, 4520) == 29725);
    CHECK(StoredAt<int32_t>(device, 4516) == 20000000);
    CHECK(StoredAt(device, 4504) == 1);
    CHECK(StoredAt(device, 17136) == 1);
    // "ON" is not one of the words and changes nothing, so the 1 stored before it stays.
    Import({{L"gzepl." + regional + L".value", {L"ON"}}});
    CHECK(StoredAt(device, 17136) == 1);
    Import({{L"gzepl." + regional + L".value", {L"off"}}});
    CHECK(StoredAt(device, 17136) == 0);

    // On the way out the field counts tenths of a millimetre: -4318 is written as -431.8 with six
    // decimals. That is a tenth of the scale that the import callbacks leave behind, so a range
    // must be converted before it is exported again.
    device.userPaper.maxLength = -4318;
    device.userPaper.unit = PaperRangeUnit::Millimetre;
    CHECK(Export(range + L"max-height.value") == TypeFileWords{L"-431.800000"});
    CHECK(Export(range + L"unit.value") == TypeFileWords{L"mm"});
    // A unit of neither kind names none, and the lengths go out in millimetres.
    device.userPaper.unit = PaperRangeUnit{0x01000001};
    CHECK(Export(range + L"unit.value").empty());
    // The only bit set lies in the top byte. A reader of the lowest byte would see 0 and write
    // "off"; the field is taken as one 32-bit number, and since it is not 0 the word is "on".
    device.addRegionalSizes = 0x01000000;
    CHECK(Export(regional + L".value") == TypeFileWords{L"on"});
    device.addRegionalSizes = 0;
    CHECK(Export(regional + L".value") == TypeFileWords{L"off"});
}

TEST_CASE_FIXTURE(Keys, "a value set byte by byte is written as the word of the file format, and read back there") {
    // One row ties a key to a place in the record, the value stored there and its word. An offset
    // may point into the middle of a wider field: 14562 with 0x01 is bit 16 of the tray word that
    // starts at 14560, the first stacker. The PIN "12" appears as 0x00320031, its two UTF-16 units
    // side by side.
    struct Sample {
        std::wstring_view key;  // under "gzepl."
        size_t offset;
        uint32_t value;  // stored in `size` bytes
        size_t size;
        std::wstring_view word;
    };
    // clang-format off
    const Sample samples[] = {
        {L"device-settings.details.single.BannerPage.value", 11385, 0x08, 1, L"on"},
        {L"device-settings.details.single.interrupt.value", 11372, 0x08, 1, L"on"},
        {L"device-settings.details.single.securePrint.value", 11372, 0x02, 1, L"on"},
        {L"device-settings.details.single.SaddleFoldOutputPaperOrderAfterKMRW528.value", 11432, 0x04, 1, L"on"},
        {L"device-settings.details.MaxSheetPresets.value", 11443, 5, 1, L"20_3"},
        {L"device-settings.details.MaxNumberofPrintFont.value", 11448, 9, 1, L"138-2"},
        {L"device-settings.details.FeedPaperVertically.value", 11454, 3, 1, L"Standard Paper Sizes and Custom Paper"},
        {L"device-settings.details.FinishingDefault.value", 11460, 3, 1, L"none"},
        {L"device-settings.details.single.HyperSharpnessPrn.value", 11459, 2, 1, L"Pattern 2"},
        {L"device-settings.details.DomainNameMaxByte.value", 11474, 4, 1, L"maxbyte252"},
        {L"device-settings.details.SecureDetails.BigDot.cyan.value", 11492, 0xFFFFFFFD, 4, L"-3"},
        {L"device-settings.details.SecureDetails.TLSmallDot.magenta.value", 11544, 77, 4, L"77"},
        {L"device-settings.details.SecureDetails.DetailDot.magenta6.value", 11554, 200, 1, L"200"},
        {L"device-settings.details.JpegCompressMethod.value", 11452, 2, 1, L"Mode3"},
        {L"device-settings.details.single.RgbMatching.value", 11469, 2, 1, L"pattern3"},
        {L"device-settings.details.single.TimingPrint.status", 11308, 0x10, 1, L"hide"},
        {L"device-settings.device-type3.value", 4488, 1, 1, L"sfp"},
        {L"device-settings.function-settings.punch.value", 268, 0x8, 4, L"4-holes"},
        {L"device-settings.function-settings.fold-unit.value", 12, 0xCC, 4, L"multi-no-2fold"},
        {L"device-settings.function-settings.staple.value", 9, 0x08, 1, L"on"},
        {L"device-settings.other-settings.spooling-at-host.value", 4500, 2, 2, L"disable"},
        {L"device-settings.other-settings.use-department-id-management.value", 3448, 0x4, 4, L"user"},
        {L"device-settings.other-settings.user-information-setting.default-value-settings.name-to-set.user-name."
         L"logon-name.type.value", 832, 3, 1, L"userprincipal-nameshort"},
        {L"device-settings.other-settings.user-information-setting.default-value-settings.pin-for-secured-print.value",
         808, 0x00320031, 4, L"12"},
        {L"device-settings.printerlocalecountry.value", 275, 0x80, 1, L"jp"},
        {L"device-settings.paper-source-settings.paper-source-details.sheets-to-insert.value", 11704, 1, 4, L"on"},
        {L"meta-info.type-icon-id.value", 4484, 0xFFFF, 2, L"-1"},
        {L"device-settings.paper-output-settings.details.item-list.value", 14561, 0x08, 1, L"dfd-adapter-tray"},
        {L"device-settings.paper-output-settings.details.item-list.value", 14562, 0x01, 1, L"stacker1-tray"},
        {L"device-settings.paper-output-settings.details.item-list.dfd-adapter-tray.ability.value", 16085, 1, 1,
         L"staple"},
        {L"device-settings.paper-output-settings.details.item-list.copy-tray.ability.value", 14564 + 10, 1, 1,
         L"4-holes-swe"},
    };
    // clang-format on
    for (const Sample& sample : samples) {
        CAPTURE(sample.key);
        // Copies only the sample's own width into a zeroed 32-bit value. Windows runs
        // little-endian, so a single byte lands in the lowest place and compares directly with the
        // value in the table.
        const auto stored = [&](const DeviceRecord& record) {
            uint32_t value = 0;
            std::memcpy(&value, reinterpret_cast<const std::byte*>(&record) + sample.offset, sample.size);
            return value;
        };
        device = BareDevice();
        std::memcpy(reinterpret_cast<std::byte*>(&device) + sample.offset, &sample.value, sample.size);
        CHECK(Export(std::wstring(sample.key)) == TypeFileWords{std::wstring(sample.word)});

        // The record is made bare again before the import. Otherwise the byte stored for the
        // export half would still be there, and the check would pass without the import doing
        // anything.
        device = BareDevice();
        Import({{L"gzepl." + std::wstring(sample.key), {std::wstring(sample.word)}}});
        CHECK(stored(device) == sample.value);
    }

    // A byte that no word names leaves its key out of the file.
    for (const auto& [key, offset, value] : {std::tuple{L"details.single.RgbMatching.value", 11469, 3},
                                             std::tuple{L"details.JpegCompressMethod.value", 11452, 5}}) {
        CAPTURE(key);
        device = BareDevice();
        // 3 and 5 are values without a word for these two keys. The line is left out, so a later
        // import of the file keeps whatever the receiving record holds.
        StoreAt(WritableBytesOf(device), offset, static_cast<uint8_t>(value));
        CHECK(Export(L"device-settings." + std::wstring(key)).empty());
    }
}

TEST_CASE_FIXTURE(Keys,
                  "a detail of one byte is written from its own byte and read into it, beside details that are set") {
    const std::wstring colors[] = {L"black", L"cyan", L"magenta"};
    TypeFileDocument file;
    // The seven detail dots of each colour stand side by side, and so do the printer's own sharpness and the
    // finishing default.
    for (size_t color = 0; color < 3; ++color) {
        for (size_t dot = 0; dot < 7; ++dot) {
            // Each dot gets a number of its own, from 2 for the first black one to 2 + 2 x 7 + 6 =
            // 22 for the last magenta one, so a value taken from a neighbouring byte or another
            // colour would show. The same numbers go into the document that is imported further
            // down.
            const uint8_t size = static_cast<uint8_t>(2 + color * 7 + dot);
            StoreAt(WritableBytesOf(device), 11516 + 16 * color + dot, size);
            file[kSettings + L"details.SecureDetails.DetailDot." + colors[color] + std::to_wstring(dot) + L".value"] = {
                std::to_wstring(size)};
        }
    }
    StoreAt(WritableBytesOf(device), 11459, uint8_t{2});
    StoreAt(WritableBytesOf(device), 11460, uint8_t{3});
    file[kSettings + L"details.single.HyperSharpnessPrn.value"] = {L"Pattern 2"};
    file[kSettings + L"details.FinishingDefault.value"] = {L"none"};

    for (const auto& [key, words] : file) {
        CAPTURE(key);
        CHECK(Export(key.substr(6)) == words);
    }

    // The cyan LVBC big dot, just after the black dots and their reserved byte, keeps what it holds.
    device = BareDevice();
    // Catches a dot that is stored as 32 bits instead of one byte: the last black dot is at 11522,
    // and four bytes from there would reach 11525, into this number at 11524.
    StoreAt(WritableBytesOf(device), 11524, int32_t{40});
    Import(file);
    for (size_t color = 0; color < 3; ++color) {
        for (size_t dot = 0; dot < 7; ++dot) {
            CHECK(StoredAt<uint8_t>(device, 11516 + 16 * color + dot) == 2 + color * 7 + dot);
        }
    }
    CHECK(StoredAt<uint8_t>(device, 11459) == 2);
    CHECK(StoredAt<uint8_t>(device, 11460) == 3);
    CHECK(StoredAt<int32_t>(device, 11524) == 40);
}

TEST_CASE_FIXTURE(Keys,
                  "the choices of a job owner's name are single bytes, read and written beside their neighbours") {
    const std::wstring defaults = L"device-settings.other-settings.user-information-setting.default-value-settings.";
    const std::wstring nameSource = defaults + L"name-to-set.user-name.value";
    const std::wstring logonForm = defaults + L"name-to-set.user-name.logon-name.type.value";
    const std::wstring domainSource = defaults + L"name-to-set.domain-name.value";
    UserDefaults& owner = device.userDefaults;
    // The import changes the three choices and nothing else. Ann and corp must come through it,
    // which shows that a choice is stored as a single byte beside the text, and that going over to
    // another source does not erase a name typed earlier.
    owner.nameSource = UserNameSource::Entered;
    REQUIRE(SetFieldText(owner.userName, L"Ann"));
    owner.logonNameForm = LogonNameForm::PrincipalName;
    owner.domainSource = DomainNameSource::Entered;
    REQUIRE(SetFieldText(owner.domainName, L"corp"));
    CHECK(Export(nameSource) == TypeFileWords{L"enter-name"});
    CHECK(Export(logonForm) == TypeFileWords{L"userprincipal-name"});
    CHECK(Export(domainSource) == TypeFileWords{L"enter-domain-name"});

    Import({{L"gzepl." + nameSource, {L"computer-name"}},
            {L"gzepl." + logonForm, {L"display-name"}},
            {L"gzepl." + domainSource, {L"fixed-domain-name"}}});
    CHECK(owner.nameSource == UserNameSource::ComputerName);
    CHECK(owner.logonNameForm == LogonNameForm::DisplayName);
    CHECK(owner.domainSource == DomainNameSource::Fixed);
    CHECK(FieldText(owner.userName) == L"Ann");
    CHECK(FieldText(owner.domainName) == L"corp");
}

/// Lines of a type file written from the file format's own tables: the options of four feed units, two trays and a
/// deck, every size and medium word for the bypass, every finishing, output tray and size word for media
/// and every ability word for one paper size. The words of a line stand in ordinal order.
// clang-format off
const std::wstring_view kPinnedLines[] = {
    L"gzepl.device-settings.paper-source-settings.form-to-tray-assignment.paper-type.1-side-coated-1.ability.value="
    L"accordion-fold\a\ac-fold\a\acollate\a\acollate-offset\a\acollate-rotate\a\acrease\a\a"
    L"crease-double\a\acrease-middle\a\adevice-booklet\a\aduplex-booklet\a\aecostaple\a\afour-fold\a\a"
    L"gbc-punch\a\ainterleaf\a\akelmordoublepunch\a\amiddle-fold\a\aperfect-binding\a\a"
    L"perfect-binding-cover-page\a\aperforation\a\apunch\a\asaddle-c-fold\a\asaddle-stitch\a\a"
    L"saddle-stitch-other\a\astaple\a\atab\a\az-fold",
    L"gzepl.device-settings.paper-source-settings.form-to-tray-assignment.paper-type.pasteboard.ability.value="
    L"duplex-booklet\a\asaddle-stitch\a\astaple",
    L"gzepl.device-settings.paper-source-settings.form-to-tray-assignment.paper-type.pasteboard.support-output-tray.value="
    L"copy-tray\a\afinisher-sample-tray1\a\afinisher-sample-tray2\a\afinisher-tray1\a\afinisher-tray2\a\a"
    L"inner-finisher-tray1\a\ainner-finisher-tray2\a\ainner-tray1\a\ainner-tray2\a\aold-finisher-tray1\a\a"
    L"old-finisher-tray2\a\aold-stacker1-sample-tray\a\aold-stacker1-tray\a\aold-stacker2-sample-tray\a\a"
    L"old-stacker2-tray\a\astacker1-sample-tray\a\astacker1-tray\a\astacker2-sample-tray\a\astacker2-tray",
    L"gzepl.device-settings.paper-source-settings.form-to-tray-assignment.paper-type.pasteboard.support-paper-size.value="
    L"10x12\a\a10x8\a\a12x18\a\a13x19\a\a5x7\a\aa3\a\aa4\a\aa5\a\aa6\a\ab4\a\ab5\a\ab6\a\acustom\a\a"
    L"double-postcard\a\aenvelope-10\a\aenvelope-b5\a\aenvelope-c3\a\aenvelope-c5\a\aenvelope-dl\a\a"
    L"envelope-k2\a\aenvelope-monarch\a\aenvelope-n4\a\aenvelope-n40\a\aenvelope-y0\a\aenvelope-y4\a\a"
    L"envelope-y6\a\aexecutive\a\afour-postcard\a\aindex-3X5\a\aindex-4x6\a\aindex-5x8\a\aledger\a\a"
    L"legal\a\aletter\a\aphoto-l2\a\apostcard\a\asra3\a\astatement",
    L"gzepl.device-settings.paper-source-settings.paper-size-details.paper-size.a4.ability.value="
    L"2and3-2hole-punch-l\a\a2and3-2hole-punch-s\a\a2and3-3hole-punch-l\a\a2and3-3hole-punch-s\a\a"
    L"2hole-punch-l\a\a2hole-punch-s\a\a4-fold\a\aaccordion-fold\a\ac-fold\a\acrease\a\acrease-double\a\a"
    L"crease-middle\a\adouble-staple-l\a\adouble-staple-s\a\adriverrotate-l\a\adriverrotate-s\a\a"
    L"duplex\a\aecostaple-l\a\aecostaple-s\a\afinishing-size\a\afold-only\a\afrn-2hole-punch-l\a\a"
    L"frn-2hole-punch-s\a\afrn-4hole-punch-l\a\afrn-4hole-punch-s\a\agbc-hole-punch-l\a\a"
    L"gbc-hole-punch-s\a\akelmordoublepunch-l\a\akelmordoublepunch-s\a\along-edge-feed\a\a"
    L"main-content-paper-size\a\amiddle-fold\a\aperfect-binding-cover-page\a\aperforation\a\arotate\a\a"
    L"saddle\a\asaddle-c-fold\a\ashift\a\ashort-edge-feed\a\astaple-l\a\astaple-s\a\aswe-4hole-punch-l\a\a"
    L"swe-4hole-punch-s\a\az-fold",
    L"gzepl.device-settings.paper-source-settings.paper-size-details.paper-size.b4.ability.value="
    L"saddle-c-fold",
    L"gzepl.device-settings.paper-source-settings.paper-source-details.basic-tray.value="
    L"cassettex2",
    L"gzepl.device-settings.paper-source-settings.paper-source-details.envelope-attachment.value="
    L"on-drawer23",
    L"gzepl.device-settings.paper-source-settings.paper-source-details.inserter-on-folder.value="
    L"on",
    L"gzepl.device-settings.paper-source-settings.paper-source-details.option-deck.value="
    L"pod-deckx3",
    L"gzepl.device-settings.paper-source-settings.paper-source-details.paper-source-ability.basic-tray.cassettex1.cassette1.support-paper-size.value="
    L"297X1200mm\a\aa4\a\aenvelope-y4\a\aindex-3X5",
    L"gzepl.device-settings.paper-source-settings.paper-source-details.paper-source-ability.basic-tray.cassettex1.cassette1.support-paper-type.value="
    L"glossy_paper_ij\a\aletter-head-2\a\amatte-coated-flimsy3\a\apost-card",
    L"gzepl.device-settings.paper-source-settings.paper-source-details.paper-source-ability.option-deck.pod-deckx3.deck9.support-paper-size.value="
    L"letter\a\astatement",
    L"gzepl.device-settings.paper-source-settings.paper-source-details.paper-source-ability.stack-bypass.support-paper-size.value="
    L"10x12\a\a10x8\a\a12x18\a\a13x19\a\a297X1200mm\a\a297X900mm\a\a5x7\a\aa3\a\aa4\a\aa5\a\aa6\a\ab4\a\a"
    L"b5\a\ab6\a\acustom\a\adouble-postcard\a\aenvelope-10\a\aenvelope-b5\a\aenvelope-c3\a\a"
    L"envelope-c5\a\aenvelope-dl\a\aenvelope-k2\a\aenvelope-monarch\a\aenvelope-n4\a\aenvelope-n40\a\a"
    L"envelope-y0\a\aenvelope-y4\a\aenvelope-y6\a\aexecutive\a\afour-postcard\a\aindex-3X5\a\a"
    L"index-4x6\a\aindex-5x8\a\aledger\a\alegal\a\aletter\a\aphoto-l2\a\apostcard\a\asra3\a\astatement",
    L"gzepl.device-settings.paper-source-settings.paper-source-details.paper-source-ability.stack-bypass.support-paper-type.value="
    L"1-side-coated-1\a\a1-side-coated-2\a\a1-side-coated-3\a\a1-side-coated-4\a\a1-side-coated-5\a\a"
    L"1-side-coated-6\a\a1-side-coated-7\a\a1-side-coated-8\a\a1-side-coated-9\a\a1-side-coated-flimsy\a\a"
    L"1-side-coated-flimsy2\a\a1-side-coated-flimsy3\a\a2-side-coated-1\a\a2-side-coated-2\a\a"
    L"2-side-coated-3\a\a2-side-coated-4\a\a2-side-coated-5\a\a2-side-coated-6\a\a2-side-coated-7\a\a"
    L"2-side-coated-8\a\a2-side-coated-9\a\a2-side-coated-flimsy\a\a2-side-coated-flimsy2\a\a"
    L"2-side-coated-flimsy3\a\abond\a\abond-2\a\abond-3\a\acarbonless-copy\a\acolor\a\acolor-2\a\a"
    L"emboss-1\a\aemboss-2\a\aemboss-3\a\aemboss-4\a\aemboss-5\a\aemboss-6\a\aemboss-7\a\aemboss-8\a\a"
    L"envelope\a\aenvelope-2\a\aflimsy\a\aflimsy-2\a\aflimsy-3\a\aglossy_paper_ij\a\ajapanese-paper\a\a"
    L"labels\a\aletter-head\a\aletter-head-1\a\aletter-head-2\a\aletter-head-3\a\aletter-head-4\a\a"
    L"letter-head-5\a\aletter-head-6\a\aletter-head-7\a\amagnetic\a\amatte-coated-flimsy\a\a"
    L"matte-coated-flimsy2\a\amatte-coated-flimsy3\a\amatte-coated-paper-1\a\amatte-coated-paper-2\a\a"
    L"matte-coated-paper-3\a\amatte-coated-paper-4\a\amatte-coated-paper-5\a\amatte-coated-paper-6\a\a"
    L"matte-coated-paper-7\a\amatte-coated-paper-8\a\amatte-coated-paper-9\a\amatte_paper_ij\a\a"
    L"medicine-envelope\a\apasteboard\a\apasteboard-2\a\apasteboard-3\a\apasteboard-4\a\apasteboard-5\a\a"
    L"pasteboard-6\a\apasteboard-7\a\apasteboard-8\a\apasteboard-9\a\apolyester\a\apolypropylene\a\a"
    L"post-card\a\apre-punched\a\apre-punched-2\a\arecycled\a\arecycled-2\a\arecycled-3\a\arecycled-4\a\a"
    L"recycled-7\a\arough\a\arough-2\a\arough-3\a\astationery\a\astationery-2\a\astationery-3\a\a"
    L"stationery-4\a\atab\a\atab-2\a\atab-3\a\atab-4\a\atracing\a\atranslucent-film\a\atransparency\a\a"
    L"transparent-film\a\avellum-1\a\avellum-2\a\avellum-3\a\awater-resistant",

};
// clang-format on

/// The device that those lines describe, set byte by byte.
DeviceRecord PinnedDevice() {
    DeviceRecord device = BareDevice();
    // Fills one entry with its unit mask, source number and two words of size bits, and returns it
    // so that media can be added. Entries have to be filled from 0 on without a gap, because the
    // export stops at the first one that is not in use.
    const auto source = [&](size_t entry, uint32_t unit, uint8_t id, uint32_t first, uint32_t second) {
        PaperSourceEntry& row = device.paperSources[entry];
        row.inUse = 1;
        row.unit = UnitMask{unit};
        row.source = DeviceSource{id};
        row.sizes.words[0] = first;
        row.sizes.words[1] = second;
        return &row;
    };
    PaperSourceEntry* cassette = source(0, 0x1, 101, 0x80 | 0x4000000, 0x10000000 | 0x1 | 0x800);
    // Media are one bit for each row of the paper type table: row 43 is bit 3 of byte 5. The same
    // rows appear in the import checks as bits of two 64-bit halves.
    for (const size_t row : {43, 47, 81, 105}) cassette->media.bytes[row / 8] |= uint8_t(1u << row % 8);
    source(1, 0x100000, 169, 0x1 | 0x100000, 0);
    // Sets all the media bits and, with 0x10000000, a size bit that has no word. The export
    // therefore has to leave out what it cannot name, as well as write what it can.
    std::ranges::fill(source(2, 0xFFFFFFFF, 7, 0x0FFFFFFF, 0x10000FFF)->media.bytes, 0xFF);
    device.paperTypes[20].abilities = Flags<MediaAbility>::FromWord(0xFFFFFFFF);
    device.paperTypes[3].abilities = Flags<MediaAbility>::FromWord(0x111);
    device.paperTypes[3].outputTrays = Flags<OutputTrayBit>::FromWord(0xFFFFFFFF);
    std::ranges::fill(device.paperTypes[3].sizes.words, 0xFFFFFFFF);
    device.paperSizes[0].words[0] = device.paperSizes[0].words[1] = 0xFFFFFFFF;  // A4, off and hidden as well
    device.paperSizes[3].words[1] = 0x80000;                                     // B4
    device.feed.basicTray.option = FeedOption{0x1};
    device.feed.optionDeck.option = FeedOption{0xFFFFF};
    device.feed.envelopeAttachment.option = FeedOption{0x1FFFFFFF};
    device.feed.folderInserter.option = FeedOption{1};
    return device;
}

/// The lines of a stored type file whose keys are pinned, and those of the sources' abilities and of the finishing
/// of media and sizes, one for each line.
std::wstring PinnedLines(const Bytes& stored) {
    std::wstring text;
    // Undoes the storage by itself, without ReadTypeFileText: two bytes make one unit, low byte
    // first, each complemented. A document would hide the order of lines and words in the file,
    // and this text keeps it visible.
    for (size_t i = 0; i + 1 < stored.size(); i += 2) {
        text += static_cast<wchar_t>(std::to_integer<uint16_t>(~stored[i]) | std::to_integer<uint16_t>(~stored[i + 1])
                                                                                 << 8);
    }
    // The equals sign is part of the comparison. Without it a key that is merely the beginning of
    // another key would count as pinned.
    const auto pinned = [](const std::wstring& key) {
        return std::ranges::any_of(kPinnedLines, [&](std::wstring_view line) { return line.starts_with(key + L"="); });
    };
    std::wstring lines;
    for (size_t start = 0; start < text.size();) {
        // Behind the last line end, find gives its largest value, which the minimum turns into the
        // length of the text. A last line without a line end is still taken that way, and the loop
        // then stops.
        const size_t end = std::min(text.find(L"\r\n", start), text.size());
        const std::wstring_view line = std::wstring_view(text).substr(start, end - start);
        const std::wstring key(line.substr(0, line.find(L'=')));
        // The inkjet media carry their switch under the ability key, as "on" or "off"; these lines
        // are no finishing words and are left out. Another ability line that nobody expects stays
        // in the result and breaks the comparison, so surplus lines are noticed as well as missing
        // ones.
        const bool switchWord = line.ends_with(L"=on") || line.ends_with(L"=off");
        if (pinned(key) || key.contains(L".paper-source-ability.") ||
            (key.ends_with(L".ability.value") && !switchWord)) {
            lines += std::wstring(line) + L"\n";
        }
        start = end + 2;
    }
    return lines;
}

TEST_CASE_FIXTURE(
    Keys, "the words of the feed, the trays and the finishing are written and read as the file format spells them") {
    std::wstring pinned;
    for (const std::wstring_view line : kPinnedLines) pinned += std::wstring(line) + L"\n";
    const std::wstring path = TempPath(L"pinned.typ");
    REQUIRE(ExportDeviceTypeFile(registry, path, PinnedDevice()));
    // Whole texts are compared, so the pinned lines must stand in the order of the file, sorted by
    // key, and the words within a line in their sorted order. A new pinned line has to go to its
    // place in that order.
    CHECK(PinnedLines(ReadWholeFile(path).value()) == pinned);

    std::u16string file = kHead;
    for (const std::wstring_view line : kPinnedLines) file += std::u16string(line.begin(), line.end()) + u"\r\n";
    REQUIRE(WriteWholeFile(path, Stored(file)));
    REQUIRE(ImportDeviceTypeFile(registry, path, ProductClass::Pcl6, device));
    // The sources take the entries in the order of their keys.
    CHECK(StoredAt(device, 11740) == 1);
    CHECK(StoredAt(device, 11744) == 0x1);
    CHECK(StoredAt<uint8_t>(device, 11748) == 101);
    CHECK(StoredAt(device, 11752) == 0x4000080);
    // The words of this second size word are envelope-y4, 0x1, and the 1200 mm banner, 0x800.
    // Reading a size of this word also sets 0x10000000, which has no word of its own, and so
    // 0x10000801 comes back.
    CHECK(StoredAt(device, 11756) == 0x10000801);
    CHECK(StoredAt<uint64_t>(device, 11768) == 0x0000'8800'0000'0000);  // rows 43 and 47
    CHECK(StoredAt<uint64_t>(device, 11776) == 0x0000'0200'0002'0000);  // rows 81 and 105
    CHECK(StoredAt(device, 11784 + 4) == 0x100000);
    CHECK(StoredAt<uint8_t>(device, 11784 + 8) == 169);
    CHECK(StoredAt(device, 11784 + 12) == 0x100001);
    CHECK(StoredAt(device, 11828 + 4) == 0xFFFFFFFF);
    CHECK(StoredAt<uint8_t>(device, 11828 + 8) == 7);
    CHECK(StoredAt(device, 11828 + 12) == 0x0FFFFFFF);
    CHECK(StoredAt(device, 11828 + 16) == 0x10000FFF);
    // All 128 media bits were set in the device that the lines describe, and 107 come back, one
    // for each medium that has a word.
    CHECK(std::popcount(StoredAt<uint64_t>(device, 11828 + 28)) +
              std::popcount(StoredAt<uint64_t>(device, 11828 + 36)) ==
          107);
    CHECK(StoredAt(device, 11872) == 0);
    // Only bits with a word survive the file. All 32 ability bits were set, those of 0x70001420
    // have no word, and the rest is 0x8FFFEBDF. The output trays lose 0xFF00F800 in the same way
    // and end as 0xFF07FF.
    CHECK(StoredAt(device, 6996) == 0x8FFFEBDF);
    CHECK(StoredAt(device, 6316) == 0x111);
    CHECK(StoredAt(device, 6324) == 0x0FFFFFFF);
    CHECK(StoredAt(device, 6328) == 0x100003FF);
    CHECK(StoredAt(device, 6340) == 0xFF07FF);
    // Bits 0 and 2 say that the size is hidden and that it is on. Those states have keys of their
    // own, which are not among the pinned lines, so the bits are 0 here although the described
    // device had them set.
    CHECK(StoredAt(device, 4524) == 0xFFFFF8);
    CHECK(StoredAt(device, 4528) == 0x7FFFFF);
    CHECK(StoredAt(device, 4548) == 0);
    CHECK(StoredAt(device, 4552) == 0x80000);
    CHECK(StoredAt(device, 11620) == 0x1);
    CHECK(StoredAt(device, 11644) == 0xFFFFF);
    CHECK(StoredAt(device, 11680) == 1);
    CHECK(StoredAt(device, 11728) == 0x1FFFFFFF);
    DeleteFileW(path.c_str());
}

const std::wstring kAbility = kSettings + L"paper-source-settings.paper-source-details.paper-source-ability.";

/// Sets entry `index` of the paper-source table, at its stored place.
void StoreSourceEntry(DeviceRecord& device, size_t index, uint32_t unit, uint8_t source, uint32_t firstSizes = 0,
                      uint32_t secondSizes = 0) {
    // An entry takes 44 bytes: the in-use mark at 0, the unit mask at 4, the source number at 8,
    // the size words at 12 and 16 and the media from 28 on. Because it writes by offset and not by
    // member, these tests fail when the layout of the record moves. The media bytes are not
    // touched, so a reused entry keeps its old ones.
    const size_t at = 11740 + 44 * index;
    const MutableByteView bytes = WritableBytesOf(device);
    StoreAt(bytes, at, uint32_t{1});
    StoreAt(bytes, at + 4, unit);
    StoreAt(bytes, at + 8, source);
    StoreAt(bytes, at + 12, firstSizes);
    StoreAt(bytes, at + 16, secondSizes);
}

void StoreSourceMediaRows(DeviceRecord& device, size_t index, std::initializer_list<size_t> rows) {
    for (const size_t row : rows) {
        // Reads the byte and adds one bit, since several rows can share a byte. Row 18 is bit 2 of
        // the third byte.
        const size_t at = 11740 + 44 * index + 28 + row / 8;
        StoreAt(WritableBytesOf(device), at, static_cast<uint8_t>(StoredAt<uint8_t>(device, at) | 1u << row % 8));
    }
}

/// The ability keys of a document, without their common front, and their words in the order of the file.
std::map<std::wstring, TypeFileWords> AbilityLines(const TypeFileDocument& document) {
    std::map<std::wstring, TypeFileWords> lines;
    for (const auto& [key, words] : document) {
        if (!key.starts_with(kAbility)) continue;
        // Sorting takes the order of the words out of the comparison; other tests check that order
        // on the plain export.
        TypeFileWords sorted = words;
        std::ranges::sort(sorted);
        lines[key.substr(kAbility.size())] = sorted;
    }
    return lines;
}

TEST_CASE_FIXTURE(Keys, "each paper source exports the entry of exactly its unit mask and source id") {
    // A key takes the first entry with its source number whose unit mask is exactly its unit's or
    // 0xFFFFFFFF. Cassette 1 of one finds entry 1, letter, before the entry for any unit. Cassette
    // 1 of two has no entry of its own and falls to entry 5. A mask with the bits of two units, as
    // in entry 3, belongs to neither of them.
    StoreSourceEntry(device, 0, 0x8000, 161, 0x80);            // the paper deck's a4
    StoreSourceEntry(device, 1, 0x100, 121, 0x1);              // cassette 1 of one
    StoreSourceEntry(device, 2, 0x4000, 121, 0x4);             // cassette 1 of four
    StoreSourceMediaRows(device, 2, {18});                     // tab
    StoreSourceEntry(device, 3, 0x80000 | 0x20000, 161, 0x2);  // two units' bits: nobody's
    StoreSourceEntry(device, 4, 0x80000, 167, 0x2);            // a multi-deck tray that has no key
    // Any unit's cassette 1: a3 and the shorter banner; the other bits have no word.
    StoreSourceEntry(device, 5, 0xFFFFFFFF, 121, 0xF0000200, 0xFFFFF400);
    StoreSourceEntry(device, 6, 0xFFFFFFFF, 194);
    // Stationery, tab and letter-head-7; the media of rows 10, 48 and 51, and rows from 110 on, have no word.
    StoreSourceMediaRows(device, 6, {1, 18, 101, 10, 48, 51, 110, 127});
    StoreSourceEntry(device, 7, 0x40000000, 164, 0, 0x10000200);  // envelope-n40, not envelope-n4
    StoreSourceEntry(device, 8, 0x80000, 166);
    StoreSourceMediaRows(device, 8, {0});
    StoreSourceEntry(device, 9, 0x20000, 163, 0x4000000);
    StoreSourceEntry(device, 10, 0x100, 121, 0x80);  // a later match decides nothing
    // Entry 11 is free, so what stands behind it is never seen.
    StoreSourceEntry(device, 12, 0x10000, 161, 0x1);

    // Of 0xF0000200 only 0x200, a3, has a word, and of 0xFFFFF400 only 0x400, the 900 mm banner;
    // the bit of the longer banner, 0x800, is not set. Each cassette 1 without an earlier entry of
    // its own gives these two words.
    const TypeFileWords cassette1 = {L"297X900mm", L"a3"};
    CHECK(AbilityLines(registry.RunExportCallbacks(device)) ==
          std::map<std::wstring, TypeFileWords>{
              {L"inserter.pf-inserter.inserter1.support-paper-type.value", {L"letter-head-7", L"stationery", L"tab"}},
              {L"option-cassette.cassettex1.cassette1.support-paper-size.value", {L"letter"}},
              {L"option-cassette.cassettex2.cassette1.support-paper-size.value", cassette1},
              {L"option-cassette.cassettex3.cassette1.support-paper-size.value", cassette1},
              {L"option-cassette.cassettex4.cassette1.support-paper-size.value", {L"legal"}},
              {L"option-cassette.cassettex4.cassette1.support-paper-type.value", {L"tab"}},
              {L"option-cassette.pedestal-large.cassette1.support-paper-size.value", cassette1},
              {L"option-cassette.pedestalx1.cassette1.support-paper-size.value", cassette1},
              {L"option-cassette.pedestalx2.cassette1.support-paper-size.value", cassette1},
              {L"option-cassette.pedestalx3.cassette1.support-paper-size.value", cassette1},
              {L"option-deck.multi-deck-plus-lite.deck4.support-paper-size.value", {L"envelope-n40"}},
              {L"option-deck.multi-deck.deck6.support-paper-type.value", {L"flimsy"}},
              {L"option-deck.paper-deck.deck1.support-paper-size.value", {L"a4"}},
              {L"option-deck.pod-deck.deck3.support-paper-size.value", {L"index-3X5"}},
          });
}

TEST_CASE_FIXTURE(Keys,
                  "a tray's media are written in the order of earlier drivers, from the first entry that serves it") {
    const auto rowOf = [](MediaId media) { return FindPaperTypeIndex(media).value(); };
    const std::wstring autoMedia =
        L"device-settings.paper-source-settings.paper-source-details.paper-source-ability."
        L"auto.support-paper-type.value";
    const std::wstring deckMedia =
        L"device-settings.paper-source-settings.paper-source-details.paper-source-ability."
        L"basic-tray.deckx1.deck1.support-paper-type.value";

    SUBCASE("whatever order the media have in the table") {
        // The entry is for any unit with source 11, which the automatic source reads. Flimsy is
        // row 0 of the table and letter-head-7 row 101, and yet the latter is handed over first.
        // The writer sorts the words of a line afterwards, so this order shows only in the result
        // of the callbacks.
        StoreSourceEntry(device, 0, 0xFFFFFFFF, 11);
        StoreSourceMediaRows(device, 0, {rowOf(MediaId::Thin), rowOf(MediaId::Letterhead7)});
        CHECK(Export(autoMedia) == TypeFileWords{L"letter-head-7", L"flimsy"});
    }
    SUBCASE("every medium that has a word, and no other") {
        StoreSourceEntry(device, 0, 0xFFFFFFFF, 11);
        // Sets all 16 media bytes, rows without a medium included. The samples below fix single
        // places in the list, since the count of 107 would still be right if two of the words had
        // changed places.
        for (size_t byte = 0; byte < 16; ++byte) StoreAt(WritableBytesOf(device), 11740 + 28 + byte, uint8_t{0xFF});
        const TypeFileWords words = Export(autoMedia);
        REQUIRE(words.size() == 107);
        const std::pair<size_t, std::wstring_view> samples[] = {
            {0, L"letter-head-7"},   {10, L"glossy_paper_ij"}, {13, L"transparent-film"}, {36, L"matte-coated-flimsy3"},
            {39, L"japanese-paper"}, {43, L"2-side-coated-9"}, {87, L"letter-head"},      {95, L"recycled-4"},
            {96, L"recycled-7"},     {97, L"recycled-3"},      {105, L"flimsy-2"},        {106, L"flimsy"}};
        for (const auto& [at, word] : samples) CHECK(words[at] == word);
        // The three media that have no word.
        for (size_t byte = 0; byte < 16; ++byte) StoreAt(WritableBytesOf(device), 11740 + 28 + byte, uint8_t{0});
        StoreSourceMediaRows(device, 0, {rowOf(MediaId::PlainL), rowOf(MediaId::Glossy), rowOf(MediaId::Recycled5)});
        CHECK(Export(autoMedia).empty());
    }
    SUBCASE("the automatic source is served by entries of any unit only, a tray by its own unit or any") {
        // This entry has the source number of the automatic source but the mask of one unit, so
        // the automatic source does not take it. For the deck, the any-unit entry 1 stands before
        // entry 2, which has the deck's own mask, and entry 1 decides: position counts, not the
        // closer fit.
        StoreSourceEntry(device, 0, 0x10, 11);
        StoreSourceMediaRows(device, 0, {rowOf(MediaId::Tab)});
        StoreSourceEntry(device, 1, 0xFFFFFFFF, 141);
        StoreSourceMediaRows(device, 1, {rowOf(MediaId::Bond)});
        StoreSourceEntry(device, 2, 0x10, 141);  // a later match decides nothing
        StoreSourceMediaRows(device, 2, {rowOf(MediaId::Labels)});
        CHECK(Export(autoMedia).empty());
        CHECK(Export(deckMedia) == TypeFileWords{L"bond"});
    }
}

TEST_CASE_FIXTURE(Keys, "a tray's sizes are written custom first, each for its own bit, from the entry of its tray") {
    // The member sizeWord chooses the first or second size word of an entry, and bit the place in
    // it. The order of the rows is part of what is expected: it is the order in which the export
    // hands out the words, with custom in front.
    struct Size {
        std::wstring_view word;
        size_t sizeWord;
        uint32_t bit;
    };
    struct Tray {
        std::wstring_view path;
        uint32_t unit;
        uint8_t source;
        std::wstring_view alsoPath = {};  // a second key that the same tray answers
    };
    // The sizes in the order that earlier drivers hand them on, each with the word and bit of the entry that hold it;
    // the trays with their unit masks and source ids, each of which is given the size of its own row below.
    // clang-format off
    const Size sizes[] = {
        {L"custom", 0, 19}, {L"13x19", 0, 18}, {L"12x18", 0, 17}, {L"sra3", 0, 16}, {L"envelope-y0", 0, 14},
        {L"envelope-k2", 0, 15}, {L"envelope-c3", 0, 13}, {L"four-postcard", 0, 12}, {L"double-postcard", 0, 11},
        {L"postcard", 0, 10}, {L"a3", 0, 9}, {L"b4", 0, 8}, {L"a4", 0, 7}, {L"b5", 0, 6}, {L"b6", 0, 27},
        {L"a5", 0, 5}, {L"a6", 0, 4}, {L"executive", 0, 3}, {L"legal", 0, 2}, {L"ledger", 0, 1}, {L"letter", 0, 0},
        {L"envelope-10", 0, 22}, {L"envelope-monarch", 0, 21}, {L"envelope-c5", 0, 24}, {L"envelope-b5", 0, 25},
        {L"envelope-dl", 0, 23}, {L"index-3X5", 0, 26}, {L"envelope-y4", 1, 0}, {L"envelope-y6", 1, 1},
        {L"envelope-n4", 1, 2}, {L"envelope-n40", 1, 9}, {L"5x7", 1, 6}, {L"10x8", 1, 7}, {L"10x12", 1, 8},
        {L"index-4x6", 1, 3}, {L"index-5x8", 1, 4}, {L"photo-l2", 1, 5}, {L"statement", 0, 20}, {L"297X900mm", 1, 10},
        {L"297X1200mm", 1, 11}
    };
    const Tray trays[] = {
        {L"auto", 0xFFFFFFFF, 11}, {L"basic-tray.cassettex1.cassette1", 0x1, 101},
        {L"basic-tray.cassettex2.cassette1", 0x2, 101}, {L"basic-tray.cassettex2.cassette2", 0x2, 102},
        {L"basic-tray.cassettex3.cassette1", 0x4, 101}, {L"basic-tray.cassettex3.cassette2", 0x4, 102},
        {L"basic-tray.cassettex3.cassette3", 0x4, 103}, {L"basic-tray.deckx1.deck1", 0x10, 141},
        {L"basic-tray.deckx2-and-cassettex2.cassette1", 0x40, 101},
        {L"basic-tray.deckx2-and-cassettex2.cassette2", 0x40, 102},
        {L"basic-tray.deckx2-and-cassettex2.deck1", 0x40, 141},
        {L"basic-tray.deckx2-and-cassettex2.deck2", 0x40, 142}, {L"basic-tray.deckx2.deck1", 0x20, 141},
        {L"basic-tray.deckx2.deck2", 0x20, 142}, {L"envelope-attachment.on-drawer1", 0xFFFFFFFF, 241},
        {L"envelope-attachment.on-drawer23", 0xFFFFFFFF, 243, L"envelope-attachment.on-drawer3"},
        {L"envelope-attachment.on-drawer2", 0xFFFFFFFF, 242}, {L"envelope-feeder", 0xFFFFFFFF, 6},
        {L"inserter.inserter.inserter1", 0xFFFFFFFF, 196}, {L"inserter.inserter.inserter2", 0xFFFFFFFF, 197},
        {L"inserter.multi-inserter.inserter1", 0xFFFFFFFF, 198},
        {L"inserter.multi-inserter.inserter2", 0xFFFFFFFF, 199},
        {L"inserter.multi-inserter.inserter3", 0xFFFFFFFF, 200},
        {L"inserter.old-inserter.inserter1", 0xFFFFFFFF, 186}, {L"inserter.old-inserter.inserter2", 0xFFFFFFFF, 187},
        {L"inserter.pb-inserter.inserter1", 0xFFFFFFFF, 184}, {L"inserter.pb-inserter.inserter2", 0xFFFFFFFF, 185}
    };
    // clang-format on
    const auto store = [&](size_t index, uint32_t unit, uint8_t source, const Size& size) {
        // Writes both size words, one of them as 0, so nothing of the size tried before stays in
        // the entry.
        StoreSourceEntry(device, index, unit, source, size.sizeWord == 0 ? 1u << size.bit : 0,
                         size.sizeWord == 1 ? 1u << size.bit : 0);
    };
    const std::wstring autoSizes =
        L"device-settings.paper-source-settings.paper-source-details.paper-source-ability."
        L"auto.support-paper-size.value";

    SUBCASE("every size, in the order of earlier drivers") {
        uint32_t first = 0;
        uint32_t second = 0;
        TypeFileWords expected;
        for (const Size& size : sizes) {
            (size.sizeWord == 0 ? first : second) |= 1u << size.bit;
            expected.emplace_back(size.word);
        }
        StoreSourceEntry(device, 0, 0xFFFFFFFF, 11, first, second);
        CHECK(Export(autoSizes) == expected);
    }
    SUBCASE("each size for its own bit") {
        for (const Size& size : sizes) {
            CAPTURE(std::wstring(size.word));
            store(0, 0xFFFFFFFF, 11, size);
            CHECK(Export(autoSizes) == TypeFileWords{std::wstring(size.word)});
        }
    }
    SUBCASE("each tray reads the entry of its own unit mask and source id") {
        // Tray i gets size i, so there must be at least as many sizes as trays. With a different
        // size in each entry, a tray that read another one's entry would give the wrong word. One
        // entry can answer two keys: drawers 2 and 3 together and drawer 3 alone both read source
        // 243.
        REQUIRE(std::size(trays) <= std::size(sizes));
        std::map<std::wstring, TypeFileWords> expected;
        for (size_t i = 0; i < std::size(trays); ++i) {
            store(i, trays[i].unit, trays[i].source, sizes[i]);
            for (const std::wstring_view path : {trays[i].path, trays[i].alsoPath}) {
                if (!path.empty())
                    expected[std::wstring(path) + L".support-paper-size.value"] = {std::wstring(sizes[i].word)};
            }
        }
        CHECK(AbilityLines(registry.RunExportCallbacks(device)) == expected);
    }
}

TEST_CASE_FIXTURE(Keys, "each paper source imports its words into the entry of its unit mask and source id") {
    // Both helpers read an entry by the offset of its field. The media are read as two halves of
    // 64 bits, so row 73 is bit 9 of the second half.
    const auto entry = [&](size_t index, size_t field) { return StoredAt(device, 11740 + 44 * index + field); };
    const auto media = [&](size_t index, size_t half) {
        return StoredAt<uint64_t>(device, 11740 + 44 * index + 28 + 8 * half);
    };

    SUBCASE("in the order of the keys, each source its own entry") {
        StoreSourceEntry(device, 0, 0xFFFFFFFF, 121);  // any unit's cassette 1 takes every cassette 1
        Import({
            {kAbility + L"auto.support-paper-size.value", {L"A4", L"a4 ", L"a4"}},
            {kAbility + L"basic-tray.cassettex2.cassette1.support-paper-size.value", {L"letter", L"a3", L"a3"}},
            {kAbility + L"basic-tray.cassettex2.cassette1.support-paper-type.value", {L"tab-2"}},
            {kAbility + L"basic-tray.cassettex3.cassette1.support-paper-type.value", {L"glossy-paper-ij", L"rough"}},
            {kAbility + L"envelope-attachment.on-drawer2.support-paper-size.value", {L"a4"}},
            {kAbility + L"envelope-attachment.on-drawer23.support-paper-size.value", {L"letter"}},
            {kAbility + L"inserter.old-inserter.inserter1.support-paper-type.value",
             {L"letter-head", L"Bond", L"bond "}},
            {kAbility + L"option-cassette.cassettex4.cassette4.support-paper-size.value", {L"index-3x5"}},
            {kAbility + L"option-cassette.pedestal-large.cassette1.support-paper-size.value", {L"297X900mm"}},
            {kAbility + L"option-cassette.pedestalx2.cassette2.support-paper-type.value", {L"envelope"}},
            {kAbility + L"option-deck.multi-deck.deck6.support-paper-type.value", {L"flimsy", L"letter-head-7"}},
            {kAbility + L"stack-bypass.support-paper-type.value", {L"transparent-film", L"translucent-film"}},
        });
        // The media are bits of the rows of the paper type table.
        const struct {
            uint32_t unit, source, firstSizes, secondSizes;
            uint64_t lowMedia, highMedia;
        } expected[] = {
            {0xFFFFFFFF, 121, 0, 0x10000400, 0, 0},
            {0xFFFFFFFF, 11, 0x80, 0, 0, 0},
            {0x2, 101, 0x201, 0, 1ull << 19, 0},
            {0x4, 101, 0, 0, 1ull << 59, 0},
            {0xFFFFFFFF, 242, 0x81, 0, 0, 0},
            {0xFFFFFFFF, 243, 0x1, 0, 0, 0},
            {0xFFFFFFFF, 186, 0, 0, 1ull << 46, 0},
            {0x1000, 122, 0, 0, 1ull << 45, 0},
            {0x80000, 166, 0, 0, 1, 1ull << (101 - 64)},
            {0xFFFFFFFF, 7, 0, 0, 0, 1ull << (73 - 64) | 1ull << (106 - 64)},
        };
        // The entry set beforehand takes the banner given for the large pedestal's cassette 1, and
        // the other sources take new entries in key order. The key of cassette 4 makes none,
        // because its word index-3x5 is in the wrong case. Letter for drawers 2 and 3 goes to both
        // drawers, so source 242 ends with 0x80 | 0x1 = 0x81 and source 243 with 0x1.
        for (size_t i = 0; i < std::size(expected); ++i) {
            CAPTURE(i);
            CHECK(entry(i, 0) == 1);
            CHECK(entry(i, 4) == expected[i].unit);
            CHECK(StoredAt<uint8_t>(device, 11740 + 44 * i + 8) == expected[i].source);
            CHECK(entry(i, 12) == expected[i].firstSizes);
            CHECK(entry(i, 16) == expected[i].secondSizes);
            CHECK(media(i, 0) == expected[i].lowMedia);
            CHECK(media(i, 1) == expected[i].highMedia);
        }
        CHECK(entry(std::size(expected), 0) == 0);
    }
    SUBCASE("the drawers 2 and 3 take the last free entry in their order, and a full table takes nothing more") {
        // With 63 entries taken one place is left. Drawers 2 and 3 would need two, so source 242
        // gets the last and 243 none. The automatic source then finds the table full and changes
        // nothing, and the first 63 entries keep their empty size words.
        for (size_t i = 0; i < 63; ++i) StoreSourceEntry(device, i, 0x1, 1);
        Import({{kAbility + L"envelope-attachment.on-drawer23.support-paper-size.value", {L"a4"}}});
        Import({{kAbility + L"auto.support-paper-size.value", {L"a4"}}});
        CHECK(entry(63, 4) == 0xFFFFFFFF);
        CHECK(StoredAt<uint8_t>(device, 11740 + 44 * 63 + 8) == 242);
        CHECK(entry(63, 12) == 0x80);
        for (size_t i = 0; i < 63; ++i) CHECK(entry(i, 12) == 0);
    }
}

TEST_CASE_FIXTURE(Keys, "a medium's switch, weights, finishing, output trays and sizes are written from its slot") {
    // A medium's slot takes 40 bytes from 6188 on: shown at 0, on at 4, abilities at 8, minimum
    // and maximum weight at 12 and 14, sizes at 16 and 20, output trays at 32. Which media are on
    // offer is kept apart from the slots, as one bit for each row from 1348 on.
    const auto slot = [&](size_t row, size_t field, auto value) {
        StoreAt(WritableBytesOf(device), 6188 + 40 * row + field, value);
    };
    const auto words = [&](std::wstring_view medium, std::wstring_view leaf) {
        TypeFileWords found = Export(L"device-settings.paper-source-settings.form-to-tray-assignment.paper-type." +
                                     std::wstring(medium) + L"." + std::wstring(leaf));
        std::ranges::sort(found);
        return found;
    };
    const auto enable = [&](size_t row) {
        // Stores the whole byte and so switches off the other seven rows in it. The rows used
        // here, 62 and 81, lie in bytes 7 and 10 and do not disturb each other.
        StoreAt(WritableBytesOf(device), 1348 + row / 8, static_cast<uint8_t>(1u << row % 8));
    };

    // bond-2 is on by its bit alone; letter-head is off although its slot says on.
    enable(62);
    // Row 46 is letter-head: both of its slot words say 1, but its bit in the set on offer is 0,
    // and the export goes by that set.
    slot(46, 0, uint32_t{1});
    slot(46, 4, uint32_t{1});
    CHECK(words(L"bond-2", L"value") == TypeFileWords{L"on"});
    CHECK(words(L"letter-head", L"value") == TypeFileWords{L"off"});
    // The inkjet medium carries its switch under its ability key too, never its finishing.
    enable(81);
    slot(81, 8, uint32_t{0xFFFFFFFF});
    CHECK(words(L"glossy_paper_ij", L"ability.value") == TypeFileWords{L"on"});

    slot(62, 12, uint16_t{52});
    slot(62, 14, uint16_t{300});
    // A weight is written as a signed number of 16 bits, so 0x8000 comes out as -32768 and 0xFFFF
    // as -1.
    slot(46, 12, uint16_t{0x8000});
    slot(46, 14, uint16_t{0xFFFF});
    CHECK(words(L"bond-2", L"min-weight.value") == TypeFileWords{L"52"});
    CHECK(words(L"bond-2", L"max-weight.value") == TypeFileWords{L"300"});
    CHECK(words(L"letter-head", L"min-weight.value") == TypeFileWords{L"-32768"});
    CHECK(words(L"letter-head", L"max-weight.value") == TypeFileWords{L"-1"});
    CHECK(words(L"flimsy", L"min-weight.value") == TypeFileWords{L"0"});

    // Each bit has its one word, and look-alike words their own bits; bits without a word give none.
    const struct {
        std::wstring_view leaf;
        size_t field;
        uint32_t bits;
        TypeFileWords expected;
    } cases[] = {
        {L"ability.value", 8, 0x50, {L"punch", L"staple"}},
        {L"ability.value", 8, 0x20001, {L"accordion-fold", L"duplex-booklet"}},
        {L"ability.value", 8, 0x80000000, {L"tab"}},
        {L"ability.value", 8, 0x4000000, {L"crease-middle"}},
        {L"ability.value", 8, 0x8000000, {L"crease-double"}},
        {L"ability.value", 8, 0x100000, {L"crease"}},
        {L"ability.value", 8, 0x200, {L"saddle-stitch-other"}},
        {L"ability.value", 8, 0x2000000, {L"perfect-binding-cover-page"}},
        {L"ability.value", 8, 0x10000, {L"middle-fold"}},
        {L"ability.value", 8, 0x800, {L"collate-rotate"}},
        {L"ability.value", 8, 0x8, {L"collate-offset"}},
        {L"ability.value", 8, 0x200000, {L"kelmordoublepunch"}},
        {L"ability.value", 8, 0x70001420, {}},
        {L"support-output-tray.value", 32, 0x10001, {L"copy-tray", L"stacker1-tray"}},
        {L"support-output-tray.value", 32, 0x800000, {L"old-stacker2-sample-tray"}},
        {L"support-output-tray.value", 32, 0x400, {L"inner-tray2"}},
        {L"support-output-tray.value", 32, 0x4, {L"inner-finisher-tray2"}},
        {L"support-output-tray.value", 32, 0x40, {L"finisher-sample-tray2"}},
        {L"support-output-tray.value", 32, 0xFF00F800, {}},
        {L"support-paper-size.value", 16, 0x80000 | 0x8000 | 0x4000, {L"custom", L"envelope-k2", L"envelope-y0"}},
        {L"support-paper-size.value", 16, 0x8000010, {L"a6", L"b6"}},
        {L"support-paper-size.value", 16, 0x1C00, {L"double-postcard", L"four-postcard", L"postcard"}},
        {L"support-paper-size.value", 16, 0x4000000, {L"index-3X5"}},
        {L"support-paper-size.value", 16, 0xF0000000, {}},
        {L"support-paper-size.value", 20, 0x10000201, {L"envelope-n40", L"envelope-y4"}},
        {L"support-paper-size.value", 20, 0x1D8, {L"10x12", L"10x8", L"5x7", L"index-4x6", L"index-5x8"}},
        {L"support-paper-size.value", 20, 0xFFFFFC00, {}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.bits);
        // Both size fields feed the same key. Unless they are cleared for each case, the bits of a
        // case for field 16 would add their words to a later case for field 20.
        slot(0, 16, uint32_t{0});
        slot(0, 20, uint32_t{0});
        slot(0, c.field, c.bits);
        CHECK(words(L"flimsy", c.leaf) == c.expected);
    }

    // A weight that reads as negative comes back as the same 16 bits.
    slot(72, 12, uint16_t{0x9C40});
    // 0x9C40 is 40000, and 40000 - 65536 = -25536. Reading keeps the low 16 bits of the number, so
    // the negative text leads back to the same stored value.
    CHECK(words(L"envelope-2", L"min-weight.value") == TypeFileWords{L"-25536"});
    slot(72, 12, uint16_t{0});
    Import({{kSettings + L"paper-source-settings.form-to-tray-assignment.paper-type.envelope-2.min-weight.value",
             {L"-25536"}}});
    CHECK(StoredAt<uint16_t>(device, 6188 + 40 * 72 + 12) == 0x9C40);
}

TEST_CASE_FIXTURE(Keys, "the words of trays, their abilities and a medium's sizes come in the order that files use") {
    const std::wstring items = L"device-settings.paper-output-settings.details.item-list.";
    // The adapter tray is bit 11 and the copy tray bit 0, and the higher bit comes first. The next
    // store puts 0xF000F000 around the two stackers, bits that have no word and must add nothing.
    StoreAt(WritableBytesOf(device), 14560, uint32_t{0x801});
    CHECK(Export(items + L"value") == TypeFileWords{L"dfd-adapter-tray", L"copy-tray"});
    StoreAt(WritableBytesOf(device), 14560, uint32_t{0xF000F000 | 0x30000});
    CHECK(Export(items + L"value") == TypeFileWords{L"stacker2-tray", L"stacker1-tray"});

    // Twelve ability bytes are filled and eleven words come out: the first byte, which then gets
    // the value 2, adds none. The words follow a list of their own and are not sorted.
    for (size_t byte = 0; byte < 12; ++byte) StoreAt(WritableBytesOf(device), 14564 + 80 * 3 + byte, uint8_t{1});
    StoreAt(WritableBytesOf(device), 14564 + 80 * 3, uint8_t{2});
    CHECK(Export(items + L"finisher-tray1.ability.value") ==
          TypeFileWords{L"staple", L"2-holes-punch", L"4-holes-punch", L"3-holes-punch", L"2-holes-23punch",
                        L"4-holes-swe", L"gbc-holes-punch", L"z-fold", L"middle-fold", L"ecostaple",
                        L"kelmordoublepunch"});
    Import({{L"gzepl." + items + L"dfd-adapter-tray.ability.value", {L"staple", L"4-holes-swe"}}});
    // The adapter tray is bit 11 in the tray word, but its abilities stand in block 19, at 14564 +
    // 80 x 19 = 16084. Block 11, at 15444, must stay untouched, so a tray's bit number cannot
    // serve as the number of its block.
    CHECK(StoredAt<uint8_t>(device, 16085) == 1);
    CHECK(StoredAt<uint8_t>(device, 16084 + 10) == 1);
    CHECK(StoredAt<uint8_t>(device, 15444 + 1) == 0);

    const std::wstring media = L"device-settings.paper-source-settings.form-to-tray-assignment.paper-type.";
    // Six bits are set and five words come out. 0x800 means the adapter tray in the record's list
    // of trays, but has no word among a medium's output trays.
    StoreAt(WritableBytesOf(device), 6188 + 40 * 20 + 32, uint32_t{0x800 | 0x400 | 0x200 | 0x10000 | 0x800000 | 0x1});
    CHECK(Export(media + L"1-side-coated-1.support-output-tray.value") ==
          TypeFileWords{L"old-stacker2-sample-tray", L"stacker1-tray", L"inner-tray2", L"inner-tray1", L"copy-tray"});
    const auto sizes = [&](size_t row, uint32_t first, uint32_t second) {
        StoreAt(WritableBytesOf(device), 6188 + 40 * row + 16, first);
        StoreAt(WritableBytesOf(device), 6188 + 40 * row + 20, second);
    };
    // 1-side-coated-1, 2-side-coated-1, 2-side-coated-9 and 1-side-coated-flimsy3 by their rows.
    sizes(20, 0xFFFFFFFF, 0xFFFFFFFF);
    // A medium's sizes have another order than those of a paper source: here a5 and a6 stand
    // before b6, there b6 stands before a5. The two long banners have no word here at all,
    // although all 64 bits are set. One shared list could not give both results.
    CHECK(Export(media + L"1-side-coated-1.support-paper-size.value") == TypeFileWords{L"custom",
                                                                                       L"13x19",
                                                                                       L"12x18",
                                                                                       L"sra3",
                                                                                       L"envelope-y0",
                                                                                       L"envelope-k2",
                                                                                       L"envelope-c3",
                                                                                       L"four-postcard",
                                                                                       L"double-postcard",
                                                                                       L"postcard",
                                                                                       L"a3",
                                                                                       L"b4",
                                                                                       L"a4",
                                                                                       L"b5",
                                                                                       L"a5",
                                                                                       L"a6",
                                                                                       L"b6",
                                                                                       L"executive",
                                                                                       L"legal",
                                                                                       L"ledger",
                                                                                       L"letter",
                                                                                       L"envelope-10",
                                                                                       L"envelope-monarch",
                                                                                       L"envelope-c5",
                                                                                       L"envelope-b5",
                                                                                       L"envelope-dl",
                                                                                       L"index-3X5",
                                                                                       L"statement",
                                                                                       L"envelope-y4",
                                                                                       L"envelope-y6",
                                                                                       L"envelope-n4",
                                                                                       L"envelope-n40",
                                                                                       L"index-5x8",
                                                                                       L"index-4x6",
                                                                                       L"photo-l2",
                                                                                       L"10x12",
                                                                                       L"10x8",
                                                                                       L"5x7"});
    CHECK(Export(media + L"2-side-coated-1.support-paper-size.value").empty());
    sizes(92, 0x1 | 0x80, 0x10000000 | 0x200 | 0x1);
    CHECK(Export(media + L"2-side-coated-9.support-paper-size.value") ==
          TypeFileWords{L"a4", L"letter", L"envelope-y4", L"envelope-n40"});
    // 0xC00 are the bits of the two banners. A paper source writes words for them, a medium does
    // not.
    sizes(103, 0x80000 | 0x8000 | 0x4000 | 0x8000010, 0x1C0 | 0xC00);
    CHECK(Export(media + L"1-side-coated-flimsy3.support-paper-size.value") ==
          TypeFileWords{L"custom", L"envelope-y0", L"envelope-k2", L"a6", L"b6", L"10x12", L"10x8", L"5x7"});
}

TEST_CASE_FIXTURE(Keys, "the form-to-tray area, its switch and each medium are shown by their own flags and words") {
    const std::wstring area = L"device-settings.paper-source-settings.form-to-tray-assignment.";
    const MutableByteView bytes = WritableBytesOf(device);
    const auto status = [&](size_t row, uint32_t word) { StoreAt(bytes, 6188 + 40 * row, word); };

    // Shown and on are kept apart: the word at 11556 has 0x80000 for the area and 0x400000 for its
    // switch, and the switch's value is bit 0x80000 of the word at 16. The second round turns all
    // three answers round and fills the surrounding bits, so a wrong bit or too wide a mask would
    // show.
    StoreAt(bytes, 11556, uint32_t{0x80000});
    StoreAt(bytes, 16, uint32_t{0x80000});
    CHECK(Export(area + L"status") == TypeFileWords{L"show"});
    CHECK(Export(area + L"Only-Select-Load-Paper.status") == TypeFileWords{L"hide"});
    CHECK(Export(area + L"Only-Select-Load-Paper.value") == TypeFileWords{L"on"});  // hidden, and still on
    StoreAt(bytes, 11556, uint32_t{0x400000});
    StoreAt(bytes, 11556 + 4, uint32_t{0x80000});  // the same bit of the next word is another flag
    StoreAt(bytes, 16, ~uint32_t{0x80000});
    CHECK(Export(area + L"status") == TypeFileWords{L"hide"});
    CHECK(Export(area + L"Only-Select-Load-Paper.status") == TypeFileWords{L"show"});
    CHECK(Export(area + L"Only-Select-Load-Paper.value") == TypeFileWords{L"off"});

    // Any bit of a slot's status word shows the medium; being on offer does not.
    status(0, 2);
    status(109, 0x80000000);
    status(15, 0);
    StoreAt(bytes, 1348 + 15 / 8, static_cast<uint8_t>(1u << 15 % 8));
    CHECK(Export(area + L"paper-type.flimsy.status") == TypeFileWords{L"show"});
    CHECK(Export(area + L"paper-type.magnetic.status") == TypeFileWords{L"show"});
    CHECK(Export(area + L"paper-type.bond.status") == TypeFileWords{L"hide"});
}

TEST_CASE_FIXTURE(Keys, "a medium's abilities and output trays are handed to the writer in the order of their tables") {
    const std::wstring medium = L"device-settings.paper-source-settings.form-to-tray-assignment.paper-type.flimsy.";
    StoreAt(WritableBytesOf(device), 6188 + 8, uint32_t{0xFFFFFFFF});
    StoreAt(WritableBytesOf(device), 6188 + 32, uint32_t{0xFFFFFFFF});
    // The order is neither that of the bits nor alphabetical: accordion-fold, 0x20000, comes
    // first, duplex-booklet, 0x1, stands in the middle and crease-middle, 0x4000000, at the end.
    // Bits without a word leave no gap in the list.
    CHECK(Export(medium + L"ability.value") == TypeFileWords{L"accordion-fold",
                                                             L"middle-fold",
                                                             L"four-fold",
                                                             L"z-fold",
                                                             L"c-fold",
                                                             L"saddle-c-fold",
                                                             L"perfect-binding-cover-page",
                                                             L"perfect-binding",
                                                             L"collate-rotate",
                                                             L"saddle-stitch-other",
                                                             L"saddle-stitch",
                                                             L"gbc-punch",
                                                             L"punch",
                                                             L"staple",
                                                             L"collate-offset",
                                                             L"collate",
                                                             L"interleaf",
                                                             L"duplex-booklet",
                                                             L"ecostaple",
                                                             L"device-booklet",
                                                             L"tab",
                                                             L"crease",
                                                             L"kelmordoublepunch",
                                                             L"perforation",
                                                             L"crease-double",
                                                             L"crease-middle"});
    CHECK(Export(medium + L"support-output-tray.value") ==
          TypeFileWords{L"old-stacker2-sample-tray", L"old-stacker1-sample-tray", L"old-stacker2-tray",
                        L"old-stacker1-tray", L"stacker2-sample-tray", L"stacker1-sample-tray", L"stacker2-tray",
                        L"stacker1-tray", L"inner-tray2", L"inner-tray1", L"old-finisher-tray2", L"old-finisher-tray1",
                        L"finisher-sample-tray2", L"finisher-sample-tray1", L"finisher-tray2", L"finisher-tray1",
                        L"inner-finisher-tray2", L"inner-finisher-tray1", L"copy-tray"});
}

TEST_CASE_FIXTURE(Keys, "a medium's keys are read into its own slot: a switch by its first word, a set by each word") {
    const std::wstring medium = kSettings + L"paper-source-settings.form-to-tray-assignment.paper-type.";
    // Writes by offset into either record, so that an expected record can be built beside the real
    // one. In the end the two are compared as a whole, and anything that the import touches beyond
    // the listed fields shows, whatever field it is in.
    const auto put = [](DeviceRecord& record, size_t row, size_t field, uint32_t value) {
        StoreAt(WritableBytesOf(record), 6188 + 40 * row + field, value);
    };
    // Bits that no word names, and switches already on, are kept.
    put(device, 12, 8, 0x20);
    put(device, 62, 32, 0x800);
    put(device, 15, 4, 1);
    put(device, 61, 4, 1);
    put(device, 64, 16, 0x1);
    // Copied after the first values are in place, so these count among what the import has to
    // keep.
    DeviceRecord expected = device;

    Import({
        {medium + L"color.ability.value",
         {L"staple", L"punch", L"Staple", L"staple ", L"collate-offset", L"ecostaple", L"saddle-stitch-other",
          L"crease-double", L"staple", L"x"}},
        {medium + L"bond-2.support-output-tray.value",
         {L"inner-tray1", L"x", L"stacker2-tray", L"dfd-adapter-tray", L"copy-tray ", L"Copy-tray"}},
        {medium + L"emboss-8.support-paper-size.value",
         {L"a4", L"envelope_y4", L"envelope-y4", L"envelope-n40", L"297X900mm", L"index-3x5", L"four-postcard", L"A4"}},
        {medium + L"flimsy-3.support-paper-size.value", {L"5x7", L"index-3X5", L"envelope_y6", L"envelope_n4"}},
        {medium + L"bond.value", {L"off", L"on"}},
        {medium + L"bond-3.value", {L"on", L"off"}},
        {medium + L"color-2.value", {L"ON"}},
        {medium + L"flimsy-3.value", {L"x", L"on"}},
        {medium + L"glossy_paper_ij.ability.value", {L"on", L"staple"}},
        {medium + L"matte_paper_ij.ability.value", {L"on"}},
        {medium + L"matte_paper_ij.value", {L"off"}},
        {medium + L"emboss-1.max-weight.value", {L"40000"}},
        {medium + L"emboss-1.min-weight.value", {L"300"}},
        {medium + L"envelope.min-weight.value", {}},
    });

    // The known words add 0x10, 0x40, 0x8, 0x40000, 0x200 and 0x8000000. "Staple", "staple " and
    // "x" add nothing. 0x20 stays, because reading a set only adds bits: words missing from the
    // file do not clear theirs.
    put(expected, 12, 8, 0x20 | 0x10 | 0x40 | 0x8 | 0x40000 | 0x200 | 0x8000000);
    put(expected, 62, 32, 0x800 | 0x200 | 0x20000);
    // a4 and four-postcard, 0x80 and 0x1000, go to the first size word, envelope-y4 and
    // envelope-n40 to the second together with 0x10000000. The banner has no word for a medium,
    // and index-3x5 and A4 are in the wrong case.
    put(expected, 64, 16, 0x1 | 0x80 | 0x1000);
    put(expected, 64, 20, 0x10000201);
    put(expected, 80, 16, 0x4000000);
    // envelope_y6 and envelope_n4 are read although the export writes them with a hyphen: 0x2 and
    // 0x4, with 0x40 for 5x7, make 0x46.
    put(expected, 80, 20, 0x10000046);
    // The first word decides a switch alone: "off" before "on" turns bond off, while "x" before
    // "on" leaves flimsy-3 as it was.
    put(expected, 15, 4, 0);
    put(expected, 63, 4, 1);
    put(expected, 81, 4, 1);  // the inkjet media's ability key is their switch, and read before their value key
    // One 32-bit store sets both weights: the minimum, 300, is the low half at byte 12, and the
    // maximum, 40000, the high half at byte 14.
    put(expected, 34, 12, 300 | 40000u << 16);
    // Nothing else changes, in these slots, the others or the set of media on offer.
    CHECK(std::ranges::equal(BytesOf(device), BytesOf(expected)));
}

TEST_CASE_FIXTURE(Keys, "the form-to-tray switches are read by their first word, and a medium ends on only if shown") {
    const std::wstring area = kSettings + L"paper-source-settings.form-to-tray-assignment.";
    const std::wstring type = area + L"paper-type.";
    const MutableByteView bytes = WritableBytesOf(device);
    // Both words hold something before the file is read: 0x1 has to stay beside the new 0x80000,
    // and 0x400000 has to be cleared by the "hide" of the switch.
    StoreAt(bytes, 16, uint32_t{0x1});
    StoreAt(bytes, 11556, uint32_t{0x00400000});
    StoreAt(bytes, 6188 + 40 * 15 + 4, uint32_t{1});  // bond, on but never shown
    const std::pair<std::wstring, std::wstring_view> lines[] = {
        {area + L"status", L"show"},
        {area + L"Only-Select-Load-Paper.status", L"hide"},
        {area + L"Only-Select-Load-Paper.value", L"on"},
        {type + L"1-side-coated-1.status", L"show"},
        {type + L"1-side-coated-1.value", L"on"},
        {type + L"1-side-coated-2.status", L"hide"},
        {type + L"1-side-coated-2.value", L"on"},
        {type + L"1-side-coated-3.status", L"show"},
        {type + L"1-side-coated-3.value", L"On"},
        {type + L"1-side-coated-4.status", L"Show"},
        {type + L"1-side-coated-4.value", L"on"},
        {type + L"1-side-coated-5.status", L"hide"},
        {type + L"1-side-coated-5.status", L"show"},
        {type + L"1-side-coated-5.value", L"on"},
        {type + L"matte_paper_ij.status", L"show"},
        {type + L"matte_paper_ij.ability.value", L"on"},
    };
    std::u16string file = kHead;
    // The text is put together line by line because a document holds a key only once, and this
    // file repeats a status key, with "hide" before "show".
    for (const auto& [key, word] : lines) {
        file += std::u16string(key.begin(), key.end()) + u"=" + std::u16string(word.begin(), word.end()) + u"\r\n";
    }
    const std::wstring path = TempPath(L"switches.typ");
    REQUIRE(WriteWholeFile(path, Stored(file)));
    // Importing a whole file does more than the callbacks do. In the test before this one, bond-3
    // ends up on without ever being shown; here a medium that is not shown when the file has been
    // read is switched off, both in its slot and in the set on offer.
    REQUIRE(ImportDeviceTypeFile(registry, path, ProductClass::Pcl6, device));
    DeleteFileW(path.c_str());

    CHECK((StoredAt(device, 11556) & 0x00480000) == 0x00080000);
    CHECK(StoredAt(device, 16) == 0x80001);
    // Row 20 is shown and on. Row 21 is hidden, so its "on" does not hold. Row 22 is shown, but
    // "On" is in the wrong case and it stays off. Row 23 has "Show", is never shown and so ends
    // off. Row 24 goes by the first of its two status words, "hide". Row 82, the inkjet medium, is
    // switched on by its ability key. Row 15 was on before the import, but nothing shows it.
    const struct {
        size_t row;
        uint32_t shown;
        uint32_t on;
    } slots[] = {{20, 1, 1}, {21, 0, 0}, {22, 1, 0}, {23, 0, 0}, {24, 0, 0}, {82, 1, 1}, {15, 0, 0}};
    for (const auto& [row, shown, on] : slots) {
        CAPTURE(row);
        CHECK(StoredAt(device, 6188 + 40 * row) == shown);
        CHECK(StoredAt(device, 6188 + 40 * row + 4) == on);
    }
    // The set on offer holds rows 20 and 82 and no others; row 82 is bit 18 of the upper half.
    CHECK(StoredAt<uint64_t>(device, 1348) == uint64_t{1} << 20);
    CHECK(StoredAt<uint64_t>(device, 1356) == uint64_t{1} << (82 - 64));

    // The inkjet medium's ability key is its switch on the way out as well, whatever finishing its slot holds.
    StoreAt(WritableBytesOf(device), 6188 + 40 * 82 + 8, uint32_t{0xFFFFFFFF});
    const std::wstring matte =
        L"device-settings.paper-source-settings.form-to-tray-assignment.paper-type.matte_paper_ij.";
    CHECK(Export(matte + L"value") == TypeFileWords{L"on"});
    CHECK(Export(matte + L"ability.value") == TypeFileWords{L"on"});
    // 1358 is 1348 + 82 / 8, the byte that holds the bit of row 82. Both keys follow that bit,
    // although the slot itself still says on.
    StoreAt(WritableBytesOf(device), 1358, uint8_t{0});
    CHECK(Export(matte + L"value") == TypeFileWords{L"off"});
    CHECK(Export(matte + L"ability.value") == TypeFileWords{L"off"});
}

TEST_CASE_FIXTURE(Keys, "the user paper range is written in its unit and comes back to the same 0.1 mm") {
    const std::wstring path = TempPath(L"range.typ");
    const std::wstring range = kSettings + L"paper-source-settings.paper-size-details.user-paper-range.";
    struct Case {
        PaperRangeUnit unit;
        int32_t length;
        std::wstring_view word;
    };
    // Inches are written in hundredths. 1105 tenths of a millimetre are 4.3504 inches, written as
    // 4.35, and 4.35 x 254 = 1104.9 is rounded back to 1105. 1000 are 3.937 inches, written as
    // 3.94, and 3.94 x 254 = 1000.8 becomes 1001; the check below makes an exception for that one
    // case.
    for (const Case& c :
         {Case{PaperRangeUnit::Inch, 1105, L"4.350000"}, Case{PaperRangeUnit::Inch, 4318, L"17.000000"},
          Case{PaperRangeUnit::Inch, 1000, L"3.940000"}, Case{PaperRangeUnit::Millimetre, 4318, L"431.800000"}}) {
        CAPTURE(c.length);
        device.userPaper = {c.unit, c.length, 0, 0, 0};
        CHECK(Export(L"device-settings.paper-source-settings.paper-size-details.user-paper-range.min-height.value") ==
              TypeFileWords{std::wstring(c.word)});
        REQUIRE(ExportDeviceTypeFile(registry, path, device));
        DeviceRecord imported = BareDevice();
        REQUIRE(ImportDeviceTypeFile(registry, path, ProductClass::Pcl6, imported));
        CHECK(imported.userPaper.minLength == (c.length == 1000 ? 1001 : c.length));
    }
    // Read in hundredths of the unit, rounded: 4.35 inches is 435 although the number is a little less.
    Import({{range + L"max-width.value", {L"4.35"}}, {range + L"min-width.value", {L" +1e2x"}}});
    // These are hundredths of the unit, as the callbacks leave them. " +1e2x" is read with its
    // exponent as 100, which gives 10000, and the x ends the number.
    CHECK(device.userPaper.maxWidth == 435);
    CHECK(device.userPaper.minWidth == 10000);
    DeleteFileW(path.c_str());
}

/// Keys of one bit each, with the word that a set bit gives and the byte and bit that the file format puts it at.
TEST_CASE_FIXTURE(Keys, "each one-bit key sets and clears exactly its bit of the record") {
    // The member set is the word that turns the bit on, and that is not always "show" or "on":
    // where the bit means hidden, "hide" sets it and "show" clears it.
    struct Case {
        std::wstring_view key;
        std::wstring_view set;
        std::wstring_view clear;
        size_t offset;
        uint32_t bit;
    };
    const Case cases[] = {
        {L"about.status", L"show", L"hide", 11556 + 3 * 4, 0x100},
        {L"add-in-information.status", L"show", L"hide", 11556 + 3 * 4, 0x10},
        {L"details.BICOLOR.status", L"hide", L"show", 11308 + 7 * 4, 0x800},
        {L"details.single.securePrint.status", L"hide", L"show", 11308, 0x2},
        {L"details.single.PaperName.value", L"on", L"off", 11372 + 4 * 4, 0x100000},
        {L"details.single.SaddleFoldOutputPaperOrderAfterQWDN508.status", L"hide", L"show", 11308 + 15 * 4, 0x4},
        {L"details.single.SaddleFoldOutputPaperOrderAfterKMRW528.value", L"on", L"off", 11372 + 15 * 4, 0x4},
        {L"details.single.CombineColorSeparations.status", L"hide", L"show", 11308 + 10 * 4, 0x4},
        {L"details.single.TimingPrint.value", L"on", L"off", 11372, 0x10},
        {L"details.status", L"show", L"hide", 11556 + 4 * 4, 0x4},
        {L"device-type1.status", L"show", L"hide", 11556, 0x40},
        {L"details.single.ModeDetail_Default_24BPP.status", L"hide", L"show", 11308 + 7 * 4, 0x400000},
        {L"paper-output-settings.details.item-list.copy-tray.status", L"show", L"hide", 14556, 0x1},
        {L"paper-output-settings.details.item-list.stacker1-tray.status", L"show", L"hide", 14556, 0x10000},
        {L"paper-source-settings.paper-size-details.paper-size.a3.status", L"hide", L"show", 4524 + 8 * 2, 0x1},
        {L"paper-source-settings.paper-size-details.paper-size.297X1200MM.status", L"hide", L"show", 4524 + 8 * 56,
         0x1},
        {L"paper-source-settings.paper-size-details.paper-size.a4.value", L"on", L"off", 4524, 0x4},
        {L"paper-source-settings.paper-size-details.paper-size.a3.value", L"on", L"off", 4524 + 8 * 2, 0x4},
        {L"paper-source-settings.paper-size-details.paper-size.b4.value", L"on", L"off", 4524 + 8 * 3, 0x4},
        {L"paper-source-settings.paper-size-details.paper-size.oficio.value", L"on", L"off", 4524 + 8 * 27, 0x4},
        {L"paper-source-settings.paper-size-details.paper-size.297X1200MM.value", L"on", L"off", 4524 + 8 * 56, 0x4},
        {L"paper-source-settings.paper-source-details.basic-tray.none.status", L"hide", L"show", 11624, 0x80},
        {L"paper-source-settings.paper-source-details.option-deck.pod-deck.status", L"hide", L"show", 11648, 0x20000},
        {L"paper-source-settings.paper-source-details.stack-bypass.status", L"hide", L"show", 11696, 0x80000000},
        {L"paper-source-settings.paper-source-details.status", L"show", L"hide", 11556, 0x40000},
        {L"special.status", L"show", L"hide", 11556 + 3 * 4, 0x8},
        {L"paper-source-settings.form-to-tray-assignment.status", L"show", L"hide", 11556, 0x80000},
        {L"paper-source-settings.form-to-tray-assignment.Only-Select-Load-Paper.value", L"on", L"off", 16, 0x80000},
        {L"paper-source-settings.form-to-tray-assignment.paper-type.bond.status", L"show", L"hide", 6188 + 40 * 15,
         0x1},
    };
    for (const Case& c : cases) {
        CAPTURE(c.key);
        const std::wstring key = kSettings + std::wstring(c.key);
        // The clear word goes first and gives a base from which the set word may differ in one bit
        // only. Once that bit is put back by hand, both records have to be equal throughout, which
        // rules out a change to any other field.
        Import({{key, {std::wstring(c.clear)}}});
        const DeviceRecord cleared = device;
        CHECK(Export(key.substr(6)) == TypeFileWords{std::wstring(c.clear)});
        // The opposite word stands second and must not be used.
        Import({{key, {std::wstring(c.set), std::wstring(c.clear)}}});
        CHECK(Export(key.substr(6)) == TypeFileWords{std::wstring(c.set)});
        CHECK(StoredAt(device, c.offset) == (StoredAt(cleared, c.offset) | c.bit));
        StoreAt(WritableBytesOf(device), c.offset, StoredAt(cleared, c.offset));
        CHECK(std::memcmp(&device, &cleared, sizeof device) == 0);

        // Only the first word counts, and only as it is written: in its case, untrimmed, whole.
        std::wstring capital(c.set);
        capital[0] = static_cast<wchar_t>(std::towupper(capital[0]));
        const std::wstring set(c.set);
        // Each of these comes close to the right word: a capital letter, a space before or after
        // it, one letter too many, the first letter alone, and two other ways to say yes. None of
        // them may change the cleared record.
        const std::wstring nearMisses[] = {capital,          L" " + set, set + L" ", set + L"s",
                                           set.substr(0, 1), L"1",       L"true"};
        for (const std::wstring& word : nearMisses) {
            CAPTURE(word);
            Import({{key, {word}}});
            CHECK(std::memcmp(&device, &cleared, sizeof device) == 0);
        }
        // An empty first word is still the first, so the valid one behind it is not read.
        Import({{key, {L"", set}}});
        CHECK(std::memcmp(&device, &cleared, sizeof device) == 0);
    }

    // A unit of one option is hidden or shown as a whole word.
    const std::wstring bypass = kSettings + L"paper-source-settings.paper-source-details.stack-bypass.status";
    // For this unit the words replace all 32 bits: "show" turns 0x80000005 into 0, and "hide"
    // turns 0x5 into 0x80000000. A status for one option of a unit, such as the basic tray's none
    // with 0x80, leaves the bits around it as they are.
    StoreAt(WritableBytesOf(device), 11696, uint32_t{0x80000005});
    Import({{bypass, {L"show"}}});
    CHECK(StoredAt(device, 11696) == 0);
    StoreAt(WritableBytesOf(device), 11696, uint32_t{0x5});
    Import({{bypass, {L"hide"}}});
    CHECK(StoredAt(device, 11696) == 0x80000000);
}

TEST_CASE_FIXTURE(Keys,
                  "a variant that has a flag of its own says off by the flag, and one read byte first by its byte") {
    struct Case {
        std::wstring_view key;  // under "gzepl.device-settings.details."
        size_t byte;
        size_t flagWord;
        uint32_t flag;
        uint8_t value;
        bool flagSet;
        std::wstring_view word;  // empty: no line
    };
    // The byte holds the variant, the flag says whether the detail is on, and the keys differ in
    // which they ask first. BarcodeAdjust asks its flag: without it variant 3 is "off", and with
    // it variant 0, which has no word, gives no line. MiexedPaperA4A5 goes by the byte: 1, 2 and 3
    // have words, and 0 gives no line although the flag is set. BICOLOR also gives its word from
    // the byte while the flag is clear.
    constexpr size_t kBarcode = 11457, kMixed = 11463, kBicolor = 11453;
    constexpr size_t kBarcodeFlag = 11372 + 2 * 4, kMixedFlag = 11372 + 11 * 4, kBicolorFlag = 11372 + 7 * 4;
    const Case cases[] = {
        {L"single.BarcodeAdjust", kBarcode, kBarcodeFlag, 0x80000, 3, false, L"off"},
        {L"single.BarcodeAdjust", kBarcode, kBarcodeFlag, 0x80000, 3, true, L"mode3"},
        {L"single.BarcodeAdjust", kBarcode, kBarcodeFlag, 0x80000, 0, true, L""},
        {L"single.MiexedPaperA4A5", kMixed, kMixedFlag, 0x100, 1, false, L"on"},
        {L"single.MiexedPaperA4A5", kMixed, kMixedFlag, 0x100, 2, false, L"unsupport"},
        {L"single.MiexedPaperA4A5", kMixed, kMixedFlag, 0x100, 3, false, L"off"},
        {L"single.MiexedPaperA4A5", kMixed, kMixedFlag, 0x100, 0, true, L""},
        {L"BICOLOR", kBicolor, kBicolorFlag, 0x800, 2, false, L"pattern2"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.key);
        CAPTURE(c.value);
        device = BareDevice();
        StoreAt(WritableBytesOf(device), c.byte, c.value);
        StoreAt(WritableBytesOf(device), c.flagWord, c.flagSet ? c.flag : 0U);
        const TypeFileWords words = Export(L"device-settings.details." + std::wstring(c.key) + L".value");
        CHECK(words == (c.word.empty() ? TypeFileWords{} : TypeFileWords{std::wstring(c.word)}));
    }

    // "off" clears the flag and keeps the variant; a variant's word sets the flag.
    device = BareDevice();
    StoreAt(WritableBytesOf(device), kBarcode, uint8_t{3});
    StoreAt(WritableBytesOf(device), kBarcodeFlag, uint32_t{0x80000});
    Import({{kSettings + L"details.single.BarcodeAdjust.value", {L"off"}}});
    CHECK(StoredAt(device, kBarcodeFlag) == 0);
    CHECK(StoredAt<uint8_t>(device, kBarcode) == 3);
    Import({{kSettings + L"details.BICOLOR.value", {L"pattern2"}}});
    // The flag was 0 in the bare record, so the word of the variant has switched the detail on by
    // itself, without an "on" in the file.
    CHECK(StoredAt(device, kBicolorFlag) == 0x800);
}

TEST_CASE_FIXTURE(Keys, "two keys of one bit write the same word, and the later key in the file decides its import") {
    const struct {
        std::wstring_view first;  // in the file's order
        std::wstring_view last;
    } pairs[] = {
        {L"other-settings.use-department-id-management.Off.status",
         L"other-settings.use-department-id-management.off.status"},
        {L"other-settings.use-department-id-management.Dept.status",
         L"other-settings.use-department-id-management.on.status"},
        {L"other-settings.use-department-id-management.User.status",
         L"other-settings.use-department-id-management.user.status"},
        {L"function-settings.fold-unit.status", L"function-settings.fold.status"},
        {L"function-settings.punch.status", L"function-settings.punchck.status"},
    };
    // The first key sorts before the last because capitals come before small letters, and a hyphen
    // before a dot: Off before off, and fold-unit.status before fold.status. Import goes through
    // the keys in that order and both write the same bit, so the store made last remains. In a
    // file that has both keys, changing the earlier one alone has no effect.
    for (const auto& [first, last] : pairs) {
        CAPTURE(last);
        for (const std::wstring_view word : {L"show"sv, L"hide"sv}) {
            // The earlier key gets the opposite word, and both words are tried in turn, so neither
            // a constant answer nor a rule in favour of the first key would pass.
            const std::wstring other(word == L"show" ? L"hide" : L"show");
            Import(
                {{kSettings + std::wstring(first), {other}}, {kSettings + std::wstring(last), {std::wstring(word)}}});
            CHECK(Export(L"device-settings." + std::wstring(first)) == TypeFileWords{std::wstring(word)});
            CHECK(Export(L"device-settings." + std::wstring(last)) == TypeFileWords{std::wstring(word)});
        }
    }
}

TEST_CASE_FIXTURE(Keys, "the keys of the account dialogs are known, never written, and read as nothing") {
    const std::wstring other = kSettings + L"other-settings.";
    const TypeFileDocument document = {
        {other + L"user-information-setting.pin.value", {L"1234"}},
        {other + L"user-information-setting.status", {L"hide"}},
        {other + L"user-information-setting.default-value-settings.name-to-set.name.status", {L"hide"}},
        {other + L"department-id-management-setting.department-id.value", {L"77"}},
        {other + L"department-id-management-setting.status", {L"hide"}},
    };
    const DeviceRecord before = device;
    Import(document);
    CHECK(std::memcmp(&device, &before, sizeof device) == 0);
    const TypeFileDocument exported = registry.RunExportCallbacks(device);
    for (const auto& [key, words] : document) {
        CAPTURE(key);
        // The search relies on the key table being sorted by key. It shows that the key is listed,
        // while the comparison above shows that its import changes no byte and the line below that
        // the export leaves it out.
        CHECK(std::ranges::binary_search(TypeFileKeyTable(), key, {}, &TypeFileKey::key));
        CHECK_FALSE(exported.contains(key));
    }
}

TEST_CASE_FIXTURE(Keys, "on an A4-class device, A3 and B4 are on or off by their own flags, not by A4's") {
    const std::wstring sizes = L"device-settings.paper-source-settings.paper-size-details.paper-size.";
    device.sizeClass = SizeClass::A4;
    for (const ProductClass productClass : {ProductClass::Krv, ProductClass::Pcl6}) {
        CAPTURE(std::to_underlying(productClass));
        device.productClass = productClass;
        // Eight bytes stand for each size: A4 is size 0, A3 size 2 and B4 size 3, and 0x4 in the
        // first word means on. A4 alone is on in the first half and B4 alone in the second, so a
        // rule that copies A4's state to the larger sizes would fail in both.
        StoreAt(WritableBytesOf(device), 4524, uint32_t{0x4});
        StoreAt(WritableBytesOf(device), 4524 + 8 * 2, uint32_t{0});
        StoreAt(WritableBytesOf(device), 4524 + 8 * 3, uint32_t{0});
        CHECK(Export(sizes + L"a4.value") == TypeFileWords{L"on"});
        CHECK(Export(sizes + L"a3.value") == TypeFileWords{L"off"});
        CHECK(Export(sizes + L"b4.value") == TypeFileWords{L"off"});
        StoreAt(WritableBytesOf(device), 4524, uint32_t{0});
        StoreAt(WritableBytesOf(device), 4524 + 8 * 3, uint32_t{0x4});
        CHECK(Export(sizes + L"a4.value") == TypeFileWords{L"off"});
        CHECK(Export(sizes + L"a3.value") == TypeFileWords{L"off"});
        CHECK(Export(sizes + L"b4.value") == TypeFileWords{L"on"});
    }
}

TEST_CASE("the keys are distinct") {
    const auto keys = TypeFileKeyTable();
    CHECK(keys.size() == 1787);
    // Comparing neighbours finds duplicates only because the table is sorted by key. The size
    // above is exact, so adding or removing a key means changing it here too.
    CHECK(std::ranges::adjacent_find(keys, {}, &TypeFileKey::key) == keys.end());
    CHECK(keys.front().key == L"gzepl.device-settings.about.status");
    CHECK(keys.back().key == L"gzepl.meta-info.type-version.value");
}

TEST_CASE_FIXTURE(Keys, "every built-in type comes back from its file as it went") {
    const std::wstring path = TempPath(L"roundtrip.typ");
    for (const DeviceTypeTableRow& row : GetDeviceTypeTable()) {
        CAPTURE(row.id.index);
        DeviceRecord type = BareDevice();
        row.id.AssignTo(type);
        ResetRecord(ProductClass::Pcl6, row.id.category, type);
        SetFieldText(type.typeInfo.displayName, L"Round trip");
        // Taken from the record before any file is written, so it is the measure for what the trip
        // through the file has kept.
        const TypeFileDocument exported = registry.RunExportCallbacks(type);

        REQUIRE(ExportDeviceTypeFile(registry, path, type));
        // As the profile does, into the base record of the first category; what the file does not say keeps its
        // values.
        DeviceRecord imported = BareDevice();
        // The base is that of one fixed category, whatever the type's own is. A value that the
        // file fails to carry is therefore not quietly filled in from the defaults of the type's
        // category, and shows as a loss.
        ResetRecord(ProductClass::Pcl6, DeviceCategory::Generic, imported, DefaultsPass::Base);
        REQUIRE(ImportDeviceTypeFile(registry, path, ProductClass::Pcl6, imported));
        TypeFileDocument again = registry.RunExportCallbacks(imported);
        // Compared with an empty text and not counted, so that a failure prints each lost key with
        // the words before and after.
        CHECK(Losses(exported, again) == L"");
    }
    DeleteFileW(path.c_str());
}

TEST_CASE_FIXTURE(Keys, "a PostScript device's type switches on the job control mode that its jobs need") {
    const std::wstring path = TempPath(L"postscript.typ");
    // The file gives nothing but a name, so the flag cannot come from it. The import itself
    // switches the job control mode on for the PostScript class and leaves it off for PCL 6.
    REQUIRE(WriteWholeFile(path, WriteTypeFileText({{L"gzepl.meta-info.type-display-name.value", {L"Plain"}}})));
    for (const auto [productClass, needed] : {std::pair{ProductClass::Ps3, true}, {ProductClass::Pcl6, false}}) {
        CAPTURE(std::to_underlying(productClass));
        DeviceRecord type = BareDevice(productClass);
        REQUIRE(ImportDeviceTypeFile(registry, path, productClass, type));
        CHECK(type.enabled.has(FlagId::JobControlMode) == needed);
    }
    DeleteFileW(path.c_str());
}

TEST_CASE_FIXTURE(Keys, "damaged files are refused or read, and never fault") {
    const std::wstring path = TempPath(L"mutated.typ");
    DeviceRecord type = BareDevice();
    ResetRecord(ProductClass::Pcl6, DeviceCategory::OfficeMfp, type);
    const Bytes original = WriteTypeFileText(registry.RunExportCallbacks(type));
    // With a fixed seed the generator gives the same sequence on each run, so a failing round can
    // be repeated. The record is not reset between the rounds, and later files are read over
    // whatever the earlier ones have left in it.
    std::mt19937 random(21);
    for (int round = 0; round < 200; ++round) {
        const Bytes mutated = test::Mutate(original, random);
        const test::GuardedBytes guarded(mutated);
        // A damaged file that the reader refuses ends here; only a document that could be read
        // goes on to the callbacks.
        if (const auto document = ReadTypeFileText(guarded.bytes())) registry.RunImportCallbacks(*document, device);
    }
    CHECK_FALSE(ImportDeviceTypeFile(registry, TempPath(L"missing.typ"), ProductClass::Pcl6, device));

    // Every key meets words that no driver writes.
    const std::wstring hostile[] = {L"1e400",
                                    L"-1e400",
                                    L"nan",
                                    L"-2147483649",
                                    L"99999999999999999999",
                                    L"\v\v\v\v\v\v\v",
                                    L"\r\n",
                                    std::wstring(5000, L'9'),
                                    L"=\a"};
    // The words include numbers beyond the range of a double or a 32-bit integer, a margin word of
    // eight empty pieces, a lone line break, separators and 5000 digits. Each is given twice, so
    // keys that take a list meet more than one such word, and each key gets them all, whatever
    // kind of value it expects.
    for (const TypeFileKey& key : TypeFileKeyTable()) {
        for (const std::wstring& word : hostile) Import({{key.key, {word, word}}});
    }
    CHECK(registry.meta().filePdlName.size() <= 63);
}

struct Printers {
    // Export and import work in two contexts on two printers, so a type can pass between them only
    // through the file. The file is deleted before and after each run, so one left by a run that
    // broke off is not read as this run's export.
    const TestPrinter from{DeviceModel::Mono};
    const TestPrinter to{DeviceModel::Mono};
    const std::unique_ptr<DriverContext> source = MakeTestContext(from, kDeviceSheetRequest);
    const std::unique_ptr<DriverContext> target = MakeTestContext(to, kDeviceSheetRequest);
    P6DeviceTypeProfile& exporter = *source->userData().deviceTypeProfile();
    P6DeviceTypeProfile& importer = *target->userData().deviceTypeProfile();
    const std::wstring path = TempPath(L"exported.typ");

    Printers() { DeleteFileW(path.c_str()); }
    ~Printers() { DeleteFileW(path.c_str()); }

    bool ExportAs(std::wstring_view name) {
        // The name is set in a copy, so the source printer's own record stays as it was and can be
        // exported again under another name.
        DeviceRecord type = source->device();
        SetFieldText(type.typeInfo.displayName, name);
        return exporter.ExportTypeFile(path, type);
    }
    void Rewrite(const std::wstring& key, std::wstring word) {
        // Changes one key of a file that was valid before, so a refusal can only come from that
        // key. The key ends up with exactly one word, which may be empty. A readable file must
        // already be at the path, since value() throws when there is none.
        TypeFileDocument document = ReadTypeFileText(ReadWholeFile(path).value()).value();
        document[key] = {std::move(word)};
        REQUIRE(WriteWholeFile(path, WriteTypeFileText(document)));
    }
};

TEST_CASE_FIXTURE(Printers, "a type exported from one printer is imported on another") {
    DeviceTypeId{DeviceCategory::OfficeMfp, 9}.AssignTo(source->device());
    REQUIRE(exporter.ApplyDeviceInformation(nullptr) == TypeOutcome::Applied);
    REQUIRE(ExportAs(L"Office 9"));
    const TypeFileDocument file = ReadTypeFileText(ReadWholeFile(path).value()).value();
    CHECK(file.at(L"gzepl.meta-info.type-make-application.value") == TypeFileWords{L"Velmo Omnivo PCL6"});
    // Only the length of the date is checked, because the date itself changes with the day of the
    // run.
    CHECK(file.at(L"gzepl.meta-info.type-make-date.value").front().size() == 10);

    CHECK(importer.ImportTypeFile(path, nullptr) == L"Office 9");
    REQUIRE(importer.store().SaveTypeStore());
    // The record refers to its imported type by the category and the display name together, and
    // applying it looks for that name in the store. The target printer is a mono device, so the
    // colour that it reports afterwards has come through the file.
    DeviceTypeId{DeviceCategory::Imported}.AssignTo(target->device());
    SetFieldText(target->device().typeInfo.displayName, L"Office 9");
    REQUIRE(importer.ApplyDeviceInformation(nullptr) == TypeOutcome::Applied);
    CHECK(target->device().isColor());
    CHECK(target->device().category == DeviceCategory::Imported);
}

TEST_CASE_FIXTURE(Printers, "an imported type has only what its file says, over the base of the first category") {
    const std::wstring ability =
        kSettings + L"paper-source-settings.paper-source-details.paper-source-ability.stack-bypass.";
    const std::wstring range = kSettings + L"paper-source-settings.paper-size-details.user-paper-range.";
    REQUIRE(WriteWholeFile(path, WriteTypeFileText({
                                     {L"gzepl.meta-info.type-pdlname.value", {L"OMPCL6"}},
                                     {L"gzepl.meta-info.type-version.value", {L"2.70"}},
                                     {L"gzepl.meta-info.type-display-name.value", {L"Sparse"}},
                                     {ability + L"support-paper-size.value", {L"a4"}},
                                     {range + L"max-width.value", {L"11.69"}},
                                 })));
    REQUIRE(importer.ImportTypeFile(path, nullptr) == L"Sparse");
    const std::unique_ptr<DeviceRecord> type = importer.store().LoadImportedTypeRecord(L"Sparse", ProductClass::Pcl6);
    REQUIRE(type);
    CHECK(DeviceTypeId::Of(*type) == DeviceTypeId{DeviceCategory::Imported, 0});

    // The file's one source takes the first entry, and no default source takes another.
    CHECK(StoredAt(*type, 11740) == 1);
    CHECK(StoredAt(*type, 11744) == 0xFFFFFFFF);
    CHECK(StoredAt<uint8_t>(*type, 11748) == 7);
    CHECK(StoredAt(*type, 11752) == 0x80);
    CHECK(StoredAt(*type, 11740 + 44) == 0);
    // Without a unit the range is in inches: 11.69 inches is 2969 tenths of a millimetre.
    CHECK(StoredAt(*type, 4504) == 0);
    CHECK(StoredAt<int32_t>(*type, 4520) == 2969);
    // No medium is switched on, shown or given weights, and no size flag but "hidden" is set.
    const auto zero = [&](size_t from, size_t to) {
        return std::ranges::all_of(BytesOf(*type).subspan(from, to - from),
                                   [](std::byte b) { return b == std::byte{}; });
    };
    CHECK(zero(1348, 1364));
    CHECK(zero(6188, 11308));
    size_t sizesOnlyHidden = 0;
    // Each size has eight bytes, and its first word must be exactly 0x1. A size that is on, or has
    // any other flag in that word, is not counted, so 64 means that all are hidden and nothing
    // more.
    for (size_t size = 0; size < 64; ++size) sizesOnlyHidden += StoredAt(*type, 4524 + 8 * size) == 0x1 ? 1 : 0;
    CHECK(sizesOnlyHidden == 64);
}

TEST_CASE_FIXTURE(Printers, "foreign, newer, duplicate and damaged files are refused with their messages") {
    REQUIRE(ExportAs(L"Mine"));
    const ScriptedMessages messages;
    const HWND owner = GetDesktopWindow();
    // The answer for a file of another language, without a name or without the header. The
    // subcases for a newer version and a taken name put their own message here.
    MessageId expected = MessageId::DeviceTypeFileInvalid;
    SUBCASE("another language") {
        Rewrite(L"gzepl.meta-info.type-pdlname.value", L"TESPCL6");
    }
    SUBCASE("a newer version") {
        Rewrite(L"gzepl.meta-info.type-version.value", L"2.71");
        expected = MessageId::DeviceTypeFileTooNew;
    }
    SUBCASE("no name") {
        Rewrite(L"gzepl.meta-info.type-display-name.value", L"");
    }
    SUBCASE("a name that is taken") {
        // Imports the file once, so that its name is taken when the same file comes again below.
        // This first import must show no message, since the count at the end allows only one.
        REQUIRE(importer.ImportTypeFile(path, owner));
        expected = MessageId::DeviceTypeNameTaken;
    }
    SUBCASE("not a type file") {
        REQUIRE(WriteWholeFile(path, Stored(u"\xFEFFsomething else\r\n")));
    }
    // Counted after the subcase has done its part, so a type that was imported there is already in
    // the number that must not change.
    const size_t before = std::ranges::distance(importer.store().types());
    CHECK_FALSE(importer.ImportTypeFile(path, owner));
    CHECK(std::ranges::distance(importer.store().types()) == before);
    REQUIRE(messages.shown.size() == 1);
    CHECK(messages.shown.back().text == target->text(FindMessageRow(expected)->text));
}

TEST_CASE_FIXTURE(Printers, "a file that says no version is not judged by the file read before it") {
    REQUIRE(ExportAs(L"Newer"));
    Rewrite(L"gzepl.meta-info.type-version.value", L"2.71");
    // What a refused file said about its version must not outlive it. The next file has no version
    // line and goes through the same importer; if 2.71 were still remembered, it would be refused
    // as too new.
    CHECK_FALSE(importer.ImportTypeFile(path, nullptr));
    REQUIRE(ExportAs(L"Unversioned"));
    TypeFileDocument document = ReadTypeFileText(ReadWholeFile(path).value()).value();
    document.erase(L"gzepl.meta-info.type-version.value");
    REQUIRE(WriteWholeFile(path, WriteTypeFileText(document)));
    CHECK(importer.ImportTypeFile(path, nullptr) == L"Unversioned");
}

TEST_CASE_FIXTURE(Printers, "an older version is accepted, and a full store refuses before reading") {
    REQUIRE(ExportAs(L"Old"));
    // This is minor version 5, not 50, and so lies below the driver's 70.
    Rewrite(L"gzepl.meta-info.type-version.value", L"2.5");
    CHECK(importer.ImportTypeFile(path, nullptr) == L"Old");
    // Nine more beside "Old" make ten types, and with that the store is full. The file exported
    // next is valid, so its refusal comes from the full store alone.
    for (int i = 0; i < 9; ++i) REQUIRE(importer.store().Add(ImportedType(L"Filler " + std::to_wstring(i))));
    REQUIRE(ExportAs(L"One more"));
    CHECK_FALSE(importer.ImportTypeFile(path, nullptr));
    // The folder does not exist, so the file cannot be written, and the export reports that by its
    // result.
    CHECK_FALSE(exporter.ExportTypeFile(TempPath(L"no such folder\\x.typ"), source->device()));
}

}  // namespace
}  // namespace velmo
