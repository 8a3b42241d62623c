/*
 * Solves goals by trying the clauses of their predicate in order and undoing the bindings of a
 * clause that does not succeed. A goal goes from pl_call through Resolve to ResolveClause, which
 * runs a built-in handler, matches a fact, or unifies a rule's head and calls pl_call again on its
 * body. Solved predicates gather in the ResultSet handed down through the calls, while bindings
 * and mode flags live in the shared Engine. Plain Failure lets the next clause run; Cut,
 * FailureAfterCut and NoValue end the clause list early.
 */
#include "rules/run/Solver.h"

#include <algorithm>

#include "rules/builtins/BuiltinCall.h"
#include "rules/run/Results.h"
#include "rules/run/Unify.h"
#include "rules/run/Values.h"
#include "rules/trace/StepTrace.h"

namespace velmo::rules {
namespace {

using enum CallResult;

// StatusRuleOnly passes over the ordinary clauses and the default rule, so a predicate without a
// status rule fails under it.
enum class ClauseChoice { All, StatusRuleOnly };

/// Whether a local predicate that a goal names runs its own rules while a local value is being worked out. The
/// conjunction and the goals of an and-group read it as any other setting.
enum class WhileEvaluating { ReadsValue, RunsRules };

/// In check mode a goal reads its setting's current value; only the setting under evaluation runs its rules.
ClauseChoice ChooseClauses(const Engine& engine, const FunctorRecord& predicate,
                           WhileEvaluating local = WhileEvaluating::ReadsValue) {
    // The conjunction leaves `local` at its default, so even during an evaluation its first goal
    // is not counted as computed.
    const bool computed = local == WhileEvaluating::RunsRules && engine.evaluating && predicate.isLocal();
    const bool reads = engine.has(kQvxCheckMode) && !predicate.has({FunctorFlag::System, FunctorFlag::SolveByRules});
    return reads && !computed ? ClauseChoice::StatusRuleOnly : ClauseChoice::All;
}

/// The index of the clause after `tried`, which was at `index` before it ran and perhaps added or removed clauses.
size_t NextClause(const Vector<Clause*>& clauses, size_t index, const Clause& tried) {
    // A rule may change the list while it runs, so the index alone is not enough. With ranks 10,
    // 20, 30 and the clause of rank 20 tried at index 1, removing rank 10 moves rank 30 to index
    // 1; the search for the first rank above 20 then gives 1, where index + 1 would skip it. The
    // list must stay sorted by rank for this.
    if (index < clauses.size() && clauses[index] == &tried) return index + 1;
    return std::ranges::upper_bound(clauses, tried.rank, {}, &Clause::rank) - clauses.begin();
}

/// Hands `attempt` one clause after another, each with a fresh frame, until it answers anything but Failure.
template <typename Attempt>
CallResult TryClauseList(Engine& engine, FunctorRecord& predicate, ClauseChoice choice, Attempt&& attempt) {
    // A shared goal is settled once for all the clauses of this run; a status left from an earlier
    // run would answer for bindings that no longer hold.
    for (SharedGoal* shared : predicate.sharedGoals) shared->status = SharedGoal::Status::Undecided;

    const Bindings::Mark start = engine.bindings.mark();
    const auto tryClause = [&](const Clause& clause) {
        engine.limit.Step();
        const CallResult result = attempt(clause, engine.bindings.PushFrame(clause.variableCount));
        // The mark was taken before the first frame, so the next clause starts from the bindings
        // that the goal came with. Cut and NoValue are undone here as well.
        if (result != Success) engine.bindings.Undo(start);
        return result;
    };

    CallResult result = Failure;
    if (choice == ClauseChoice::All) {
        for (size_t index = 0; result == Failure && index < predicate.clauses.size();) {
            const Clause& clause = *predicate.clauses[index];
            result = tryClause(clause);
            index = NextClause(predicate.clauses, index, clause);
        }
        // The default rule runs after plain Failure only; a cut or a missing value ends the search
        // before it, and before the status rule too.
        if (result == Failure && predicate.defaultRule) result = tryClause(*predicate.defaultRule);
    }
    if (result == Failure && predicate.statusRule) result = tryClause(*predicate.statusRule);
    return result;
}

/// Adds the predicates in a solved clause head to `results`.
void CollectSolved(Engine& engine, TermRef term, ResultSet results) {
    engine.limit.Step();
    term = engine.bindings.DerefTerm(term);
    if (!term->isStructure() || term->isAtom()) return;
    if (!term->functor->isSystem()) engine.query.Add(results, *term->functor);
    // Nested structures count as well: for a head P(q(x)) both P and q are added unless they are
    // system predicates, while the atom x ends the descent.
    for (int i = 0; i < term->functor->arity; ++i) CollectSolved(engine, term.argument(i), results);
}

// The call is traced before matching, so a fact that does not match still shows in the trace,
// unlike a rule whose head does not unify.
CallResult ResolveFact(Engine& engine, TermRef goal, const Clause& fact, VariableFrame frame, ResultSet results) {
    TraceCall(engine, goal, fact.number);
    const CallResult result = ResolveFact(engine, goal, {*fact.head, frame}, results);
    TraceResult(engine, result, goal, fact.number);
    return result;
}

CallResult ResolveRule(Engine& engine, TermRef goal, const Clause& rule, VariableFrame frame, ResultSet results) {
    const TermRef head{*rule.head, frame};
    if (!UnifyArguments(engine, goal, head, results)) return Failure;

    TraceCall(engine, goal, rule.number);
    // The body gathers its predicates in a set of its own, which is merged into `results` on
    // success; after a failure an empty set is passed, so half-solved bodies leave nothing there.
    const ResultSet solved = engine.query.OpenBodySet();
    const CallResult result = pl_call(engine, {*rule.body, frame}, solved);
    engine.query.CloseBodySet(solved, result == Success ? results : ResultSet{});
    if (result == Success) CollectSolved(engine, head, results);
    TraceResult(engine, result, goal, rule.number);
    // A cut in the body must stop the remaining clauses of this predicate, and FailureAfterCut
    // does so because it is not Failure. A missing value is an ordinary failure of this rule, so
    // the next clause gets its turn.
    return result == Cut ? FailureAfterCut : result == NoValue ? Failure : result;
}

// The handler is looked at first: for a built-in predicate the clause merely triggers the call,
// and its head and body are not used.
CallResult ResolveClause(Engine& engine, TermRef goal, const Clause& clause, VariableFrame frame, ResultSet results) {
    if (goal->functor->handler) return CallHandler(engine, goal, results);
    if (clause.body) return ResolveRule(engine, goal, clause, frame, results);
    return ResolveFact(engine, goal, clause, frame, results);
}

CallResult Resolve(Engine& engine, TermRef goal, ClauseChoice choice, ResultSet results) {
    return TryClauseList(engine, *goal->functor, choice, [&](const Clause& clause, VariableFrame frame) {
        return ResolveClause(engine, goal, clause, frame, results);
    });
}

/// Matches a goal against the settled value of its predicate.
CallResult CallValuePredicate(Engine& engine, TermRef goal, ResultSet results) {
    FunctorRecord& predicate = *goal->functor;
    if (!predicate.isValuePredicate()) return NoValue;

    const Term* value = nullptr;
    if (predicate.isProperty()) {
        const Term* row = engine.bindings.DerefTerm({goal->row(), goal.frame}).term;
        // A row that is unbound or otherwise not an atom falls back to the current value of the
        // table's base predicate.
        if (!row->isAtom()) row = GetCurrentValue(engine, *predicate.propertyBase);
        if (row && row->isAtom()) value = GetPropertyValue(engine, predicate, *row->name);
    } else {
        value = GetCurrentValue(engine, predicate);
    }
    // NoValue rather than Failure, so that a clause list which gets this answer stops instead of
    // asking for the same value once per clause.
    return value && UnifyQuietly(engine, goal.argument(0), *value, results) ? Success : NoValue;
}

/// Notes what the host has to be told because a goal of `predicate` succeeded.
void NoteSolved(Engine& engine, FunctorRecord& predicate, ClauseChoice choice) {
    if (choice == ClauseChoice::StatusRuleOnly) {
        // A setting that was only read has not had the chance to give its reason again.
        if (!predicate.has(FunctorFlag::ReasonBearing)) return;
        // KeepReason makes ResetReason leave the setting's reason alone.
        engine.query.Mark(predicate, FunctorFlag::KeepReason);
    } else if (!predicate.isValuePredicate()) {
        return;
    } else if (predicate.has(FunctorFlag::Reevaluating) && !predicate.isLocal() && engine.host.HasControl(predicate)) {
        engine.query.Mark(predicate, FunctorFlag::ReportState);
    }
    engine.query.AddChanged(predicate);
}

// The first call runs the goal and returns its result unchanged; later calls answer from the
// status without running it again.
CallResult CallShared(Engine& engine, TermRef goal, ResultSet results) {
    using enum SharedGoal::Status;
    SharedGoal& shared = *goal->shared;
    if (shared.status != Undecided) return ResultOf(shared.status == Succeeded);
    const CallResult result = pl_call(engine, {*shared.goal, goal.frame}, results);
    shared.status = result == Success ? Succeeded : Failed;
    return result;
}

// Unlike pl_call, this neither records values nor notes changes, since a later member can still
// fail, and it leaves SolveByRules out of account.
CallResult CallGroupMember(Engine& engine, TermRef goal, ResultSet results) {
    if (goal->is(TermKind::Shared)) return CallShared(engine, goal, results);
    if (!goal->isStructure()) RaiseIn("pl_call_and_group", ErrorCode::NotCallable);

    const FunctorRecord& predicate = *goal->functor;
    if (!predicate.hasClauses()) return Failure;
    if (predicate.has(FunctorFlag::Propagated)) return CallValuePredicate(engine, goal, results);
    const bool reads = engine.has(kQvxCheckMode) && !predicate.isSystem();
    const CallResult result = Resolve(engine, goal, reads ? ClauseChoice::StatusRuleOnly : ClauseChoice::All, results);
    return result == FailureAfterCut ? Failure : result;
}

CallResult pl_call_and_group(Engine& engine, TermRef group, ResultSet results) {
    const size_t count = group->arguments.size();
    const Bindings::Mark start = engine.bindings.mark();
    for (size_t i = 0; i < count; ++i) {
        const CallResult result = CallGroupMember(engine, engine.bindings.DerefTerm(group.argument(i)), results);
        if (result == Success) continue;
        // One failing member takes back the bindings of the whole group.
        engine.bindings.Undo(start);
        return result;
    }
    // Changes are noted in a second pass, once all members have succeeded. An empty group fails.
    for (size_t i = 0; i < count; ++i) {
        const Term& goal = *Unwrapped(engine.bindings.DerefTerm(group.argument(i)));
        if (!goal.isStructure()) continue;
        NoteSolved(engine, *goal.functor, ChooseClauses(engine, *goal.functor, WhileEvaluating::RunsRules));
    }
    return ResultOf(count > 0);
}

}  // namespace

CallResult pl_call(Engine& engine, TermRef goal, ResultSet results) {
    engine.limit.Step();
    goal = engine.bindings.DerefTerm(goal);
    if (goal->is(TermKind::AndGroup)) return pl_call_and_group(engine, goal, results);
    if (goal->is(TermKind::Shared)) return CallShared(engine, goal, results);
    if (!goal->isStructure()) RaiseIn("pl_call", ErrorCode::NotCallable);

    FunctorRecord& predicate = *goal->functor;
    if (!predicate.hasClauses()) return Failure;
    if (predicate.has(FunctorFlag::Propagated)) return CallValuePredicate(engine, goal, results);
    // EvaluateByRules sets this guard while it works out the predicate's value; without the test a
    // rule that asks for that value would recurse.
    if (predicate.has(FunctorFlag::EvaluationGuard)) return Failure;

    // Cleared first, so that a rule which mentions its own setting reads the value.
    const ClauseChoice choice = ChooseClauses(engine, predicate, WhileEvaluating::RunsRules);
    predicate.flags.Clear(FunctorFlag::SolveByRules);
    const CallResult result = Resolve(engine, goal, choice, results);
    // The cut has done its work inside this predicate, so the caller sees an ordinary failure and
    // may try its own next clause.
    if (result != Success) return result == FailureAfterCut ? Failure : result;

    if (predicate.isSystem()) return Success;
    bound_last_query(engine, goal);
    NoteSolved(engine, predicate, choice);
    return Success;
}

CallResult pl_call_logical_and(Engine& engine, TermRef first, TermRef rest, ResultSet results, const char* routine) {
    first = engine.bindings.DerefTerm(first);
    if (first->is(TermKind::Shared) || first->is(TermKind::AndGroup)) {
        // Shared goals and and-groups give one solution, so there is nothing to go back into when
        // `rest` fails.
        const CallResult result = pl_call(engine, first, results);
        return result == Success ? pl_call(engine, rest, results) : result;
    }
    if (!first->isStructure()) RaiseIn(routine, ErrorCode::NotCallable);

    FunctorRecord& predicate = *first->functor;
    return TryClauseList(engine, predicate, ChooseClauses(engine, predicate), [&](const Clause& clause, auto frame) {
        const CallResult solved = predicate.has(FunctorFlag::Propagated)
                                      ? CallValuePredicate(engine, first, results)
                                      : ResolveClause(engine, first, clause, frame, results);
        if (solved != Success && solved != Cut) return solved;
        const CallResult result = pl_call(engine, rest, results);
        // A plain failure of `rest` sends TryClauseList on to the next clause of `first`. If
        // `first` was a cut, Cut is returned instead: it ends that search and travels up to
        // ResolveRule, which gives up the remaining clauses of the enclosing rule's predicate.
        return result == Failure && solved == Cut ? Cut : result;
    });
}

// EvaluationGuard is not tested here as it is in pl_call: EvaluateByRules sets it just before
// calling, and the evaluation would otherwise fail at once.
CallResult pl_apply(Engine& engine, TermRef goal, ResultSet results, bool evaluating) {
    goal = Unwrapped(engine.bindings.DerefTerm(goal));
    if (!goal->isStructure()) RaiseIn("pl_apply", ErrorCode::NotCallable);

    const FunctorRecord& predicate = *goal->functor;
    if (!predicate.hasClauses()) return Failure;
    if (predicate.has(FunctorFlag::Propagated)) return CallValuePredicate(engine, goal, results);
    // Set for this call alone; a nested call with `evaluating` false turns it off for the rules
    // below it.
    const ScopedValue evaluation(engine.evaluating, evaluating);
    if (Resolve(engine, goal, ClauseChoice::All, results) == Success) bound_last_query(engine, goal);
    return Success;
}

CallResult ResolveFact(Engine& engine, TermRef goal, TermRef fact, ResultSet results) {
    if (!UnifyArguments(engine, goal, fact, results)) return Failure;
    // Collected after unification, when variables in the fact stand for what the goal bound them
    // to.
    CollectSolved(engine, fact, results);
    return Success;
}

// Built-in calls are traced under clause number 0, as they have no clause of their own to name.
CallResult CallHandler(Engine& engine, TermRef goal, ResultSet results) {
    TraceCall(engine, goal, 0);
    BuiltinCall call(engine, goal, results);
    const CallResult result = goal->functor->handler(call);
    TraceResult(engine, result, goal, 0);
    return result;
}

}  // namespace velmo::rules
