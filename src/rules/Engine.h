#pragma once

#include <initializer_list>
#include <optional>

#include "rules/Qvx.h"
#include "rules/program/Program.h"
#include "rules/run/Bindings.h"
#include "rules/run/Host.h"
#include "rules/run/QueryState.h"
#include "rules/support/Errors.h"
#include "rules/trace/TraceText.h"

namespace velmo::rules {

/// Which environment words hold.
struct Environment {
    bool win9x = false;
    bool winNT = false;
    bool win2k = false;
    bool folverin = false;
    bool sdk = false;
};

/// The lists of a propagation, kept from one to the next so that their memory is reused. Empty between propagations.
struct PropagationLists {
    Vector<FunctorRecord*> candidates;
    Vector<FunctorRecord*> changed;
    Vector<FunctorRecord*> dependants;
    Vector<FunctorRecord*> secondStage;

    void Clear() {
        for (Vector<FunctorRecord*>* list : {&candidates, &changed, &dependants, &secondStage}) list->clear();
    }
};

struct ErrorRecord {
    int32_t line;
    EngineError error;
};

/// The state of one rule engine. The loader (load/, image/) fills the program; queries (run/, builtins/) solve it.
struct Engine {
    Engine(void* hostData, QvxOptionFlags flags) : options(flags), host(hostData) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    bool has(QvxOptionFlags option) const { return (options & option) != 0; }
    bool tracing() const { return has(kQvxTrace); }

    QvxOptionFlags options;
    Environment environment;
    Host host;
    TraceText trace{host};
    WorkLimit limit;

    Symbols symbols;
    TermWalker walker{symbols, limit};
    Program program{symbols, walker};
    HashTable<uint32_t, FunctorRecord*> settingsById;
    bool constantsSeen = false;
    bool queriesRun = false;  ///< A text held a query, which may have declared operators for the texts after it.
    bool dependenciesLoaded = false;  ///< An image brought its table of dependants.

    Bindings bindings;
    QueryState query;
    bool inBatch = false;
    bool evaluating = false;             ///< A local predicate's value is being worked out by its rules.
    Vector<const FunctorRecord*> order;  ///< What the latest check or pre-set re-evaluated.
    PropagationLists propagationLists;

    int32_t line = 0;  ///< The source line that an error would report.
    std::optional<ErrorRecord> lastError;
};

}  // namespace velmo::rules
