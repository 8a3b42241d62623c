#pragma once

#include <cstdint>

#include "core/datafile/DriverDataRecord.h"

namespace velmo {

/// Names a field of the driver data for an extension module: the block in bits 24 to 31, a group of the block in bits
/// 4 to 15 and a field of the group in bits 0 to 3. Bit 16 is set for the fields that are answered by address.
enum class DataFileItemId : uint32_t {};

/// The value of a number, or the address of a text, a structure or a list's first entry, which lies in `record` and has
/// the type that it has there. 0 for an id that names nothing, and for the entries of an empty list.
uintptr_t GetDataFileItem(const DriverDataRecord& record, DataFileItemId id);

}  // namespace velmo
