#pragma once

#include "rules/Engine.h"
#include "rules/run/Unify.h"

namespace velmo::rules {

/// One call of a built-in predicate, as its handler sees it. Handlers fail, rather than raise an error, on an argument
/// of the wrong kind; the caller undoes the bindings of a handler that fails.
class BuiltinCall {
public:
    BuiltinCall(Engine& engine, TermRef goal, ResultSet results) : engine(engine), results(results), goal_(goal) {}

    /// The argument as the rule spells it.
    TermRef written(size_t index) const { return goal_.argument(index); }
    /// What the argument stands for.
    TermRef resolved(size_t index) const { return engine.bindings.DerefTerm(written(index)); }

    /// The name of the argument if it stands for an atom.
    Name* atom(size_t index) const { return NameIfAtom(*resolved(index)); }
    /// The name of the argument if it is spelt as an atom.
    Name* writtenAtom(size_t index) const { return NameIfAtom(*written(index)); }

    std::optional<int32_t> integer(size_t index) const {
        const Term& term = *resolved(index);
        return term.isInteger() ? std::optional(term.value) : std::nullopt;
    }

    /// True for ON and false for OFF.
    std::optional<bool> onOff(size_t index) const {
        const Term& term = *resolved(index);
        return term.is(Word::On) || term.is(Word::Off) ? std::optional(term.is(Word::On)) : std::nullopt;
    }

    /// The setting that the argument names, if it stands for an atom or a structure.
    FunctorRecord* setting(size_t index) const {
        const Term& term = *resolved(index);
        return term.isStructure() ? &engine.symbols.Setting(*term.name) : nullptr;
    }

    /// Each unifies the argument with a result, and fails when there is no result.
    CallResult Answer(size_t index, const Term* value) const {
        return ResultOf(value && UnifyQuietly(engine, written(index), *value, results));
    }
    CallResult AnswerNumber(size_t index, std::optional<int32_t> number) const {
        return Answer(index, number ? &engine.symbols.Integer(*number) : nullptr);
    }
    CallResult AnswerAtom(size_t index, const char* text) const {
        return Answer(index, text ? &engine.symbols.Atom(text) : nullptr);
    }

    Engine& engine;
    const ResultSet results;

private:
    static Name* NameIfAtom(const Term& term) { return term.isAtom() ? term.name : nullptr; }

    TermRef goal_;
};

}  // namespace velmo::rules
