#include "device/TextChecks.h"

#include <doctest/doctest.h>

namespace velmo {
namespace {

TEST_CASE("each character set refuses its own bytes") {
    struct Case {
        const char* text;
        bool allowed[4];
    };
    const Case cases[] = {
        {"", {true, true, true, true}},
        {"a ~", {true, true, true, true}},
        {"a\n", {false, false, false, false}},
        {"\xFF", {false, false, false, false}},
        {"\"", {true, false, false, true}},
        {"\x7F", {false, true, false, false}},
        {"\xE0\x41", {false, true, false, false}},
        {"\xE0\x3F\xDF\x41", {true, true, true, false}},
    };
    for (const Case& c : cases) {
        for (int set = 1; set <= 4; ++set) {
            CAPTURE(&c - cases);
            CAPTURE(set);
            CHECK(ValidateTextCharacters(c.text, TextCharacters(set)) == c.allowed[set - 1]);
        }
    }
}

TEST_CASE("ids and times") {
    CHECK_FALSE(IsAllDigits(L"12a"));
    CHECK_FALSE(IsNotAllZeroId(L"000"));
    CHECK(IsNotAllZeroId(L"0010"));
    CHECK(IsNotAllZeroId(L""));

    CHECK(std::is_eq(CompareSystemTimes({.wYear = 2020, .wDayOfWeek = 1}, {.wYear = 2020, .wDayOfWeek = 2})));
    CHECK(std::is_gt(CompareSystemTimes({.wMonth = 2, .wDay = 1}, {.wMonth = 1, .wDay = 31})));
}

}  // namespace
}  // namespace velmo
