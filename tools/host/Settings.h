#pragma once

// What an application and the shell do with a printer's settings. Failures throw `HostError`.

#include <optional>

#include "base/Printer.h"

namespace velmo {

/// A settings record as an application holds it: a `DEVMODEW` and the driver's private part behind it.
class SettingsBuffer {
public:
    explicit SettingsBuffer(size_t size) : bytes_(size) {}
    explicit SettingsBuffer(const DEVMODEW& settings);

    [[nodiscard]] DEVMODEW* get() { return reinterpret_cast<DEVMODEW*>(bytes_.data()); }
    [[nodiscard]] const DEVMODEW* get() const { return reinterpret_cast<const DEVMODEW*>(bytes_.data()); }
    DEVMODEW* operator->() { return get(); }
    const DEVMODEW* operator->() const { return get(); }
    [[nodiscard]] Bytes& bytes() { return bytes_; }
    [[nodiscard]] const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

/// What the driver answers when it is given no settings.
[[nodiscard]] SettingsBuffer GetDefaultSettings(const Printer& printer);

/// What the driver makes of `settings`.
[[nodiscard]] SettingsBuffer MergeSettings(const Printer& printer, SettingsBuffer settings);

/// Shows Printing Preferences for an application's `settings`. Nothing after Cancel.
std::optional<SettingsBuffer> EditSettings(const Printer& printer, SettingsBuffer settings);

/// Shows Printing Preferences as the shell does: for the user's defaults, which OK stores.
void EditUserDefaults(const Printer& printer);

/// Shows Printer Properties.
void EditPrinterProperties(const Printer& printer);

}  // namespace velmo
