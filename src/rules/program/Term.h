#pragma once

#include <cstdint>
#include <span>

#include "rules/program/FunctorRecord.h"

namespace velmo::rules {

/// The numbers appear in error messages.
enum class TermKind : uint8_t {
    Variable = 1,
    Anonymous = 2,
    Integer = 3,
    Structure = 4,  ///< An atom is a structure without arguments.
    ListCell = 5,
    EmptyList = 6,
    AndGroup = 13,  ///< Goals that run in turn, each with its first solution only.
    Set = 14,       ///< Matches any of its integers and atoms.
    Shared = 15,
    Unbound = 18,  ///< What a variable without a value stands for.
};

/// A goal that several clauses of one predicate have in common. It runs at most once per call of that predicate.
struct SharedGoal {
    enum class Status { Undecided, Succeeded, Failed };

    const Term* goal = nullptr;
    Status status = Status::Undecided;
};

/// A piece of a rule or a value. Terms never change and live as long as their handle, so they are shared freely; equal
/// integers and equal atoms are one term.
struct Term {
    TermKind kind;
    int32_t value = 0;                 ///< Of an integer; of a variable, its slot in the frame.
    Name* name = nullptr;              ///< Of a variable or a structure.
    FunctorRecord* functor = nullptr;  ///< Of a structure.
    /// A structure's arguments, followed by the row if it is a property; a list cell's head and tail; the members of
    /// an and-group or a set.
    std::span<const Term* const> arguments = {};
    SharedGoal* shared = nullptr;

    bool is(TermKind wanted) const { return kind == wanted; }
    bool is(Word wanted) const { return word() == wanted; }
    bool isInteger() const { return kind == TermKind::Integer; }
    bool isStructure() const { return kind == TermKind::Structure; }
    bool isAtom() const { return isStructure() && arguments.empty(); }
    bool isAtomic() const { return isInteger() || isAtom(); }
    Word word() const { return functor ? functor->word : Word::None; }

    const Term& argument(size_t index) const { return *arguments[index]; }
    const Term& head() const { return argument(0); }
    const Term& tail() const { return argument(1); }
    /// The row of a property.
    const Term& row() const { return *arguments.back(); }
};

inline constexpr Term kAnonymous{TermKind::Anonymous};
inline constexpr Term kEmptyList{TermKind::EmptyList};
inline constexpr Term kUnbound{TermKind::Unbound};

/// Shows `test` the head of every cell of `list` and then what ends the list, until it answers true.
template <typename Test>
bool AnyListItem(const Term& list, Test&& test) {
    const Term* rest = &list;
    for (; rest->is(TermKind::ListCell); rest = &rest->tail()) {
        if (test(rest->head())) return true;
    }
    return test(*rest);
}

/// Visits the head of every cell of `list` and then what ends the list.
template <typename Visit>
void ForEachListItem(const Term& list, Visit&& visit) {
    AnyListItem(list, [&](const Term& item) {
        visit(item);
        return false;
    });
}

}  // namespace velmo::rules
