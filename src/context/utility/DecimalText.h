#pragma once

// Numbers with decimals as the user types and reads them. A number is held as a count of its last decimal place.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ResourceIds.h"

namespace velmo {

class DriverContext;

/// Reads an optional sign and digits with at most one `separator`. The result has `decimals` places, at most 3;
/// further ones are dropped. Empty for anything else, and for a number whose thousandths do not fit 32 bits.
std::optional<int32_t> ParseDecimal(std::wstring_view text, wchar_t separator, unsigned decimals);

/// Writes all `decimals` places: -5 with 2 is "-0.05".
std::wstring FormatDecimal(int32_t number, wchar_t separator, unsigned decimals);

/// The same with the context's decimal separator.
std::optional<int32_t> ParseLocaleDecimal(DriverContext& context, std::wstring_view text, unsigned decimals = 3);

/// What a typed number may look like.
enum class NumberSyntax {
    /// As `ParseLocaleDecimal` reads it: "-0" and ".5" are numbers.
    Decimal,
    /// As `ParseLocaleNumber` reads it: no minus sign, no separator first, and at most 655.34.
    UnsignedHundredths,
    /// Digits alone: no sign and no separator, so "2." and "-0" are none.
    UnsignedWhole,
};

/// The number in thousandths, read with the context's decimal separator as `syntax` allows. Empty for anything else.
std::optional<int32_t> ParseLocaleThousandths(DriverContext& context, std::wstring_view text, NumberSyntax syntax);
std::wstring FormatLocaleDecimal(DriverContext& context, int32_t number, unsigned decimals);

/// `number` by a resource `format` that takes its whole part and its `decimals` digits after the point, at most 3,
/// with the context's decimal separator in place of each point: 2159 by "%d.%d" with 1 is "215.9". A number below
/// zero is written as the minus sign and its absolute value.
std::wstring FormatLocaleMeasure(DriverContext& context, StringId format, int32_t number, unsigned decimals);

}  // namespace velmo
