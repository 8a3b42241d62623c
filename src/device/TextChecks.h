#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string_view>

#include "base/Windows.h"

namespace velmo {

/// True for an empty text too.
bool IsAllDigits(std::wstring_view text);

/// The most digits that a PIN has, of secured print and of an account alike.
inline constexpr size_t kMostPinDigits = 7;

/// A PIN as the user types it: digits only, and no more than kMostPinDigits. An empty text passes: no PIN.
bool IsPinText(std::wstring_view pin);

/// False for an id of nothing but zeros, which devices reserve. An empty id passes.
bool IsNotAllZeroId(std::wstring_view id);

/// What an id that is sent to the device may be made of.
enum class IdCharacters { Digits, LettersAndDigits };

/// An id as devices take it: ASCII digits, or ASCII letters and digits, and no more than `mostCharacters` of them. An
/// empty id passes; a missing one does not.
bool ValidateIdText(std::optional<std::wstring_view> id, IdCharacters allowed, size_t mostCharacters);

/// The characters that a device takes in a text field. None takes control characters.
enum class TextCharacters {
    SingleByte = 1,  // nothing that could be read as a Shift-JIS double-byte character
    Unquoted = 2,    // no double quote, which would end the job control string
    SingleByteUnquoted = 3,
    Ascii = 4,
};

/// Checks 8-bit text as it is sent to the device.
bool ValidateTextCharacters(std::string_view text, TextCharacters allowed);

/// Orders two times down to the millisecond. The day of the week plays no part.
std::strong_ordering CompareSystemTimes(const SYSTEMTIME& a, const SYSTEMTIME& b);

}  // namespace velmo
