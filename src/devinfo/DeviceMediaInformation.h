#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "device/DeviceRecord.h"
#include "device/media/DeviceMediaStore.h"
#include "devinfo/DeviceInformationRecord.h"

namespace velmo {

class PCConfiguration;

/// How a fetch of the device's media is made: by a full retrieval, which keeps the list for every user of the
/// printer and shows nothing, or by a page or dialog, which asks first, shows the outcome and keeps the list for the
/// user.
enum class MediaFetchMode : uint32_t { Retrieval = 0, Interactive = 1 };

/// The name that a fetch of the device's media asks the device by: the printer's, or the port that a caller without a
/// window names, which must be exactly "LPT1:", "LPT2:" or "LPT3:". Nothing for any other port name, for a port
/// named by a caller with a window, and for a printer name that does not fit 260 characters with its terminator.
[[nodiscard]] std::optional<std::wstring> MediaQueryName(HWND owner, std::optional<std::wstring_view> portName,
                                                         std::wstring_view printerName);

/// The ages of the device's media answers. Each has its list of media, of their weights and of what the trays hold.
enum class MediaAnswerVersion { V1, V1_2, V1_3 };

/// The answer whose lists are taken: the newest media list that is not empty, else the newest tray list.
[[nodiscard]] MediaAnswerVersion ChooseMediaAnswerVersion(const MediaInformationRecord& answer);

/// The paper source of the first unit, of those that the device's tray `trayId` stands for, that the printer has;
/// PaperSource{} when none is, or the tray is not among `trays`.
[[nodiscard]] PaperSource MapDeviceTrayToSourceKey(uint32_t trayId, std::span<const UnitDescription> trays,
                                                   ProductClass productClass, const DeviceRecord& device);

/// The device's media list of one answer version, as the rows that the driver keeps.
[[nodiscard]] std::vector<DeviceMediaRow> MakeDeviceMediaRows(std::span<const MediaInfoRow> entries);

/// Keeps the media list of `version` for the user (interactive) or the printer (retrieval), and puts the media of
/// the trays into the record's paper-source rows and its enabled media. `trays` are the device's tray descriptions,
/// which say which paper sources a tray stands for; null when the device has none. False when the list could not be
/// kept, with the trays left as they were.
bool DecodeMediaInfo(const PCConfiguration& configuration, MediaAnswerVersion version,
                     const MediaInformationRecord& answer, const CappedList<UnitDescription, 16>* trays,
                     DeviceRecord& device, MediaFetchMode mode);

/// Puts the weights of the first weight list that is not empty into the built-in media's slots, and answers them
/// for the store. The media that the device gave no weight for have weight 0 in their slot and kNoWeight in the
/// answer.
BuiltInMediaWeights TakeDeviceMediaWeights(const MediaInformationRecord& answer, DeviceRecord& device);

}  // namespace velmo
