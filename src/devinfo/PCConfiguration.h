#pragma once

#include <memory>

#include "base/Com.h"

namespace velmo {

class DriverContext;
class PCBidiMgr;

/// How a context reaches the device of its printer: it asks for the device's configuration, media, model name and
/// verdicts on accounts, and keeps what the device answered for the context's lifetime.
class PCConfiguration {
public:
    explicit PCConfiguration(DriverContext& context);
    PCConfiguration(const PCConfiguration&) = delete;
    PCConfiguration& operator=(const PCConfiguration&) = delete;
    ~PCConfiguration();

    [[nodiscard]] DriverContext& context() const { return context_; }

    /// The manager of the bidirectional channel, made on first use, with COM initialised for this thread.
    PCBidiMgr& EnsureBidiManager();

    /// True when the printer's port is a USB port.
    [[nodiscard]] bool IsPrinterOnUsbPort() const;
    /// True when the printer is on a USB port and the driver knows its device; worked out once.
    bool IsKnownUsbDevice() const;
    /// True when the printer is on a USB port with a device that the driver does not know, which is never asked.
    [[nodiscard]] bool IsUnknownUsbDevice() const;

private:
    DriverContext& context_;
    std::unique_ptr<ComApartment> apartment_;
    std::unique_ptr<PCBidiMgr> bidi_;
};

}  // namespace velmo
