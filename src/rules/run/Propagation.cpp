#include "rules/run/Propagation.h"

#include <algorithm>
#include <utility>

#include "rules/run/CandidateQueue.h"
#include "rules/run/Query.h"
#include "rules/run/Values.h"
#include "rules/trace/Listing.h"

namespace velmo::rules {
namespace {

bool HasOwnRules(const FunctorRecord& predicate) {
    return !predicate.clauses.empty() && !predicate.has(FunctorFlag::NoPropagate);
}

class Propagation {
public:
    // The lists are taken from the engine for the time of the propagation and handed back emptied, so that one
    // propagation that began inside another would only allocate lists of its own.
    explicit Propagation(Engine& engine)
        : engine_(engine), lists_(std::exchange(engine.propagationLists, {})), candidates_(engine, lists_.candidates) {}
    Propagation(const Propagation&) = delete;
    Propagation& operator=(const Propagation&) = delete;

    ~Propagation() {
        lists_.Clear();
        engine_.propagationLists = std::move(lists_);
    }

    void Run() {
        CommitResults();
        QueueFirstCandidates();
        while (!candidates_.empty()) Reevaluate(candidates_.Fetch(), Stage::First);
        for (FunctorRecord* predicate : lists_.secondStage) Reevaluate(*predicate, Stage::Second);
    }

private:
    /// What is re-evaluated in the second stage passes nothing on.
    enum class Stage { First, Second };

    bool Commit(FunctorRecord& predicate) {
        const bool changed = CommitPredicateValue(engine_, predicate);
        if (changed && engine_.tracing()) PrintCommittedValue(engine_, predicate);
        return changed;
    }

    /// Settles the query's results, and lists as changed those that have something to propagate.
    void CommitResults() {
        for (FunctorRecord* predicate : engine_.query.SortedResults()) {
            engine_.query.Mark(*predicate, FunctorFlag::Propagated);
            if (Commit(*predicate) || predicate->has(FunctorFlag::BeingChecked)) lists_.changed.push_back(predicate);
        }
    }

    void QueueFirstCandidates() {
        const Vector<FunctorRecord*>& changed = lists_.changed;
        Vector<FunctorRecord*>& dependants = lists_.dependants;
        for (FunctorRecord* predicate : changed) {
            for (const bool withRules : {true, false}) {
                for (FunctorRecord* dependant : predicate->dependants) {
                    if (HasOwnRules(*dependant) == withRules) QueueDependant(*dependant, dependants, *predicate);
                }
            }
        }

        const auto checked = std::ranges::find_if(
            changed, [](const FunctorRecord* predicate) { return predicate->has(FunctorFlag::BeingChecked); });
        for (FunctorRecord* dependant : dependants) {
            candidates_.Order(*dependant, checked != changed.end() ? **checked : *dependant->propagatedFrom);
        }
    }

    void QueueDependant(FunctorRecord& dependant, Vector<FunctorRecord*>& list, FunctorRecord& origin) {
        engine_.query.Mark(dependant);
        dependant.propagatedFrom = &origin;
        list.push_back(&dependant);
    }

    void Reevaluate(FunctorRecord& predicate, Stage stage) {
        if (predicate.has(FunctorFlag::Propagated) || predicate.arity != 1 || predicate.isProperty()) return;

        // What the second stage re-evaluates was reached from no candidate, and so has no origin.
        const FunctorRecord* origin = predicate.propagatedFrom;
        engine_.query.propagationSource = origin ? &origin->name : nullptr;
        if (origin && engine_.tracing()) {
            engine_.trace.PrintLine("<< propagate from %s/%d>>", origin->name.c_str(), origin->arity);
        }

        if (pl_execute_main_unbound(engine_, predicate)) {
            if (stage == Stage::First) engine_.order.push_back(&predicate);
            if (Commit(predicate) && stage == Stage::First) PassOn(predicate);
        }
        engine_.query.Mark(predicate, FunctorFlag::Propagated);
        predicate.flags.Clear({FunctorFlag::Queued, FunctorFlag::Movable});
    }

    void PassOn(FunctorRecord& changed) {
        // Writing the value has made a batch done with the setting, but its state is still to be reported.
        if (changed.flags.hasAll({FunctorFlag::ReportState, FunctorFlag::Done})) {
            engine_.query.Mark(changed, FunctorFlag::ReportInBatch);
        }
        for (FunctorRecord* dependant : changed.dependants) {
            if (HasOwnRules(changed)) {
                candidates_.Order(*dependant, changed);
            } else {
                lists_.secondStage.push_back(dependant);
            }
        }
    }

    Engine& engine_;
    PropagationLists lists_;
    CandidateQueue candidates_;
};

}  // namespace

void Propagate(Engine& engine) {
    Propagation(engine).Run();
}

}  // namespace velmo::rules
