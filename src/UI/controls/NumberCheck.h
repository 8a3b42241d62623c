#pragma once

// The check of a typed number. A page runs it with `CmProc::CheckNumber`.

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/ResourceIds.h"
#include "context/messages/MessageId.h"
#include "context/utility/DecimalText.h"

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

/// Which unit a length is typed in.
enum class LengthUnit {
    /// The user's: inches when the user data says so.
    User,
    Millimetres,
    Inches,
};

/// A length that is typed in inches but kept in millimetres, and so checked against the millimetre range.
struct InchEntry {
    /// The places of an inch that count; further ones are cut off before the conversion. At most 3.
    unsigned decimals = 1;
    /// How the converted length comes to the last place of the millimetre range.
    Rounding rounding = Rounding::TowardZero;
};

struct NumberCheck {
    ControlId field;
    NumberRange range;
    MessageId message = MessageId::ValueOutOfRange;
    /// For a length: takes the place of `range` when the field is in inches.
    std::optional<NumberRange> inches = std::nullopt;
    Rounding rounding = Rounding::TowardZero;
    /// For a length that `range` limits in both units: how an entry in inches is turned into millimetres.
    std::optional<InchEntry> inchesToMillimetres = std::nullopt;
    LengthUnit unit = LengthUnit::User;
    /// Which texts are numbers: those that the field's setting item reads, so that no entry that passes is then lost.
    NumberSyntax syntax = NumberSyntax::Decimal;
};

/// The number that `text` stands for, with the user's decimal separator, in the last place of the range that applies:
/// the inch range for an entry in inches, else `range`. Empty when it is none, or out of range.
std::optional<int32_t> ReadCheckedNumber(DriverContext& context, std::wstring_view text, const NumberCheck& check);

}  // namespace velmo
