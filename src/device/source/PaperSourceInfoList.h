#pragma once

// The paper sources that a printer offers, with what the device last reported about them.

#include <array>
#include <optional>
#include <vector>

#include "base/Bytes.h"
#include "base/ResourceIds.h"
#include "base/Text.h"
#include "core/paper/PaperSourceInfo.h"
#include "device/DeviceRecord.h"

namespace velmo {

class CoreContext;

/// Where a user's own, possibly newer, copy of `DeviceRecord::sourceInfo` lies below the printer's key.
namespace tray_cache {
inline constexpr ZStringView kSubKey = L"\\PaperSourceInfo";
inline constexpr ZStringView kTime = L"PSInfoTimeStamp";
inline constexpr ZStringView kRows = L"PSInfoList";
}  // namespace tray_cache

using TrayStatusRows = std::array<TrayStatus, std::extent_v<decltype(DeviceRecord::sourceInfo)>>;

/// Stored tray rows, which earlier drivers wrote two bytes shorter. Missing rows are unused; nothing when there are
/// more bytes than rows.
std::optional<TrayStatusRows> WidenTrayStatusRows(ByteView stored);

/// The tray rows of the user's copy when that is at least as new as the device record's, else the record's.
TrayStatusRows ReadTrayStatus(CoreContext& core, const DeviceRecord& device);

/// Whether the rows that `ReadTrayStatus` gives are what the device reported: the user's copy is current, or the
/// record's own rows were fetched and not edited by hand since.
bool HasReportedTrayStatus(CoreContext& core, const DeviceRecord& device);

/// The row of `source` among the rows in use, or null.
const TrayStatus* FindTrayStatus(std::span<const TrayStatus> rows, PaperSource source);

/// The name that the user sees for a paper source of the device.
StringId PaperSourceName(const DeviceRecord& device, PaperSource source);

/// Automatic selection, the bypass, the envelope feeder, the drawers and selection by paper type, as far as offered.
std::vector<PaperSource> ListPaperSources(const DeviceRecord& device);

/// The same with their names and contents. Empty when the printer has no device record.
PaperSourceInfoList ReadPaperSourceInfo(CoreContext& core);

}  // namespace velmo
