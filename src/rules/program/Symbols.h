#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "rules/program/Term.h"
#include "rules/support/Heap.h"

namespace velmo::rules {

using TermSpan = std::span<const Term* const>;

/// Is told of each name, record and term that the symbols give out, in order, while a rule text is read: what a reader
/// asked for, so that the same asking gives another handle the same program.
class SymbolLog {
public:
    virtual void Interned(std::string_view text, const Name& name) = 0;
    virtual void FunctorFound(const Name& name, int arity, const FunctorRecord* propertyBase,
                              const FunctorRecord& record) = 0;
    virtual void IntegerMade(int32_t value, const Term& term) = 0;
    virtual void VariableMade(const Name& name, size_t slot, const Term& term) = 0;
    virtual void AtomMade(const FunctorRecord& functor, const Term& term) = 0;
    virtual void CompoundMade(const Term& model, TermSpan arguments, const Term& term) = 0;

protected:
    ~SymbolLog() = default;
};

/// Makes and owns the names, functor records and terms of one handle.
class Symbols {
public:
    Name& Intern(std::string_view text);
    Name* FindName(std::string_view text) const;
    /// The name of the predicate for one option of a setting.
    Name& ElementName(std::string_view setting, std::string_view element);

    /// Finds or makes the record. Raises an error for an arity above kMaxArity.
    FunctorRecord& Functor(Name& name, int arity, FunctorRecord* propertyBase = nullptr);
    FunctorRecord& Functor(Word word) const { return *words_[static_cast<size_t>(word)]; }
    /// The one-argument record through which `name` stands for a setting.
    FunctorRecord& Setting(Name& name) { return Functor(name, 1); }
    FunctorRecord* FindSetting(std::string_view name) const;
    /// The built-in predicate or atom that images write as `code`, if any.
    FunctorRecord* FindByImageCode(uint8_t code) const { return imageCodes_[code]; }
    /// Ties a record to the word and the image code that stand for it. Of two records with one code the first counts.
    void MakeStandard(FunctorRecord& record, Word word, uint8_t imageCode);
    /// In order of creation. References stay valid as records are added; iterators do not.
    Deque<FunctorRecord>& functors() { return functors_; }

    const Term& Integer(int32_t value);
    const Term& Atom(Name& name) { return Structure(Functor(name, 0), {}); }
    const Term& Atom(std::string_view text) { return Atom(Intern(text)); }
    const Term& Atom(Word word) { return Structure(Functor(word), {}); }
    const Term& OnOff(bool on) { return Atom(on ? Word::On : Word::Off); }
    const Term& Truth(bool holds) { return Atom(holds ? Word::True : Word::Fail); }
    const Term& Variable(Name& name, size_t slot);
    const Term& Structure(FunctorRecord& functor, TermSpan arguments);
    const Term& Structure(FunctorRecord& functor, std::initializer_list<const Term*> arguments) {
        return Structure(functor, TermSpan(arguments));
    }
    const Term& Structure(Word word, std::initializer_list<const Term*> arguments) {
        return Structure(Functor(word), arguments);
    }
    const Term& List(TermSpan items, const Term& tail = kEmptyList);
    /// An and-group or a set.
    const Term& Group(TermKind kind, TermSpan members) { return WithArguments(Term{kind}, members); }
    const Term& Shared(const Term& goal);
    /// A term like `model` with other arguments.
    const Term& WithArguments(Term model, TermSpan arguments);

    /// For whatever else lives as long as the handle.
    Region& region() { return region_; }

    /// Tells `log`, until it is set to null, of what the symbols give out.
    void SetLog(SymbolLog* log) { log_ = log; }

    /// Ends the names and records that every handle makes alike as it starts.
    void EndStandardSymbols() {
        standardNames_ = names_.size();
        standardFunctors_ = functors_.size();
    }
    bool isStandard(const Name& name) const { return name.serial < standardNames_; }
    bool isStandard(const FunctorRecord& record) const { return record.serial < standardFunctors_; }

private:
    static FunctorRecord* FindFunctor(const Name& name, int arity, const FunctorRecord* propertyBase);

    Region region_;
    HashTable<std::string_view, Name*> names_;
    HashTable<int32_t, const Term*> integers_;
    Deque<FunctorRecord> functors_;
    std::array<FunctorRecord*, static_cast<size_t>(Word::Count)> words_{};
    std::array<FunctorRecord*, 256> imageCodes_{};
    SymbolLog* log_ = nullptr;
    size_t standardNames_ = 0;
    size_t standardFunctors_ = 0;
};

}  // namespace velmo::rules
