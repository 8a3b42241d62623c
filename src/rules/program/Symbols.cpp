/*
 * Gives out names, functor records and terms, making them on first request. A text leads to its
 * name, a name to a chain of records, and a record without arguments to its one atom. Integers and
 * atoms are cached, so equal ones share an address; variables and compound terms are made anew.
 * While a log is set, it hears of found objects as well as new ones.
 */
#include "rules/program/Symbols.h"

#include <ranges>

#include "rules/support/Errors.h"

namespace velmo::rules {

Name& Symbols::Intern(std::string_view text) {
    Name* name = FindName(text);
    if (!name) {
        name = &region_.Make(Name{{region_.CopyText(text), text.size()}, static_cast<uint32_t>(names_.size())});
        // The key is a view, so it must show the region's copy and not the caller's text, which
        // may go away.
        names_.emplace(name->text, name);
    }
    if (log_) log_->Interned(text, *name);
    return *name;
}

Name* Symbols::FindName(std::string_view text) const {
    const auto found = names_.find(text);
    return found == names_.end() ? nullptr : found->second;
}

Name& Symbols::ElementName(std::string_view setting, std::string_view element) {
    String text(setting);
    text += kElementSeparator;
    text += element;
    return Intern(text);
}

FunctorRecord* Symbols::FindFunctor(const Name& name, int arity, const FunctorRecord* propertyBase) {
    FunctorRecord* record = name.firstFunctor;
    while (record && (record->arity != arity || record->propertyBase != propertyBase)) record = record->nextOfName;
    return record;
}

FunctorRecord& Symbols::Functor(Name& name, int arity, FunctorRecord* propertyBase) {
    FunctorRecord* record = FindFunctor(name, arity, propertyBase);
    if (!record) {
        // Checked only when a record is made, since existing ones have passed.
        if (arity < 0 || arity > kMaxArity) RaiseIn("pl_parse_term", ErrorCode::TooManyArguments);
        const auto serial = static_cast<uint32_t>(functors_.size());
        record = &functors_.emplace_back(FunctorRecord{name, arity, propertyBase, serial, name.firstFunctor});
        name.firstFunctor = record;
        // A property is as local as its base: one of `$x` is local whatever its own name.
        record->flags.Assign(FunctorFlag::Local, (propertyBase ? propertyBase->name : name).text.starts_with('$'));
    }
    if (log_) log_->FunctorFound(name, arity, propertyBase, *record);
    return *record;
}

FunctorRecord* Symbols::FindSetting(std::string_view name) const {
    // Looks the name up without interning it, so asking for an unknown setting leaves nothing
    // behind.
    const Name* known = FindName(name);
    return known ? FindFunctor(*known, 1, nullptr) : nullptr;
}

void Symbols::MakeStandard(FunctorRecord& record, Word word, uint8_t imageCode) {
    record.word = word;
    record.imageCode = imageCode;
    if (word != Word::None) words_[static_cast<size_t>(word)] = &record;
    // A second record with the same code still carries it, but reading the code back finds the
    // first.
    if (imageCode != 0 && !imageCodes_[imageCode]) imageCodes_[imageCode] = &record;
}

const Term& Symbols::Integer(int32_t value) {
    // A missing entry appears as null and is filled through this reference.
    const Term*& term = integers_[value];
    if (!term) term = &region_.Make(Term{.kind = TermKind::Integer, .value = value});
    if (log_) log_->IntegerMade(value, *term);
    return *term;
}

const Term& Symbols::Variable(Name& name, size_t slot) {
    const Term& variable =
        region_.Make(Term{.kind = TermKind::Variable, .value = static_cast<int32_t>(slot), .name = &name});
    if (log_) log_->VariableMade(name, slot, variable);
    return variable;
}

const Term& Symbols::Structure(FunctorRecord& functor, TermSpan arguments) {
    const Term model{.kind = TermKind::Structure, .name = &functor.name, .functor = &functor};
    if (functor.arity > 0) return WithArguments(model, arguments);
    if (!functor.atom) functor.atom = &region_.Make(model);
    if (log_) log_->AtomMade(functor, *functor.atom);
    return *functor.atom;
}

const Term& Symbols::List(TermSpan items, const Term& tail) {
    const Term* list = &tail;
    // Built from the back, as a cell needs its tail first: for a and b, the cell of b is made
    // before that of a. Without items the answer is `tail` itself.
    for (const Term* item : items | std::views::reverse) {
        list = &WithArguments(Term{TermKind::ListCell}, std::array{item, list});
    }
    return *list;
}

const Term& Symbols::Shared(const Term& goal) {
    // Every call makes a new SharedGoal with its own status, so clauses share a goal only by
    // holding the same term.
    return region_.Make(Term{.kind = TermKind::Shared, .shared = &region_.Make(SharedGoal{&goal})});
}

const Term& Symbols::WithArguments(Term model, TermSpan arguments) {
    // Copied because the caller's span may be temporary, like the array in List.
    model.arguments = region_.Copy(arguments);
    const Term& term = region_.Make(model);
    if (log_) log_->CompoundMade(model, arguments, term);
    return term;
}

}  // namespace velmo::rules
