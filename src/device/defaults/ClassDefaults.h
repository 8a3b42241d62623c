#pragma once

#include <span>

#include "core/ProductClass.h"
#include "device/DeviceRecord.h"

namespace velmo {

namespace defaults {
struct MarginRun;
}

/// Fills the margin table from its first row on. Rows after the last run keep what they hold.
void WriteMargins(DeviceRecord& device, std::span<const defaults::MarginRun> runs);

/// Writes what a class has before anything is known of the device: every detail, paper size and feed unit hidden, no
/// media, and the class's margins. The enabled flags and the fitted units stay as they are.
void WriteBaseClassDefaults(ProductClass productClass, DeviceRecord& device);

/// Writes the flags, paper, media, sources, trays and options of a category. A category that the class does not know
/// gets a bare device. The stamp, class, category, type information and what the device reported stay as they are.
void WriteFullClassDefaults(ProductClass productClass, DeviceCategory category, DeviceRecord& device);

}  // namespace velmo
