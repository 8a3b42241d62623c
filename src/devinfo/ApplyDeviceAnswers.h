#pragma once

#include <cstdint>
#include <vector>

#include "core/ProductClass.h"
#include "device/DeviceRecord.h"
#include "devinfo/DeviceInformationRecord.h"

namespace velmo {

class DriverContext;

/// Fits the device record to what the device answered: its size and colour class, whether it is a multifunction
/// device, its locale, output trays, two-sided unit, finisher and finishing functions, trust printing, specification,
/// engine speed and job encryption. What the record's type cannot have (its shown flags) is never switched on. Given
/// the `context` whose record it is, the trays that the device reported fill its paper-source rows as well, once the
/// feed units are known and before the media offered are settled.
void ApplyDeviceAnswers(ProductClass productClass, const DeviceInformationRecord& answers,
                        const MediaInformationRecord& media, DeviceRecord& device,
                        const DriverContext* context = nullptr);

/// What the model family of a device says of it, where the answers of the families are read differently.
struct ModelFamilyKinds {
    bool otherFamily = false;    ///< not of the printers' family, so a multifunction device where its type allows
    bool compactFamily = false;  ///< of the compact devices' family, or of the Tessaro class
};

/// The family of a device's model is the category of the device type that its record holds, which the device types
/// chose for the model before the device was asked.
ModelFamilyKinds ModelFamilyKindsOf(const DeviceRecord& device);

/// The abilities that the device's function attributes decide, and the few that its secure-print and job-encryption
/// answers and its model family decide, on a record whose type shows the device's details. An ability that the
/// administrator fixed is left as it is; without function attributes, so are those that they decide.
void ApplyCapabilityFlags(const DeviceInformationRecord& answers, ModelFamilyKinds family, DeviceRecord& device);

/// The two-sided unit, the finisher and the finishing functions.
void ApplyFunctionSettings(ProductClass productClass, const DeviceInformationRecord& answers, DeviceRecord& device);

/// The version of the device's controller, its first component of kind 21; 0 without one.
uint32_t GetControllerVersion(const DeviceInformationRecord& answers);

}  // namespace velmo
