#pragma once

#include <cstdint>

namespace velmo {

class CoreContext;
struct DeviceRecord;

/// Early drivers kept which add-ins are switched on only in the device record. For options converted from one of them,
/// whose header began with `oldVersion`, this writes the printer values that say so today. False when a write fails.
bool WriteAddinMarkers(CoreContext& core, const DeviceRecord& device, uint32_t oldVersion);

}  // namespace velmo
