#pragma once

// What the wizard's page asks of the device.

#include <initializer_list>

#include "device/ids/PaperSizeFlag.h"

namespace velmo {

class DriverContext;
struct DeviceRecord;

/// True when one of the common office sizes, or on a device for large paper one of the large sizes too, has one of
/// the flags: what the wizards ask when they offer staples, eco staples or stitching.
bool SomeWizardSizeHas(const DeviceRecord& device, std::initializer_list<PaperSizeFlag> flags);

/// True when the driver may lay a booklet out itself, as the spool setting and, on the PostScript classes, the job's
/// host processing allow.
bool CanHostLayOutBooklet(const DriverContext& context);

}  // namespace velmo
