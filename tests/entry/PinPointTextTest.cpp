/*
 * Checks how a message's inserts are filled from a list of numbers and a list of texts, and how
 * the result is limited in length.
 */
#include <doctest/doctest.h>

#include "entry/pinpoint/PinPoint.h"

namespace velmo {
namespace {

TEST_CASE("a message takes its numbers and texts in order, and keeps what follows a percent sign") {
    // A 0 ends the numbers: after 3, the second insert of the next array finds none and leaves
    // nothing in its place.
    const int32_t threeSeven[] = {3, 7, 0};
    const int32_t three[] = {3, 0, 0};
    const int32_t full[] = {1, 2, 3};
    const wchar_t strings[] = L"first\0\0third\0";
    const struct {
        const wchar_t* text;
        const wchar_t* strings;
        const int32_t* numbers;
        const wchar_t* expected;
    } cases[] = {
        {L"%d of %d", nullptr, threeSeven, L"3 of 7"},
        {L"%d of %d", nullptr, three, L"3 of "},
        {L"%d of %d", nullptr, nullptr, L" of "},
        // The caller's array ends after three numbers, with or without a 0.
        {L"%d%d%d%d", nullptr, full, L"123"},
        {L"100%% sure, %x", nullptr, nullptr, L"100% sure, x"},
        {L"end %", nullptr, nullptr, L"end "},
        // An empty text is consumed as one.
        {L"%s,%s,%s,%s", strings, nullptr, L"first,,third,"},
        {L"%s", nullptr, nullptr, L""},
    };
    for (const auto& [text, list, numbers, expected] : cases) {
        CAPTURE(std::wstring(text));
        CHECK(ExpandMessageInserts(text, list, numbers, 260) == expected);
    }
    // The last argument limits the result, so 300 characters come back as 260.
    CHECK(ExpandMessageInserts(std::wstring(300, L'a'), nullptr, nullptr, 260).size() == 260);
}

}  // namespace
}  // namespace velmo
