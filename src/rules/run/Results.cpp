#include "rules/run/Results.h"

#include "rules/run/Solver.h"
#include "rules/run/Values.h"

namespace velmo::rules {
namespace {

constexpr const char* kRecordingRoutine = "bound_last_query";

/// Runs the rules of a local predicate for its value, or for the value of one `row`. False if it has no rules.
bool EvaluateByRules(Engine& engine, FunctorRecord& predicate, Name* row, ResultSet results) {
    const Term& pattern = ValueQueryOf(engine, predicate).argument(0);
    const TermRef goal{pattern, engine.bindings.PushFrame(pattern.arguments.size())};
    if (row) engine.bindings.Bind({pattern.row(), goal.frame}, engine.symbols.Atom(*row));

    // The guard makes a rule that needs its own value fail instead of recursing. A value is worked out from fresh
    // values of the local predicates that its rules call; a table cell, as by `apply`, from what they keep.
    engine.query.Mark(predicate, FunctorFlag::EvaluationGuard);
    const CallResult result = pl_apply(engine, goal, results, /*evaluating=*/!row);
    predicate.flags.Clear(FunctorFlag::EvaluationGuard);
    return result == CallResult::Success;
}

bool CanBeEvaluated(const FunctorRecord& predicate) {
    return predicate.isLocal() && !predicate.constant && !predicate.has(FunctorFlag::EvaluationGuard);
}

const Term* AnonymousIfUnbound(const Term* value) {
    return value && value->is(TermKind::Unbound) ? &kAnonymous : value;
}

/// The row that a property goal is about: the one it names, else the current value of its table.
Name* RowOf(Engine& engine, TermRef goal) {
    const Term* row = engine.bindings.DerefTerm({goal->row(), goal.frame}).term;
    if (row->is(TermKind::Anonymous) || row->is(TermKind::Unbound)) row = goal->functor->propertyBase->value;
    return row && row->isAtom() ? row->name : nullptr;
}

void StoreValue(Engine& engine, TermRef goal, const Term& value) {
    FunctorRecord& predicate = *goal->functor;
    if (predicate.arity != 1 || predicate.has(FunctorFlag::EngineFunctor)) return;
    if (!predicate.isProperty()) return engine.query.SetValue(predicate, &value);
    if (Name* row = RowOf(engine, goal)) engine.query.SetRowValue(predicate, *row, value);
}

/// A head with "_" for its value leaves the value as it is. True when there is one.
bool RecordCurrentValue(Engine& engine, TermRef goal) {
    FunctorRecord& predicate = *goal->functor;
    const bool fetches =
        predicate.isValuePredicate() && !predicate.has({FunctorFlag::EngineFunctor, FunctorFlag::Local});
    if (!predicate.isProperty()) {
        if (!predicate.value && fetches) engine.query.SetValue(predicate, GetCurrentValue(engine, predicate));
        return predicate.value != nullptr;
    }

    const Term& named = *engine.bindings.DerefTerm({goal->row(), goal.frame});
    if (fetches && !named.isAtom() && !named.is(TermKind::Anonymous) && !named.is(TermKind::Unbound)) {
        RaiseIn(kRecordingRoutine, ErrorCode::BadPropertyRow);
    }
    Name* row = RowOf(engine, goal);
    if (!row) return false;
    if (predicate.Row(*row).value) return true;
    const Term* value = fetches ? GetPropertyValue(engine, predicate, *row) : nullptr;
    if (value) engine.query.SetRowValue(predicate, *row, *value);
    return value != nullptr;
}

enum class Variables { Follow, Skip };

void RecordGoal(Engine& engine, TermRef goal, Variables variables);

/// True when `value`, an argument of `goal`, is something to record.
bool RecordArgument(Engine& engine, TermRef goal, TermRef value) {
    if (value->is(TermKind::Anonymous)) return RecordCurrentValue(engine, goal);

    const bool isList = value->is(TermKind::ListCell);
    if (isList || (value->isStructure() && !value->isAtom())) {
        if (goal->functor->isProperty()) {
            RaiseIn(kRecordingRoutine, isList ? ErrorCode::PropertyBoundToList : ErrorCode::PropertyBoundToStructure);
        }
        ForEachListItem(*value, [&](const Term& item) { RecordGoal(engine, {item, value.frame}, Variables::Skip); });
    } else if (!value->isAtomic() && !value->is(TermKind::EmptyList) && !value->is(TermKind::Unbound)) {
        return false;
    }
    StoreValue(engine, goal, *value);
    return true;
}

void RecordGoal(Engine& engine, TermRef goal, Variables variables) {
    engine.limit.Step();
    if (!goal->isStructure()) return;

    FunctorRecord& predicate = *goal->functor;
    const bool follows = variables == Variables::Follow && !predicate.has(FunctorFlag::EngineFunctor);
    bool recorded = false;
    for (int i = 0; i < predicate.arity; ++i) {
        const TermRef argument = goal.argument(i);
        recorded |= RecordArgument(engine, goal, follows ? engine.bindings.DerefTerm(argument) : argument);
    }
    if (recorded && !predicate.isSystem()) engine.query.AddResult(predicate);
}

/// A batch leaves alone the settings that it is done with, except the one that is being pre-set.
bool IsLeftAloneByBatch(const Engine& engine, const FunctorRecord& setting) {
    return engine.inBatch && setting.has(FunctorFlag::Done) && !setting.has(FunctorFlag::InitialCheck);
}

void ResetReason(const Engine& engine, FunctorRecord& setting) {
    if (!IsLeftAloneByBatch(engine, setting) && !setting.has(FunctorFlag::KeepReason)) setting.name.reason = nullptr;
}

void NotifyGuiState(const Engine& engine, const FunctorRecord& setting) {
    using enum FunctorFlag;
    if (!setting.has(ReportState) || (IsLeftAloneByBatch(engine, setting) && !setting.has(ReportInBatch))) return;
    engine.host.ReportState(setting, setting.has(Hidden), setting.has(Disabled), setting.has(ReadOnly));
}

}  // namespace

const Term& ValueQueryOf(Engine& engine, FunctorRecord& predicate) {
    if (!predicate.valueQuery) {
        Symbols& symbols = engine.symbols;
        const Term* value = &symbols.Variable(symbols.Intern("_X"), 0);
        const Term& goal = predicate.isProperty()
                               ? symbols.Structure(predicate, {value, &symbols.Variable(symbols.Intern("_Y"), 1)})
                               : symbols.Structure(predicate, {value});
        predicate.valueQuery = &symbols.Structure(Word::Query, {&goal});
    }
    return *predicate.valueQuery;
}

const Term* ValueInQuery(Engine& engine, FunctorRecord& predicate, ResultSet results) {
    if (predicate.value && engine.query.Contains(results, predicate)) return predicate.value;
    if (const Term* current = GetCurrentValue(engine, predicate)) {
        engine.query.SetValue(predicate, current);
        return current;
    }
    if (!CanBeEvaluated(predicate) || !EvaluateByRules(engine, predicate, nullptr, results) || !predicate.value) {
        return nullptr;
    }
    predicate.value = AnonymousIfUnbound(predicate.value);
    SetCurrentValue(engine, predicate, *predicate.value);
    predicate.flags.Set(FunctorFlag::ValueEvaluated);
    return predicate.value;
}

const Term* CellValueInQuery(Engine& engine, FunctorRecord& property, Name& row, ResultSet results) {
    if (property.Row(row).value && engine.query.Contains(results, property)) return property.Row(row).value;
    if (const Term* current = GetPropertyValue(engine, property, row)) {
        engine.query.SetRowValue(property, row, *current);
        return current;
    }
    if (!CanBeEvaluated(property) || !EvaluateByRules(engine, property, &row, results)) return nullptr;
    const Term* value = AnonymousIfUnbound(property.Row(row).value);
    if (value) SetPropertyValue(engine, property, row, *value);
    return value;
}

void bound_last_query(Engine& engine, TermRef goal) {
    if (!goal->functor->isSystem()) RecordGoal(engine, goal, Variables::Follow);
}

// Giving a reason protects it for the rest of the query, so no setting needs to be looked at twice.
void ResetReasons(Engine& engine) {
    for (FunctorRecord* setting : engine.query.TakeNewChanges()) ResetReason(engine, *setting);
}

void NotifyGuiStates(Engine& engine) {
    for (const FunctorRecord* setting : engine.query.SortedChanges()) NotifyGuiState(engine, *setting);
}

}  // namespace velmo::rules
