#pragma once

// The versions that the About dialog and the settings report show.

#include <string>

namespace velmo {

class DriverContext;

/// "Version 3.12", with the version that the rendering module gives itself, and with the number and the comment of a
/// customization behind it; at most 100 characters.
std::wstring GetDriverVersionLine(const DriverContext& context);

/// Of the library that talks to the device; empty when it is not known.
std::wstring GetDeviceLibraryVersion(const DriverContext& context);

}  // namespace velmo
