/*
 * Feeds small token files to LoadDriverDataRecord and checks the record it fills, then does the
 * same with the shipped data, the cache and the compiler's messages. In RawFile the token numbers
 * give the structure and each attribute takes the next text, so adding or removing an attribute
 * shifts all texts after it. WithWord overwrites a single word of a finished file, mostly to
 * damage it. NormalizeRuleSource and StampUserLocale are separate steps that change a record after
 * it is loaded.
 */
#include "core/datafile/DriverDataFile.h"

#include <doctest/doctest.h>

#include "core/datafile/Crc16.h"
#include "core/datafile/DriverDataFileCache.h"
#include "core/datafile/DriverDataKeywords.h"
#include "datacompiler/Compiler.h"
#include "datacompiler/TokenFileWriter.h"
#include "support/DataFiles.h"

namespace velmo::test {
namespace {

using datacompiler::TokenFileWriter;

/// A file written out by hand, so that no mistake is shared with the compiler: the attributes take `texts` in turn.
Bytes RawFile(std::initializer_list<Token> tokens, std::vector<std::string> texts = {}) {
    TokenFileWriter writer;
    size_t next = 0;
    for (const Token token : tokens) {
        // Once the texts have run out, an attribute is written with no text at all, which the
        // damage test uses for its second attribute.
        IsAttributeToken(token) && next < texts.size() ? writer.Add(token, texts[next++]) : writer.Add(token);
    }
    return writer.Finish();
}

DriverDataRecord Load(const Bytes& file) {
    auto record = LoadDriverDataRecord(file);
    REQUIRE(record);
    return *record;
}

Bytes WithWord(Bytes file, size_t offset, uint32_t word) {
    StoreAt(file, offset, word);
    return file;
}

Bytes NestedUnknownElements(int depth) {
    TokenFileWriter writer;
    for (int level = 0; level < depth; ++level) writer.Add(999);
    // Writes one end more than there are elements; the last one closes the file itself.
    for (int level = 0; level <= depth; ++level) writer.Add(kEndToken);
    return writer.Finish();
}

TEST_CASE("data file: the texts of values are converted") {
    // Reading stops at the first character that is no digit, so "-12x3" is -12, and 4294967297
    // keeps its low 32 bits, 1. A leading space already stops it and gives 0.
    CHECK(ParseDecimalInt("-12x3") == 0xFFFFFFF4);
    CHECK(ParseDecimalInt("+4294967297") == 1);
    CHECK(ParseDecimalInt(" 1") == 0);
    // The fraction becomes thousandths in the low word: .2 is 200 or 0xC8, and .05 is 50 or 0x32.
    // It is cut to 16 bits, which leaves 1 of 65537.
    CHECK(ParseVersionNumber("1.2") == 0x000100C8);
    CHECK(ParseVersionNumber("2.05") == 0x00020032);
    CHECK(ParseVersionNumber("-1") == 0xFFFF0000);
    CHECK(ParseVersionNumber("1.65537") == 0x00010001);
    CHECK(ParseVersionNumber("") == 0);
    // The first character goes into the lowest byte, and a fifth one is dropped.
    CHECK(MakeFourCharCode("AB") == 0x4241);
    CHECK(MakeFourCharCode("ABCDE") == 0x44434241);
    CHECK(Crc16OfString("123456789") == 0xBB3D);

    // 0xFFFF is the answer for a text that is not in the table. Case counts, so "on" is not ON.
    CHECK(LookupKeyword(datakeywords::kTriState, "on") == 0xFFFF);
    CHECK(LookupKeyword(datakeywords::kBin, "DMBIN_CASSETTE2") == 3);
    CHECK(LookupKeyword(datakeywords::kMedia, "PlainPaper2") == 19);
    CHECK(LookupKeyword(datakeywords::kMedia, "Magnetic") == 144);
    CHECK(LookupKeyword(datakeywords::kPaper, "DMPAPER_PENV_10_ROTATED") == DMPAPER_PENV_10_ROTATED);
}

TEST_CASE("data file: elements fill their fields, and what is unknown is passed over") {
    // clang-format off
    const auto record = Load(WithWord(RawFile(
        {257, 900, 1, 901, 5, 0, 0,
         259, 260, 9, 1, 0, 264, 1, 0, 263, 1, 0, 275, 276, 2, 3, 0, 0, 273, 2, 0, 0,
         285, 294, 2, 0, 386, 49, 0, 387, 2, 0, 391, 2, 0,
              322, 2, 325, 2, 0, 331, 332, 49, 48, 0, 0, 338, 3, 339, 340, 2, 3, 0, 0, 0, 0,
              345, 2, 347, 2, 348, 351, 64, 65, 0, 354, 66, 67, 68, 69, 0, 0, 355, 3, 0, 356, 322, 334, 2, 0, 0, 0, 0, 0, 0,
         422, 427, 2, 1, 0, 0, 258, 0},
        {"skipped", "skipped",
         "skipped", "5002", "\xC4", std::string(64, 'x'), "PCL6XL", "3", "Russian",
         "ON", "999", "30", "MAYBE",
         "OFF", "ON", "99", "1", "1", "CFold", "3",
         "1", "DMPAPER_A3", "2970", "4200", "1", "2", "3", "4", "TRUE", "OFF",
         "BINFILE", "x.vov"}), 44, 0xABCD));
    // clang-format on

    CHECK(record.headerWord == 0xABCD);
    // Element 260 has an attribute 9 ahead of its 1. The unknown 9 takes the text "skipped" with
    // it, and 5002 still reaches the right field.
    CHECK(record.productClass == ProductClass{5002});
    // The byte 0xC4 is U+0414 in the Cyrillic code page 1251. Russian comes after it in the file,
    // so the text cannot be converted for good at the point where it is read.
    CHECK(record.modelName == L"\u0414");  // in the code page of a language that is given later
    CHECK(record.makerName.empty());       // too long for its field
    CHECK(record.pdl.code == PdlCode{512});
    CHECK(record.language == 1049);
    CHECK(record.color == TriState::On);
    CHECK(record.maxCopies == 999);
    CHECK(record.maxBindingMargin == 30);
    // MAYBE is no keyword, and the field takes the 0xFFFF of a failed lookup.
    CHECK(record.highRegistration.value == 0xFFFF);
    CHECK(record.finishing == TriState::Off);
    CHECK(record.features.reverseOrder == TriState::On);
    CHECK(record.features.highestMailbox == 99);
    CHECK(record.features.lowestMailbox == 1);
    CHECK(record.features.folds.at(0).fold == 8);
    CHECK(record.features.folds.at(0).maxSheets == 3);
    const PaperEntry& paper = record.papers.at(0);
    CHECK(paper.code == PaperCode{8});
    CHECK(paper.geometry.size == ValuePair{2970, 4200});
    CHECK(paper.geometry.margins == ValueQuad{1, 2, 3, 4});
    CHECK(paper.traits.noPair);
    // Element 322 stands both in the device and inside the paper, and its parent decides whose
    // fields it sets. This OFF comes from the one inside the paper.
    CHECK(paper.features.staple == TriState::Off);
    CHECK(record.hasCustomizationFile());
    CHECK(record.ruleSource.fileName == "x.vov");
}

TEST_CASE("data file: the texts, the driver's options and the option font sets") {
    const std::string shortEnough(63, 'p');
    // clang-format off
    DriverDataRecord record = Load(RawFile(
        {259, 266, 267, 1, 0, 272, 1, 0, 273, 2, 0, 0, 279, 280, 1, 0, 284, 1, 0, 0, 273, 2, 0, 0,
         408, 279, 281, 1, 0, 0, 409, 2, 0, 410, 1, 0, 410, 1, 0, 411, 2, 0, 412, 2, 0, 418, 2, 0, 419, 2, 0,
              420, 2, 0, 0,
         285, 393, 396, 2, 3, 397, 1, 2, 3, 398, 2, 309, 1, 0, 309, 1, 0, 0, 0, 0, 0, 0,
         422, 424, 1, 0, 427, 1, 2, 0, 0, 0},
        {"first notice", "sixth notice", "Japanese", "text one", "text five", "EnglishUk",
         "option text", "TRUE", shortEnough, std::string(64, 'q'), "TRUE", "FALSE", "ABCD", "WXYZ", "7",
         "TRUE", "1", "Bar codes", "5", "40", "2", "A", "B",
         "rule text", "file.txt", "TEXT"}));
    // clang-format on

    CHECK(record.notices[0] == L"first notice");
    // The slot follows from the element number: 267 is the first notice and 272 the sixth, just as
    // 280 and 284 are the first and the fifth text.
    CHECK(record.notices[5] == L"sixth notice");
    CHECK(record.language == 2057);  // an element that no notice is, inside the notices, is passed over
    CHECK(record.texts[0] == L"text one");
    CHECK(record.texts[4] == L"text five");

    const DriverOptions& options = record.options;
    CHECK(options.texts[1] == L"option text");
    CHECK(options.hasPersonality);
    // Element 410 is given twice, with 63 and then with 64 characters. The second neither replaces
    // nor clears the first.
    CHECK(options.personality == shortEnough);  // a text of 64 bytes does not fit
    CHECK(options.flags[0].value == 1);
    CHECK(options.flags[1].value == 0);
    CHECK(options.tags[0] == MakeFourCharCode("ABCD"));
    CHECK(options.tags[1] == MakeFourCharCode("WXYZ"));
    CHECK(options.trueTypeCaps == 7);

    // A set has a name, an id and its fonts; the row that the option-font table reads keeps the count of its fonts
    // where that table finds the memory it takes.
    const auto& cards = record.deviceOptions.fontCards.entries;
    REQUIRE(cards.size() == 1);
    CHECK(cards[0].name == L"Bar codes");
    CHECK(cards[0].id == 5);
    REQUIRE(cards[0].fonts.size() == 2);
    CHECK(cards[0].fonts[1].name == L"B");
    CHECK(cards[0].memory() == 2);

    // A rule text that is there stays, and so does the file's name.
    NormalizeRuleSource(record);
    CHECK(record.ruleSource.text == "rule text");
    CHECK(record.ruleSource.fileName == "file.txt");
}

TEST_CASE("data file: a list has as many entries as its count says") {
    const auto dpis = [](const Bytes& file) {
        const DriverDataRecord record = Load(file);
        std::vector<int> values;
        for (const ResolutionEntry& entry : record.resolutions.entries) values.push_back(entry.dpi);
        // Goes last as a probe: a wrong number here would mean that reading lost its place after
        // the list.
        values.push_back(static_cast<int>(record.maxCopies));
        return values;
    };
    const auto threeEntries = [](const char* count) {
        return RawFile({285, 315, 2, 317, 2, 0, 317, 2, 0, 317, 2, 0, 0, 386, 49, 0, 0, 0},
                       {count, "1", "2", "3", "9"});
    };
    // Of three entries, a count of 2 keeps the first two, 4 adds a blank one whose dpi is 0, and 0
    // keeps none. The 9 that is read after the list arrives in each case.
    CHECK(dpis(threeEntries("2")) == std::vector{1, 2, 9});
    CHECK(dpis(threeEntries("4")) == std::vector{1, 2, 3, 0, 9});
    CHECK(dpis(threeEntries("0")) == std::vector{9});
    // A second count starts a blank list, but the position goes on.
    CHECK(dpis(RawFile({285, 315, 2, 317, 2, 0, 2, 317, 2, 0, 0, 0, 0}, {"2", "1", "2", "7"})) == std::vector{0, 7, 0});
}

TEST_CASE("data file: damage is refused") {
    const Bytes sound = RawFile({259, 264, 1, 0, 0, 0}, {"ab"});
    CHECK(LoadDriverDataRecord(sound));
    CHECK_FALSE(LoadDriverDataRecord(ByteView(sound).first(79)));
    // The word at offset 0 is the file's size. Data that ends before it is refused, as are the
    // sizes 0 and 0xFFFFFFFF below.
    CHECK_FALSE(LoadDriverDataRecord(ByteView(sound).first(sound.size() - 1)));
    CHECK_FALSE(LoadDriverDataRecord(WithWord(sound, 0, 0)));
    CHECK_FALSE(LoadDriverDataRecord(WithWord(sound, 0, 0xFFFFFFFF)));
    CHECK_FALSE(LoadDriverDataRecord(WithWord(sound, 4, 94)));  // the tokens end before they start
    CHECK_FALSE(LoadDriverDataRecord(WithWord(sound, 76, 0)));
    // Element 259 takes the only end token, so the one that closes the file is lacking.
    CHECK_FALSE(LoadDriverDataRecord(RawFile({259, 0})));
    CHECK_FALSE(LoadDriverDataRecord(RawFile({259, 264, 1, 1, 0, 0, 0}, {"one text for two attributes"})));
    // Fifty levels are the limit, here with each of them closed.
    CHECK(LoadDriverDataRecord(NestedUnknownElements(50)));
    CHECK_FALSE(LoadDriverDataRecord(NestedUnknownElements(51)));

    // A last text without its terminator is read whole.
    CHECK(Load(WithWord(sound, 0, static_cast<uint32_t>(sound.size() - 1))).modelName == L"ab");
}

TEST_CASE("data file: the shipped one describes the PCL6 family") {
    DriverDataRecord record = Load(MakeDriverDataVariant());
    CHECK(record.productClass == ProductClass{5002});
    CHECK(record.pdl.code == PdlCode::Pcl6);
    CHECK(record.hasCustomizationFile());
    CHECK(record.papers.size() == 56);
    CHECK(record.media.entries.size() == 110);
    CHECK(IsResolutionListed(record, 1200));
    CHECK_FALSE(IsResolutionListed(record, 2400));

    const PaperGeometry& a4 = record.findPaper(PaperCode::A4)->geometry;
    CHECK(a4.size == ValuePair{2100, 2970});
    CHECK(a4.printable == ValuePair{2000, 2870});
    CHECK(a4.printableDots == ValuePair{4724, 6778});

    // The file leaves its language to the user's locale. StampUserLocale then fills in 0x409 and
    // gives the user-defined paper the size of Letter, 215.9 by 279.4 mm, in tenths of a
    // millimetre.
    REQUIRE(record.language == kUserLocaleLanguage);
    StampUserLocale(record, 0x409, PaperCode::Letter);
    CHECK(record.defaultPaper == PaperCode::Letter);
    CHECK(record.findPaper(PaperCode::Custom)->geometry.size == ValuePair{2159, 2794});
    CHECK(record.hasLocaleDefaults);
    CHECK(record.language == 0x409);

    // A locale's paper that the file lacks leaves the user-defined size as it was.
    StampUserLocale(record, 0x411, PaperCode{3999});
    CHECK(record.defaultPaper == PaperCode{3999});
    CHECK(record.findPaper(PaperCode::Custom)->geometry.size == ValuePair{2159, 2794});
}

TEST_CASE("data file: size limits come from the widest and the narrowest range, the earlier on a tie") {
    DriverDataRecord record;
    CHECK_FALSE(GetMaxSizeRangeValue(record));
    // For the maximum the first two tie at 50 and the first wins; for the minimum the last two tie
    // at 5 and the second wins. The -1 has to be compared as a signed number, or it would be the
    // widest.
    record.customSizes.entries = {{.minSize = {9, 1}, .maxSize = {50, 1}},
                                  {.minSize = {5, 2}, .maxSize = {50, 2}},
                                  {.minSize = {5, 3}, .maxSize = {-1, 3}}};
    CHECK(GetMaxSizeRangeValue(record) == ValuePair{50, 1});
    CHECK(GetMinSizeRangeValue(record) == ValuePair{5, 2});
}

TEST_CASE("data file: a rule file of kind TEXT is the rule text") {
    // The kind comes before the name here, and NormalizeRuleSource settles what they mean together
    // once the record is loaded. As there is no other rule text, "a." moves into the text and the
    // file name is emptied.
    DriverDataRecord record = Load(RawFile({422, 427, 2, 1, 0, 0, 0}, {"TEXT", "a."}));
    NormalizeRuleSource(record);
    CHECK(record.ruleSource.text == "a.");
    CHECK(record.ruleSource.fileName.empty());
}

TEST_CASE("data file: the cache keeps the ten most used files and hands out copies") {
    REQUIRE(InitDriverDataFileCache());
    const auto name = [](int number) { return Format(L"cached%d.xpd", number); };
    // The files are deleted at once, so later answers can only come from the cache.
    const auto fill = [&](int number) {
        const ScratchFile file(name(number), RawFile({285, 386, 49, 0, 0, 0}, {std::to_string(number)}));
        REQUIRE(LookupDriverDataRecord(file.path()));
    };
    // The folder differs from the one the file was loaded from, so the cache has to find its entry
    // by the file name alone.
    const auto cached = [&](int number) { return LookupDriverDataRecord(L"C:\\elsewhere\\" + name(number)); };

    for (int number = 0; number < 10; ++number) fill(number);
    // This use puts 0 ahead of the nine others. The eleventh file then pushes out 1, the earliest
    // of those used least, while 0 and 2 stay. The change to the copy must not reach the cached
    // record, which still has 0 copies below.
    auto copy = cached(0).value();
    copy.maxCopies = 77;
    fill(10);

    CHECK(cached(0).value().maxCopies == 0);
    CHECK_FALSE(cached(1));
    CHECK(cached(2).value().maxCopies == 2);
    CHECK(cached(10).value().maxCopies == 10);

    // After this the lookup fails, for the file itself was deleted long before and just the cache
    // still had its record.
    FreeDriverDataFileCache();
    CHECK_FALSE(cached(10));
}

TEST_CASE("data compiler: a mistake gives its file and line") {
    const std::pair<const char*, const char*> cases[] = {
        {"Device {\n# note\n Colour state=ON }", "x:3: Colour cannot stand in Device"},
        {"\nColor state=ON", "x:2: Color cannot stand at the top level"},
        {"Device { Color state=on }", "x:1: unknown keyword on"},
        {"Device { Color size=1 }", "x:1: Color has no attribute size"},
        {"Device { Copies max=9x }", "x:1: \"9x\" is not a number"},
        {"Device { Resolutions count=0 { Resolution } }", "x:1: there are more entries than count says"},
        {"\nDevice {\n\n", "x:2: '{' is never closed"},
        {"General { ModelName value=\"a }", "x:1: the text lacks its closing quote"},
        {"use Nothing", "x:1: Nothing is not defined"},
    };
    for (const auto& [source, message] : cases)
        CHECK_THROWS_WITH(datacompiler::CompileDriverData(source, "x"), message);
}

}  // namespace
}  // namespace velmo::test
