/*
 * Keeps predicates awaiting re-evaluation in an order where, as far as possible, each stands
 * before its dependants. Order puts a new candidate ahead of the first queued dependant, and
 * InsertBefore then pulls the candidate's own sources along. Fetch corrects what insertion could
 * not settle by passing over candidates that MustWait holds back. The queue holds pointers to
 * records it does not own, whose Queued and Movable flags are set here and cleared by the
 * propagation after re-evaluation.
 */
#include "rules/run/CandidateQueue.h"

#include <algorithm>

namespace velmo::rules {

void CandidateQueue::Order(FunctorRecord& candidate, FunctorRecord& source) {
    if (candidate.has({FunctorFlag::Propagated, FunctorFlag::Queued}) || candidate.arity != 1) return;
    engine_.query.Mark(candidate, {FunctorFlag::Queued, FunctorFlag::Movable});
    candidate.propagatedFrom = &source;

    const auto dependsOnIt = [&](const FunctorRecord* queued) { return candidate.hasDependant(*queued); };
    const auto dependant = candidate.dependants.empty() ? queue_.end() : std::ranges::find_if(queue_, dependsOnIt);
    if (dependant == queue_.end()) {
        queue_.push_back(&candidate);
    } else {
        InsertBefore(candidate, dependant - queue_.begin());
    }
}

// Jumping the queue puts the candidate ahead of some that it depends on itself; those that still may move come along.
void CandidateQueue::InsertBefore(FunctorRecord& candidate, size_t dependantIndex) {
    queue_[dependantIndex]->flags.Clear(FunctorFlag::Movable);
    auto place = queue_.insert(queue_.begin() + dependantIndex, &candidate);
    // With A, D, X queued, D depending on candidate C and C on X, the insertion gives A, C, D, X.
    // The scan starts after D and rotates a movable X ahead of C, giving A, X, C, D; rotate
    // returns C's new place, so further sources also land directly before it.
    for (auto later = place + 2; later != queue_.end(); ++later) {
        if (!(*later)->has(FunctorFlag::Movable) || !(*later)->hasDependant(candidate)) continue;
        place = std::rotate(place, later, later + 1);
        candidate.flags.Clear(FunctorFlag::Movable);
    }
}

FunctorRecord& CandidateQueue::Fetch() {
    if (engine_.tracing()) TraceQueue();

    size_t chosen = queue_.size();
    for (const Patience patience : {Patience::DeferredOrUnsettled, Patience::Unsettled, Patience::Queued}) {
        for (chosen = 0; chosen < queue_.size() && MustWait(chosen, patience);) ++chosen;
        if (chosen < queue_.size()) break;
    }
    if (chosen == queue_.size()) {
        engine_.trace.PrintLine("<<ERROR: fetch_candidate/waiting list illegal status.>>");
        chosen = 0;
    }

    // Those that were passed over go to the back.
    std::rotate(queue_.begin(), queue_.begin() + chosen, queue_.end());
    FunctorRecord& candidate = *queue_.front();
    queue_.erase(queue_.begin());
    return candidate;
}

/// All candidates before `index` have been passed over.
bool CandidateQueue::MustWait(size_t index, Patience patience) const {
    const FunctorRecord& candidate = *queue_[index];
    const auto feedsIt = [&](const FunctorRecord* deferred) { return deferred->hasDependant(candidate); };
    if (patience == Patience::DeferredOrUnsettled && std::any_of(queue_.begin(), queue_.begin() + index, feedsIt)) {
        return true;
    }
    // Under Queued, an unsettled predicate outside the queue no longer holds the candidate back,
    // since waiting for the queue to advance would not settle it.
    return std::ranges::any_of(candidate.waitsFor, [&](const FunctorRecord* awaited) {
        return !awaited->has(FunctorFlag::Propagated) &&
               (patience != Patience::Queued || awaited->has(FunctorFlag::Queued));
    });
}

void CandidateQueue::TraceQueue() const {
    engine_.trace.Print("<< [ ");
    for (const FunctorRecord* candidate : queue_) engine_.trace.Print("%s ", candidate->name.c_str());
    engine_.trace.PrintLine("] >>");
}

}  // namespace velmo::rules
