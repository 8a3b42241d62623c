#pragma once

#include <cstdint>

#include "base/Flags.h"
#include "rules/program/Symbols.h"

namespace velmo::rules {

/// What a rule's body holds, and so which rewriting it needs.
enum class ClauseFlag : uint16_t {
    Simplify = 0x2,
    StateWords = 0x4,
    ReasonWord = 0x8,
    Arithmetic = 0x10,
    Select = 0x20,
    ElementGoals = 0x40,
    EnvironmentWords = 0x80,
    Wait = 0x100,
};
using ClauseFlags = Flags<ClauseFlag>;

/// A fact or a rule.
struct Clause {
    const Term* head;  ///< A structure.
    const Term* body;  ///< Null for a fact.
    uint32_t variableCount = 0;
    ClauseFlags pending = {};  ///< What PreprocessProgram has yet to do.
    int32_t line = 0;
    int32_t number = 0;  ///< Its place in the listing, for the trace; 0 for the engine's own clauses.
    int64_t rank = 0;    ///< Orders the clauses of a predicate, also across additions and removals.

    /// The clause that the structure `term` spells. Raises an error if its head is not a structure.
    static Clause Of(const Term& term, size_t variableCount);

    /// The clause as one term.
    const Term& Spelling(Symbols& symbols) const { return body ? symbols.Structure(Word::Neck, {head, body}) : *head; }

    FunctorRecord& predicate() const { return *head->functor; }
};

}  // namespace velmo::rules
