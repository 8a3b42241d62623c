/*
 * Gives each option named by an element goal a rule of its own. GenerateElementRules collects the
 * element goals of a rule body, works out the options each goal names, and for every such pair
 * rewrites the whole body from the viewpoint of that option. The result is simplified, dropped if
 * it comes to `fail`, and otherwise added to the program, entered in the dependencies and
 * completed with further rules. RemoveElementGoals strips the goals from a body.
 */
#include "rules/load/ElementRules.h"

#include <algorithm>

#include "rules/load/RuleRewriting.h"

namespace velmo::rules {
namespace {

Vector<const Term*> CollectElementGoals(Engine& engine, const Term& body) {
    Vector<const Term*> goals;
    engine.walker.Visit(body, [&](const Term& goal) {
        if (!IsElementGoal(goal.word())) return true;
        goals.push_back(&goal);
        return false;
    });
    return goals;
}

/// The option keywords of `setting`. The host is asked until it has answered once.
Vector<Name*> AllElements(Engine& engine, FunctorRecord& setting) {
    // An empty answer is kept too, so the host is not asked again; only when it gives no answer is
    // the question repeated on the next call.
    if (setting.elements) return *setting.elements;
    const auto options = engine.host.Options(setting);
    if (!options) return {};

    Vector<Name*> names;
    for (const OptionRow& option : *options) {
        if (option.keyword) names.push_back(&engine.symbols.Intern(HostName(option.keyword)));
    }
    return setting.elements.emplace(std::move(names));
}

/// Visits the atoms of an element list, an atom that ends it included.
template <typename Visit>
void ForEachListedElement(Engine& engine, const Term& list, Visit&& visit) {
    // For [a,_X|b] this visits a, passes over _X and ends with b. A lone atom skips the loop and
    // is visited as well, which Concerns relies on for goals that name one option.
    const Term* rest = &list;
    for (; rest->is(TermKind::ListCell); rest = &rest->tail()) {
        engine.limit.Step();
        if (rest->head().isAtom()) {
            visit(*rest->head().name);
        } else if (!rest->head().is(TermKind::Variable)) {
            Raise(ErrorCode::IllegalElement);
        }
    }
    if (rest->isAtom()) visit(*rest->name);
}

/// The options that the element goal `goal` names, each once.
Vector<Name*> collect_element_control(Engine& engine, const Term& goal) {
    const auto refuse = [&](int argument) {
        Raise(ErrorCode::IllegalOperand, goal.name->c_str(), goal.functor->arity, argument);
    };
    const Term& setting = goal.argument(0);
    const Term& elements = goal.argument(1);
    if (!setting.isStructure() || setting.functor->isProperty()) refuse(1);

    Vector<Name*> names;
    // A goal that is not a state goal must name one atom; a state goal takes "_" for all options
    // of the setting, or a list.
    if (!IsElementStateGoal(goal.word())) {
        if (!elements.isAtom()) refuse(2);
        names.push_back(elements.name);
    } else if (elements.is(TermKind::Anonymous)) {
        names = AllElements(engine, engine.symbols.Setting(*setting.name));
    } else {
        if (!elements.is(TermKind::ListCell)) refuse(2);
        ForEachListedElement(engine, elements, [&](Name& name) { names.push_back(&name); });
    }
    // unique removes only neighbours, so equal pointers must be brought together first. The rules
    // therefore come in the order of the serials, not of the list.
    std::ranges::sort(names, kBySerial);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

bool Concerns(Engine& engine, const Term& elements, const Name& element) {
    bool concerned = elements.is(TermKind::Anonymous);
    // Names are interned, so comparing addresses is enough.
    ForEachListedElement(engine, elements, [&](const Name& name) { concerned |= &name == &element; });
    return concerned;
}

/// The word that says for the option's own predicate what `goal` says about the option. A state goal names its options
/// by a list or by "_"; one that names a single option alone says nothing (the goal itself is refused as it is read).
const Term& ElementGoalValue(Symbols& symbols, const Term& goal) {
    if (IsElementStateGoal(goal.word()) && goal.argument(1).isAtom()) return symbols.Truth(true);
    const auto reasonWord = [&](Word word) -> const Term& {
        const Term& reason = goal.argument(2);
        // A structure is cut down to the atom of its name; any other term is passed on unchanged.
        return symbols.Structure(word, {reason.isStructure() ? &symbols.Atom(*reason.name) : &reason});
    };
    switch (goal.word()) {
    case Word::EnableElement: return symbols.Atom(Word::Enable);
    case Word::DisableElement: return symbols.Atom(Word::Disable);
    case Word::ShowElement: return symbols.Atom(Word::Show);
    case Word::HideElement: return symbols.Atom(Word::Hide);
    case Word::UnsupportedElement: return symbols.Atom(Word::Unsupported);
    case Word::SetReasonElement: return reasonWord(Word::SetReason);
    case Word::CopyReasonElement: return reasonWord(Word::CopyReason);
    default: return reasonWord(Word::Reason);
    }
}

/// `body` as it concerns one option: its goals about that option become words, its other element goals `true`.
const Term& element_in_p(Engine& engine, const Term& setting, const Term& body, const Name& element) {
    Symbols& symbols = engine.symbols;
    // For option E of S, `a(on), disable_element(S,[E,F]), hide_element(S,[F])` becomes `a(on),
    // disable, true`. Returning nullptr puts nothing in the goal's place.
    return engine.walker.Rewrite(body, [&](const Term& goal) -> const Term* {
        if (!IsElementGoal(goal.word())) return nullptr;
        if (goal.argument(0).functor != setting.functor || !Concerns(engine, goal.argument(1), element)) {
            return &symbols.Truth(true);
        }
        // Set for any goal that matches, not just for those that carry a reason.
        symbols.Setting(*setting.name).flags.Set(FunctorFlag::ReasonBearing);
        return &ElementGoalValue(symbols, goal);
    });
}

void GenerateElementRule(Engine& engine, const Clause& source, const Term& setting, const Name& element) {
    Symbols& symbols = engine.symbols;
    FunctorRecord& predicate = symbols.Setting(symbols.ElementName(setting.name->text, element.text));
    const Term& head = symbols.Structure(predicate, {&kAnonymous});
    const Term& anyValue = symbols.Structure(symbols.Setting(*setting.name), {&kAnonymous});
    const Term& words =
        symbols.Structure(Word::And, {&anyValue, &element_in_p(engine, setting, *source.body, element)});
    // replace_enable works on the words that element_in_p has left, so the body must be rewritten
    // first and simplified last.
    const Term& body = SimplifyBody(engine, replace_enable(engine, head, words));
    if (body.is(Word::Fail)) return;

    // The body still uses the variables of the source rule, so their count is taken over; the head
    // adds none, as its argument is anonymous.
    const Clause& rule =
        engine.program.Add({.head = &head, .body = &body, .variableCount = source.variableCount, .line = source.line});
    engine.program.CollectDependencies(rule);
    CompleteElementRule(engine, rule);
}

}  // namespace

void GenerateElementRules(Engine& engine, const Clause& rule) {
    for (const Term* goal : CollectElementGoals(engine, *rule.body)) {
        for (const Name* element : collect_element_control(engine, *goal)) {
            GenerateElementRule(engine, rule, goal->argument(0), *element);
        }
    }
}

// The rule must have a body; a fact cannot be passed.
void CompleteElementRule(Engine& engine, const Clause& rule) {
    engine.program.GenerateStatusRules(*rule.body);
    engine.program.MakeFactRule(rule.predicate());
}

const Term& RemoveElementGoals(Engine& engine, const Term& body) {
    return engine.walker.Rewrite(body, [&](const Term& goal) -> const Term* {
        return IsElementGoal(goal.word()) ? &engine.symbols.Truth(true) : nullptr;
    });
}

}  // namespace velmo::rules
