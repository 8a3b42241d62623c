#pragma once

#include <optional>

#include "base/Bytes.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

class CoreContext;

/// The record that the spooler stores for the printer, merged over the customized defaults. Null on failure.
const WorkingSettingsRecord* GetPrinterDefaultRecord(CoreContext& core);

/// The caller's record merged over the printer's default; the context's one record to be worked on. Of a record that
/// cannot be read only the public part counts. Null when the printer has no defaults.
WorkingSettingsRecord* GetCurrentWorkingRecord(CoreContext& core);

enum class RecordKind { CustomizedDefault = 1, PrinterDefault = 2, Current = 3 };

/// One of the context's three records; any other kind is the customized default. Null on failure.
const WorkingSettingsRecord* GetSettingsRecordOf(CoreContext& core, RecordKind kind);

/// A serialized record in working form or, when it cannot be read, the printer's default.
std::optional<WorkingSettingsRecord> LoadCallerRecord(CoreContext& core, ByteView serialized);

/// Lists the size that the record gives for the user-defined paper, so that a merge finds it.
void AdoptUserDefinedPaper(CoreContext& core, const DEVMODEW& dm);

/// A copy of the DEVMODE that the spooler stores for the printer; empty when there is none.
Bytes ReadPrinterDevMode(CoreContext& core);

}  // namespace velmo
