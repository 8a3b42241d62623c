/*
 * Checks how texts are cut to a device's byte limits and which limits a device record stands for.
 * The cutting is tried with a text whose characters take one to four bytes, the limits by putting
 * one NameByteLimit after another into a bare record.
 */
#include "device/ByteLimits.h"

#include <doctest/doctest.h>

#include "device/DeviceRecord.h"
#include "support/TestDevice.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("a name is cut after the last whole character that fits the device's bytes, a surrogate pair kept whole") {
    // One, two, three and four bytes in UTF-8; the last is a pair of surrogates.
    constexpr std::wstring_view kText = L"a\u00E9\u20AC\U0001F600";
    const struct {
        size_t bytes;
        size_t kept;  // characters of the text
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {9, 3}, {10, 5}, {11, 5}};
    // The characters end at bytes 1, 3, 6 and 10. With 5 bytes the euro sign no longer fits, so
    // two characters stay. With 9 the last one is dropped whole, which leaves three elements, and
    // with 10 both of its surrogates come in, which makes five.
    for (const auto& [bytes, kept] : cases) {
        CAPTURE(bytes);
        CHECK(TruncateToByteLength(kText, {bytes, TextEncoding::Utf8}) == kText.substr(0, kept));
    }
    CHECK(TruncateToByteLength(L"abc", {2, TextEncoding::Ansi}) == L"ab");
    CHECK(TruncateToByteLength(L"", {5, TextEncoding::Utf8}).empty());
    CHECK(GetAnsiLength(kText, TextEncoding::Utf8) == 10);
}

TEST_CASE("the device's limits of user and domain names, and a text without double-byte characters") {
    DeviceRecord device = BareDevice();
    // User names know two limits, 32 and 128. Any other setting here, even the larger Max255,
    // falls back to 32.
    const std::pair<NameByteLimit, size_t> users[] = {{NameByteLimit::None, 32},
                                                      {NameByteLimit::Max32, 32},
                                                      {NameByteLimit::Max128, 128},
                                                      {NameByteLimit::Max255, 32}};
    for (const auto& [limit, bytes] : users) {
        CAPTURE(std::to_underlying(limit));
        device.details.userNameMaxBytes = limit;
        CHECK(GetUserNameMaxBytes(device) == bytes);
    }
    // Domain names have a set of their own: 252 and 255 are honoured, and Max128, which is valid
    // for users, gives the default of 64.
    const std::pair<NameByteLimit, size_t> domains[] = {{NameByteLimit::None, 64},
                                                        {NameByteLimit::Max64, 64},
                                                        {NameByteLimit::Max252, 252},
                                                        {NameByteLimit::Max255, 255},
                                                        {NameByteLimit::Max128, 64}};
    for (const auto& [limit, bytes] : domains) {
        CAPTURE(std::to_underlying(limit));
        device.details.domainNameMaxBytes = limit;
        CHECK(GetDomainNameMaxBytes(device) == bytes);
    }
    // The tests' code page has single bytes only.
    for (const std::wstring_view text : {L"", L"abc", L"\u00E9t\u00E9"}) CHECK_FALSE(HasDoubleByteChar(text));
}

}  // namespace
}  // namespace velmo
