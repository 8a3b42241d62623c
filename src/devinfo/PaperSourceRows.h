#pragma once

#include <span>
#include <string>

#include "device/DeviceRecord.h"
#include "devinfo/DeviceInformationRecord.h"

namespace velmo {

class DriverContext;

/// Fills the record's paper-source information from the device's trays and their states: one row for each paper
/// source that the printer offers, in the order of its list, with the tray's name, paper, state and level where the
/// device reported the tray. Rebuilds the media offered to the user, and marks the rows as the device's.
void ApplyTrayInformation(const DriverContext& context, const DeviceInformationRecord& answers, DeviceRecord& device);

/// A paper level as users read it: a percentage, empty, loaded but not measured, or unknown for any other value.
[[nodiscard]] std::wstring FormatPaperLevelText(const DriverContext& context, int32_t level);
/// Whether the device lets the source be used (`TrayStatus::listedByDevice`); unknown for any other value.
[[nodiscard]] std::wstring FormatSourceStateText(const DriverContext& context, uint32_t state);

/// The media offered are those switched on, less those that the record's names leave out, and those of the kept
/// set that the device type does not know.
void RebuildEnabledMedia(DeviceRecord& device, const MediaSet& kept);

/// The row that the device's tray of this name lands on, before the sources that the printer lacks are counted
/// out; nothing for a name that the driver does not know.
[[nodiscard]] std::optional<size_t> TrayPosition(std::string_view name, bool envelopeFeeder, FeedOption optionCassette);

}  // namespace velmo
