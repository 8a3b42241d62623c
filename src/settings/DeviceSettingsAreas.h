#pragma once

// Whether a button of the Device Settings page has anything behind it, and so is shown and reported.

namespace velmo {

class DriverContext;

enum class DeviceSettingsArea {
    /// The two-sided unit and the kinds of finishing.
    Functions,
    /// Spooling, user names, accounts and the secure watermark.
    UserManagement,
    OutputOptions,
    DeviceType,
    PaperSources,
};

/// False in an entry that has no setting items, unless the device record itself shows the area.
bool HasDeviceSettingsGroup(const DriverContext& context, DeviceSettingsArea area);

/// Whether the device type may be changed by hand.
bool CanEditDeviceType(const DriverContext& context);

}  // namespace velmo
