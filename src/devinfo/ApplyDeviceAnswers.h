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

/// The two-sided unit, the finisher and the finishing functions.
void ApplyFunctionSettings(ProductClass productClass, const DeviceInformationRecord& answers, DeviceRecord& device);

/// The version of the device's controller, its first component of kind 21; 0 without one.
uint32_t GetControllerVersion(const DeviceInformationRecord& answers);

}  // namespace velmo
