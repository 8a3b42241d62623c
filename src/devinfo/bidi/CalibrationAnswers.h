#pragma once

#include <span>

#include "base/Text.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/DeviceQueryStatus.h"

namespace velmo {

/// Asks the device for its calibration entries over the bidirectional channel and replaces the record's list with
/// them: an entry for each answer that has data, filled when it is one whole calibration answer. False, with the
/// status `NotAsked`, when the device could not be asked or has none.
bool GetCalibrationEntriesViaBidi(DeviceInformationRecord& record, DeviceQueryStatus& status, ZStringView printerName);

/// Asks for the tables of the entries with these object ids and replaces the record's tables with them.
bool GetCalibrationLutsViaBidi(DeviceInformationRecord& record, std::span<const uint32_t> objectIds,
                               DeviceQueryStatus& status, ZStringView printerName);

}  // namespace velmo
