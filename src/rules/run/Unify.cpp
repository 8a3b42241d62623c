#include "rules/run/Unify.h"

#include <algorithm>

#include "rules/run/Results.h"
#include "rules/run/Solver.h"

namespace velmo::rules {
namespace {

ScopedValue<QvxOptionFlags> SuspendTrace(Engine& engine) {
    return {engine.options, engine.options & ~kQvxTrace};
}

bool IsMember(const Term& set, const Term& term) {
    return term.isAtomic() && std::ranges::find(set.arguments, &term) != set.arguments.end();
}

/// A set cannot be bound to a variable, so a variable that meets one first receives the predicate's value.
bool EvaluateIntoTerm(Engine& engine, FunctorRecord& predicate, TermRef set, TermRef variable, ResultSet results) {
    if (!set->is(TermKind::Set) || !engine.bindings.DerefTerm(variable)->is(TermKind::Unbound)) return true;
    const auto quiet = SuspendTrace(engine);
    const Term* value = ValueInQuery(engine, predicate, results);
    return value && UnifyQuietly(engine, variable, *value, results);
}

/// The left structure is resolved against the right one as against a fact: two goals of one built-in predicate are not
/// compared but the left one runs, and otherwise the predicates of the right one join the results once they match.
bool UnifyStructures(Engine& engine, TermRef left, TermRef right, ResultSet results) {
    if (left->functor != right->functor) return false;
    const auto quiet = SuspendTrace(engine);
    const CallResult result =
        left->functor->handler ? CallHandler(engine, left, results) : ResolveFact(engine, left, right, results);
    return result == CallResult::Success;
}

/// Unifies two terms of which at most one is a list cell. `a` and `b` are what `left` and `right` stand for.
bool UnifyResolved(Engine& engine, TermRef left, TermRef a, TermRef right, TermRef b, ResultSet results) {
    if (a->is(TermKind::Anonymous)) return true;
    if (a->is(TermKind::Unbound)) {
        if (b->is(TermKind::Set)) return false;
        if (!b->is(TermKind::Unbound) || !Bindings::AreSameUnbound(a, b)) engine.bindings.Bind(left, right);
        return true;
    }
    if (a->is(TermKind::AndGroup) || b->is(TermKind::AndGroup)) RaiseIn("pl_unification_sub", ErrorCode::NotUnifiable);
    if (b->is(TermKind::Anonymous)) return true;
    if (a->is(TermKind::Set)) return IsMember(*a, *b);
    if (b->is(TermKind::Set)) return IsMember(*b, *a);
    if (b->is(TermKind::Unbound)) {
        engine.bindings.Bind(right, left);
        return true;
    }
    if (a->isStructure()) return UnifyStructures(engine, a, b, results);
    return a->kind == b->kind && a->value == b->value;
}

}  // namespace

bool UnifyQuietly(Engine& engine, TermRef left, TermRef right, ResultSet results) {
    for (;;) {
        engine.limit.Step();
        const TermRef a = Unwrapped(engine.bindings.DerefTerm(left));
        const TermRef b = Unwrapped(engine.bindings.DerefTerm(right));
        if (!a->is(TermKind::ListCell) || !b->is(TermKind::ListCell)) {
            return UnifyResolved(engine, left, a, right, b, results);
        }
        if (!UnifyQuietly(engine, a.argument(0), b.argument(0), results)) return false;
        left = a.argument(1);
        right = b.argument(1);
    }
}

bool UnifyArguments(Engine& engine, TermRef left, TermRef right, ResultSet results) {
    FunctorRecord& functor = *left->functor;
    if (functor.arity == 1 && !(EvaluateIntoTerm(engine, functor, left.argument(0), right.argument(0), results) &&
                                EvaluateIntoTerm(engine, functor, right.argument(0), left.argument(0), results))) {
        return false;
    }
    if (functor.isProperty() &&
        !UnifyQuietly(engine, {left->row(), left.frame}, {right->row(), right.frame}, results)) {
        return false;
    }
    for (int i = 0; i < functor.arity; ++i) {
        if (!UnifyQuietly(engine, left.argument(i), right.argument(i), results)) return false;
    }
    return true;
}

bool term_compare(Engine& engine, TermRef a, TermRef b) {
    for (;;) {
        engine.limit.Step();
        const TermRef x = engine.bindings.DerefTerm(a);
        const TermRef y = engine.bindings.DerefTerm(b);
        if (x->kind != y->kind || x->functor != y->functor) return false;
        if (x->is(TermKind::Unbound)) return a->value == b->value && a.frame.first == b.frame.first;
        if (x->is(TermKind::AndGroup) || x->is(TermKind::Set) || x->is(TermKind::Shared)) {
            RaiseIn("term_compare", ErrorCode::UnsupportedTermKind, static_cast<int>(x->kind));
        }
        if (x->arguments.empty()) return x->value == y->value;

        const size_t last = x->arguments.size() - 1;
        for (size_t i = 0; i < last; ++i) {
            if (!term_compare(engine, x.argument(i), y.argument(i))) return false;
        }
        a = x.argument(last);
        b = y.argument(last);
    }
}

}  // namespace velmo::rules
