#pragma once

// The PCL6 part of a serialized settings record.

namespace velmo {

class CoreContext;
class StreamReader;
class StreamWriter;
struct WorkingSettingsRecord;

/// Writes the part, starting with its tag. Afterwards, a black-and-white `record` no longer asks the driver to match
/// colours; the streams hold it as it was.
void ExportPdlSettings(StreamWriter& writer, WorkingSettingsRecord& record);

/// Reads the part, whose tag has been read, and brings that of an earlier driver up to date. False when it is damaged
/// or the printer has no device record; what was read until then stays in `record`.
bool ImportPdlSettings(CoreContext& core, WorkingSettingsRecord& record, StreamReader& reader);

}  // namespace velmo
