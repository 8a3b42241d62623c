#pragma once

// What a PCL6 printer starts with: its default settings and its device options, new or brought up to date.

#include "core/CoreContext.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

/// Completes a default record for the device. False when the printer has no data file.
bool SetPdlDevmodeDefaults(CoreContext& core, WorkingSettingsRecord& record);

/// Fills new device options with the plainest device of the product class.
void SetDeviceBlockDefaults(ProductClass productClass, DeviceOptionBlock& block);

/// True when the stored device record is in the current layout and of that product class.
bool CheckDeviceBlockVersion(ProductClass productClass, StoredDeviceOptions& stored);

/// Brings a stored device record into `block`. False when it is too short for the layout that it claims.
bool ConvertDeviceBlock(CoreContext& core, DeviceOptionBlock& block, const StoredDeviceOptions& stored);

}  // namespace velmo
