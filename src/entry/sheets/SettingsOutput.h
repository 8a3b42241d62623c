#pragma once

#include "base/PrinterInterface.h"

namespace velmo {

class DriverContext;

/// Writes the context's settings to the header's output record, and their size to the header.
///
/// No more is written than the header's output size, if it gives one, or than the input record has. A record that is
/// cut short says so in its own size fields; one too short for the caller's public part leaves
/// ERROR_INSUFFICIENT_BUFFER as the thread's last error. False, with nothing written, when the settings cannot be
/// serialized.
bool WriteSettingsRecordOut(DriverContext& context, DOCUMENTPROPERTYHEADER& header);

}  // namespace velmo
