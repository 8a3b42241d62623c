/*
 * Rewrites rule bodies after reading, in two separate passes. The first does the work flagged in a
 * clause's pending set: special goals give way to truth values or plainer goals, waits move from
 * the body to the records of the settings, and element goals give rise to generated rules. The
 * second ignores the flags and settles one-argument goals from the constant of their functor. Both
 * finish by simplifying bodies, since the replacements leave truth values behind.
 */
#include "rules/load/ProgramPass.h"

#include "rules/load/ElementRules.h"
#include "rules/load/RuleRewriting.h"

namespace velmo::rules {
namespace {

// The default also catches words that name no environment, so a caller has to test with
// IsEnvironmentWord first.
bool Holds(const Environment& environment, Word word) {
    switch (word) {
    case Word::WinNT: return environment.winNT;
    case Word::Win2k: return environment.win2k;
    case Word::Folverin: return environment.folverin;
    case Word::Sdk: return environment.sdk;
    default: return environment.win9x;
    }
}

const Term& ReplaceEnvironmentWords(Engine& engine, const Term& body) {
    return engine.walker.Rewrite(body, [&](const Term& goal) -> const Term* {
        return IsEnvironmentWord(goal.word()) ? &engine.symbols.Truth(Holds(engine.environment, goal.word())) : nullptr;
    });
}

const Term& ExpandSelect(Engine& engine, const Term& body) {
    Symbols& symbols = engine.symbols;
    return engine.walker.Rewrite(body, [&](const Term& goal) -> const Term* {
        const bool enables = goal.is(Word::SelectEnable);
        if (!enables && !goal.is(Word::SelectShow)) return nullptr;

        const Term* setting = goal.arguments[0];
        // A lone atom is wrapped into a list of one, so a is passed on as [a], while a list goes
        // through as it is.
        const Term* chosen = goal.argument(1).isAtom() ? &symbols.List(goal.arguments.last(1)) : goal.arguments[1];
        return &symbols.Structure(
            Word::And, {&symbols.Structure(enables ? Word::DisableElement : Word::HideElement, {setting, &kAnonymous}),
                        &symbols.Structure(enables ? Word::EnableElement : Word::ShowElement, {setting, chosen})});
    });
}

void WaitFor(Symbols& symbols, FunctorRecord& waiting, const Term& settings) {
    if (!settings.is(TermKind::ListCell)) Raise(ErrorCode::WaitNeedsList);
    ForEachListItem(settings, [&](const Term& item) {
        if (item.is(TermKind::EmptyList)) return;
        if (!item.isAtom()) Raise(item.isStructure() ? ErrorCode::WaitElementNotAtom : ErrorCode::WaitNeedsList);
        FunctorRecord& awaited = symbols.Setting(*item.name);
        // The link is entered on both records, so it can be followed from either side.
        waiting.waitsFor.push_back(&awaited);
        awaited.AddDependant(waiting);
    });
}

const Term& replace_wait(Engine& engine, const FunctorRecord& head, const Term& body) {
    return engine.walker.Rewrite(body, [&](const Term& goal) -> const Term* {
        if (!goal.is(Word::Wait)) return nullptr;
        WaitFor(engine.symbols, engine.symbols.Setting(head.name), goal.argument(0));
        return &engine.symbols.Truth(true);
    });
}

void FinishRule(Engine& engine, Clause& rule, ClauseFlags work) {
    using enum ClauseFlag;
    if (work.has(EnvironmentWords)) rule.body = &ReplaceEnvironmentWords(engine, *rule.body);
    // Expansion comes before the element goals are handled below, because it produces such goals
    // itself.
    if (work.has(Select)) rule.body = &ExpandSelect(engine, *rule.body);
    if (work.has(Wait)) rule.body = &replace_wait(engine, rule.predicate(), *rule.body);
    if (work.has({Simplify, Select, EnvironmentWords})) rule.body = &SimplifyBody(engine, *rule.body);
    if (!work.has(ElementGoals)) return;

    // Generation needs the element goals still in the body, so it comes before their removal. A
    // body reduced to true would make the rule hold for whatever its head matches, hence the
    // neutralizing.
    GenerateElementRules(engine, rule);
    rule.body = &SimplifyBody(engine, RemoveElementGoals(engine, *rule.body));
    if (rule.body->is(Word::True)) engine.program.Neutralize(rule);
}

/// What `goal` comes to, or null when that depends on more than constants.
const Term* OutcomeOf(Symbols& symbols, const Term& goal) {
    if (goal.functor->arity != 1) return nullptr;
    const Term& argument = goal.argument(0);
    if (argument.is(TermKind::Anonymous)) return &symbols.Truth(true);

    // If the constant is x, a goal on x becomes true, one on the atom y becomes false, and one on
    // a variable V becomes a unification of V with x. Atomic terms are compared by address, which
    // relies on equal ones being the same object.
    const Term* constant = goal.functor->constant;
    if (!constant) return nullptr;
    if (argument.is(TermKind::Variable)) return &symbols.Structure(Word::Unify, {&argument, constant});
    return argument.isAtomic() ? &symbols.Truth(&argument == constant) : &goal;
}

}  // namespace

void PreprocessProgram(Engine& engine) {
    // The generated rules are appended meanwhile, and need no processing.
    const Vector<Clause*>& clauses = engine.program.userClauses();
    // The count is taken before the loop, which keeps appended rules out. Indexing stays valid
    // when appending moves the vector's storage; iterators would not.
    for (size_t i = 0, count = clauses.size(); i < count; ++i) {
        Clause& clause = *clauses[i];
        if (clause.pending.empty()) continue;
        engine.line = clause.line;
        // The exchange empties the flags before FinishRule starts, so an error in it leaves none
        // behind.
        FinishRule(engine, clause, std::exchange(clause.pending, {}));
    }
}

void SubstituteConstants(Engine& engine) {
    const auto outcome = [&](const Term& goal) { return OutcomeOf(engine.symbols, goal); };
    for (Clause* clause : engine.program.userClauses()) {
        if (clause->body) clause->body = &SimplifyBody(engine, engine.walker.Rewrite(*clause->body, outcome));
    }
}

}  // namespace velmo::rules
