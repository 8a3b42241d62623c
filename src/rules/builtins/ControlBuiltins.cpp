/*
 * Implements control, unification, term tests and a few engine queries and declarations. Control
 * handlers hand their arguments to the solver as written, together with the caller's result set,
 * and pass on what it answers. The type tests look at what an argument stands for instead. The
 * declarations at the end change the engine's symbols, and check all their arguments before they
 * do.
 */
#include "rules/builtins/BuiltinCall.h"
#include "rules/builtins/Builtins.h"
#include "rules/program/Operators.h"
#include "rules/run/Solver.h"

namespace velmo::rules::builtin {

CallResult True(BuiltinCall&) {
    return CallResult::Success;
}

CallResult Fail(BuiltinCall&) {
    return CallResult::Failure;
}

CallResult Cut(BuiltinCall&) {
    return CallResult::Cut;
}

CallResult Not(BuiltinCall& call) {
    const CallResult result = pl_call(call.engine, call.written(0), call.results);
    // A cut inside the negated goal is passed on as it is; only the other results are turned
    // round, so success becomes failure and failure success.
    return result == CallResult::Cut ? result : ResultOf(result != CallResult::Success);
}

CallResult And(BuiltinCall& call) {
    return pl_call_logical_and(call.engine, call.written(0), call.written(1), call.results, "pl_call_logical_and");
}

CallResult Definition(BuiltinCall& call) {
    return pl_call_logical_and(call.engine, call.written(0), call.written(1), call.results, "pl_call_definition");
}

CallResult Apply(BuiltinCall& call) {
    return pl_apply(call.engine, call.written(0), call.results);
}

CallResult Unify(BuiltinCall& call) {
    return ResultOf(UnifyQuietly(call.engine, call.written(0), call.written(1), call.results));
}

CallResult Identical(BuiltinCall& call) {
    // term_compare answers true for terms that match, not a three-way order.
    return ResultOf(term_compare(call.engine, call.written(0), call.written(1)));
}

CallResult NotIdentical(BuiltinCall& call) {
    return ResultOf(!term_compare(call.engine, call.written(0), call.written(1)));
}

CallResult IsVariable(BuiltinCall& call) {
    return ResultOf(call.resolved(0)->is(TermKind::Unbound));
}

CallResult IsAtom(BuiltinCall& call) {
    return ResultOf(call.resolved(0)->isAtom());
}

CallResult IsInteger(BuiltinCall& call) {
    return ResultOf(call.resolved(0)->isInteger());
}

CallResult IsCompound(BuiltinCall& call) {
    // An atom counts as a structure too, so it has to be ruled out separately.
    return ResultOf(call.resolved(0)->isStructure() && !call.resolved(0)->isAtom());
}

CallResult Member(BuiltinCall& call) {
    const TermRef list = call.resolved(1);
    const Bindings::Mark start = call.engine.bindings.mark();
    const auto matches = [&](const Term& item) {
        // Drops what a failed try left behind. Matching p(X, b) against p(a, c) can bind X to a
        // before c fails against b; with that binding kept, a later item p(d, b) could not match.
        call.engine.bindings.Undo(start);
        // An item's variables belong to the frame of the list, which need not be the calling
        // rule's.
        return UnifyQuietly(call.engine, call.written(0), {item, list.frame}, call.results);
    };
    return ResultOf(list->is(TermKind::ListCell) && AnyListItem(*list, matches));
}

CallResult HeapUsed(BuiltinCall& call) {
    return call.AnswerNumber(0, static_cast<int32_t>(call.engine.symbols.region().usedBytes()));
}

CallResult CpuTime(BuiltinCall& call) {
    return call.AnswerNumber(0, 0);
}

CallResult Version(BuiltinCall& call) {
    return call.AnswerNumber(0, 1);
}

CallResult Reflected(BuiltinCall& call) {
    const Name* setting = call.atom(0);
    // Comparing pointers is enough for names. The null test keeps a non-atom from matching when
    // there is no propagation source.
    return ResultOf(setting && setting == call.engine.query.propagationSource);
}

CallResult DeclareOperator(BuiltinCall& call) {
    const auto priority = call.integer(0);
    const auto type = call.atom(1) ? fetch_opcode(call.atom(1)->text) : std::nullopt;
    Name* name = call.atom(2);
    if (!priority || !type || !name) return CallResult::Failure;
    plop_put(call.engine.symbols, *name, *type, *priority);
    return CallResult::Success;
}

CallResult DeclareAbbreviation(BuiltinCall& call) {
    Name* name = call.atom(0);
    Name* key = call.atom(1);
    // The first declaration of a key stands: after abbrev(a, k), abbrev(b, k) fails and k still
    // leads to a. Repeating the same pair fails too.
    if (!name || !key || key->abbreviates) return CallResult::Failure;
    key->abbreviates = name;
    return CallResult::Success;
}

}  // namespace velmo::rules::builtin
