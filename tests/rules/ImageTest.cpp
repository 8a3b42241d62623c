/*
 * Checks the compiled form of a rule program, an image laid out as an ELF file, from its exact
 * bytes to the effect its rules have on settings. ImageOf compiles a text in a host of its own,
 * and wherever an image is loaded back, a different host does it, so what the rules do there can
 * only come from the image. The layout case fixes the byte offsets that the damage case later
 * overwrites, so the two must change together. The other cases compare listings, error codes or
 * the state of settings after a change.
 */
#include <cstdio>
#include <fstream>

#include "TestRules.h"
#include "support/Mutation.h"
#include "support/RuleExports.h"

namespace velmo::rules {
namespace {

using namespace std::string_literals;

// A text that does not load ends the test case at the REQUIRE, so callers get an image only from a
// program that loaded.
std::string ImageOf(const std::string& text, QvxOptionFlags options = kHostOptions) {
    RuleHost host(options);
    REQUIRE(host.Load(text) == kQvxOk);
    return CompiledImage(host);
}

constexpr const char* kSmallText = "B(_V) :- A(X) ; f(_V, [300]).";
// These offsets hold for kSmallText alone. Its 52-byte header and 52 bytes of section names put
// the names at 104, and each part starts where the one before it ends: 104 + 12 = 116, 116 + 8 =
// 124, 124 + 32 = 156, 156 + 16 = 172. Another text moves them.
constexpr size_t kNames = 104, kPredicates = 116, kClauses = 124, kDependants = 156, kSectionHeaders = 172;

TEST_CASE("an image has exactly this layout") {
    const std::string image = ImageOf(kSmallText);
    CHECK(image.size() == kSectionHeaders + 9 * 40);
    // The s suffix is needed here and below: it keeps the length of the literal, whereas a plain
    // one would end at its first zero byte.
    CHECK(image.substr(0, 52) ==
          "\177ELF\1\1\1\0\0\0\0\0\0\0\0\0"
          "\4\0\3\0\1\0\0\0"
          "\0\0\0\0\0\0\0\0"
          "\xAC\0\0\0"
          "\0\0\0\0"
          "\x34\0\0\0\0\0\x28\0\x09\0\1\0"s);
    CHECK(image.substr(52, 52) == "\0.shstrtab\0.strtab\0.functor\0.atom\0.user\0.refer\0.tag\0"s);
    CHECK(image.substr(kNames, 20) ==
          "B\0_V\0A\0X\0f\0\0"
          "\0\0\0\5"
          "\0\7\0\0"s);
    CHECK(image.substr(kClauses, 32) ==
          "\x37"
          "\3\0\0"
          "\0\0\2\0"
          "\x15"
          "\3\0\1"
          "\7\0\0"
          "\x08\0\x09\2"
          "\0\0\2\0"
          "\4"
          "\2\0\0\1\x2C"
          "\5"
          "\xFF\xFF"s);
    CHECK(image.substr(kDependants, 16) ==
          "\0\0\0\0"
          "\0\1\0\1\0\0"
          "\0\0"
          "\0\0\0\0"s);
    // The section's header repeats its place in the file, low byte first: offset 0x7C is 124,
    // which is kClauses, and size 0x20 is the 32 bytes compared above.
    CHECK(image.substr(kSectionHeaders + 5 * 40, 40) ==
          "\x22\0\0\0\3\0\0\0\0\0\0\0\0\0\0\0\x7C\0\0\0\x20\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0"s);

    const std::string swapped = ImageOf(kSmallText, kHostOptions | kQvxBigEndianImage);
    CHECK(swapped.substr(32, 4) == "\0\0\0\xAC"s);
    // The option turns round the header's numbers, such as the 172 (0xAC) at byte 32, but the 120
    // bytes between the header and the section headers stay the same.
    CHECK(swapped.substr(52, 120) == image.substr(52, 120));
}

TEST_CASE("an image lists like its text, in both forms, and texts can follow it") {
    std::string text =
        "t(r) :: p(ON) :- a(1), b(2), _X == _X.  t(s) :: p(OFF) :- a(1), b(2), S(_Y), member(_Y, [a, 1]).";
    const char* section = ".functor\0";
    SUBCASE("short") {}
    SUBCASE("long") {
        // Seventy names of over 500 characters come to about 35,000 bytes. Inserted at the front,
        // they push the names of the real rules past the reach of the short form.
        for (int i = 0; i < 70; ++i) text.insert(0, std::string(500, 'n') + std::to_string(i) + ".");
        section = ".functor4";
    }
    RuleHost original, copy;
    const std::string listing = Listing(original, text, kHostOptions | kQvxPrepareRules);
    const std::string image = CompiledImage(original);
    // The length of 9 takes in the zero after ".functor". Without it the short name would also be
    // found inside ".functor4".
    CHECK(image.contains(std::string_view(section, 9)));
    CHECK(Listing(copy, image) == listing);
    // A text read after an image still has its special words rewritten: left as goals, which no clause answers,
    // its rules would never hold.
    CHECK(Listing(copy, "S(_) :- disable.").ends_with("\nS(_) :- enable(S,1,OFF)."));
}

TEST_CASE("a predicate name at offset 32768 no longer fits the short form") {
    // "b" and 64 long names fill the first 32,767 or 32,768 bytes of the names.
    for (const size_t offset : {32767, 32768}) {
        std::string text = "b.";
        for (int i = 0; i < 64; ++i) {
            const std::string number = std::to_string(100 + i);
            // "b" takes 2 bytes with its terminator, and 63 names take 512 each, which makes
            // 32,258. The last name fills the remaining 510 bytes, or 509 for the lower offset, so
            // P starts exactly at offset.
            text += std::string(i < 63 ? 508 : 506 - (32768 - offset), 'n') + number + ".";
        }
        CHECK(ImageOf(text + "P(1).").contains(".functor4") == (offset == 32768));
    }
}

TEST_CASE("shared goals are numbered from 1, and the image counts them") {
    // The group of both goals is shared, and so is each of its goals.
    const std::string image =
        ImageOf("p(1) :- x(1), w(2), y.  p(2) :- x(1), w(2), z.", kHostOptions | kQvxPrepareRules);
    // Numbers go from the outside in: the group gets 1 and its goals 2 and 3. The second rule then
    // only refers to 1, hence the later search for that number from first + 1.
    const size_t first = image.find("\xFD\0\1\x14\xFD\0\2\x03"s);
    REQUIRE(first != std::string::npos);
    CHECK(image.find("\xFD\0\3\x03"s, first) != std::string::npos);
    CHECK(image.find("\xFD\0\1\x07"s, first + 1) != std::string::npos);
    // The header gives the place of the section headers low byte first, and two bytes are enough
    // for an image this small. The casts keep a byte above 127 from turning negative where char is
    // signed.
    const size_t headers = static_cast<uint8_t>(image[32]) + static_cast<uint8_t>(image[33]) * 256;
    CHECK(image.substr(headers - 4, 4) == "\0\0\0\3"s);

    RuleHost host;
    CHECK(Listing(host, image, kHostOptions | kQvxPrepareRules) ==
          "p(1) :- {{#(#(x(1)#), #(w(2)#)#), y}}.\np(2) :- {{#(#(x(1)#), #(w(2)#)#), z}}.");
}

TEST_CASE("a damaged image is refused") {
    // Each row spoils one byte of a good image. Several values are the first one out of range: 9
    // for nine sections numbered from 0, 12 for twelve bytes of names, and 32 for an arity whose
    // maximum is 31. Faults in the clause stream give 294, those in the headers and tables 293.
    const struct {
        size_t offset;
        char byte;
        int32_t code;
    } cases[] = {
        {35, 1, 293},                             // the section headers lie outside
        {50, 9, 293},                             // so do the section names
        {kSectionHeaders + 5 * 40 + 22, 1, 293},  // and the clauses
        {kPredicates + 1, 12, 293},               // a name offset
        {kPredicates, '\x80', 293},               // a property's base
        {kDependants + 9, 2, 293},                // a dependant
        {kClauses, 48, 294},                      // an unused code
        {kClauses + 3, 2, 294},                   // a predicate index
        {kClauses + 14, 2, 294},                  // an atom index
        {kClauses + 18, 32, 294},                 // an arity
        {kClauses + 21, 5, 294},                  // one slot for two variables
        {kClauses + 12, '\xFD', 294},             // a shared goal's number
        {kClauses + 29, 4, 294},                  // the stream ends inside a term
    };
    for (const auto& [offset, byte, code] : cases) {
        CAPTURE(offset);
        std::string image = ImageOf(kSmallText);
        image[offset] = byte;
        RuleHost host;
        CHECK(LoadRuleSource(host.handle, image) == kQvxNotLoaded);
        CHECK(LastError(host).code == code);
        // A refused image must leave the host able to answer queries.
        CHECK(Holds(host, "true"));
    }
}

TEST_CASE("QVX_main reads no further than readable memory for a cut image") {
    const std::string image = ImageOf(kSmallText);
    // QVX_main gets a pointer without a length. The sizes cut the image inside the ELF header,
    // just before the section headers, and one byte before the end of the last one.
    for (const size_t size : {size_t{8}, kSectionHeaders, image.size() - 1}) {
        RuleHost host;
        const test::GuardedBytes cut(BytesAt(image.data(), size));
        CHECK(QVX_main(host.handle, reinterpret_cast<const char*>(cut.bytes().data())) == kQvxNotLoaded);
        CHECK(LastError(host).code == 293);
    }
}

TEST_CASE("images that are not loaded, and programs that are not written") {
    RuleHost host(kHostOptions | kQvxPrepareRules);
    std::string image = ImageOf(kSmallText);
    CHECK(host.Load(" " + image) == kQvxNotLoaded);
    // The new name is as long as the old one, so every other byte keeps its offset.
    image.replace(image.find(".refer"), 6, ".atom4");
    CHECK(host.Load(image) == kQvxOk);
    CHECK(QVX_SVCheck(host.handle, "B") == 0);

    CHECK(host.Compile("Q:\\no\\folder") == kQvxError);
    CHECK(LastError(host).text == "%% 29 :File Q:\\no\\folder can't open.\n");

    // The widest structure there is loads back.
    std::string widest = "f(a";
    // Together with the first a, this makes 31 arguments.
    for (int i = 1; i < 31; ++i) widest += ", a";
    RuleHost reader;
    CHECK(reader.Load(ImageOf(widest + ").")) == kQvxOk);

    std::string text = "p(1) :- a";
    // The 256 goals load without complaint. The limit applies only when the program is written, so
    // the error comes from Compile.
    for (int i = 1; i < 256; ++i) text += ", a";
    REQUIRE(host.Load(text + ".") == kQvxOk);
    CHECK(host.Compile("unused") == kQvxError);
    CHECK(LastError(host).code == 291);
}

TEST_CASE("an image without its table of dependants has no dependencies") {
    RuleHost compiler;
    REQUIRE(compiler.Load("$$(_) :- A(ON), disable_element(Paper, [POSTCARD]).  B(ON) :- A(ON).") == kQvxOk);
    const std::string image = CompiledImage(compiler);
    for (const bool withTable : {true, false}) {
        CAPTURE(withTable);
        std::string copy = image;
        // Renaming the section hides the table while the rules themselves still load. A change to
        // A then no longer reaches the rules that depend on it: B stays off and POSTCARD stays
        // enabled.
        if (!withTable) copy.replace(copy.find(".refer"), 6, ".other");
        RuleHost host;
        host.AddSwitches({"A", "B"});
        host.AddChoice("Paper", {"A4", "POSTCARD"});
        REQUIRE(host.Load(copy) == kQvxOk);
        host.PreSetAll();
        host.Change("A", "ON");
        CHECK(host["Paper@POSTCARD"].enabled != withTable);
        CHECK((host["B"].text == "ON") == withTable);
    }
}

TEST_CASE("through the DLL, a text and its image force settings, disable controls and options, and give reasons") {
    const test::RuleExports exports;
    const auto addSettings = [](RuleHost& host) {
        host.AddSwitches({"Booklet", "Duplex", "Staple"});
        host.AddChoice("Paper", {"A4", "POSTCARD"});
    };
    std::string source =
        "$twoSided(ON) :- Duplex(ON)."
        "Duplex(ON) :- Booklet(ON), disable, sreason(1)."
        "Staple(ON) :- Booklet(ON), $twoSided(ON)."
        "$$(_) :- $twoSided(ON), disable_element(Paper, [POSTCARD]), sreason_element(Paper, POSTCARD, 2).";
    SUBCASE("text") {}
    // Only source differs between the two runs, so the checks below hold the image to the same
    // behaviour as its text.
    SUBCASE("image") {
        RuleHost compiler(kHostOptions, exports.api());
        addSettings(compiler);
        REQUIRE(compiler.Load(source) == kQvxOk);
        source = CompiledImage(compiler);
    }

    RuleHost host(kHostOptions, exports.api());
    addSettings(host);
    REQUIRE(host.Load(source) == kQvxOk);
    host.PreSetAll();
    // One change sets off a chain: Booklet turns Duplex on and disables it with reason 1, Duplex
    // turns $twoSided on, and that turns Staple on and disables POSTCARD with reason 2.
    CHECK(host.Change("Booklet", "ON") == kQvxOk);
    CHECK((host["Duplex"].text == "ON" && host["Staple"].text == "ON"));
    CHECK((!host["Duplex"].enabled && !host["Paper@POSTCARD"].enabled && host["Paper@A4"].enabled));
    CHECK((host.Reason("Duplex") == 1 && host.Reason("Paper@POSTCARD") == 2));

    host.Change("Booklet", "OFF");
    // No rule turns Duplex off again, so the test has to, or $twoSided would still hold and keep
    // POSTCARD disabled.
    host.Change("Duplex", "OFF");
    CHECK((host["Duplex"].enabled && host["Paper@POSTCARD"].enabled));
    // Once a control is enabled again its reason is gone, and asking for it gives kQvxError.
    CHECK((host.Reason("Duplex") == kQvxError && host.Reason("Paper@POSTCARD") == kQvxError));
}

}  // namespace
}  // namespace velmo::rules
