#pragma once

#include "core/datafile/DriverDataFile.h"

namespace velmo {

/// Walks the whole file for its language alone; 0 when it gives none.
uint32_t ReadFileLanguage(DriverDataFile& file);

/// Walks the whole file and fills a record. The result counts only if `file.ok()` holds afterwards.
DriverDataRecord BuildDriverDataRecord(DriverDataFile& file);

}  // namespace velmo
