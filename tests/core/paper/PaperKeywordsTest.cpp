#include "core/PaperKeywords.h"

#include <doctest/doctest.h>

namespace velmo {
namespace {

TEST_CASE("a code takes the word of its first row, and a word is found byte for byte") {
    // Two sizes and two sources have a second word; the first row of the code names it.
    CHECK(KeywordOf(PaperCode{4462}) == "JENV_YOU6");
    CHECK(FindPaperCode("JENV_Y6") == PaperCode{4462});
    CHECK(KeywordOf(PaperCode{4620}) == "JENV_Y0");
    CHECK(FindPaperCode("JENV_YN3") == PaperCode{4620});
    CHECK(KeywordOf(PaperSource{1}) == "CASSETTE1");
    CHECK(FindPaperSource("ONLYONE") == PaperSource{1});
    CHECK(KeywordOf(PaperSource{400}) == "ROLLONLYONE");
    // The second and third drawers are numbered the other way round from their words.
    CHECK(KeywordOf(PaperSource{2}) == "CASSETTE3");
    CHECK(FindPaperSource("CASSETTE2") == PaperSource{3});
    CHECK(KeywordOf(PaperSource{270}) == "MPTRAY");

    // Every word that begins with "USER" is a size of the user's.
    for (const char* user : {"USER", "USER3", "USERX"}) {
        CAPTURE(user);
        CHECK(FindPaperCode(user) == PaperCode::Custom);
    }
    CHECK_FALSE(FindPaperCode("user").has_value());
    CHECK_FALSE(FindPaperCode("a4").has_value());
    CHECK_FALSE(FindPaperCode("A4 ").has_value());
    CHECK(FindPaperCode("P11X17") == PaperCode{17});

    CHECK(FindMediaId("MAGNETIC") == MediaId{144});
    CHECK(KeywordOf(MediaId{144}) == "MAGNETIC");
    CHECK(KeywordOf(MediaId{145}) == "UNDEFINED145");
    CHECK(KeywordOf(PaperCode{123}) == "UNDEFINED123");
    CHECK(KeywordOf(PaperSource{123}) == "UNDEFINED123");
}

}  // namespace
}  // namespace velmo
