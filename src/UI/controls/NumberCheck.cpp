#include "UI/controls/NumberCheck.h"

#include "context/DriverContext.h"
#include "context/utility/DecimalText.h"

namespace velmo {
namespace {

constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};

/// `numerator / denominator` in whole units, or empty when `Exact` finds a remainder.
std::optional<int64_t> Divide(int64_t numerator, int64_t denominator, Rounding rounding) {
    int64_t quotient = numerator / denominator;
    const int64_t rest = numerator % denominator;
    if (rounding == Rounding::Exact && rest != 0) return std::nullopt;
    if (rounding == Rounding::Nearest) quotient += 2 * rest / denominator;
    return quotient;
}

bool IsInches(DriverContext& context, LengthUnit unit) {
    if (unit == LengthUnit::User) return context.userData().usesInches();
    return unit == LengthUnit::Inches;
}

/// Thousandths of an inch, cut to `entry.decimals` places, in the last place of a millimetre range of `decimals`.
std::optional<int64_t> InchesToMillimetres(int64_t thousandths, const InchEntry& entry, unsigned decimals) {
    const int64_t inches = thousandths / kPowersOfTen[3 - entry.decimals];
    // 25.4 mm to the inch: 254 tenths of a millimetre.
    return Divide(inches * 254 * kPowersOfTen[decimals], kPowersOfTen[entry.decimals + 1], entry.rounding);
}

}  // namespace

std::optional<int32_t> ReadCheckedNumber(DriverContext& context, std::wstring_view text, const NumberCheck& check) {
    const auto thousandths = ParseLocaleThousandths(context, text, check.syntax);
    if (!thousandths) return std::nullopt;

    const bool inches = IsInches(context, check.unit);
    std::optional<int64_t> number;
    NumberRange range = check.range;
    if (inches && check.inchesToMillimetres) {
        number = InchesToMillimetres(*thousandths, *check.inchesToMillimetres, range.decimals);
    } else {
        if (inches && check.inches) range = *check.inches;
        number = Divide(*thousandths, kPowersOfTen[3 - range.decimals], check.rounding);
    }

    if (!number || *number < range.minimum || *number > range.maximum) return std::nullopt;
    return static_cast<int32_t>(*number);
}

}  // namespace velmo
