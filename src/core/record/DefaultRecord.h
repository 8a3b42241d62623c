#pragma once

#include <optional>

#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

class CoreContext;

/// The settings that the printer has before anybody changes them; null without a data file or when a hook refuses.
/// Once GetCustomizedDefaultRecord has found a customized record, this is that record too.
const WorkingSettingsRecord* GetDefaultWorkingRecord(CoreContext& core);

/// The administrator's default record where the printer has one, else the plain defaults.
const WorkingSettingsRecord* GetCustomizedDefaultRecord(CoreContext& core);

/// The default record of the printer's customization; nothing when there is none or it cannot be read.
std::optional<WorkingSettingsRecord> LoadCustomizedDefaultRecord(CoreContext& core);

/// Fills the public part from the data file: the core's share of CoreHookTable::BuildDefaultPublicPart.
bool SetDefaultPublicPart(CoreContext& core, WorkingSettingsRecord& record);

/// What tells the records of the context's data file from those of another; 0 without a data file.
uint16_t GetDataFileStamp(CoreContext& core);

/// Writes the signature, the version and what identifies the context's data file. The context must have one.
void WritePrivateHeader(CoreContext& core, WorkingSettingsRecord& record);

/// Writes the offsets and lengths by which readers outside this module find the record's parts.
void LayOutWorkingRecord(WorkingSettingsRecord& record);

}  // namespace velmo
