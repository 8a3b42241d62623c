#pragma once

#include "rules/Engine.h"

namespace velmo::rules {

/// The predicates that a propagation has yet to re-evaluate, kept so that each comes before those that depend on it.
class CandidateQueue {
public:
    /// Works in `queue`, which must be empty, and leaves it empty when the queue has been fetched empty.
    CandidateQueue(Engine& engine, Vector<FunctorRecord*>& queue) : engine_(engine), queue_(queue) {}

    bool empty() const { return queue_.empty(); }

    /// Queues `candidate` because `source` changed, unless it is queued or settled already.
    void Order(FunctorRecord& candidate, FunctorRecord& source);

    /// Takes out the first candidate that waits for nothing. If all wait, it asks less and less, so it always finds
    /// one.
    FunctorRecord& Fetch();

private:
    /// What makes Fetch pass over a candidate, from the strictest on.
    enum class Patience { DeferredOrUnsettled, Unsettled, Queued };

    void InsertBefore(FunctorRecord& candidate, size_t dependantIndex);
    bool MustWait(size_t index, Patience patience) const;
    void TraceQueue() const;

    Engine& engine_;
    Vector<FunctorRecord*>& queue_;
};

}  // namespace velmo::rules
