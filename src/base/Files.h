#pragma once

#include <cstddef>
#include <optional>

#include "base/Bytes.h"
#include "base/Text.h"

namespace velmo {

/// The content of a file. Empty when it cannot be read in full, or is larger than `sizeLimit` bytes.
[[nodiscard]] std::optional<Bytes> ReadWholeFile(ZStringView path, size_t sizeLimit = size_t{64} << 20);

}  // namespace velmo
