#pragma once

// The check of a typed number. A page runs it with `CmProc::CheckNumber`.

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/ResourceIds.h"
#include "context/messages/MessageId.h"

namespace velmo {

class DriverContext;

/// The numbers that a field takes, counted in their last decimal place: `{-300, 300, 1}` is -30.0 to 30.0.
struct NumberRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
    /// At most 3.
    unsigned decimals = 0;
};

/// What becomes of decimals beyond those of the range.
enum class Rounding {
    TowardZero,
    /// Halves go away from zero.
    Nearest,
    /// The entry is refused, unless they are zeros.
    Exact,
};

struct NumberCheck {
    ControlId field;
    NumberRange range;
    MessageId message = MessageId::ValueOutOfRange;
    /// For a length: takes the place of `range` when the user's unit is inches.
    std::optional<NumberRange> inches = std::nullopt;
    Rounding rounding = Rounding::TowardZero;
};

/// The number that `text` stands for, in the user's unit and with the user's decimal separator. Empty when it is none,
/// or out of range.
std::optional<int32_t> ReadCheckedNumber(DriverContext& context, std::wstring_view text, const NumberCheck& check);

}  // namespace velmo
