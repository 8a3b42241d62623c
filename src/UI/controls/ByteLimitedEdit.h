#pragma once

#include <string>
#include <string_view>

#include "base/Windows.h"
#include "device/ByteLimits.h"

namespace velmo {

/// Whether a field takes the characters that have two bytes in the ANSI code page.
enum class DoubleBytes { Allowed, Refused };

/// Keeps the user from making the text of an edit field longer than the device takes. A character that does not fit is
/// refused with a beep, and a pasted text is cut between characters. Call it once; the limit goes away
/// with the field. Does nothing for a null window.
void LimitEditBytes(HWND edit, ByteLimit limit, DoubleBytes doubleBytes = DoubleBytes::Allowed);

/// Deletes the characters from `from` up to `to` of `text`. False, with `text` as it was, when they are not all in it.
bool RemoveTextRange(std::wstring& text, size_t from, size_t to);

/// Puts as much of `inserted` as `room` takes, between whole characters, in place of the characters of `text` from
/// `caret` up to `selectionEnd`, and moves `caret` behind it. False, with both as they were, for a range not in `text`.
bool InsertTextWithinByteLimit(std::wstring& text, size_t& caret, size_t selectionEnd, std::wstring_view inserted,
                               ByteLimit room);

}  // namespace velmo
