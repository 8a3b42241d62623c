#pragma once

#include <cstdint>

namespace velmo {

/// The ANSI code page of a locale; that of the system for locale 0 and for a locale that has none.
unsigned GetAnsiCodePageOfLocale(uint32_t locale);

}  // namespace velmo
