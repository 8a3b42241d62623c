#pragma once

#include "rules/Engine.h"

// The values of settings, of local status variables and of table cells. The host keeps those of settings; the engine
// those of local predicates. A value is an integer or an atom, and null when there is none.

namespace velmo::rules {

/// The kind of a host setting; Unknown when the host does not know it.
ValueKind ValueKindOf(Engine& engine, FunctorRecord& setting);

const Term* GetCurrentValue(Engine& engine, FunctorRecord& predicate);
/// True when the predicate has that value afterwards. A batch does not write a setting that it is done with.
bool SetCurrentValue(Engine& engine, FunctorRecord& predicate, const Term& value);
/// True when `value` is in the setting's range or among its options.
bool IsAllowedValue(Engine& engine, FunctorRecord& setting, const Term& value);

const Term* GetPropertyValue(Engine& engine, FunctorRecord& property, Name& row);
bool SetPropertyValue(Engine& engine, FunctorRecord& property, Name& row, const Term& value);

/// Makes the value that the query bound the predicate's own. True when its dependants have something new to see.
bool CommitPredicateValue(Engine& engine, FunctorRecord& predicate);

/// The result of the setting's action. Records a warning when it is of a kind that the rules cannot use.
const Term* sv_action_out(Engine& engine, FunctorRecord& setting, Host::Texts arguments);

}  // namespace velmo::rules
