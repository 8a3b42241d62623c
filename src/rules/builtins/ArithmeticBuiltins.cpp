/*
 * Does the rule language's integer arithmetic and integer comparisons. Three-argument handlers
 * pass Solve a Relation, from which it picks the function for the argument that is not an integer;
 * comparisons go through Compare. Both see an atom or an unbound variable as no integer, and fail
 * when too few arguments are integers.
 */
#include <functional>

#include "rules/builtins/BuiltinCall.h"
#include "rules/builtins/Builtins.h"
#include "rules/support/Arithmetic.h"

namespace velmo::rules::builtin {
namespace {

using namespace arithmetic;

/// How each argument of X op Y = Z follows from the other two; null where it does not.
struct Relation {
    Operation zFromXY;
    Operation yFromXZ = nullptr;
    Operation xFromYZ = nullptr;
};

// Turns the operands round for Solve, which passes the known arguments in X, Y, Z order: sum(3, Y,
// 10) needs 10 - 3 = 7, not 3 - 10.
template <Operation operation>
constexpr Result Swapped(int32_t a, int32_t b) {
    return operation(b, a);
}

/// Checks the relation if all three arguments are integers, else works out the one that is not.
CallResult Solve(BuiltinCall& call, Relation relation) {
    const Result x = call.integer(0);
    const Result y = call.integer(1);
    const Result z = call.integer(2);
    // Also taken when Z is known, and then unifying is the check: sum(2, 3, 6) works out 5 and
    // fails against 6.
    if (x && y) return call.AnswerNumber(2, relation.zFromXY(*x, *y));
    if (x && z && relation.yFromXZ) return call.AnswerNumber(1, relation.yFromXZ(*x, *z));
    if (y && z && relation.xFromYZ) return call.AnswerNumber(0, relation.xFromYZ(*y, *z));
    return CallResult::Failure;
}

// With a non-integer on either side even NotEqual fails, so it is not the negation of Equal.
CallResult Compare(BuiltinCall& call, auto holds) {
    const Result a = call.integer(0);
    const Result b = call.integer(1);
    return ResultOf(a && b && holds(*a, *b));
}

}  // namespace

CallResult Sum(BuiltinCall& call) {
    return Solve(call, {Add, Swapped<Subtract>, Swapped<Subtract>});
}

CallResult Difference(BuiltinCall& call) {
    return Solve(call, {Subtract, Subtract, Add});
}

CallResult Product(BuiltinCall& call) {
    return Solve(call, {Multiply, Swapped<Divide>, Swapped<Divide>});
}

CallResult Quotient(BuiltinCall& call) {
    // Multiply would otherwise answer quotient(X, 0, 5) with X = 0 * 5 = 0, though 0 / 0 has no
    // quotient.
    if (call.integer(1) == 0 && call.resolved(0)->is(TermKind::Unbound)) return CallResult::Failure;
    return Solve(call, {Divide, Divide, Multiply});
}

CallResult Modulo(BuiltinCall& call) {
    return Solve(call, {Remainder});
}

CallResult BitAnd(BuiltinCall& call) {
    // Qualified because a plain And would find the handler of that name in this namespace.
    return Solve(call, {arithmetic::And});
}

CallResult BitOr(BuiltinCall& call) {
    return Solve(call, {Or});
}

CallResult ShiftLeft(BuiltinCall& call) {
    return Solve(call, {arithmetic::ShiftLeft});
}

CallResult ShiftRight(BuiltinCall& call) {
    return Solve(call, {arithmetic::ShiftRight});
}

CallResult Complement(BuiltinCall& call) {
    if (const Result x = call.integer(0)) return call.AnswerNumber(1, ~*x);
    return call.AnswerNumber(0, call.integer(1).transform(std::bit_not{}));
}

CallResult Equal(BuiltinCall& call) {
    return Compare(call, std::equal_to{});
}

CallResult NotEqual(BuiltinCall& call) {
    return Compare(call, std::not_equal_to{});
}

CallResult Less(BuiltinCall& call) {
    return Compare(call, std::less{});
}

CallResult Greater(BuiltinCall& call) {
    return Compare(call, std::greater{});
}

CallResult LessOrEqual(BuiltinCall& call) {
    return Compare(call, std::less_equal{});
}

CallResult GreaterOrEqual(BuiltinCall& call) {
    return Compare(call, std::greater_equal{});
}

}  // namespace velmo::rules::builtin
