#pragma once

// Most settings have no keyword, so every ticket also carries the whole serialized record, as one private parameter.

#include <optional>

#include "core/CoreContext.h"
#include "core/record/WorkingSettingsRecord.h"
#include "printticket/schema/SchemaDocument.h"

namespace velmo {

/// True when `record` has the size fields of a DEVMODE, and as many bytes as they claim.
bool IsWholeRecord(ByteView record);

/// One of the driver's own serialized records in working form; nothing for a foreign or damaged one.
std::optional<WorkingSettingsRecord> ImportRecord(CoreContext& core, ByteView record);

/// Appends the parameter. Nothing is written when the record cannot be serialized.
void WriteSnapshot(CoreContext& core, const WorkingSettingsRecord& record, const Ticket& ticket);

/// Nothing when the ticket has no snapshot, or one that is foreign or damaged.
std::optional<WorkingSettingsRecord> ReadSnapshot(CoreContext& core, const Ticket& ticket);

}  // namespace velmo
