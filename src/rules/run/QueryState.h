#pragma once

#include "rules/program/Term.h"
#include "rules/support/Heap.h"

namespace velmo::rules {

/// Where the predicates that a goal solved are collected: nowhere, in the query's result set, or in the set of the rule
/// body that the goal belongs to.
struct ResultSet {
    enum class Owner : uint32_t { Nobody, Query, Body };

    Owner owner = Owner::Nobody;
    uint32_t first = 0;  ///< Where a body's set begins on the stack of such sets.
};

/// All that lasts for one query and its propagation. Whatever is marked on a record through it is taken back by End,
/// whether the query succeeded, failed or raised an error; only kReportedFlags outlast a query that did not change
/// their predicate. Of those, a query sets the control's states only on the predicates that it changes.
class QueryState {
public:
    /// Sets flags among kQueryFlags.
    void Mark(FunctorRecord& record, FunctorFlags flags = {});
    void SetValue(FunctorRecord& record, const Term* value);
    void SetRowValue(FunctorRecord& property, Name& row, const Term& value);

    /// The result set holds the predicates whose values the query bound.
    void AddResult(FunctorRecord& record);
    /// A copy of the result set, ordered by serial, which holds until the next call.
    std::span<FunctorRecord* const> SortedResults();

    /// The changed set holds the predicates whose state or reason the host may have to be told.
    void AddChanged(FunctorRecord& record);
    /// A copy of the changed set, ordered by serial, which holds until the next call.
    std::span<FunctorRecord* const> SortedChanges();
    /// Those added since the last time. The view holds until the next addition.
    std::span<FunctorRecord* const> TakeNewChanges();

    /// Begins the set of a rule body. Sets are closed in the reverse order.
    ResultSet OpenBodySet() const { return {ResultSet::Owner::Body, static_cast<uint32_t>(bodySets_.size())}; }
    /// Ends the set of a rule body, handing its members on to `heir`.
    void CloseBodySet(ResultSet body, ResultSet heir);
    void Add(ResultSet set, FunctorRecord& record);
    bool Contains(ResultSet set, const FunctorRecord& record) const;

    void End();

    /// The setting whose change is being followed, for `reflected`.
    const Name* propagationSource = nullptr;

private:
    Vector<FunctorRecord*> touched_;
    Vector<FunctorRecord*> results_;
    Vector<FunctorRecord*> changes_;
    size_t takenChanges_ = 0;
    Vector<FunctorRecord*> bodySets_;
    // What the sorted copies are made in, kept so that their memory is reused.
    Vector<FunctorRecord*> sortedResults_;
    Vector<FunctorRecord*> sortedChanges_;
};

}  // namespace velmo::rules
