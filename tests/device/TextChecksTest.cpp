/*
 * Checks which bytes each of four character sets lets through, which ids count as valid, and how
 * two system times compare.
 */
#include "device/TextChecks.h"

#include <doctest/doctest.h>

namespace velmo {
namespace {

TEST_CASE("each character set refuses its own bytes") {
    struct Case {
        const char* text;
        // Indexed by the set number less one, since sets run from 1 to 4.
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
        // The last lead byte, and the first byte after them.
        {"\xFC\x41", {false, true, false, false}},
        {"\xFD\x41", {true, true, true, false}},
        {"\xE0\x3F\xDF\x41", {true, true, true, false}},
    };
    // Sets 1 and 3 refuse lead byte E0 before 41 but pass it before 3F, so the second byte counts
    // too.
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
    // An empty id contains no zero, so it passes here.
    CHECK(IsNotAllZeroId(L""));

    using enum IdCharacters;
    CHECK(ValidateIdText(L"", Digits, 0));
    // No text at all is refused, though an empty text passes even with a limit of 0.
    CHECK_FALSE(ValidateIdText(std::nullopt, LettersAndDigits, 8));
    CHECK(ValidateIdText(L"0123456789", Digits, 10));
    CHECK_FALSE(ValidateIdText(L"12a", Digits, 8));
    CHECK(ValidateIdText(L"a1Z", LettersAndDigits, 3));
    CHECK_FALSE(ValidateIdText(L"ab12", LettersAndDigits, 3));
    // Only ASCII: a full-width digit and a letter with an accent are refused.
    CHECK_FALSE(ValidateIdText(L"\xFF11", Digits, 8));
    CHECK_FALSE(ValidateIdText(L"\x00E9", LettersAndDigits, 8));

    // The day of the week takes no part; the month outweighs the day.
    CHECK(std::is_eq(CompareSystemTimes({.wYear = 2020, .wDayOfWeek = 1}, {.wYear = 2020, .wDayOfWeek = 2})));
    CHECK(std::is_gt(CompareSystemTimes({.wMonth = 2, .wDay = 1}, {.wMonth = 1, .wDay = 31})));
}

}  // namespace
}  // namespace velmo
