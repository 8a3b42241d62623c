/*
 * Converts between typed decimal text and integers that count the last decimal place, with the
 * separator given by the caller or taken from the context. `ParseDecimal` works in thousandths
 * whatever precision is asked for and cuts the surplus places at the end. The writing functions
 * format the absolute value and put the minus sign in front last.
 */
#include "context/utility/DecimalText.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/Placeholders.h"
#include "context/DriverContext.h"
#include "context/utility/CmLocaleText.h"

namespace velmo {
namespace {

constexpr unsigned kMostDecimals = 3;

wchar_t SeparatorOf(DriverContext& context) {
    const std::wstring separator = context.userData().utility().localeText().GetDecimalSeparator();
    // A point stands in when the context has no separator, whereas `ParseLocaleNumber` then
    // accepts no decimals at all.
    return separator.empty() ? L'.' : separator.front();
}

bool IsDigits(std::wstring_view text) {
    return text.find_first_not_of(L"0123456789") == std::wstring_view::npos;
}

}  // namespace

std::optional<int32_t> ParseDecimal(std::wstring_view text, wchar_t separator, unsigned decimals) {
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);

    const std::wstring_view whole = text.substr(0, text.find(separator));
    const std::wstring_view fraction = whole.size() < text.size() ? text.substr(whole.size() + 1) : L"";
    // `IsDigits` accepts an empty text, so "2." and ".5" pass, and the last condition refuses a
    // lone sign or separator. A second separator ends up in `fraction` and fails there.
    if (!IsDigits(whole) || !IsDigits(fraction) || (whole.empty() && fraction.empty())) return std::nullopt;

    std::wstring digits = std::wstring(whole).append(fraction);
    // This pads or cuts the fraction to three digits: "2.5" becomes "2500" and "1.2345" becomes
    // "1234".
    digits.resize(whole.size() + kMostDecimals, L'0');
    int64_t number = 0;
    for (const wchar_t digit : digits) {
        number = number * 10 + (digit - L'0');
        // Testing after every digit keeps the 64-bit number from overflowing, however long the
        // text is. The test sees the magnitude, so the lowest 32-bit value is refused too.
        if (number > std::numeric_limits<int32_t>::max()) return std::nullopt;
    }
    // Dividing before the sign is applied cuts towards zero: "-1.29" with one decimal goes from
    // 1290 to 12 and ends as -12.
    for (unsigned place = decimals; place < kMostDecimals; ++place) number /= 10;
    return static_cast<int32_t>(negative ? -number : number);
}

std::wstring FormatDecimal(int32_t number, wchar_t separator, unsigned decimals) {
    std::wstring text = std::to_wstring(std::abs(int64_t{number}));
    if (decimals != 0) {
        // Zeros are added until a digit stands before the separator: 5 with two decimals becomes
        // "005", then "0.05".
        if (text.size() <= decimals) text.insert(0, decimals + 1 - text.size(), L'0');
        text.insert(text.size() - decimals, 1, separator);
    }
    return number < 0 ? L'-' + text : text;
}

std::optional<int32_t> ParseLocaleDecimal(DriverContext& context, std::wstring_view text, unsigned decimals) {
    return ParseDecimal(text, SeparatorOf(context), decimals);
}

std::optional<int32_t> ParseLocaleThousandths(DriverContext& context, std::wstring_view text, NumberSyntax syntax) {
    if (syntax == NumberSyntax::Decimal) return ParseLocaleDecimal(context, text);
    if (syntax == NumberSyntax::UnsignedWhole) {
        if (text.empty() || !IsDigits(text)) return std::nullopt;
        return ParseLocaleDecimal(context, text);
    }
    const uint16_t hundredths = ParseLocaleNumber(context, text);
    if (hundredths == kInvalidNumber) return std::nullopt;
    return int32_t{hundredths} * 10;
}

std::wstring FormatLocaleDecimal(DriverContext& context, int32_t number, unsigned decimals) {
    return FormatDecimal(number, SeparatorOf(context), decimals);
}

std::wstring FormatLocaleMeasure(DriverContext& context, StringId format, int32_t number, unsigned decimals) {
    decimals = std::min(decimals, kMostDecimals);
    unsigned scale = 1;
    for (unsigned place = 0; place < decimals; ++place) scale *= 10;
    // Unsigned subtraction also gives the magnitude of the lowest 32-bit value, 2147483648, where
    // signed negation would overflow.
    const uint32_t magnitude = number < 0 ? 0U - static_cast<uint32_t>(number) : static_cast<uint32_t>(number);
    std::wstring fraction = std::to_wstring(magnitude % scale);
    // The remainder has lost its leading zeros: 2005 with two decimals leaves "5", which becomes
    // "05". The `min` keeps the unsigned difference from wrapping when `decimals` is 0.
    fraction.insert(0, decimals - std::min<size_t>(fraction.size(), decimals), L'0');

    std::wstring text = FillPlaceholders(context.text(format), {std::to_wstring(magnitude / scale), fraction});
    std::ranges::replace(text, L'.', SeparatorOf(context));
    return number < 0 ? L"-" + text : text;
}

}  // namespace velmo
