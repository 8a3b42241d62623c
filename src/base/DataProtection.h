#pragma once

#include <cstddef>
#include <optional>

#include "base/Bytes.h"

namespace velmo {

/// Encrypts a secret so that only the current user can read it again. The result is always longer than the secret.
[[nodiscard]] std::optional<Bytes> ProtectForCurrentUser(ByteView secret);

/// The secret in a stored value. Earlier drivers stored it as it is, which is told by a size of at most `plainSize`.
/// Nothing when the value is damaged or another user's.
[[nodiscard]] std::optional<Bytes> UnprotectStoredSecret(ByteView stored, size_t plainSize);

}  // namespace velmo
