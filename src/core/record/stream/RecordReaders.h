#pragma once

// The three ways into the working form that LoadSerializedRecord chooses from. Each is given a record that
// CheckSettingsRecord found to be of its kind, and still trusts none of its counts.

#include "base/Bytes.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

class CoreContext;

/// Reads a wide record of private version 1536 or later into a zeroed `record`. False when the streams are damaged or
/// a section is missing or, with `checkRanges`, when a value is out of range.
bool DeserializePrivatePart(CoreContext& core, ByteView serialized, WorkingSettingsRecord& record, bool checkRanges);

/// Reads a wide record of private version 1280 or below into a zeroed `record`. False when the streams are damaged.
bool ConvertLegacyPrivatePart(CoreContext& core, ByteView serialized, WorkingSettingsRecord& record);

/// The wide form, `size` bytes long, of an ANSI record of private version 1536 or later. Empty when the record is
/// damaged, has an extension part, or does not fit.
Bytes WidenSerializedRecord(ByteView ansi, size_t size);

/// The public part of an ANSI record in the wide form, as a wide record of `size` bytes would have it.
DEVMODEW WidenPublicPart(ByteView ansiPublicPart, size_t size);

/// Corrects the values that an ANSI driver stored with another meaning.
void AdjustWidenedRecord(WorkingSettingsRecord& record);

}  // namespace velmo
