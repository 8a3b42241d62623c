#pragma once

#include "device/DeviceRecord.h"

namespace velmo {

/// A new record gets the base pass and then the full one.
enum class DefaultsPass { Full = 0, Base = 1 };

/// Writes the defaults of a product class and category, and completes the details that follow from them.
void SetDeviceRecordDefaults(ProductClass productClass, DeviceCategory category, DeviceRecord& device,
                             DefaultsPass pass);

/// Makes `device` the default record of a class. Leaves the stamp and the type information, and whatever else has no
/// default, as they are.
void InitDeviceRecordForClass(DeviceRecord& device, ProductClass productClass);

/// Enables what a class has in a category whatever its device type says.
void ApplyModeEnabledFlags(ProductClass productClass, DeviceCategory category, DeviceRecord& device);

/// Whether a driver of the class can start with that finishing.
bool IsValidFinishingDefault(ProductClass productClass, FinishingDefault value);

/// Gives each enabled detail that has no variant yet its first one, and the default finishing a valid value.
void FillDetailValuesFromFlags(DeviceRecord& device);

/// Takes out what a driver of the class cannot offer, for a record that was made for another class.
void ClearClassUnsupportedFlags(ProductClass productClass, DeviceRecord& device);

/// Clears all details except the four that belong to the installation rather than to the device type.
void ResetEnabledFlagsPreserving(DeviceRecord& device);

}  // namespace velmo
