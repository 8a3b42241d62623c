#pragma once

// Questions to a list of the device's own media.

#include <span>

#include "device/DeviceRecord.h"

namespace velmo {

using MediaRows = std::span<const DeviceMediaRow>;

enum class MediaRowOrder { ByIds = 0, ByName = 1 };

/// Equal rows keep their order. Ids count as signed, and names are compared byte by byte.
void SortMediaRows(std::span<DeviceMediaRow> rows, MediaRowOrder order);

/// Searches rows that are sorted by MediaRowOrder::ByIds. Null when the medium is not among them.
const DeviceMediaRow* FindMediaRow(MediaRows sortedRows, MediaChoice medium);

/// The first row of the medium among rows in any order, or null.
const DeviceMediaRow* FindMediaRowLinear(MediaRows rows, MediaChoice medium);

/// Whether the medium can be used for interleaf sheets.
bool IsMediaRecordUsable(const DeviceRecord& device, const DeviceMediaRow& row);

/// On a multifunction device with a media library, a library medium's row decides; otherwise the media id alone.
bool IsTabMediumWithRows(const DeviceRecord& device, MediaChoice medium, MediaRows rows);

bool IsTransparencyMediumWithRows(MediaChoice medium, MediaRows rows);

/// The members of `enabledMedia` that the device type does not know, which only the media library can have enabled.
MediaSet GetMediaEnabledArray(const DeviceRecord& device);

/// Takes from `saved` whether those media are enabled, and leaves the media that the device type knows alone.
void SetMediaEnabledFromArray(DeviceRecord& device, const MediaSet& saved);

}  // namespace velmo
