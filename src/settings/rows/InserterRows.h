#pragma once

// The trays of the inserter units, as the lists of paper sources offer them. One table serves every such list; the
// lists differ only in which of its runs they take.

#include <cstdint>
#include <span>

#include "base/ResourceIds.h"
#include "core/PaperIds.h"

namespace velmo {

struct DeviceRecord;

struct InserterRow {
    const char* keyword;
    PaperSource source;
    StringId name;
    uint32_t commandCode;  // what settings commands call the tray
};

/// The inserter of the folder, which is fitted on its own.
const InserterRow& FolderInserterRow();

/// The trays of the fitted inserter unit, top to bottom. `perfectBinding` is the job's: a binder's inserter serves it
/// in place of the old inserter. Empty when no unit is fitted that these lists offer.
std::span<const InserterRow> GetInserterTrayRows(const DeviceRecord& device, bool perfectBinding);

/// The trays that the cover of a perfectly bound book can come from.
std::span<const InserterRow> GetBindingCoverInserterRows(const DeviceRecord& device);

}  // namespace velmo
