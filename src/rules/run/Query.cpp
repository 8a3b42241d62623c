/*
 * Runs goals against the rule program and carries their results to the host. pl_execute_main is
 * the outer path: solve, propagate, notify, then undo the query's state. Propagate calls back into
 * pl_execute_main_unbound for the dependants it re-evaluates, inside the query that is still open.
 * CheckConflict and PreSet both run a value query and differ in the role flag set meanwhile.
 * BeginPreSet and EndPreSet bracket a batch, in which Done keeps a setting from being pre-set
 * twice.
 */
#include "rules/run/Query.h"

#include "base/ScopeExit.h"
#include "rules/run/Propagation.h"
#include "rules/run/Results.h"
#include "rules/run/Solver.h"
#include "rules/trace/Listing.h"
#include "rules/trace/StepTrace.h"

namespace velmo::rules {
namespace {

constexpr FunctorFlags kUnderEvaluation{FunctorFlag::SolveByRules, FunctorFlag::Reevaluating};

void MarkQueryPredicates(Engine& engine, const Term& goal) {
    engine.walker.Visit(goal, [&](const Term& structure) {
        if (!structure.functor->isSystem()) engine.query.Mark(*structure.functor, kUnderEvaluation);
        return true;
    });
}

CallResult Solve(Engine& engine, TermRef goal, ResultSet results) {
    const auto allowance = engine.limit.AllowGoal();
    return pl_call(engine, goal, results);
}

/// Runs ?- Setting(_X) with `role` set on the setting.
bool QueryValue(Engine& engine, FunctorRecord& setting, FunctorFlag role) {
    setting.flags.Set(role);
    // The role must last through propagation: with BeingChecked set, the setting is passed on as
    // changed even if committing its value reports no change. The guard takes the role back also
    // when the query raises an error.
    const ScopeExit endRole{[&] { setting.flags.Clear(role); }};
    setting.value = nullptr;
    const Term& query = ValueQueryOf(engine, setting);
    return pl_execute_main(engine, query, query.argument(0).arguments);
}

void Announcement(Engine& engine, const char* what, const FunctorRecord& setting) {
    if (engine.tracing()) engine.trace.PrintLine("<< %s conflict %s/%d >>", what, setting.name.c_str(), setting.arity);
}

bool HostTakesOwnValue(const Host& host, HostKey key, ValueKind kind) {
    if (kind == ValueKind::Numeric) {
        // An empty answer counts as a refusal, but a current number of 0 is still offered.
        const auto number = host.Number(key);
        return number && host.SetNumber(key, *number);
    }
    const char* text = host.Text(key);
    return text && host.SetText(key, text);
}

}  // namespace

bool pl_execute_main(Engine& engine, const Term& query, TermSpan variables) {
    const Term& goal = query.argument(0);
    if (!goal.isStructure()) RaiseIn("pl_execute_main", ErrorCode::NotCallable);
    engine.program.RenumberClauses();

    // Runs on success, failure and error alike. It has to come last, as End empties the result set
    // that Propagate commits and the changed set of what the host may have to be told.
    const ScopeExit end{[&] {
        engine.query.End();
        engine.bindings.Undo({});
    }};
    const VariableFrame frame = engine.bindings.PushFrame(variables.size());
    if (engine.has(kQvxCheckMode)) MarkQueryPredicates(engine, goal);
    const bool succeeded = Solve(engine, {goal, frame}, {ResultSet::Owner::Query}) == CallResult::Success;
    if (engine.tracing()) PrintQueryOutcome(engine, query, succeeded);
    if (!succeeded) return false;
    if (engine.tracing()) PrintQueryBindings(engine, variables, frame);

    ResetReasons(engine);
    if (!goal.functor->isSystem()) Propagate(engine);
    NotifyGuiStates(engine);
    ResetReasons(engine);
    return true;
}

bool pl_execute_main_unbound(Engine& engine, FunctorRecord& setting) {
    // The running query still needs its own bindings, so this undoes only back to the mark and
    // leaves End to pl_execute_main. If solving raises an error, that End also takes back the
    // flags marked here.
    const Bindings::Mark start = engine.bindings.mark();
    const TermRef goal{ValueQueryOf(engine, setting).argument(0), engine.bindings.PushFrame(1)};
    const ScopedValue checkMode(engine.options, engine.options | kQvxCheckMode);
    engine.query.Mark(setting, kUnderEvaluation);

    TraceCall(engine, goal, 0);
    // The empty ResultSet belongs to nobody, so predicates solved on the way stay out of the
    // query's results.
    const CallResult result = Solve(engine, goal, {});
    if (result == CallResult::Success) ResetReasons(engine);
    TraceResult(engine, result, goal, 0);

    setting.flags.Clear(kUnderEvaluation);
    engine.bindings.Undo(start);
    return result == CallResult::Success;
}

bool CheckConflict(Engine& engine, FunctorRecord& setting) {
    Announcement(engine, "check", setting);
    return QueryValue(engine, setting, FunctorFlag::BeingChecked);
}

void BeginPreSet(Engine& engine) {
    engine.inBatch = true;
    for (FunctorRecord& record : engine.symbols.functors()) {
        record.flags.Clear(FunctorFlag::Done);
        record.value = nullptr;
        record.keptValue = nullptr;
        record.rows.clear();
    }
}

void EndPreSet(Engine& engine) {
    engine.inBatch = false;
    for (FunctorRecord& record : engine.symbols.functors()) record.flags.Clear(FunctorFlag::Done);
}

bool PreSet(Engine& engine, FunctorRecord& setting, Announce announce) {
    if (setting.has(FunctorFlag::Done)) return false;
    if (announce == Announce::Yes) Announcement(engine, "Initial", setting);
    const bool holds = QueryValue(engine, setting, FunctorFlag::InitialCheck);
    // Done is set whether or not the query held, so a second PreSet in the batch returns false
    // without solving.
    setting.flags.Set(FunctorFlag::Done);
    return holds;
}

QvxResult PreSetWithoutRules(Engine& engine, std::string_view name, HostKey key) {
    const auto kind = engine.host.Kind(key);
    if (!kind) return kQvxError;
    // If the host accepts, no record is entered here. A refusal enters one marked Done, which
    // PreSet then skips.
    if (HostTakesOwnValue(engine.host, key, *kind)) return kQvxOk;

    FunctorRecord& setting = engine.symbols.Setting(engine.symbols.Intern(name));
    setting.flags.Set(FunctorFlag::Done);
    // Only a kind whose values the engine reads is kept; any other is asked again when the value is.
    if (*kind >= ValueKind::OnOff && *kind <= ValueKind::String) setting.valueKind = *kind;
    return kQvxConflict;
}

}  // namespace velmo::rules
