#pragma once

namespace velmo {

class DriverContext;

/// True when the printer's port is a USB port. False too when the spooler does not say.
[[nodiscard]] bool IsPrinterOnUsbPort(const DriverContext& context);

/// True when the printer is on a USB port with a device that the driver knows for its product class. Where the
/// class lists no devices, every device on a USB port is one it knows.
[[nodiscard]] bool IsKnownDeviceOnUsbPort(const DriverContext& context);

/// True for the ZEPLLX variant of the driver, told by its installed name.
[[nodiscard]] bool IsZeplLxDriver(const DriverContext& context);

}  // namespace velmo
