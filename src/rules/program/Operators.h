#pragma once

#include <optional>
#include <string_view>

#include "rules/program/Symbols.h"

namespace velmo::rules {

/// `f` is the operator; an `x` operand must bind tighter than it, a `y` operand at least as tightly.
enum class OperatorType : uint8_t { fx, fy, xf, yf, xfx, xfy, yfx, yfy };

struct Operator {
    OperatorType type;
    int64_t priority;  ///< The higher, the more loosely it binds.
    FunctorRecord* functor;

    /// The highest priority that the operand on that side may have.
    int64_t leftLimit() const;
    int64_t rightLimit() const;
};

/// The operators that share one name.
struct OperatorEntry {
    std::optional<Operator> prefix;
    std::optional<Operator> infix;
    std::optional<Operator> postfix;
};

/// The operators called `name`; all absent for a plain name.
const OperatorEntry& OperatorsOf(const Name& name);

/// The type that `name` spells, if any.
std::optional<OperatorType> fetch_opcode(std::string_view name);

/// Enters or changes an operator and answers its functor. Raises an error for one that is read-only.
FunctorRecord& plop_put(Symbols& symbols, Name& name, OperatorType type, int32_t priority);

/// Enters the standard operators.
void BuildOperatorTable(Symbols& symbols);

}  // namespace velmo::rules
