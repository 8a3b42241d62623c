#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Bytes.h"

namespace velmo {

using Sha256Digest = std::array<std::byte, 32>;

/// A credential as the device checks it: a fresh salt, then the SHA-256 digest of the credential followed by it.
/// Laid out as the device receives it.
struct SaltedDigest {
    std::array<std::byte, 8> salt{};
    Sha256Digest digest{};
};
static_assert(sizeof(SaltedDigest) == 40);

/// The digest of a PIN, whose four bytes go most significant first. Nothing when the platform cannot make it, with
/// the reason as the thread's last error (NTE_BAD_ALGID when it lacks SHA-256).
[[nodiscard]] std::optional<SaltedDigest> BuildPinDigest(uint32_t pin);

/// The digest of a password, of which the first 32 bytes count.
[[nodiscard]] std::optional<SaltedDigest> BuildPasswordDigest(std::string_view password);

/// The SHA-256 digest of `credential` followed by `salt`.
[[nodiscard]] std::optional<Sha256Digest> DigestWithSalt(ByteView credential, std::span<const std::byte, 8> salt);

}  // namespace velmo
