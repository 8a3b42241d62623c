#pragma once

#include <cstddef>
#include <optional>

#include "base/Bytes.h"
#include "base/Text.h"

namespace velmo {

/// The content of a file. Empty when it cannot be read in full, or is larger than `sizeLimit` bytes.
[[nodiscard]] std::optional<Bytes> ReadWholeFile(ZStringView path, size_t sizeLimit = size_t{64} << 20);

/// Creates or replaces a file. False when it was not written in full.
bool WriteWholeFile(ZStringView path, ByteView content);

}  // namespace velmo
