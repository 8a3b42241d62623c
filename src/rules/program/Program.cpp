/*
 * Enters clauses in their predicates and in program-wide lists, and derives default and status
 * rules from the user clauses. Add only stores a clause; GenerateRulesForClause must follow for
 * the derived rules, whereas Remove rederives the default itself. Derived rules hang from their
 * predicate by defaultRule and statusRule, not in its clause list. Changes to the user clauses
 * through Add and Remove clear numbered_, which makes RenumberClauses count afresh.
 */
#include "rules/program/Program.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "rules/support/Errors.h"

namespace velmo::rules {
namespace {

bool CanHaveOnOffDefault(const FunctorRecord& predicate) {
    return predicate.arity == 1 && predicate.isLocal() && !predicate.isProperty() && !predicate.constant;
}

/// The default that suits a clause for ON or OFF: the other of the two.
Word DefaultFor(const Clause& clause) {
    // Needs a head with an argument, which CanHaveOnOffDefault has made sure of in both callers. A
    // variable or an integer has no functor, so its word is None and it calls for no default.
    switch (clause.head->argument(0).word()) {
    case Word::On: return Word::Off;
    case Word::Off: return Word::On;
    default: return Word::None;
    }
}

}  // namespace

Clause Clause::Of(const Term& term, size_t variableCount) {
    const bool isRule = term.is(Word::Neck);
    const Term& head = isRule ? term.argument(0) : term;
    if (!head.isStructure()) Raise(ErrorCode::NotAPredicate);
    // The clause points into `term` instead of copying it, so the term must live at least as long.
    // A fact has a null body.
    return {&head, isRule ? &term.argument(1) : nullptr, static_cast<uint32_t>(variableCount)};
}

void system_predicate_check(const FunctorRecord& predicate) {
    if (predicate.isSystem()) Raise(ErrorCode::SystemPredicateRedefined, predicate.name.c_str());
}

void Program::AddSystemClause(const Clause& clause) {
    clause.predicate().flags.Set(FunctorFlag::System);
    // Entered with the predicate alone, so the clause is not in userClauses_ and RenumberClauses
    // passes it by.
    clause.predicate().clauses.push_back(&symbols_.region().Make(clause));
}

Clause& Program::Add(const Clause& clause, Place place) {
    Clause& added = symbols_.region().Make(clause);
    added.number = added.line;
    // Ranks sort as the list does: adding Last, First, Last, First gives 1, -2, 3, -4, and the
    // list holds -4, -2, 1, 3.
    added.rank = place == Place::First ? -++addedClauses_ : ++addedClauses_;
    const auto enter = [&](Vector<Clause*>& list) {
        list.insert(place == Place::First ? list.begin() : list.end(), &added);
    };
    enter(userClauses_);
    if (!added.head->is(Word::True)) enter(added.predicate().clauses);  // Images hold neutralized rules.
    numbered_ = false;
    return added;
}

void Program::Remove(Clause& clause) {
    std::erase(userClauses_, &clause);
    std::erase(clause.predicate().clauses, &clause);
    // Comes after the erasing, because it judges by the clauses left. With P(ON) and P(OFF) there
    // is no default; removing P(OFF) brings OFF back.
    RederiveDefaultRule(clause.predicate());
    numbered_ = false;
}

void Program::Neutralize(Clause& clause) {
    // Must precede the new head, through which the predicate is found. The clause stays in
    // userClauses_, so the numbers of the others do not shift.
    std::erase(clause.predicate().clauses, &clause);
    clause.head = &symbols_.Atom(Word::True);
    clause.body = nullptr;
}

void Program::CollectDependencies(const Clause& clause) {
    FunctorRecord& dependant = clause.predicate();
    if (!clause.body || dependant.arity == 0) return;
    walker_.Visit(*clause.body, [&](const Term& goal) {
        if (goal.functor->isValuePredicate() && goal.functor != &dependant) goal.functor->AddDependant(dependant);
        // Only the arguments of system goals are searched for further goals. Those of other goals
        // count as data, and a name in them makes no dependency.
        return goal.functor->isSystem();
    });
}

void Program::GenerateRulesForClause(const Clause& clause) {
    UpdateDefaultRule(clause);
    GenerateStatusRules(*clause.head);
    if (clause.body) GenerateStatusRules(*clause.body);
}

void Program::UpdateDefaultRule(const Clause& clause) {
    FunctorRecord& predicate = clause.predicate();
    if (!CanHaveOnOffDefault(predicate)) return;

    const Word wanted = DefaultFor(clause);
    // The first clause decides. P(ON) gives the default OFF, and a later P(OFF), which wants ON,
    // takes it away. A first clause P(_X) wants none but still sets the flag, so a later P(ON)
    // adds no default.
    if (!predicate.has(FunctorFlag::DefaultsDecided)) {
        predicate.flags.Set(FunctorFlag::DefaultsDecided);
        if (wanted != Word::None) SetDefaultRule(predicate, &symbols_.Atom(wanted));
    } else if (predicate.defaultRule && !predicate.defaultRule->head->argument(0).is(wanted)) {
        SetDefaultRule(predicate, nullptr);
    }
}

void Program::RederiveDefaultRule(FunctorRecord& predicate) {
    // With no clauses left there is nothing to judge by, and the default stays as it is.
    if (!CanHaveOnOffDefault(predicate) || predicate.clauses.empty()) return;
    const Word wanted = DefaultFor(*predicate.clauses.front());
    const auto agrees = [&](const Clause* clause) { return DefaultFor(*clause) == wanted; };
    if (wanted == Word::None || !std::ranges::all_of(predicate.clauses, agrees)) return;
    predicate.flags.Set(FunctorFlag::DefaultsDecided);
    SetDefaultRule(predicate, &symbols_.Atom(wanted));
}

void Program::MakeFactRule(FunctorRecord& element) {
    if (!element.defaultRule) SetDefaultRule(element, &kAnonymous);
}

void Program::SetDefaultRule(FunctorRecord& predicate, const Term* value) {
    // Clears the predicate's pointer and the list entry together, so defaultRules_ never keeps a
    // rule that its predicate has dropped.
    if (predicate.defaultRule) std::erase(defaultRules_, std::exchange(predicate.defaultRule, nullptr));
    if (!value) return;
    predicate.defaultRule =
        &symbols_.region().Make(Clause{&symbols_.Structure(predicate, {value}), &symbols_.Atom(Word::True)});
    defaultRules_.push_back(predicate.defaultRule);
}

void Program::GenerateStatusRules(const Term& term) {
    walker_.Visit(term, [&](const Term& structure) {
        FunctorRecord& predicate = *structure.functor;
        if (predicate.isValuePredicate() && !predicate.constant && !predicate.has(FunctorFlag::NoPropagate)) {
            GenerateStatusRule(predicate);
            if (predicate.isProperty()) GenerateStatusRule(*predicate.propertyBase);
        }
        // Unlike CollectDependencies, this goes into the arguments of every structure.
        return true;
    });
}

// P(_X) :- !, status(P, _X).   For a property of B:   B(_X) :: P(_Y) :- !, status(B, _X, P, _Y).
void Program::GenerateStatusRule(FunctorRecord& predicate) {
    if (predicate.statusRule) return;

    const Term* name = &symbols_.Atom(predicate.name);
    const Term* x = &symbols_.Variable(symbols_.Intern("_X"), 0);
    Clause rule{};
    const Term* status = nullptr;
    if (predicate.isProperty()) {
        const Term* y = &symbols_.Variable(symbols_.Intern("_Y"), 1);
        // The row comes last among a property's arguments, hence _Y before _X, although _X has
        // slot 0 and _Y slot 1.
        rule = {.head = &symbols_.Structure(predicate, {y, x}), .variableCount = 2};
        status = &symbols_.Structure(Word::CellStatus, {&symbols_.Atom(predicate.propertyBase->name), x, name, y});
    } else {
        rule = {.head = &symbols_.Structure(predicate, {x}), .variableCount = 1};
        status = &symbols_.Structure(Word::Status, {name, x});
    }
    rule.body = &symbols_.Structure(Word::And, {&symbols_.Atom(Word::Cut), status});
    predicate.statusRule = &symbols_.region().Make(rule);
    statusRules_.push_back(predicate.statusRule);
}

FunctorRecord& Program::replace_nopropagate_functor(const FunctorRecord& head) {
    if (head.isProperty()) Raise(ErrorCode::NoPropagateProperty);
    if (head.arity != 1) Raise(ErrorCode::NoPropagateArity);

    std::array<char, 16> serial{};
    std::snprintf(serial.data(), serial.size(), "%u", noPropagatePredicates_++);
    // The serial gives each rule a predicate of its own, and the flag keeps GenerateStatusRules
    // from making a status rule for it.
    FunctorRecord& fresh = symbols_.Setting(symbols_.ElementName(head.name.text, serial.data()));
    fresh.flags.Set(FunctorFlag::NoPropagate);
    return fresh;
}

void Program::RenumberClauses() {
    if (std::exchange(numbered_, true)) return;
    int32_t number = 0;
    // One count runs through all three lists: with 3 user clauses and 1 default rule, the first
    // status rule is number 5.
    for (const Vector<Clause*>* list : {&userClauses_, &defaultRules_, &statusRules_}) {
        for (Clause* clause : *list) clause->number = ++number;
    }
}

}  // namespace velmo::rules
