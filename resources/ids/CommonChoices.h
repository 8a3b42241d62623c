#pragma once

// The options that many lists have.

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId On{4584};
constexpr StringId Off{4585};
constexpr StringId SwitchedOn{16109};
constexpr StringId SwitchedOff{16110};
constexpr StringId PrinterDefault{16119};
}  // namespace velmo::text
