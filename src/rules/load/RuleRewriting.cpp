/*
 * Turns the special words in a freshly read rule's body into goals about the head's predicate, and
 * works out arithmetic on integers. PreprocessRule leads: it checks the goals that are written out
 * in full, lets preprocessor_check collect flags for the kinds of word present, and runs just the
 * passes those flags call for. Each pass answers a body that replaces the old one, so the next
 * pass works on its result. Constants and reason marks go into the head's FunctorRecord, which the
 * predicate's rules share. SimplifyBody is a separate step that clears away leftover `true` and
 * `fail` goals.
 */
#include "rules/load/RuleRewriting.h"

#include <algorithm>

#include "rules/support/Arithmetic.h"

namespace velmo::rules {
namespace {

/// A word that sets a state of the rule's head, and the goal that it stands for.
struct StateWord {
    Word word;
    Word goal;
    bool on;
};

// Opposite words share a goal and differ in `on`: `Hide` in a rule for P with arity 1 becomes
// ShowGoal(P, 1, OFF).
constexpr StateWord kStateWords[] = {
    {Word::Enable, Word::EnableGoal, true},
    {Word::Disable, Word::EnableGoal, false},
    {Word::Show, Word::ShowGoal, true},
    {Word::Hide, Word::ShowGoal, false},
    {Word::ReadOnly, Word::ReadOnlyGoal, true},
    {Word::Writable, Word::ReadOnlyGoal, false},
    {Word::Unsupported, Word::UnsupportedGoal, true},
};

const StateWord* FindStateWord(Word word) {
    const auto found = std::ranges::find(kStateWords, word, &StateWord::word);
    return found == std::end(kStateWords) ? nullptr : found;
}

bool IsExplicitStateGoal(Word word) {
    return word == Word::EnableGoal || word == Word::ShowGoal || word == Word::ReadOnlyGoal;
}

// Names are interned, so comparing addresses is enough. The arity of the argument plays no part.
bool IsAbout(const Term& goal, const FunctorRecord& head) {
    return goal.argument(0).isStructure() && goal.argument(0).name == &head.name;
}

void MarkReasonBearing(Engine& engine, const FunctorRecord& head) {
    engine.symbols.Setting(head.name).flags.Set(FunctorFlag::ReasonBearing);
}

ClauseFlags FlagsOfReadingWord(Word word) {
    if (FindStateWord(word) || word == Word::SetReason || word == Word::CopyReason) return ClauseFlag::StateWords;
    if (word == Word::Reason) return ClauseFlag::ReasonWord;
    // These also ask for Simplify, because replace_enable can put `true` in their place.
    if (word == Word::Constant || IsExplicitStateGoal(word)) return {ClauseFlag::StateWords, ClauseFlag::Simplify};
    if (IsFoldable(word)) return ClauseFlag::Arithmetic;
    if (word == Word::SelectEnable || word == Word::SelectShow) return {ClauseFlag::Select, ClauseFlag::ElementGoals};
    return {};
}

ClauseFlags FlagsOfProgramWord(Word word) {
    if (word == Word::Wait) return {ClauseFlag::Wait, ClauseFlag::Simplify};
    if (IsElementGoal(word)) return ClauseFlag::ElementGoals;
    if (IsEnvironmentWord(word)) return ClauseFlag::EnvironmentWords;
    return {};
}

/// goal(H, N, value), where H and N are the name and the arity of `head`.
const Term& GoalAbout(Symbols& symbols, const FunctorRecord& head, Word goal, const Term& value) {
    return symbols.Structure(goal, {&symbols.Atom(head.name), &symbols.Integer(head.arity), &value});
}

const Term& ReplaceReasonWord(Engine& engine, const FunctorRecord& head, const Term& word) {
    Symbols& symbols = engine.symbols;
    const Term& reason = word.argument(0);
    const bool copies = word.is(Word::CopyReason);
    // CopyReason takes only an atom, the other words any atomic term or a variable. The test
    // precedes the marking, so a bad reason leaves the head's flags alone.
    if (!(copies ? reason.isAtom() : reason.isAtomic() || reason.is(TermKind::Variable))) {
        Raise(ErrorCode::BadReason, word.name->c_str());
    }
    // gui_header_check_sub marks only for reason goals spelled out in full, so a reason word has
    // to mark the head here.
    MarkReasonBearing(engine, head);
    if (copies) return symbols.Structure(Word::CopyReasonGoal, {&symbols.Atom(head.name), &reason});
    return GoalAbout(symbols, head, word.is(Word::Reason) ? Word::ReasonGoal : Word::SetReasonGoal, reason);
}

// `$max(5) :- constant` makes 5 the constant of `$max`. The record points at the head's own
// argument, so that term must live as long as the constant is used. A local predicate of another
// arity gets neither a constant nor an error.
void MakeConstant(const Term& head) {
    FunctorRecord& predicate = *head.functor;
    if (!predicate.isLocal()) Raise(ErrorCode::ConstantNotLocal);
    if (predicate.arity != 1) return;
    if (!head.argument(0).isAtomic()) Raise(ErrorCode::BadConstantValue);
    predicate.constant = &head.argument(0);
}

const Term& replace_reason(Engine& engine, const FunctorRecord& head, const Term& body) {
    return engine.walker.Rewrite(body, [&](const Term& goal) -> const Term* {
        return goal.is(Word::Reason) ? &GoalAbout(engine.symbols, head, Word::ReasonGoal, goal.argument(0)) : nullptr;
    });
}

/// The value of a foldable operation. A unary one has its operand in both `a` and `b`.
const Term& Fold(Symbols& symbols, Word operation, int32_t a, int32_t b) {
    const auto number = [&](arithmetic::Result result) -> const Term& {
        // An empty result becomes an error, so 1 / 0 is refused when the rule is loaded.
        if (!result) Raise(ErrorCode::DivisionByZero);
        return symbols.Integer(*result);
    };
    switch (operation) {
    case Word::Plus: return number(arithmetic::Add(a, b));
    case Word::Minus: return number(arithmetic::Subtract(a, b));
    case Word::Times: return number(arithmetic::Multiply(a, b));
    case Word::Quotient: return number(arithmetic::Divide(a, b));
    case Word::Mod: return number(arithmetic::Remainder(a, b));
    case Word::BitAnd: return number(a & b);
    case Word::BitOr: return number(a | b);
    case Word::Positive: return number(a);
    // Going through Subtract gives the smallest integer the same treatment as binary minus, where
    // a plain -a would be undefined.
    case Word::Negative: return number(arithmetic::Subtract(0, a));
    case Word::Complement: return number(~a);
    case Word::NotEqual: return symbols.Truth(a != b);
    case Word::Less: return symbols.Truth(a < b);
    case Word::Greater: return symbols.Truth(a > b);
    case Word::LessOrEqual: return symbols.Truth(a <= b);
    case Word::GreaterOrEqual: return symbols.Truth(a >= b);
    // Whatever has no case above is compared for equality, so a new foldable word needs its own
    // case.
    default: return symbols.Truth(a == b);
    }
}

// Works from the leaves up: in 1 + 2 * 3 the product becomes 6 first, which leaves 1 + 6 with two
// integers and so gives 7. One operand that is not an integer keeps its operation as it stands,
// though its other operands may have been folded.
const Term& FoldConstants(Engine& engine, const Term& term) {
    const Term& folded =
        engine.walker.MapChildren(term, [&](const Term& child) -> const Term& { return FoldConstants(engine, child); });
    if (!IsFoldable(folded.word()) || !std::ranges::all_of(folded.arguments, &Term::isInteger)) return folded;
    return Fold(engine.symbols, folded.word(), folded.arguments.front()->value, folded.arguments.back()->value);
}

/// A conjunction or disjunction is settled by a `decisive` operand, and a `neutral` one drops out of it.
const Term& SimplifyPair(const Term& pair, Word decisive, Word neutral) {
    const Term& left = pair.argument(0);
    const Term& right = pair.argument(1);
    // For a conjunction, (true, G) gives G and (G, fail) gives fail, so G is dropped without being
    // run.
    if (left.is(neutral) || right.is(decisive)) return right;
    if (right.is(neutral) || left.is(decisive)) return left;
    return pair;
}

const Term& SimplifyAndGroup(Symbols& symbols, const Term& group) {
    Vector<const Term*> goals;
    for (const Term* goal : group.arguments) {
        if (goal->is(Word::Fail)) return *goal;
        if (!goal->is(Word::True)) goals.push_back(goal);
    }
    // An unchanged group is answered as it is, without building a new term. Otherwise [a, true, b]
    // becomes [a, b], and [true, true] becomes plain `true`.
    if (goals.size() == group.arguments.size()) return group;
    return goals.empty() ? symbols.Truth(true) : symbols.Group(TermKind::AndGroup, goals);
}

}  // namespace

void PreprocessRule(Engine& engine, Clause& rule) {
    const FunctorRecord& head = rule.predicate();
    if (head.constant && rule.body->isStructure()) Raise(ErrorCode::ConstantRedefined, head.name.c_str(), head.arity);
    // This has to see the body before it is rewritten. Goals made by replace_enable carry the
    // head's real arity, so a `Disable` in a rule for a predicate of arity 2 would otherwise be
    // refused as an explicit goal.
    gui_header_check_sub(engine, head, *rule.body);

    rule.pending = preprocessor_check(engine, rule, RuleOrigin::Text);
    if (rule.pending.has(ClauseFlag::StateWords)) rule.body = &replace_enable(engine, *rule.head, *rule.body);
    // The pass above turns `Reason` too, so this one matters for bodies that have no state words.
    if (rule.pending.has(ClauseFlag::ReasonWord)) rule.body = &replace_reason(engine, head, *rule.body);
    if (rule.pending.has(ClauseFlag::Arithmetic)) {
        rule.body = &FoldConstants(engine, *rule.body);
        // Folding does not shorten conjunctions: `constant, 1 < 2` has become `true, true` by now,
        // which is not plain `true`, and raises the error.
        if (head.constant && !rule.body->is(Word::True)) Raise(ErrorCode::ComplexConstantRule);
    }
}

void gui_header_check_sub(Engine& engine, const FunctorRecord& head, const Term& body) {
    engine.walker.Visit(body, [&](const Term& goal) {
        const bool givesReason = goal.is(Word::SetReasonGoal) || goal.is(Word::CopyReasonGoal);
        if (!givesReason && !IsExplicitStateGoal(goal.word())) return true;
        if (givesReason) MarkReasonBearing(engine, head);
        if (head.arity != 1 || !IsAbout(goal, head)) {
            Raise(ErrorCode::DifferentTarget, goal.name->c_str(), goal.functor->arity);
        }
        return false;
    });
}

ClauseFlags preprocessor_check(Engine& engine, const Clause& rule, RuleOrigin origin) {
    constexpr ClauseFlags kAboutTheHead{ClauseFlag::StateWords, ClauseFlag::ReasonWord, ClauseFlag::Wait};

    ClauseFlags found;
    engine.walker.Visit(*rule.body, [&](const Term& goal) {
        const Word word = goal.word();
        ClauseFlags flags = origin == RuleOrigin::Text ? FlagsOfReadingWord(word) : ClauseFlags{};
        // Program words are looked up only where no reading word matched, and not at all when the
        // engine runs without preprocessing.
        if (flags.empty() && !engine.has(kQvxNoPreprocessing)) flags = FlagsOfProgramWord(word);
        if (flags.empty()) return true;

        // An explicit state goal carries the StateWords flag as well, so it needs its own
        // exemption to stay allowed in a property's rule.
        if (rule.predicate().isProperty() && flags.has(kAboutTheHead) && !IsExplicitStateGoal(word)) {
            Raise(ErrorCode::WordInProperty, goal.name->c_str(), goal.functor->arity);
        }
        if (word == Word::Constant) engine.constantsSeen = true;
        found.Set(flags);
        // The operands of a flagged goal need no look of their own: for 1 + 2 * 3 the flag from
        // the outer sum is enough, since FoldConstants descends by itself.
        return false;
    });
    return found;
}

const Term& replace_enable(Engine& engine, const Term& head, const Term& body) {
    Symbols& symbols = engine.symbols;
    const FunctorRecord& predicate = *head.functor;
    return engine.walker.Rewrite(body, [&](const Term& goal) -> const Term* {
        const Word word = goal.word();
        if (const StateWord* state = FindStateWord(word)) {
            return &GoalAbout(symbols, predicate, state->goal, symbols.OnOff(state->on));
        }
        if (word == Word::Reason || word == Word::SetReason || word == Word::CopyReason) {
            return &ReplaceReasonWord(engine, predicate, goal);
        }
        // A state goal about another predicate becomes `true` and so has no effect. PreprocessRule
        // has already had such goals refused by gui_header_check_sub.
        if (IsExplicitStateGoal(word)) return IsAbout(goal, predicate) ? &goal : &symbols.Truth(true);
        if (word != Word::Constant) return nullptr;
        MakeConstant(head);
        return &symbols.Truth(true);
    });
}

// Children come first, so a result can travel upwards: in `(true, fail) | G` the conjunction
// becomes `fail`, and then the whole becomes G.
const Term& SimplifyBody(Engine& engine, const Term& body) {
    const Term& term =
        engine.walker.MapChildren(body, [&](const Term& child) -> const Term& { return SimplifyBody(engine, child); });
    if (term.is(Word::And)) return SimplifyPair(term, Word::Fail, Word::True);
    if (term.is(Word::Bar)) return SimplifyPair(term, Word::True, Word::Fail);
    if (term.is(Word::Not) && (term.argument(0).is(Word::True) || term.argument(0).is(Word::Fail))) {
        return engine.symbols.Truth(term.argument(0).is(Word::Fail));
    }
    return term.is(TermKind::AndGroup) ? SimplifyAndGroup(engine.symbols, term) : term;
}

}  // namespace velmo::rules
