/*
 * Rewrites the bodies of user clauses in place, in steps whose order matters. Shared goals are
 * built first, over the whole symbol table; then member tests are merged rule by rule, and a body
 * that is still a conjunction is flattened into a group. The merging looks for binary
 * conjunctions, so it has to run before the flattening. Its variable counts look inside shared
 * goals, since a use hidden there must also prevent a merge.
 */
#include "rules/load/Preparation.h"

#include "rules/load/SharedGoals.h"

namespace velmo::rules {
namespace {

/// Turns P(_V), member(_V, [a, b]) into P({a, b}) where nothing else uses _V.
class MemberTestRewriter {
public:
    MemberTestRewriter(Engine& engine, const Clause& rule) : engine_(engine), occurrences_(rule.variableCount) {
        CountVariables(*rule.head);
        CountVariables(*rule.body);
    }

    const Term& RewriteMemberTests(const Term& body) {
        return engine_.walker.Rewrite(body, [&](const Term& term) { return RewriteConjunction(term); });
    }

private:
    // Counts uses by slot, through list items and arguments alike. A term that is handed back as
    // its own item is recognized by its address and its arguments are walked instead; recursing on
    // it again would not end.
    void CountVariables(const Term& term) {
        engine_.limit.Step();
        if (term.is(TermKind::Variable)) ++occurrences_[term.value];
        if (term.is(TermKind::Shared)) CountVariables(*term.shared->goal);
        ForEachListItem(term, [&](const Term& item) {
            if (&item != &term) return CountVariables(item);
            for (const Term* argument : item.arguments) CountVariables(*argument);
        });
    }

    const Term* RewriteConjunction(const Term& term) {
        if (!term.is(Word::And)) return nullptr;
        engine_.limit.Step();
        const Term& rest = term.argument(1);
        if (!rest.is(Word::And)) return Merge(term.argument(0), rest);

        // For p(_V), member(_V, [a, b]), q the first two become p({a, b}), and the remainder q is
        // rewritten here, so that a pair further along is merged too.
        const Term* merged = Merge(term.argument(0), rest.argument(0));
        if (!merged) return nullptr;
        return &engine_.symbols.Structure(Word::And, {merged, &RewriteMemberTests(rest.argument(1))});
    }

    /// The one goal that does the work of `read` and `test`, if there is one.
    const Term* Merge(const Term& read, const Term& test) {
        const bool negated = test.is(Word::Not);
        const Term& member = negated ? test.argument(0) : test;
        if (!read.isStructure() || read.functor->arity != 1 || !member.is(Word::Member)) return nullptr;
        if (!IsOnlyUse(read.argument(0), member.argument(0)) || !member.argument(1).is(TermKind::ListCell)) {
            return nullptr;
        }

        // A property goal has arity 1 but carries its row as a second argument, so the arguments
        // are copied whole and just the front one is replaced.
        Vector<const Term*> arguments(read.arguments.begin(), read.arguments.end());
        arguments.front() = &SetOf(member.argument(1));
        const Term* goal = &engine_.symbols.WithArguments(read, arguments);
        return negated ? &engine_.symbols.Structure(Word::Not, {goal}) : goal;
    }

    // Two occurrences mean one in the read and one in the test. With _V in the head as well the
    // count is 3 and the goals stay apart, because the merged goal no longer binds _V.
    bool IsOnlyUse(const Term& first, const Term& second) const {
        return first.is(TermKind::Variable) && second.is(TermKind::Variable) && first.value == second.value &&
               occurrences_[first.value] == 2;
    }

    const Term& SetOf(const Term& list) {
        Vector<const Term*> members;
        ForEachListItem(list, [&](const Term& item) {
            if (item.isAtomic()) members.push_back(&item);
        });
        return engine_.symbols.Group(TermKind::Set, members);
    }

    Engine& engine_;
    Vector<uint32_t> occurrences_;
};

const Term& MakeAndGroup(Engine& engine, const Term& conjunction) {
    Vector<const Term*> goals;
    Vector<const Term*> pending{&conjunction};
    while (!pending.empty()) {
        const Term& term = *pending.back();
        pending.pop_back();
        if (term.is(Word::And)) {
            // Pushing in reverse lets the left goal be popped first, so a, (b, c) yields a, b, c
            // in source order.
            pending.insert(pending.end(), term.arguments.rbegin(), term.arguments.rend());
        } else if (term.isStructure() || term.is(TermKind::Shared)) {
            goals.push_back(&term);
        }
    }
    return engine.symbols.Group(TermKind::AndGroup, goals);
}

}  // namespace

void PrepareProgram(Engine& engine) {
    for (FunctorRecord& predicate : engine.symbols.functors()) BuildSharedNodes(engine, predicate);

    for (Clause* rule : engine.program.userClauses()) {
        if (!rule->body) continue;
        if (rule->variableCount > 0) rule->body = &MemberTestRewriter(engine, *rule).RewriteMemberTests(*rule->body);
        if (rule->body->is(Word::And)) rule->body = &MakeAndGroup(engine, *rule->body);
    }
}

}  // namespace velmo::rules
