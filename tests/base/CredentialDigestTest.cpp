/*
 * Checks salted digests against fixed values, then checks the PIN and password builders by
 * recomputing their digests with the salt each result carries.
 */
#include <string>

#include "base/CredentialDigest.h"
#include "support/TestText.h"

namespace velmo {
namespace {

std::string Hex(std::span<const std::byte> bytes) {
    std::string text;
    for (const std::byte byte : bytes) text += Format("%02x", static_cast<unsigned>(byte));
    return text;
}

constexpr std::array<std::byte, 8> kSalt{std::byte{1}, std::byte{2}, std::byte{3}, std::byte{4},
                                         std::byte{5}, std::byte{6}, std::byte{7}, std::byte{8}};

TEST_CASE("digests match the known vectors") {
    const std::string_view text = "abcdefgh";
    // The secret is empty here and the eight characters serve as the salt.
    CHECK(Hex(DigestWithSalt({}, std::as_bytes(std::span<const char, 8>(text.data(), 8))).value()) ==
          "9c56cc51b374c3ba189210d5b6d4bf57790d351c96c47c02190ecf1e430635ab");
    // 5678 is 0x162E, so as four bytes with the highest first it is 00 00 16 2E.
    const std::byte pin[] = {std::byte{0}, std::byte{0}, std::byte{0x16}, std::byte{0x2E}};  // 5678
    CHECK(Hex(DigestWithSalt(pin, kSalt).value()) ==
          "681077a36659173245065662f14a4a313f5f4cac34554098c5c44acf1349eeec");
}

TEST_CASE("a PIN goes most significant byte first, a password as its first 32 bytes, each with a fresh salt") {
    const SaltedDigest first = BuildPinDigest(5678).value();
    const SaltedDigest second = BuildPinDigest(5678).value();
    // Equal PINs give different salts, so a digest can only be compared after recomputing it with
    // its own salt.
    CHECK(first.salt != second.salt);
    const std::byte pin[] = {std::byte{0}, std::byte{0}, std::byte{0x16}, std::byte{0x2E}};
    CHECK(first.digest == DigestWithSalt(pin, first.salt).value());

    // Of these 40 characters the last eight do not count.
    const SaltedDigest password = BuildPasswordDigest(std::string(40, 'x')).value();
    const std::string counted(32, 'x');
    CHECK(password.digest == DigestWithSalt(std::as_bytes(std::span(counted)), password.salt).value());
}

}  // namespace
}  // namespace velmo
