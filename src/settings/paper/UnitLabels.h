#pragma once

// The texts that sum up the units which are fitted to a device.

#include "base/ResourceIds.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// Of the inserter; StringId::None for a combination that has no label.
StringId GetOptionUnitLabel(const DeviceRecord& device);

/// Of the option cassettes and decks together; StringId::None for a combination that has no label.
StringId GetOptionUnitPairLabel(const DeviceRecord& device);

enum class OutputUnit { Finisher, Stacker };

/// Told by the output trays that are installed. There is a label for every combination.
StringId GetInstalledUnitLabelId(const DeviceRecord& device, OutputUnit unit);

/// The name of an inserter tray, which depends on the trays beside it; StringId::None for one that is not fitted.
StringId GetInserterSourceNameId(const DeviceRecord& device, PaperSource source, bool perfectBinding);

}  // namespace velmo
