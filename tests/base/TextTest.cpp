/*
 * Checks the text helpers at their edges: bounded copies, exact word comparison, code page
 * conversion, formatting, paths, base64 and the query for the system's version. The cases call the
 * helpers on small literals, and only GetACP is redirected, in one case, to try a multibyte code
 * page.
 */
#include "base/Text.h"

#include "base/Module.h"
#include "base/SystemServices.h"
#include "support/ImportRedirect.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("a copy into a field is cut and terminated") {
    char field[8] = "xxxxxxx";
    CHECK(CopyText(field, "ab"));
    // CopyText writes the text and its terminator and leaves the old x's behind them, whereas
    // SetFieldText below clears the field to its end.
    CHECK(std::string_view(field, 8) == std::string_view("ab\0xxxx\0", 8));
    CHECK(SetFieldText(field, "ab"));
    CHECK(std::string_view(field, 8) == std::string_view("ab\0\0\0\0\0\0", 8));
    // Ten characters meet a field of eight: seven stay before the terminator, and false reports
    // the cut.
    CHECK_FALSE(WideToAnsiBounded(field, L"0123456789"));
    CHECK(FieldText(field) == "0123456");
    CHECK_FALSE(WideToAnsiBounded(std::span(field).first(1), L"a"));
    CHECK(FieldText(field).empty());

    const wchar_t unterminated[] = {L'a', L'b'};
    CHECK(FieldText(unterminated) == L"ab");
    // Three bytes hold one wide character and half of another, which is dropped.
    CHECK(WideTextFromBytes(BytesOf(unterminated).first(3)) == L"a");
}

TEST_CASE("a word is spelt exactly by a text of its letters and no more") {
    struct Case {
        const char* word;
        std::string_view text;
        bool spelt;
    };
    for (const auto& [word, text, spelt] :
         {Case{"ON", "ON", true}, Case{"", "", true}, Case{"ON", "O", false}, Case{"O", "ON", false},
          Case{"ON", "", false}, Case{"", "ON", false}, Case{"ONE", "ONX", false},
          Case{"ON", std::string_view("ON\0", 3), false}, Case{"ON", std::string_view("O\0", 2), false}}) {
        CAPTURE(word);
        CHECK(SpellsExactly(word, text) == spelt);
    }
}

TEST_CASE("conversion follows the system's code page and never splits a character") {
    CHECK(WideToAnsi(L"\u20AC") == "\x80");
    CHECK(ConversionCodePage(936) == 54936);

    const ImportRedirect codePage(ModuleHandle(), "GetACP", JapaneseCodePage);
    CHECK(AnsiToWide("a\x82\xA0") == L"a\u3042");
    // Four bytes are free before the terminator. The letter takes one and the first kana two, so
    // the second kana, needing two, is left out whole.
    char field[5]{};
    CHECK_FALSE(WideToAnsiBounded(field, L"a\u3042\u3042"));
    CHECK(FieldText(field) == "a\x82\xA0");
}

TEST_CASE("formatting and paths") {
    CHECK(Format(L"%s %02d %hs", L"Tray", 3, "x") == L"Tray 03 x");
    CHECK(Format("%s%d", "n", -1) == "n-1");
    CHECK(FindFileNameA("D:\\data\\file.txt") == "file.txt");
    CHECK(FindFileNameA("file.txt") == "file.txt");
    CHECK(FindFileName(L"D:\\data\\").empty());
    CHECK(FindFileName(L"D:\\data\\file.txt") == L"file.txt");
    CHECK(FindFileName(L"file.txt") == L"file.txt");
    CHECK(JoinPath(L"D:\\", L"a") == L"D:\\a");
}

TEST_CASE("base64 text without padding") {
    CHECK(AsChars(*DecodeBase64Text("TWFu")) == "Man");
    // The two letters left over carry 12 bits: 0x4D, then 0110 filled up with zeros to 0x60, the
    // backquote.
    CHECK(AsChars(*DecodeBase64Text("TWFuTW")) == "ManM`");
    CHECK(AsChars(*DecodeBase64Text("/")) == "\xFC");
    CHECK_FALSE(DecodeBase64Text("TQ=="));
    CHECK_FALSE(DecodeBase64Text("TW\xC4u"));
}

TEST_CASE("the version of Windows is asked of the system itself") {
    const auto version = GetOsVersionInfo();
    REQUIRE(version);
    CHECK(version->dwOSVersionInfoSize == 284);
    CHECK(version->dwMajorVersion >= 6);
    CHECK(version->dwPlatformId == VER_PLATFORM_WIN32_NT);
}

}  // namespace
}  // namespace velmo
