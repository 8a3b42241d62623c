#pragma once

#include "base/Windows.h"
#include "device/ByteLimits.h"

namespace velmo {

/// Whether a field takes the characters that have two bytes in the ANSI code page.
enum class DoubleBytes { Allowed, Refused };

/// Keeps the user from making the text of an edit field longer than the device takes. A character that does not fit is
/// refused with a beep, and a pasted text is cut between characters. Call it once; the limit goes away
/// with the field. Does nothing for a null window.
void LimitEditBytes(HWND edit, ByteLimit limit, DoubleBytes doubleBytes = DoubleBytes::Allowed);

}  // namespace velmo
