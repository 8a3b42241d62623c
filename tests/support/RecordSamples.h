#pragma once

// Settings records as other drivers and earlier versions of this one wrote them, put together byte by byte.

#include <cstdint>
#include <initializer_list>

#include "base/Bytes.h"
#include "base/Windows.h"

namespace velmo::test {

Bytes MakeBytes(std::initializer_list<int> values);

/// Another driver's DEVMODE of `size` bytes whose dmFields names nothing yet.
DEVMODEW MakeForeignDevMode(WORD size = sizeof(DEVMODEW));

/// A record of private version 1280 or below around the two streams. Its public part names A4.
Bytes MakeLegacyRecord(uint32_t version, ByteView tags, ByteView data);

/// A record of version 1024 or 1280 with a bit of everything: a stamp "Old" in 48-point bold "Serif", the favourite
/// "Fav", and the mailbox 7 for the document "memo".
Bytes MakeLegacySample(uint32_t version);

/// A marked ANSI record of version 1541: three copies on "Form" at 300 dpi, and a stamp "Top" at (-1, 2).
Bytes MakeAnsiSample();

}  // namespace velmo::test
