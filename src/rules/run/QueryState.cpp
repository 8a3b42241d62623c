#include "rules/run/QueryState.h"

#include <algorithm>
#include <utility>

namespace velmo::rules {
namespace {

std::span<FunctorRecord* const> SortedCopy(const Vector<FunctorRecord*>& records, Vector<FunctorRecord*>& copy) {
    copy.assign(records.begin(), records.end());
    std::ranges::sort(copy, kBySerial);
    return copy;
}

// A value left over would be taken for the next query's result and written over the user's choice.
void ForgetQueryValues(FunctorRecord& record) {
    if (!record.isLocal()) record.value = nullptr;
    for (PropertyRow& row : record.rows) {
        row.value = nullptr;
        row.written = false;
    }
}

}  // namespace

void QueryState::Mark(FunctorRecord& record, FunctorFlags flags) {
    if (!record.has(FunctorFlag::Touched)) touched_.push_back(&record);
    record.flags.Set(flags | FunctorFlag::Touched);
}

void QueryState::SetValue(FunctorRecord& record, const Term* value) {
    Mark(record);
    record.value = value;
}

void QueryState::SetRowValue(FunctorRecord& property, Name& row, const Term& value) {
    Mark(property);
    property.Row(row).value = &value;
}

void QueryState::AddResult(FunctorRecord& record) {
    if (record.has(FunctorFlag::InResultSet)) return;
    Mark(record, FunctorFlag::InResultSet);
    results_.push_back(&record);
}

std::span<FunctorRecord* const> QueryState::SortedResults() {
    return SortedCopy(results_, sortedResults_);
}

void QueryState::AddChanged(FunctorRecord& record) {
    if (record.has(FunctorFlag::InChangedSet)) return;
    Mark(record, FunctorFlag::InChangedSet);
    changes_.push_back(&record);
}

std::span<FunctorRecord* const> QueryState::SortedChanges() {
    return SortedCopy(changes_, sortedChanges_);
}

std::span<FunctorRecord* const> QueryState::TakeNewChanges() {
    return std::span(changes_).subspan(std::exchange(takenChanges_, changes_.size()));
}

void QueryState::CloseBodySet(ResultSet body, ResultSet heir) {
    // An enclosing body's set lies right below on the stack, so it inherits the members where they are.
    if (heir.owner == ResultSet::Owner::Body) return;
    for (FunctorRecord* record : std::span(bodySets_).subspan(body.first)) Add(heir, *record);
    bodySets_.resize(body.first);
}

void QueryState::Add(ResultSet set, FunctorRecord& record) {
    if (set.owner == ResultSet::Owner::Query) AddResult(record);
    if (set.owner == ResultSet::Owner::Body) bodySets_.push_back(&record);
}

bool QueryState::Contains(ResultSet set, const FunctorRecord& record) const {
    if (set.owner == ResultSet::Owner::Query) return record.has(FunctorFlag::InResultSet);
    if (set.owner == ResultSet::Owner::Nobody) return false;
    return std::find(bodySets_.begin() + set.first, bodySets_.end(), &record) != bodySets_.end();
}

void QueryState::End() {
    // What the host has been told of a setting ends with a query that changed it. A reason given to a setting that
    // the query left alone stays protected until a query changes it.
    for (FunctorRecord* record : changes_) record->flags.Clear(kReportedFlags);
    for (FunctorRecord* record : touched_) {
        const FunctorFlags kept = record->flags & kReportedFlags;
        record->flags.Clear(kQueryFlags);
        record->flags.Set(kept);
        record->propagatedFrom = nullptr;
        ForgetQueryValues(*record);
    }
    touched_.clear();
    results_.clear();
    changes_.clear();
    takenChanges_ = 0;
    bodySets_.clear();
    propagationSource = nullptr;
}

}  // namespace velmo::rules
