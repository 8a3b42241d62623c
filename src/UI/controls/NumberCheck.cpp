#include "UI/controls/NumberCheck.h"

#include <cstdlib>

#include "context/DriverContext.h"
#include "context/utility/DecimalText.h"

namespace velmo {

std::optional<int32_t> ReadCheckedNumber(DriverContext& context, std::wstring_view text, const NumberCheck& check) {
    constexpr int32_t kThousandthsInLastPlace[] = {1000, 100, 10, 1};

    const auto thousandths = ParseLocaleDecimal(context, text);
    if (!thousandths) return std::nullopt;

    const NumberRange range = context.userData().usesInches() ? check.inches.value_or(check.range) : check.range;
    const int32_t place = kThousandthsInLastPlace[range.decimals];
    auto [number, rest] = std::div(*thousandths, place);
    if (check.rounding == Rounding::Exact && rest != 0) return std::nullopt;
    if (check.rounding == Rounding::Nearest) number += 2 * rest / place;

    if (number < range.minimum || number > range.maximum) return std::nullopt;
    return number;
}

}  // namespace velmo
