#pragma once

// Giving a device record the contents of a device type.

#include "device/DeviceDefaults.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// Starts the record afresh with the defaults of `category` and, unless its `typeIndex` is 0, the capabilities of that
/// type of the category. Only the index, the change counters and the flags of the installation survive.
void ResetRecord(ProductClass productClass, DeviceCategory category, DeviceRecord& device,
                 DefaultsPass pass = DefaultsPass::Full);

/// Replaces the record's media and details by those of the type that it names, and applies the rest of that type. A
/// record that names no built-in type is left without media and details.
void LookUpAndApplyType(DeviceRecord& device);

/// Copies `type` over `device`, but for the flags that are options of the installation rather than of a device type.
void ReplaceRecordKeepingInstallation(DeviceRecord& device, const DeviceRecord& type);

/// Those flags.
inline constexpr FlagId kInstallationFlags[] = {FlagId::AutoCustomPaper, FlagId::DetailedCustomPaper, FlagId::UseBidi,
                                                FlagId::PrintProcessor, FlagId::PointAndPrintFetch};

/// Notes that the record's media and paper sources date from now, which puts users' cached copies out of date.
void StampRecordTimes(DeviceRecord& device);

}  // namespace velmo
