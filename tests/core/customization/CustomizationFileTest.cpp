/*
 * Writes customization files with TokenFileWriter, opens them through OpenCustomizationFile and
 * checks what can then be read. Opening refuses a broken structure, while a value whose bytes
 * cannot be had shows up only at ReadCustomizationValue, as an empty result. With a file on disk
 * the moment of the read counts, so the lifetime of each ScratchFile is part of its test. The
 * closing cases cover the name made for a copy and a source text that is compiled and read back.
 */
#include "core/customization/CustomizationFile.h"

#include <doctest/doctest.h>

#include "datacompiler/Compiler.h"
#include "datacompiler/TokenFileWriter.h"
#include "support/DataFiles.h"

namespace velmo::test {
namespace {

using namespace std::literals;
using datacompiler::TokenFileWriter;
using Id = CustomValueId;
using Kind = CustomValueKind;

ByteView Raw(std::string_view text) {
    return std::as_bytes(std::span(text));
}

std::string ValueOf(const CustomizationFile& file, Id id) {
    return std::string(AsChars(file.ReadCustomizationValue(id)));
}

TEST_CASE("customization file: values of every kind are found, on disk and in memory") {
    const std::string longText = std::string(5000, 'r') + '\0';
    const Bytes image = TokenFileWriter()
                            .Add(300)
                            .Add(1, "shifts what follows")
                            .Add(kEndToken)
                            .Add(kEndToken)
                            .Add(2091)
                            .Add(2056)  // an unknown id and its kind
                            .Add(Id::RuleText, Raw(longText), Kind::AnsiText)
                            .Add(Id::ProfileName, Raw("a\0\0b\0\0"sv), Kind::WideText)
                            .Add(Id::Watermarks, ByteView{})
                            .Add(Id::CustomCode, 0x04030201)
                            .Add(Id::PrintCapabilities, Raw("<x/>"))  // the last id
                            .Add(Id::Descriptor, Raw("first"))        // and the first
                            .Finish("Sales");
    const ScratchFile onDisk(L"kinds.vov", image);

    for (const auto& file : {OpenCustomizationFile(image), OpenCustomizationFile(onDisk.path())}) {
        REQUIRE(file);
        CHECK(file->GetCustomizationFileTitle() == "Sales");
        CHECK(ValueOf(*file, Id::RuleText) == longText);
        // The six bytes are the units 0x0061, 0x6200 and 0x0000. Two zero bytes also stand at
        // offsets 1 and 2, but across two units, so a search for the terminator must step by whole
        // units to get 6.
        CHECK(file->GetCustomizationValueSize(Id::ProfileName) == 6);
        CHECK(ValueOf(*file, Id::CustomCode) == "\1\2\3\4");
        CHECK(ValueOf(*file, Id::PrintCapabilities) == "<x/>");
        CHECK(ValueOf(*file, Id::Descriptor) == "first");
        CHECK(file->GetCustomizationValueKind(Id::CustomCode) == Kind::Number);
        // A value added with no bytes has no kind, just as if it were not in the file.
        CHECK_FALSE(file->GetCustomizationValueKind(Id::Watermarks));
        CHECK(file->GetCustomizationValueSize(Id{2091}) == 0);
    }
}

TEST_CASE("customization file: damage is refused") {
    const auto opens = [](const TokenFileWriter& writer) { return OpenCustomizationFile(writer.Finish()).has_value(); };
    CHECK_FALSE(opens(TokenFileWriter().Add(Id::CustomCode, 1).Add(Id::CustomCode, 2)));
    CHECK_FALSE(opens(TokenFileWriter().Add(Id::CustomCode, {}, Kind::Invalid)));
    CHECK_FALSE(opens(TokenFileWriter().Add(Id::RuleText, Raw("no terminator"), Kind::AnsiText)));
    // Three bytes hold the unit 'a' and half of a terminator, which does not end a wide text.
    CHECK_FALSE(opens(TokenFileWriter().Add(Id::ProfileName, Raw("a\0\0"sv), Kind::WideText)));

    TokenFileWriter nested;
    for (int level = 0; level < 49; ++level) nested.Add(257);
    CHECK(opens(nested));
    // Add changes `nested` itself, so this is the fiftieth open level, and the check above has to
    // run first.
    CHECK_FALSE(opens(nested.Add(257)));
}

TEST_CASE("customization file: a value that passes the end of the file reads as absent, and those before it stay") {
    // The last value has four bytes, so 5 passes the end by one. The two large lengths would wrap
    // if added to a 32-bit offset: offset plus 0xFFFFFFFC is offset minus 4, which seems to lie
    // inside the file.
    for (const uint32_t length : {5U, 0xFFFFFFFCU, 0xFFFFFFFFU}) {
        CAPTURE(length);
        Bytes image = TokenFileWriter().Add(Id::CustomCode, 7).Add(Id::Profiles, Raw("four")).Finish();
        // Offset 92 is the length of the second value, as the size check below confirms. It
        // depends on the CustomCode value written before it, so another value in front would move
        // it.
        StoreAt(image, 92, length);
        const auto file = OpenCustomizationFile(image);
        REQUIRE(file);
        CHECK(file->GetCustomizationValueSize(Id::Profiles) == length);
        CHECK(file->ReadCustomizationValue(Id::Profiles).empty());
        CHECK(ValueOf(*file, Id::CustomCode) == "\7\0\0\0"sv);
    }
    // A number reports four bytes even where three were written; the read would then pass the end
    // of the file and gives nothing.
    const auto cut = OpenCustomizationFile(TokenFileWriter().Add(Id::CustomCode, Raw("123"), Kind::Number).Finish());
    REQUIRE(cut);
    CHECK(cut->GetCustomizationValueSize(Id::CustomCode) == 4);
    CHECK(cut->ReadCustomizationValue(Id::CustomCode).empty());
}

TEST_CASE("customization file: a value once read is kept, and one never read goes with the file") {
    std::optional<CustomizationFile> file;
    {
        const ScratchFile onDisk(L"kept.vov",
                                 TokenFileWriter().Add(Id::CustomCode, 1).Add(Id::WatermarkCount, 2).Finish());
        file = OpenCustomizationFile(onDisk.path());
        REQUIRE(file);
        // This read is what makes the value outlive the file, which is deleted at the end of the
        // block. WatermarkCount stays unread until then.
        CHECK(ValueOf(*file, Id::CustomCode) == "\1\0\0\0"sv);
    }
    CHECK(ValueOf(*file, Id::CustomCode) == "\1\0\0\0"sv);
    CHECK(file->ReadCustomizationValue(Id::WatermarkCount).empty());
}

TEST_CASE("customization file: a value of a file that has gone reads as absent") {
    // The temporary ScratchFile lasts until the end of this statement: it exists while the file is
    // opened and is gone before the value is read.
    const auto file =
        OpenCustomizationFile(ScratchFile(L"gone.vov", TokenFileWriter().Add(Id::CustomCode, 1).Finish()).path());
    REQUIRE(file);
    CHECK(file->ReadCustomizationValue(Id::CustomCode).empty());
}

TEST_CASE("customization file: a copy is named after the title") {
    // The stem ends at the last dot, and BB3D is the CRC-16 of the title. The name has 13
    // characters, so a limit of 14 leaves just enough room for the terminator and 13 does not.
    CHECK(MakeCustomizationFileName(L"123456789", L"a.b.vov", 14) == L"a.b_DBB3D.vov");
    CHECK_FALSE(MakeCustomizationFileName(L"123456789", L"a.b.vov", 13));
    CHECK_FALSE(MakeCustomizationFileName(L"", L"a.vov", 32));
    CHECK_FALSE(MakeCustomizationFileName(L"title", L"vov", 32));
}

TEST_CASE("data compiler: a customization source gives its values, and none for files that do not exist") {
    const auto load = [](const std::string& pattern) { return pattern == "rules/*.rules" ? "a. b."s : ""s; };
    const Bytes image = datacompiler::CompileCustomization(R"(
        RuleText files="rules/*.rules"; PrintCapabilities files="none.xml"
        ProfileName text="A"; PaperSourceCodes hex="0700 0f01"; CustomCode number=258)",
                                                           "x", load);
    const auto file = OpenCustomizationFile(image);
    REQUIRE(file);
    // Text from files is stored as it is, while text= adds a wide terminator: "A" becomes 41 00 00
    // 00. The number 258 is 0x0102, stored low byte first as 2, 1, 0, 0.
    CHECK(ValueOf(*file, Id{2061}) == "a. b.");
    CHECK(ValueOf(*file, Id{2090}).empty());
    CHECK(ValueOf(*file, Id{2067}) == "A\0\0\0"sv);
    CHECK(ValueOf(*file, Id{2086}) == "\7\0\17\1"sv);
    CHECK(ValueOf(*file, Id{2075}) == "\2\1\0\0"sv);
    CHECK_THROWS_WITH(datacompiler::CompileCustomization("\nRule number=1", "x", load), "x:2: there is no value Rule");
}

}  // namespace
}  // namespace velmo::test
