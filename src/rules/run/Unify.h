#pragma once

#include "rules/Engine.h"

namespace velmo::rules {

/// Unifies two terms, without tracing. Of two unbound variables the left one is bound. A failure may leave bindings
/// behind for the caller to undo.
bool UnifyQuietly(Engine& engine, TermRef left, TermRef right, ResultSet results);

/// Unifies the arguments of two structures of one functor.
bool UnifyArguments(Engine& engine, TermRef left, TermRef right, ResultSet results);

/// True when the two terms are identical as they stand; nothing is bound.
bool term_compare(Engine& engine, TermRef a, TermRef b);

/// The goal that `term` stands for if it is shared, else `term`.
inline TermRef Unwrapped(TermRef term) {
    while (term->is(TermKind::Shared)) term.term = term->shared->goal;
    return term;
}

}  // namespace velmo::rules
