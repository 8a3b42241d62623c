#pragma once

#include "rules/program/Term.h"
#include "rules/support/Heap.h"

namespace velmo::rules {

/// The variables of one running clause or query: a run of slots in Bindings.
struct VariableFrame {
    uint32_t first = 0;
    uint32_t count = 0;
};

/// A term together with the frame in which its variables are read. Without a frame, as for a stored value, its
/// variables match anything.
struct TermRef {
    TermRef(const Term& term, VariableFrame frame = {}) : term(&term), frame(frame) {}

    const Term& operator*() const { return *term; }
    const Term* operator->() const { return term; }
    TermRef argument(size_t index) const { return {term->argument(index), frame}; }

    const Term* term;
    VariableFrame frame;
};

/// The values of all variables of the running query. A frame outlives the success of its clause, because the caller's
/// variables may lead into it; it goes when the work since an earlier mark is undone.
class Bindings {
public:
    struct Mark {
        size_t slots = 0;
        size_t trail = 0;
    };

    /// A frame of unbound variables. Raises an error when there are too many.
    VariableFrame PushFrame(size_t count);

    /// Follows variables to what they stand for; kUnbound for one without a value.
    TermRef DerefTerm(TermRef ref) const {
        while (ref->is(TermKind::Variable)) {
            if (!hasSlot(ref)) return kAnonymous;
            ref = slots_[ref.frame.first + ref->value];
        }
        return ref;
    }

    /// For two results of DerefTerm that are kUnbound: true when they come from one slot.
    static bool AreSameUnbound(TermRef a, TermRef b) { return a.frame.first == b.frame.first; }

    /// Overwrites the slot of `variable` itself, not the last one of the chain that it may begin.
    void Bind(TermRef variable, TermRef value);

    Mark mark() const { return {slots_.size(), trail_.size()}; }
    /// Takes back every binding and frame made since `mark`. Raises an error for a mark of work that has been taken
    /// back already, whose frames are gone.
    void Undo(Mark mark);

private:
    struct Overwritten {
        size_t slot;
        TermRef value;
    };

    static bool hasSlot(TermRef variable) { return static_cast<uint32_t>(variable->value) < variable.frame.count; }

    Vector<TermRef> slots_;
    Vector<Overwritten> trail_;
};

}  // namespace velmo::rules
