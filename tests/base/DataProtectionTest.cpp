/*
 * Checks the round trip of a secret protected for the current user, and that damaged input is
 * turned away without a fault. The plain size passed with each call separates the two stored
 * forms.
 */
#include "base/DataProtection.h"

#include <doctest/doctest.h>

#include <random>

namespace velmo {
namespace {

constexpr size_t kPlainSize = 396;

TEST_CASE("a protected secret comes back, and an earlier plain one as it is") {
    const Bytes secret(kPlainSize, std::byte{0x42});
    const auto stored = ProtectForCurrentUser(secret);
    REQUIRE(stored);
    CHECK(stored->size() > kPlainSize);
    CHECK(UnprotectStoredSecret(*stored, kPlainSize) == secret);
    // 204 bytes are no longer than the plain size, so they count as an unprotected secret and come
    // back unchanged.
    CHECK(UnprotectStoredSecret(ByteView(secret).first(204), kPlainSize) == Bytes(204, std::byte{0x42}));
}

TEST_CASE("a damaged protected value gives nothing, and never reaches the platform to fault there") {
    for (const size_t size : {397, 1000}) {
        CAPTURE(size);
        CHECK_FALSE(UnprotectStoredSecret(Bytes(size, std::byte{0xFF}), kPlainSize));
    }
    const auto stored = ProtectForCurrentUser(Bytes(kPlainSize, std::byte{0x42}));
    REQUIRE(stored);
    CHECK_FALSE(UnprotectStoredSecret(ByteView(*stored).first(stored->size() - 1), kPlainSize));

    // Each word in turn is made a length that runs far past the end; what the others become is the platform's to say.
    for (size_t offset = 0; offset + 4 <= stored->size(); offset += 4) {
        CAPTURE(offset);
        Bytes damaged = *stored;
        StoreAt(damaged, offset, uint32_t{0xFFFF'FFF0});
        // The result is ignored; the step passes if the call returns at all.
        static_cast<void>(UnprotectStoredSecret(damaged, kPlainSize));
    }
    // The fixed seed repeats the same noise in every run, with sizes from 397 to 996, all above
    // the plain size.
    std::mt19937 random(41);
    for (int round = 0; round < 50; ++round) {
        Bytes noise(kPlainSize + 1 + random() % 600);
        for (std::byte& byte : noise) byte = static_cast<std::byte>(random());
        CHECK_FALSE(UnprotectStoredSecret(noise, kPlainSize));
    }
}

}  // namespace
}  // namespace velmo
