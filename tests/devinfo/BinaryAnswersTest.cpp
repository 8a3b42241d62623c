/*
 * Tests how printer answers in binary form are read into device and media records. The first half
 * hands bytes straight to the parsers, which return whether the answer was complete, and checks
 * what the record holds even after a failure. The second half looks a handler up by its schema
 * path and gives it a whole BidiAnswer, whose values it decodes and stores in the records named by
 * BidiTargets. The last test feeds mutated answers to a choice of parsers. Many tests parse
 * several times into one record, so a new record is made where leftover values could hide a
 * result.
 */
#include <memory>
#include <random>

#include "devinfo/bidi/BidiResponses.h"
#include "devinfo/bidi/BinaryAnswers.h"
#include "support/FuzzRounds.h"
#include "support/Mutation.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// Takes ints so that counts, letters and hex bytes can stand in one list. Each is cut to its low 8
// bits, so a number above 255 has to be written out byte by byte.
Bytes Wire(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int value : values) bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

/// Records are large; tests keep them off the stack.
std::unique_ptr<DeviceInformationRecord> NewRecord() {
    // make_unique value-initializes the record, so its fields start from their defaults. The
    // checks for 0 after a failed parse depend on that.
    return std::make_unique<DeviceInformationRecord>();
}

std::string_view NameOf(std::span<const char> field) {
    return FieldText(field);
}

// The first byte is the count and one byte per value follows. How a short answer ends depends on
// the parser, so the two lists here must not be given a common rule.
TEST_CASE("counted byte lists keep the count as sent and fail or pass when the values are short") {
    auto record = NewRecord();
    CHECK(ParseBiColorExtension(Wire({3, 1, 2, 3}), *record));
    CHECK(record->biColorExtension.count == 3);
    CHECK(record->biColorExtension.rows == std::array<uint32_t, 8>{1, 2, 3});

    CHECK(ParseBiColorExtension(Wire({10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), *record));
    // The count stays 10 although 8 values fit, so a loop over the rows must be bounded by the
    // array and not by the count.
    CHECK(record->biColorExtension.count == 10);
    CHECK(record->biColorExtension.rows == std::array<uint32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8});

    CHECK_FALSE(ParseBiColorExtension(Wire({5, 1, 2}), *record));
    // The count is stored before the values are read, and it stays at 5 when they run out.
    CHECK(record->biColorExtension.count == 5);
    CHECK(record->biColorExtension.rows[0] == 1);

    // The same shortage as above, yet this parser accepts it and stores none of the values that
    // did come.
    CHECK(ParseColorOutputProfile(Wire({5, 1, 2}), *record));
    CHECK(record->colorOutputProfiles.count == 5);
    CHECK(record->colorOutputProfiles.rows[0] == 0);
}

TEST_CASE("counted pairs stop at their capacity and keep what came before a cut") {
    auto record = NewRecord();
    Bytes twelve = Wire({12});
    for (int pair = 0; pair < 12; ++pair) AppendBytes(twelve, Wire({pair, pair + 100}));
    CHECK(ParseDuplexUnit(twelve, *record));
    // Here the count is lowered to the 10 pairs that fit, unlike in the byte lists above, which
    // keep the number sent.
    CHECK(record->duplexUnit.count == 10);
    CHECK(record->duplexUnit.rows[9] == BytePair{9, 109});

    record = NewRecord();
    // The cut falls inside the second pair. Its first byte is kept, its second stays 0, and the
    // parser fails.
    CHECK_FALSE(ParseDuplexUnit(Wire({3, 1, 2, 3}), *record));
    CHECK(record->duplexUnit.count == 3);
    CHECK(record->duplexUnit.rows[0] == BytePair{1, 2});
    CHECK(record->duplexUnit.rows[1] == BytePair{3, 0});

    record = NewRecord();
    // The cut falls between two pairs, which passes. The count still says 3 although one pair
    // came.
    CHECK(ParseDuplexUnit(Wire({3, 1, 2}), *record));
    CHECK(record->duplexUnit.count == 3);
    CHECK(record->duplexUnit.rows[0] == BytePair{1, 2});
}

TEST_CASE("wide fields are read big-endian") {
    auto record = NewRecord();
    // A 16-bit count of 1, then kind 4 and value 1. The single byte further down cannot hold such
    // a count, so it fails.
    CHECK(ParseUnicodeSupported(Wire({0, 1, 4, 1}), *record));
    CHECK(record->unicodeSupport.count == 1);
    CHECK(record->unicodeSupport.rows[0].kind == 4);
    CHECK(record->unicodeSupport.rows[0].value == 1);
    CHECK_FALSE(ParseUnicodeSupported(Wire({0}), *NewRecord()));

    // Each entry is a 16-bit number and one byte: 01 00 05 gives 256 and 5, and 01 01 07 gives 257
    // and 7.
    CHECK(ParseJobAttributes(Wire({0, 2, 1, 0, 5, 1, 1, 7}), *record));
    CHECK(record->jobAttributes.count == 2);
    CHECK(record->jobAttributes.rows[0] == AttributeValue{256, 5});
    CHECK(record->jobAttributes.rows[1] == AttributeValue{257, 7});

    // This list has a count of one byte, then a kind of one byte and a 32-bit speed, 0x3C = 60.
    CHECK(ParseEngineSpeed(Wire({1, 2, 0, 0, 0, 0x3C}), *record));
    CHECK(record->engineSpeeds.rows[0].kind == 2);
    CHECK(record->engineSpeeds.rows[0].pagesPerMinute == 60);

    // Count 1, kind 1, then 01 2C twice, which is 256 + 44 = 300 each way, and one byte of flags.
    CHECK(ParseResolution(Wire({1, 1, 1, 0x2C, 1, 0x2C, 1}), *record));
    const DeviceResolution& resolution = record->resolutions.rows[0];
    CHECK(resolution.kind == 1);
    CHECK(resolution.horizontal == 300);
    CHECK(resolution.vertical == 300);
    CHECK(resolution.flags == 1);

    // Supported media: a 16-bit count, then type, colour, a 16-bit size class and the support; a cut entry fails.
    CHECK_FALSE(ParseMediumSupported(Wire({0, 2, 1, 2, 0x01, 0x02, 3, 4, 5, 0}), *record));
    CHECK(record->mediumSupported.count == 2);
    CHECK(record->mediumSupported.rows[0] == MediumSupportEntry{1, 2, 0x102, 3});
    CHECK(record->mediumSupported.rows[1].type == 4);
    CHECK(record->mediumSupported.rows[1].color == 5);
    CHECK_FALSE(ParseMediumSupported(Wire({0}), *record));
}

TEST_CASE("rotations keep the count as sent and store the first 32") {
    auto record = NewRecord();
    Bytes forty = Wire({40});
    for (int pair = 0; pair < 40; ++pair) AppendBytes(forty, Wire({pair, 1}));
    CHECK(ParseRotation(forty, *record));
    CHECK(record->rotations.count == 40);
    // The count tells what was sent and size() what can be read, so loops belong on size().
    CHECK(record->rotations.size() == 32);
    CHECK(record->rotations.rows[31] == BytePair{31, 1});
}

// Three lists follow one another, each with a count of its own, so a wrong step in one would shift
// all that come after it.
TEST_CASE("job encryption lists pass over values beyond the eight they keep") {
    auto record = NewRecord();
    CHECK(ParseJobEncryptionInfoSupported(Wire({2, 1, 2, 0, 1, 5}), *record));
    CHECK(record->jobEncryption[0].count == 2);
    CHECK(record->jobEncryption[0].rows == std::array<uint32_t, 8>{1, 2});
    CHECK(record->jobEncryption[1].count == 0);
    CHECK(record->jobEncryption[2].rows[0] == 5);

    record = NewRecord();
    // Nine values come and eight are kept, and here the count is lowered to 8. The ninth must
    // still be stepped over, or it would be taken as the count of the second list.
    CHECK(ParseJobEncryptionInfoSupported(Wire({9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 7, 1, 6}), *record));
    CHECK(record->jobEncryption[0].count == 8);
    CHECK(record->jobEncryption[0].rows[7] == 8);
    CHECK(record->jobEncryption[1].count == 1);
    CHECK(record->jobEncryption[1].rows[0] == 7);
    CHECK(record->jobEncryption[2].rows[0] == 6);

    record = NewRecord();
    CHECK_FALSE(ParseJobEncryptionInfoSupported(Wire({2, 1}), *record));
    // The count of 2 was stored, but a list that is not there in full leaves its values at 0, even
    // the one that did come.
    CHECK(record->jobEncryption[0].count == 2);
    CHECK(record->jobEncryption[0].rows[0] == 0);
}

TEST_CASE("locale and component state") {
    auto record = NewRecord();
    // Two letters of language, two of country and a 16-bit number, 0x0011 = 17.
    CHECK(ParseLocale(Wire({0x6A, 0x61, 0x4A, 0x50, 0, 0x11}), *record));
    CHECK(NameOf(record->locale.language) == "ja");
    CHECK(NameOf(record->locale.country) == "JP");
    CHECK(record->locale.number == 17);
    record = NewRecord();
    // One letter of the country is not enough: the field stays empty, while the language is kept
    // and the parser still passes.
    CHECK(ParseLocale(Wire({0x6A, 0x61, 0x4A}), *record));
    CHECK(NameOf(record->locale.language) == "ja");
    CHECK(NameOf(record->locale.country).empty());

    // Set beforehand to show that the parser clears this field although the answer below has
    // nothing for it.
    record->componentState.extra1 = 9;
    // Two header bytes, a count of 2 and then two 32-bit states, 5 and 6.
    CHECK(ParseComponentState(Wire({1, 2, 2, 0, 0, 0, 5, 0, 0, 0, 6}), *record));
    CHECK(record->componentState.header1 == 1);
    CHECK(record->componentState.header2 == 2);
    CHECK(record->componentState.states.count == 2);
    CHECK(record->componentState.states.rows[1] == 6);
    CHECK(record->componentState.extra1 == 0);
    // Without a byte for the count nothing is written, so the headers still come from the answer
    // before.
    CHECK_FALSE(ParseComponentState(Wire({7, 8}), *record));
    CHECK(record->componentState.header1 == 1);
}

TEST_CASE("a tray is read whole, however many items and name bytes it sends") {
    auto record = NewRecord();
    // One tray with id 5, a name of 3 letters, kind 1 and two items. The tail after the items ends
    // in 01 F4, which is 256 + 244 = 500. The value comes after two parts of variable length, so
    // it is right only if both were stepped over in full.
    const Bytes tray = Wire({1, 5, 0, 0, 3, 'a', 'b', 'c', 1, 2, 101, 102, 0, 0, 0, 1, 0xF4});
    CHECK(ParseTrayInfo2(tray, *record));
    const UnitDescription& first = record->trays.rows[0];
    CHECK(record->trays.count == 1);
    CHECK(first.id == 5);
    CHECK(NameOf(first.name) == "abc");
    CHECK(first.kind == 1);
    CHECK(first.items.count == 2);
    CHECK(first.items.rows[1] == 102);
    CHECK(first.value == 500);

    // Six items: four kept, and the tail read after the sixth.
    CHECK(ParseTrayInfo2(Wire({1, 5, 0, 0, 1, 'x', 1, 6, 1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 9}), *record));
    CHECK(record->trays.rows[0].items.count == 4);
    CHECK(record->trays.rows[0].items.rows[3] == 4);
    CHECK(record->trays.rows[0].value == 9);
    CHECK(NameOf(record->trays.rows[0].name) == "x");

    // A name of 70 letters is longer than its field. The letters that do not fit have to be
    // skipped, or the kind, the items and the value would be read out of the name.
    Bytes longName = Wire({1, 5, 0, 0, 70});
    longName.resize(longName.size() + 70, std::byte{'n'});
    AppendBytes(longName, Wire({1, 0, 0, 0, 0, 0, 7}));
    CHECK(ParseTrayInfo2(longName, *record));
    // Looks at 64 characters directly, so the check does not depend on where the text in the field
    // ends.
    CHECK(std::string_view(record->trays.rows[0].name.data(), 64) == std::string(64, 'n'));
    CHECK(record->trays.rows[0].value == 7);

    // An output bin cut inside its unused bytes keeps what came before them.
    record = NewRecord();
    CHECK_FALSE(ParseOutputBinInfo2(Wire({1, 3, 0, 0, 1, 'b', 2, 1, 7, 0, 0}), *record));
    CHECK(record->outputBins.rows[0].kind == 2);
    CHECK(record->outputBins.rows[0].items.rows[0] == 7);
    CHECK(record->outputBins.rows[0].value == 0);
}

// The eight bytes at the end of a unit mean different things by the kind before them: eight single
// bytes for 2, four 16-bit numbers for 3, two 32-bit numbers for 4, and nothing that is kept for
// 1.
TEST_CASE("an optional unit's values are read by its kind") {
    const auto unit = [](int kind) {
        return Wire({0, 1, 4, 0, 0, 0, 0, 1, 0, 2, 0, 3, 9, kind, 0, 1, 0, 2, 0, 3, 0, 4});
    };
    auto record = NewRecord();
    CHECK(ParseOptionalUnits(unit(3), *record));
    // The numbers come from 00 01 00 02 00 03 and the single byte 9 in front of the kind.
    CHECK(record->optionalUnits.rows[0].numbers == std::array<uint32_t, 4>{1, 2, 3, 9});
    CHECK(record->optionalUnits.rows[0].values == std::array<uint32_t, 8>{1, 2, 3, 4});
    CHECK(ParseOptionalUnits(unit(2), *record));
    CHECK(record->optionalUnits.rows[0].values == std::array<uint32_t, 8>{0, 1, 0, 2, 0, 3, 0, 4});
    // Kind 4 holds two big-endian 32-bit numbers.
    CHECK(ParseOptionalUnits(Wire({0, 1, 4, 0, 0, 0, 0, 1, 0, 2, 0, 3, 9, 4, 0, 0, 1, 0x2C, 0, 1, 0, 5}), *record));
    CHECK(record->optionalUnits.rows[0].values[0] == 300);
    // 00 01 00 05 is 65536 + 5.
    CHECK(record->optionalUnits.rows[0].values[1] == 65541);
    // A new record, or the values of kind 4 would still be there and the check for zeros would say
    // nothing about kind 1.
    record = NewRecord();
    CHECK(ParseOptionalUnits(unit(1), *record));
    CHECK(record->optionalUnits.rows[0].values == std::array<uint32_t, 8>{});

    // Seven of the eight bytes are left. The kind is stored, but the values are taken all at once
    // or not at all, so the three whole numbers are not kept either.
    Bytes cut = unit(3);
    cut.pop_back();
    CHECK_FALSE(ParseOptionalUnits(cut, *record));
    CHECK(record->optionalUnits.rows[0].kind == 3);
    CHECK(record->optionalUnits.rows[0].values == std::array<uint32_t, 8>{});
}

TEST_CASE("decks pass over items beyond eight") {
    auto record = NewRecord();
    // Two decks: the first has id 1, number 2, a name of one letter and ten items, 1 to 10.
    Bytes deck = Wire({2, 1, 0, 2, 1, 'd', 4, 5, 10});
    for (int item = 1; item <= 10; ++item) deck.push_back(static_cast<std::byte>(item));
    AppendBytes(deck, Wire({2, 0, 3, 0, 0, 0, 0}));
    CHECK(ParseDeckName(deck, *record));
    CHECK(record->decks.count == 2);
    CHECK(record->decks.rows[0].items.count == 8);
    CHECK(record->decks.rows[0].items.rows[7] == 8);
    // If reading stopped after the eight items that fit, the next deck would begin with item 9 and
    // get that as its id.
    CHECK(record->decks.rows[1].id == 2);
    CHECK(record->decks.rows[1].number == 3);
    CHECK_FALSE(ParseFirmwareVersion(Wire({0}), *record));
}

TEST_CASE("finishing units read every function and pair, and keep what fits") {
    auto record = NewRecord();
    // The levels are nested: one unit with id 7, in it one function named ST, and in that one pair
    // of the kind 0x0F = 15 and a 32-bit value of 2.
    CHECK(ParseFinishingUnitInfo(Wire({1, 7, 1, 5, 0, 0, 2, 'S', 'T', 1, 0x0F, 0, 0, 0, 2}), *record));
    const FinishingUnitEntry& unit = record->finishingUnits.rows[0];
    CHECK(unit.id == 7);
    CHECK(unit.functions.count == 1);
    CHECK(NameOf(unit.functions.rows[0].name) == "ST");
    CHECK(unit.functions.rows[0].values.rows[0].kind == 15);
    CHECK(unit.functions.rows[0].values.rows[0].value == 2);

    // Twelve functions, then a second unit.
    Bytes units = Wire({2, 1, 12});
    // Five bytes per function, with no name and no pairs.
    for (int function = 0; function < 12; ++function) AppendBytes(units, Wire({function, 0, 0, 0, 0}));
    AppendBytes(units, Wire({2, 0}));
    CHECK(ParseFinishingUnitInfo(units, *record));
    CHECK(record->finishingUnits.rows[0].functions.count == 10);
    // Functions eleven and twelve are read and dropped. The second unit's id is found behind them,
    // which shows that no byte was left over.
    CHECK(record->finishingUnits.rows[1].id == 2);

    Bytes longName = Wire({1, 1, 1, 3, 0, 0, 70});
    longName.resize(longName.size() + 70, std::byte{'f'});
    AppendBytes(longName, Wire({0}));
    CHECK(ParseFinishingUnitInfo2(longName, *record));
    // 63 of the 70 letters come back here, while a tray name of the same length keeps 64.
    CHECK(NameOf(record->finishingUnits2.rows[0].functions.rows[0].name) == std::string(63, 'f'));

    // The same byte serves for every field, so the count is 2. Thirty bytes do not suffice, but
    // what was read before the end is kept.
    CHECK_FALSE(ParseFinishingInfo(Bytes(30, std::byte{2}), *record));
    CHECK(record->finishingInfo.count == 2);
    CHECK(record->finishingInfo.rows[1] == 2);
}

// The variants differ in how they give lengths. ParseMediaInfo counts the bytes of the values, so
// 4 stands for two 16-bit numbers. ParseMediaInfo1_2 counts the numbers, so 2 stands for the same
// four bytes. ParseMediaInfo1_3 has 16-bit lengths for both the name and the values.
TEST_CASE("media rows are read in each variant, and a cut row ends the list") {
    MediaInformationRecord media;
    CHECK(ParseMediaInfo(Wire({0, 0, 0, 0x15, 0, 0x11, 3, 'A', 'B', 'C', 4, 0, 1, 0, 2}), media));
    REQUIRE(media.mediaInfo.size() == 1);
    CHECK(media.mediaInfo[0].mediaId == 21);
    CHECK(media.mediaInfo[0].nameCodeSet == 17);
    CHECK(NameOf(media.mediaInfo[0].name) == "ABC");
    CHECK(media.mediaInfo[0].values[1] == 2);

    CHECK(ParseMediaInfo1_2(Wire({0, 0, 0, 0x15, 0, 0x11, 3, 'A', 'B', 'C', 2, 0, 1, 0, 2}), media));
    CHECK(media.mediaInfo1_2.at(0).values[1] == 2);
    CHECK(ParseMediaInfo1_3(Wire({0, 0, 0, 0x15, 0, 0x11, 0, 3, 'A', 'B', 'C', 0, 2, 0, 1, 0, 2, 0, 0}), media));
    // The row does send 0x11 for the code set, but this variant leaves the field at 0.
    CHECK(media.mediaInfo1_3.at(0).nameCodeSet == 0);
    CHECK(media.mediaInfo1_3.at(0).values[0] == 1);
    // The newest variant reads like the last one and keeps the name's code set.
    CHECK(ParseMediaInfo2_3(Wire({0, 5, 0, 0x15, 0, 0x11, 0, 3, 'A', 'B', 'C', 0, 2, 0, 1, 0, 2, 0, 1, 0, 7}), media));
    REQUIRE(media.mediaInfo2_3.size() == 1);
    CHECK(media.mediaInfo2_3[0].brandId == 5);
    CHECK(media.mediaInfo2_3[0].nameCodeSet == 17);
    CHECK(NameOf(media.mediaInfo2_3[0].name) == "ABC");
    CHECK(media.mediaInfo2_3[0].values[1] == 2);

    // Ten bytes: brand 1, medium 2, code set 0, no name, and two bytes of values that hold one 9.
    const Bytes row = Wire({0, 1, 0, 2, 0, 0, 0, 2, 0, 9});
    Bytes rows = row;
    AppendBytes(rows, row);
    AppendBytes(rows, ByteView(row).first(5));
    CHECK(ParseMediaInfo(rows, media));
    // Two rows and not three, although one was there before: each parse replaces the list. The
    // five bytes of a third row are dropped, and the answer still passes.
    CHECK(media.mediaInfo.size() == 2);
    CHECK(media.mediaInfo[1].values[0] == 9);
    // So does a row cut inside its name.
    Bytes cutName = row;
    AppendBytes(cutName, Wire({0, 1, 0, 2, 0, 0, 3, 'A'}));
    CHECK(ParseMediaInfo(cutName, media));
    CHECK(media.mediaInfo.size() == 1);

    Bytes many;
    for (int index = 0; index < 250; ++index) AppendBytes(many, row);
    CHECK(ParseMediaInfo2(many, media));
    // Rows beyond 200 are dropped without a failure.
    CHECK(media.mediaInfo2.size() == 200);

    // The bin's id is a single byte in front of a row that otherwise starts like the others, so 00
    // 15 gives medium 21.
    CHECK(ParseInputTrayMediaInfo(Wire({2, 0, 0, 0, 0x15, 0, 0, 3, 'A', 'B', 'C', 0}), media));
    CHECK(media.inputBinMedia.at(0).binId == 2);
    CHECK(media.inputBinMedia.at(0).mediaId == 21);
}

// Stores the characters as the bytes they have in memory, without a closing zero, so a handler has
// to find the end of the text from the size of the data.
BidiValue Base64Value(std::wstring_view schema, std::wstring_view text) {
    const ByteView bytes = std::as_bytes(std::span(text));
    return {std::wstring(schema), BIDI_STRING, Bytes(bytes.begin(), bytes.end())};
}

BidiValue IntegerValue(std::wstring_view schema, uint32_t value) {
    const ByteView bytes = BytesOf(value);
    // Copies the bytes, because the view points to the parameter, which is gone after the return.
    return {std::wstring(schema), BIDI_INT, Bytes(bytes.begin(), bytes.end())};
}

// Builds the same value as Base64Value. The second name tells the reader whether a handler decodes
// the text or takes it as it is.
BidiValue TextValue(std::wstring_view schema, std::wstring_view text) {
    return Base64Value(schema, text);
}

TEST_CASE("binary answers are base64, read within their size, and fail when they are not") {
    constexpr std::wstring_view kPath = L"\\Printer.Velmo.Qox.Printer.Capability.BiColorExtension_Binary:Data";
    const BidiResponseHandler handler = FindBidiResponseHandler(kPath);
    // The doubled parentheses give the macro a finished bool, so it does not have to take apart
    // and print a function pointer.
    REQUIRE((handler != nullptr));
    // The path is compared with regard to case: a small b in the property name is enough to find
    // no handler.
    CHECK((FindBidiResponseHandler(L"\\Printer.Velmo.Qox.Printer.Capability.bicolorextension_Binary:Data") == nullptr));

    auto record = NewRecord();
    const BidiTargets targets{.device = record.get()};
    // The line break inside the base64 text is skipped.
    CHECK(handler({{Base64Value(kPath, L"AwEC\r\nAw==")}}, targets) == S_OK);  // 03 01 02 03
    CHECK(record->biColorExtension.count == 3);

    // Without a terminator, the text ends where its size does.
    CHECK(handler({{Base64Value(kPath, L"AgME")}}, targets) == S_OK);
    CHECK(record->biColorExtension.rows[1] == 4);

    CHECK(handler({{Base64Value(kPath, L"")}}, targets) == E_FAIL);
    CHECK(handler({{Base64Value(kPath, L"!!")}}, targets) == E_FAIL);
    // The text is good base64, but the targets name no device record to store it in.
    CHECK(handler({{Base64Value(kPath, L"AQE=")}}, {}) == E_FAIL);
    // An answer that carries an error of its own hands that error back unchanged, not as E_FAIL.
    CHECK(handler({{}, E_ACCESSDENIED}, targets) == E_ACCESSDENIED);
}

// One handler serves the device paths, so a single answer may mix them and each value finds its
// field by its own schema. Numbers are cut to the width of the field they go to.
TEST_CASE("device values go to their fields, the die name in the code page of its code") {
    const BidiResponseHandler handler = FindBidiResponseHandler(L"\\Printer.Velmo.Qox.Device.Specification:Data1");
    CHECK((handler == FindBidiResponseHandler(L"\\Printer.Velmo.Qox.Device:DeviceModelName")));
    auto record = NewRecord();
    const BidiAnswer answer{{
        TextValue(L"\\Printer.Velmo.Qox.Device:DeviceModelName", L"Velmo C500"),
        TextValue(L"\\Printer.Velmo.Qox.Device.Specification:Data1", L"123456"),
        IntegerValue(L"\\Printer.Velmo.Qox.Device.Specification:Data2", 0x12345),
        IntegerValue(L"\\Printer.Velmo.Qox.Device.Specification:Data47", 0x1FF),
        IntegerValue(L"\\Printer.Velmo.Qox.Printer.Capability.SecurePrintSupported:Supported", 0xFF),
        IntegerValue(L"\\Printer.Velmo.Qox.Device.Diename.DieName:Code", 17),
        TextValue(L"\\Printer.Velmo.Qox.Device.Diename.DieName:String", L"\u30C6"),
        IntegerValue(L"\\Printer.Velmo.Qox.Device:MaxBinder", 70000),
    }};
    CHECK(handler(answer, {.device = record.get()}) == S_OK);
    CHECK(NameOf(record->modelName) == "Velmo C500");
    CHECK(record->specification.data1 == 123456);
    // Of 0x12345 the low 16 bits remain, and of 0x1FF below the low 8. The digits in Data47 choose
    // element 7 of data4.
    CHECK(record->specification.data2 == 0x2345);
    CHECK(record->specification.data4[7] == 0xFF);
    // The 0xFF comes back with all 32 bits set, as a signed byte of -1 does when it is widened.
    CHECK(record->securePrintSupport == 0xFFFFFFFF);
    // Code 17 selects the Japanese code page, in which U+30C6 is the two bytes 83 65.
    CHECK(NameOf(record->dieName.text) == "\x83\x65");
    // Kept whole, although 70000 does not fit in 16 bits.
    CHECK(record->maxBinder == 70000);
}

TEST_CASE("calibration entries take their time and resolution only at their exact sizes") {
    constexpr std::wstring_view kEntries = L"\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry";
    // Builds the value for one property of one entry, with the entry's index in front of the
    // property, as in 0:TimeStamp.
    const auto blob = [&](std::wstring_view property, std::initializer_list<uint8_t> bytes) {
        BidiValue value{.schema = std::wstring(kEntries) + L"." + std::wstring(property), .type = BIDI_BLOB};
        for (const uint8_t byte : bytes) value.data.push_back(std::byte{byte});
        return value;
    };
    const BidiResponseHandler handler = FindBidiResponseHandler(kEntries);
    REQUIRE((handler != nullptr));
    auto record = NewRecord();
    // The sixteen bytes are a SYSTEMTIME, eight little-endian 16-bit numbers: EA 07 is 2026 and
    // the last one 250 milliseconds. The resolution takes twelve bytes, three 32-bit numbers: 8,
    // 0x04B0 = 1200 and 0x0258 = 600.
    BidiAnswer entries{.values = {blob(L"0:TimeStamp", {0xEA, 7, 12, 0, 2, 0, 29, 0, 10, 0, 20, 0, 30, 0, 250, 0}),
                                  blob(L"0:Resolution", {8, 0, 0, 0, 0xB0, 4, 0, 0, 0x58, 2, 0, 0})}};
    CHECK(handler(entries, {.device = record.get()}) == S_OK);
    REQUIRE(record->calibrations.size() == 1);
    CHECK(record->calibrations[0].time.wYear == 2026);
    CHECK(record->calibrations[0].time.wMilliseconds == 250);
    CHECK(record->calibrations[0].parameters[0] == 8);
    CHECK(record->calibrations[0].parameters[2] == 600);

    // A value of another size is not taken, and fails the answer.
    record = NewRecord();
    // Four bytes hold a year and a month, but a time is 16 bytes or nothing. The resolution below
    // has 10 of its 12 bytes and is refused in the same way.
    entries.values = {blob(L"0:TimeStamp", {0xEA, 7, 12, 0})};
    CHECK(handler(entries, {.device = record.get()}) == E_FAIL);
    entries.values = {blob(L"0:Resolution", {8, 0, 0, 0, 0xB0, 4, 0, 0, 0x58, 2})};
    CHECK(handler(entries, {.device = record.get()}) == E_FAIL);
    // The entry exists because its index came, though its values were refused and are still 0.
    REQUIRE(record->calibrations.size() == 1);
    CHECK(record->calibrations[0].time.wYear == 0);
    CHECK(record->calibrations[0].parameters[0] == 0);
}

// The highest index that came decides the length of a list, up to a limit. Entries whose index did
// not come are there as well, with their default values.
TEST_CASE("entry lists are sized by the indexes that came, within bounds") {
    constexpr std::wstring_view kBoxes = L"\\Printer.Velmo.Qox.FileBox.FileBoxEntry";
    auto record = NewRecord();
    BidiAnswer boxes;
    // Sends the indexes 0 to 120. The list stops at 100 entries, and the values beyond it are
    // passed over without failing the answer.
    for (int index = 0; index <= 120; ++index) {
        boxes.values.push_back(IntegerValue(std::wstring(kBoxes) + L"." + std::to_wstring(index) + L":Number",
                                            static_cast<uint32_t>(index)));
    }
    CHECK(FindBidiResponseHandler(kBoxes)(boxes, {.device = record.get()}) == S_OK);
    CHECK(record->fileBoxes.size() == 100);
    CHECK(record->fileBoxes[99].number == 99);
    // A property that the list does not have fails the answer; the others are kept.
    boxes.values.push_back(IntegerValue(std::wstring(kBoxes) + L".3:Colour", 1));
    CHECK(FindBidiResponseHandler(kBoxes)(boxes, {.device = record.get()}) == E_FAIL);
    CHECK(record->fileBoxes[3].number == 3);

    constexpr std::wstring_view kProfiles = L"\\Printer.Velmo.Qox.Resource.ICCProfile.ICCProfileEntry";
    const BidiAnswer profiles{{
        IntegerValue(std::wstring(kProfiles) + L".1:NameSwitchFlagOriginal", 7),
        IntegerValue(std::wstring(kProfiles) + L".1:NameSwitchFlagGroup", 9),
    }};
    CHECK(FindBidiResponseHandler(kProfiles)(profiles, {.device = record.get()}) == S_OK);
    // Index 1 alone came, so entry 0 exists too and the list has two entries.
    REQUIRE(record->iccProfiles.size() == 2);
    CHECK(record->iccProfiles[1].entry.originalNameSwitch == 7);
    CHECK(record->iccProfiles[1].entry.groupNameSwitch == 9);

    constexpr std::wstring_view kForms = L"\\Printer.Velmo.Qox.Resource.Form.FormEntry";
    const BidiAnswer forms{{
        TextValue(std::wstring(kForms) + L".0:NameString", L""),
        IntegerValue(std::wstring(kForms) + L".2:CreatedDate", 2024u << 20 | 12u << 16 | 11u << 11 | 2u << 8),
        Base64Value(std::wstring(kForms) + L".2:FileListHandles", L"AAABAgAAAf8="),  // 258, 511
        IntegerValue(std::wstring(kForms) + L".99999999999999:NameCode", 1),
    }};
    // The form index of fourteen digits fails the answer and does not make the list longer: its
    // size of 3 comes from index 2. The values of the other entries are stored all the same.
    CHECK(FindBidiResponseHandler(kForms)(forms, {.device = record.get()}) == E_FAIL);
    REQUIRE(record->forms.size() == 3);
    CHECK(NameOf(record->forms[0].name) == " ");
    CHECK(record->forms[2].created.wYear == 2024);
    CHECK(record->forms[2].created.wMonth == 12);
    CHECK(record->forms[2].created.wDay == 11);
    CHECK(record->forms[2].created.wDayOfWeek == 2);
    CHECK(record->forms[2].fileHandle == 258);
    CHECK(record->forms[2].secondFileHandle == 511);
}

TEST_CASE("mutated binary values are read within their bytes") {
    // Well-formed answers to start from, so that a mutated one often gets past the first count and
    // reaches the nested parts.
    const Bytes samples[] = {
        Wire({1, 5, 0, 0, 3, 'a', 'b', 'c', 1, 2, 101, 102, 0, 0, 0, 1, 0xF4}),
        Wire({1, 7, 1, 5, 0, 0, 2, 'S', 'T', 1, 0x0F, 0, 0, 0, 2}),
        Wire({0, 0, 0, 0x15, 0, 0x11, 3, 'A', 'B', 'C', 4, 0, 1, 0, 2}),
        Wire({0, 1, 4, 0, 0, 0, 0, 1, 0, 2, 0, 3, 9, 3, 0, 1, 0, 2, 0, 3, 0, 4}),
    };
    const DeviceValueParser deviceParsers[] = {
        ParseTrayInfo2,
        ParseOutputBinInfo2,
        ParseFinisherInfo2,
        ParseOptionalUnits,
        ParseMediumState,
        ParseDeckName,
        ParseFirmwareVersion,
        ParseFinishingInfo,
        ParseFinishingUnitInfo,
        ParseFinishingUnitInfo2,
        ParseJobEncryptionInfoSupported,
        ParseRotation,
        ParseComponentState,
        ParseMediumSupported,
        ParseBiColorExtension,
    };
    const MediaValueParser mediaParsers[] = {ParseMediaInfo, ParseMediaInfo1_3, ParseInputTrayMediaInfo3};
    // The seed is fixed, so each run mutates in the same order and a failure can be repeated.
    std::mt19937 random(20);
    // One record serves all rounds, so the parsers also meet fields that an earlier answer has
    // filled.
    auto record = NewRecord();
    MediaInformationRecord media;
    for (int round = 0; round < test::FuzzRounds(300, 30000); ++round) {
        const Bytes mutated = test::Mutate(samples[round % std::size(samples)], random);
        const test::GuardedBytes guarded(mutated);
        // Each parser gets every mutated answer, also those made for another one. The results are
        // ignored, since either is right for such bytes; what counts is that reading stays inside
        // them.
        for (const DeviceValueParser parse : deviceParsers) parse(guarded.bytes(), *record);
        for (const MediaValueParser parse : mediaParsers) parse(guarded.bytes(), media);
    }
    // The limit on rows must hold whatever counts the mutations produced.
    CHECK(media.mediaInfo.size() <= 200);
}

}  // namespace
}  // namespace velmo
