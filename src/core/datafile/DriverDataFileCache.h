#pragma once

#include <optional>
#include <string_view>

#include "core/datafile/DriverDataRecord.h"

namespace velmo {

/// Sets up the process-wide cache of parsed data files. False when its lock cannot be made.
bool InitDriverDataFileCache();

/// Frees the cached records and the lock. The copies that were handed out stay valid.
void FreeDriverDataFileCache();

/// The caller's own copy of the record of the data file at `path`, as the file has it; empty when it cannot be read.
/// Files are told apart by name alone, whatever their folder. The caller holds the lock that the process's cores
/// share (`CoreRequest::coreLock`), so that one thread at a time looks up and the cache's counts stay whole.
std::optional<DriverDataRecord> LookupDriverDataRecord(std::wstring_view path);

}  // namespace velmo
