#pragma once

// Colour profiles that the device holds, and the settings that they cannot be used with.

#include <array>
#include <string>
#include <vector>

#include "base/Printer.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// The printer's value with the names of the custom profiles that were downloaded to the device.
inline constexpr ZStringView kCustomProfileListValue = L"DLCustomProfileList";
inline constexpr size_t kCustomProfileCapacity = 16;
using CustomProfileName = std::array<wchar_t, 128>;

/// The names of the custom profiles that were downloaded to the device; at most 16.
std::vector<std::wstring> ReadCustomProfileNames(const Printer& printer);
/// Forgets the profiles that were downloaded for the device.
bool DeleteCustomProfileList(const Printer& printer);

/// The printer's value with the profiles that were downloaded to the device and may be chosen for printing: rows of
/// an id (positive) and a name, which has no terminator only when it fills its field.
inline constexpr ZStringView kDownloadProfileNamesValue = L"DLProfileName";
inline constexpr size_t kDownloadProfileCapacity = 100;
struct DownloadProfileRow {
    int16_t id = 0;
    std::array<wchar_t, 128> name{};
};
static_assert(sizeof(DownloadProfileRow) == 258);

/// The stored rows, at most 100; none when the value is missing.
std::vector<DownloadProfileRow> ReadDownloadProfileRows(const Printer& printer);

/// The printer's values with the device's ICC profiles, each beside its size: those that may be chosen, and all.
inline constexpr ZStringView kIccProfileValue = L"ICCProfile";
inline constexpr ZStringView kIccProfileSizeValue = L"ICCProfileSize";
inline constexpr ZStringView kIccProfileAllValue = L"ICCProfileAll";
inline constexpr ZStringView kIccProfileAllSizeValue = L"ICCProfileAllSize";

/// True when a custom or a downloaded profile takes the place of a rendering intent.
bool UsesDeviceProfile(const ColorSettings& color);

/// Gives text, graphics and images the general matching.
void UseGeneralMatching(ColorSettings& color);

/// True when the job goes to a mailbox, at once or after it has been edited and previewed.
bool IsStoredJob(const WorkingSettingsRecord& settings);

/// True when the device cannot apply its profiles to this job: it is stored, saves toner or has its colours adjusted.
/// False for a record without its private part, whose job settings are not there to tell.
bool RulesOutDeviceProfiles(const DeviceRecord& device, const WorkingSettingsRecord& settings);

/// Takes the device profile from a job that rules it out. True when the job does, whether or not it had one.
bool NormalizeColorProfileSettings(const DeviceRecord& device, WorkingSettingsRecord& settings);

}  // namespace velmo
