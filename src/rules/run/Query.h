#pragma once

#include "rules/Engine.h"

namespace velmo::rules {

/// Runs `query`, a term ?- Goal with the given named variables. If it succeeds, the values that it bound are written
/// to the host and propagated, and the host is told the new states. True when the goal succeeded.
bool pl_execute_main(Engine& engine, const Term& query, TermSpan variables);

/// Solves the rules of `setting` in check mode, for the propagation of the running query. Writes nothing to the host.
bool pl_execute_main_unbound(Engine& engine, FunctorRecord& setting);

/// Evaluates a setting that has changed, and everything that depends on it. False when it has a conflict.
bool CheckConflict(Engine& engine, FunctorRecord& setting);

/// Forgets all values and makes every setting eligible for one pre-set.
void BeginPreSet(Engine& engine);
void EndPreSet(Engine& engine);

enum class Announce : bool { No, Yes };

/// Evaluates a setting as it stands. False when it has a conflict or has been pre-set or written already.
bool PreSet(Engine& engine, FunctorRecord& setting, Announce announce);

/// Pre-sets a setting that the rules do not know by offering the host its own value. If the host refuses it, the
/// setting is entered as done.
QvxResult PreSetWithoutRules(Engine& engine, std::string_view name, HostKey key);

}  // namespace velmo::rules
