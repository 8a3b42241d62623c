/*
 * Holds the standard operators and the rules for defining more. Each name has up to three slots,
 * prefix, infix and postfix, which plop_put fills and OperatorsOf reads. BuildOperatorTable enters
 * the standard rows through plop_put and then protects most of them against later change.
 */
#include "rules/program/Operators.h"

#include <algorithm>
#include <array>

#include "rules/support/Errors.h"

namespace velmo::rules {
namespace {

using enum OperatorType;

struct OperatorTableRow {
    std::string_view name;
    int32_t priority;
    OperatorType type;
    bool changeable = false;
};

constexpr OperatorTableRow kStandardOperators[] = {
    {":-", 1200, xfx},     {"?-", 1200, fx},   {";", 1100, xfy},   {"|", 1100, xfy},  {",", 1000, xfy},
    {"not", 900, fy},      {"apply", 900, fy}, {"=", 700, xfx},    {"is", 700, xfx},  {"=:=", 700, xfx},
    {"=\\=", 700, xfx},    {"==", 700, xfx},   {"\\==", 700, xfx}, {"<", 700, xfx},   {">", 700, xfx},
    {"<=", 700, xfx},      {">=", 700, xfx},   {"+", 500, yfx},    {"-", 500, yfx},   {"/\\", 500, yfx},
    {"\\/", 500, yfx},     {"<<", 500, yfx},   {">>", 500, yfx},   {"+", 500, fx},    {"-", 500, fx},
    {"\\", 500, fx, true}, {"*", 400, yfx},    {"/", 400, yfx},    {"mod", 300, yfx}, {"::", 200, xfx, true},
    {"^", 200, fx},
};

std::optional<Operator>& SlotFor(OperatorEntry& entry, OperatorType type) {
    if (type == fx || type == fy) return entry.prefix;
    if (type == xf || type == yf) return entry.postfix;
    return entry.infix;
}

}  // namespace

// An x beside the operator demands a lower priority, a y allows an equal one. Infix `-` is yfx at
// 500, so it takes 500 on the left and 499 on the right, and a - b - c groups from the left.
int64_t Operator::leftLimit() const {
    return type == xf || type == xfx || type == xfy ? priority - 1 : priority;
}

int64_t Operator::rightLimit() const {
    return type == fx || type == xfx || type == yfx ? priority - 1 : priority;
}

const OperatorEntry& OperatorsOf(const Name& name) {
    static constexpr OperatorEntry kNone;
    return name.operators ? *name.operators : kNone;
}

std::optional<OperatorType> fetch_opcode(std::string_view name) {
    constexpr std::array<std::string_view, 8> kNames{"fx", "fy", "xf", "yf", "xfx", "xfy", "yfx", "yfy"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    // The position in kNames is the enum value, so both must keep the same order.
    return static_cast<OperatorType>(found - kNames.begin());
}

FunctorRecord& plop_put(Symbols& symbols, Name& name, OperatorType type, int32_t priority) {
    if (!name.operators) name.operators = &symbols.region().Make(OperatorEntry{});
    std::optional<Operator>& slot = SlotFor(*name.operators, type);
    if (slot && slot->functor->has(FunctorFlag::EngineFunctor)) RaiseIn("plop_put", ErrorCode::ReadOnlyOperator);

    // The slot's address decides the arity: 2 for infix, otherwise 1.
    slot = Operator{type, priority, &symbols.Functor(name, &slot == &name.operators->infix ? 2 : 1)};
    return *slot->functor;
}

void BuildOperatorTable(Symbols& symbols) {
    for (const OperatorTableRow& row : kStandardOperators) {
        FunctorRecord& functor = plop_put(symbols, symbols.Intern(row.name), row.type, row.priority);
        functor.flags.Set(FunctorFlag::System);
        // The flag is set after plop_put, which refuses a slot whose functor has it. A second run
        // on the same symbols would therefore raise an error at the first row.
        if (!row.changeable) functor.flags.Set(FunctorFlag::EngineFunctor);
    }
}

}  // namespace velmo::rules
