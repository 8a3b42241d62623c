#include <algorithm>
#include <ranges>

#include "rules/builtins/BuiltinCall.h"
#include "rules/builtins/Builtins.h"

namespace velmo::rules::builtin {
namespace {

/// The predicate of the first argument as written, unless rules may not touch it.
FunctorRecord* UserPredicate(const BuiltinCall& call) {
    const Term& term = *call.written(0);
    return term.isStructure() && !term.functor->isSystem() ? term.functor : nullptr;
}

/// Files the argument as written. Terms never change, so the new clause can share them with the calling rule; it gets
/// a frame of the same size for their variables.
const Clause* Assert(BuiltinCall& call, Program::Place place) {
    const TermRef term = call.written(0);
    if (!term->isStructure()) return nullptr;
    const Clause clause = Clause::Of(*term, term.frame.count);
    system_predicate_check(clause.predicate());
    call.engine.program.CollectDependencies(clause);
    return &call.engine.program.Add(clause, place);
}

/// The frame in which the head of `clause` matches the first argument; nothing, with nothing bound, if it does not.
std::optional<VariableFrame> MatchHead(BuiltinCall& call, const Clause& clause) {
    Bindings& bindings = call.engine.bindings;
    const Bindings::Mark start = bindings.mark();
    const VariableFrame frame = bindings.PushFrame(clause.variableCount);
    if (UnifyQuietly(call.engine, call.written(0), {*clause.head, frame}, call.results)) return frame;
    bindings.Undo(start);
    return std::nullopt;
}

/// True when the argument is spelt as a variable that holds nothing, not even a link to another variable.
bool IsFreeVariable(const BuiltinCall& call, size_t index) {
    const TermRef written = call.written(index);
    const TermRef value = call.resolved(index);
    return written->is(TermKind::Variable) && value->is(TermKind::Unbound) &&
           value.frame.first == written.frame.first + static_cast<uint32_t>(written->value);
}

/// A copy to go through, since matching a head can run a built-in that adds or removes clauses.
Vector<Clause*> ClausesOf(const FunctorRecord* predicate) {
    return predicate ? predicate->clauses : Vector<Clause*>{};
}

}  // namespace

CallResult AssertLast(BuiltinCall& call) {
    return ResultOf(Assert(call, Program::Place::Last));
}

CallResult AssertFirst(BuiltinCall& call) {
    const Clause* clause = Assert(call, Program::Place::First);
    if (clause) call.engine.program.GenerateRulesForClause(*clause);
    return ResultOf(clause);
}

CallResult FindClause(BuiltinCall& call) {
    if (!IsFreeVariable(call, 1)) return CallResult::Failure;
    for (const Clause* clause : ClausesOf(UserPredicate(call))) {
        if (const auto frame = MatchHead(call, *clause)) {
            const Term& body = clause->body ? *clause->body : call.engine.symbols.Truth(true);
            return ResultOf(UnifyQuietly(call.engine, call.written(1), {body, *frame}, call.results));
        }
    }
    return CallResult::Failure;
}

CallResult Retract(BuiltinCall& call) {
    const Vector<Clause*> clauses = ClausesOf(UserPredicate(call));
    for (Clause* clause : clauses | std::views::reverse) {
        if (!MatchHead(call, *clause)) continue;
        call.engine.program.Remove(*clause);
        return CallResult::Success;
    }
    return CallResult::Failure;
}

CallResult Abolish(BuiltinCall& call) {
    Name* name = call.writtenAtom(0);
    const Term& arity = *call.written(1);
    if (!name || !arity.isInteger() || arity.value < 0 || arity.value > kMaxArity) return CallResult::Failure;

    // Rules can give a system predicate no clauses, and the ones that it has are not theirs to take away.
    const FunctorRecord& predicate = call.engine.symbols.Functor(*name, arity.value);
    if (predicate.isSystem()) return CallResult::Success;
    while (!predicate.clauses.empty()) call.engine.program.Remove(*predicate.clauses.front());
    return CallResult::Success;
}

}  // namespace velmo::rules::builtin
