#include "device/TextChecks.h"

#include <algorithm>
#include <cwctype>
#include <tuple>

namespace velmo {
namespace {

/// DEL, the first range of lead bytes, and a trail byte after the second range.
bool IsDoubleByteHazard(unsigned char previous, unsigned char c) {
    const bool afterLeadByte = previous >= 0xE0 && previous <= 0xFC;
    return (c >= 0x7F && c <= 0x9F) || (afterLeadByte && c >= 0x40 && c <= 0xFC);
}

bool IsAllowed(unsigned char previous, unsigned char c, TextCharacters allowed) {
    if (c < ' ' || c == 0xFF) return false;
    switch (allowed) {
    case TextCharacters::SingleByte: return !IsDoubleByteHazard(previous, c);
    case TextCharacters::Unquoted: return c != '"';
    case TextCharacters::SingleByteUnquoted: return c != '"' && !IsDoubleByteHazard(previous, c);
    case TextCharacters::Ascii: return c <= '~';  // no code page has lead bytes this low
    }
    return false;
}

}  // namespace

bool IsAllDigits(std::wstring_view text) {
    return std::ranges::all_of(text, [](wchar_t c) { return std::iswdigit(c) != 0; });
}

bool IsPinText(std::wstring_view pin) {
    return pin.size() <= kMostPinDigits && IsAllDigits(pin);
}

bool IsNotAllZeroId(std::wstring_view id) {
    return id.empty() || id.find_first_not_of(L'0') != std::wstring_view::npos;
}

bool ValidateIdText(std::optional<std::wstring_view> id, IdCharacters allowed, size_t mostCharacters) {
    const auto isAllowed = [allowed](wchar_t c) {
        const bool digit = c >= L'0' && c <= L'9';
        const bool letter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
        return digit || (letter && allowed == IdCharacters::LettersAndDigits);
    };
    return id && id->size() <= mostCharacters && std::ranges::all_of(*id, isAllowed);
}

bool ValidateTextCharacters(std::string_view text, TextCharacters allowed) {
    unsigned char previous = 0;
    for (const unsigned char c : text) {
        if (!IsAllowed(previous, c, allowed)) return false;
        previous = c;
    }
    return true;
}

std::strong_ordering CompareSystemTimes(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    const auto key = [](const SYSTEMTIME& t) {
        return std::tie(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
    };
    return key(a) <=> key(b);
}

}  // namespace velmo
