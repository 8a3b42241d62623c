#include "rules/run/Propagation.h"

#include <algorithm>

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
    explicit Propagation(Engine& engine) : engine_(engine), candidates_(engine) {}

    void Run() {
        QueueFirstCandidates(CommitResults());
        while (!candidates_.empty()) Reevaluate(candidates_.Fetch(), Stage::First);
        for (FunctorRecord* predicate : secondStage_) Reevaluate(*predicate, Stage::Second);
    }

private:
    /// What is re-evaluated in the second stage passes nothing on.
    enum class Stage { First, Second };

    bool Commit(FunctorRecord& predicate) {
        const bool changed = CommitPredicateValue(engine_, predicate);
        if (changed && engine_.tracing()) PrintCommittedValue(engine_, predicate);
        return changed;
    }

    /// Settles the query's results and answers those that have something to propagate.
    Vector<FunctorRecord*> CommitResults() {
        Vector<FunctorRecord*> changed;
        for (FunctorRecord* predicate : engine_.query.SortedResults()) {
            engine_.query.Mark(*predicate, FunctorFlag::Propagated);
            if (Commit(*predicate) || predicate->has(FunctorFlag::BeingChecked)) changed.push_back(predicate);
        }
        return changed;
    }

    void QueueFirstCandidates(const Vector<FunctorRecord*>& changed) {
        Vector<FunctorRecord*> dependants;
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

        const FunctorRecord& origin = *predicate.propagatedFrom;
        engine_.query.propagationSource = &origin.name;
        if (engine_.tracing()) engine_.trace.PrintLine("<< propagate from %s/%d>>", origin.name.c_str(), origin.arity);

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
                QueueDependant(*dependant, secondStage_, changed);
            }
        }
    }

    Engine& engine_;
    CandidateQueue candidates_;
    Vector<FunctorRecord*> secondStage_;
};

}  // namespace

void Propagate(Engine& engine) {
    Propagation(engine).Run();
}

}  // namespace velmo::rules
