#pragma once

#include "rules/program/Clause.h"
#include "rules/program/TermWalker.h"

namespace velmo::rules {

/// Raises an error if `predicate` is one that rule texts may not define.
void system_predicate_check(const FunctorRecord& predicate);

/// The clauses of one handle, with the rules and the dependencies that follow from them. A removed clause stays in
/// memory, so a call that is running it is not disturbed.
class Program {
public:
    enum class Place { First, Last };

    Program(Symbols& symbols, TermWalker& walker) : symbols_(symbols), walker_(walker) {}

    /// Adds a clause of the engine's own, which makes its predicate a system predicate.
    void AddSystemClause(const Clause& clause);
    /// Adds a user clause to the program and to its predicate, and does nothing else.
    Clause& Add(const Clause& clause, Place place = Place::Last);
    /// Removes a user clause and gives its predicate the default that the remaining clauses call for.
    void Remove(Clause& clause);
    /// Turns a rule into the fact `true`, which defines nothing but keeps its place in listings and images.
    void Neutralize(Clause& clause);

    /// Makes the head of a rule a dependant of every one-argument predicate that its body mentions.
    void CollectDependencies(const Clause& clause);
    /// Keeps the ON or OFF default of the head's predicate right, and generates the status rules that the clause needs.
    void GenerateRulesForClause(const Clause& clause);
    /// Generates the status rule of every one-argument predicate in `term` that has none yet.
    void GenerateStatusRules(const Term& term);
    /// Gives an option's predicate the rule P(_) :- true, under which the option is offered when no other rule holds.
    void MakeFactRule(FunctorRecord& element);

    /// A new predicate for one rule whose head is "$$".
    FunctorRecord& replace_nopropagate_functor(const FunctorRecord& head);

    /// Numbers the clauses as the listing does, if any were added or removed since the last time.
    void RenumberClauses();

    const Vector<Clause*>& userClauses() const { return userClauses_; }
    const Vector<Clause*>& defaultRules() const { return defaultRules_; }
    const Vector<Clause*>& statusRules() const { return statusRules_; }

private:
    void UpdateDefaultRule(const Clause& clause);
    void RederiveDefaultRule(FunctorRecord& predicate);
    void SetDefaultRule(FunctorRecord& predicate, const Term* value);
    void GenerateStatusRule(FunctorRecord& predicate);

    Symbols& symbols_;
    TermWalker& walker_;
    Vector<Clause*> userClauses_;
    Vector<Clause*> defaultRules_;
    Vector<Clause*> statusRules_;
    int64_t addedClauses_ = 0;
    uint32_t noPropagatePredicates_ = 0;
    bool numbered_ = true;
};

}  // namespace velmo::rules
