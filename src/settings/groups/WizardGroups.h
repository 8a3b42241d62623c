#pragma once

// What the wizard's page asks of the device.

namespace velmo {

class DriverContext;

/// True when the driver may lay a booklet out itself, as the spool setting and, on the PostScript classes, the job's
/// host processing allow.
bool CanHostLayOutBooklet(const DriverContext& context);

}  // namespace velmo
