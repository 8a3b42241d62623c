#pragma once

#include "rules/Engine.h"

// One trace line for every step of a query: the event, the number of the clause and the goal with its variables
// resolved.

namespace velmo::rules {

void PrintStep(Engine& engine, const char* event, TermRef goal, int32_t clauseNumber);
const char* EventOf(CallResult result);

inline void TraceCall(Engine& engine, TermRef goal, int32_t clauseNumber) {
    if (engine.tracing()) PrintStep(engine, "CALL: ", goal, clauseNumber);
}

inline void TraceResult(Engine& engine, CallResult result, TermRef goal, int32_t clauseNumber) {
    if (engine.tracing()) PrintStep(engine, EventOf(result), goal, clauseNumber);
}

}  // namespace velmo::rules
