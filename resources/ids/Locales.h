#pragma once

// Locale names, which are compared and never shown. Only ResourceLocale differs between language modules.

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId ResourceLocale{14057};
constexpr StringId AlphanumericIdLocale{14062};  // where department ids may hold letters
constexpr StringId OverseasLocale{14063};
constexpr StringId JapaneseLocale{18423};
}  // namespace velmo::text
