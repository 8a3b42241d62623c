#pragma once

// Range checks for a record that an application hands in. They only read.

#include <span>

#include "base/Text.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

/// True when a terminator lies inside the field.
constexpr bool IsTextTerminatedWithin(std::span<const char> field) {
    return FieldText(field).size() < field.size();
}
constexpr bool IsWideTextTerminatedWithin(std::span<const wchar_t> field) {
    return FieldText(field).size() < field.size();
}

/// True when every field that dmFields names holds a value that Windows defines or leaves to drivers.
[[nodiscard]] bool ValidateIncomingPublicPart(const DEVMODEW& dm);

/// True when the one public field `field` (a DM_ bit) holds a value that `ValidateIncomingPublicPart` accepts, whether
/// dmFields names it or not; true for a field that it does not check.
[[nodiscard]] bool HoldsValidPublicValue(const DEVMODEW& dm, DWORD field);

/// True when the core's sections hold only values that some version of the driver writes.
[[nodiscard]] bool ValidateIncomingSections(const WorkingSettingsRecord& record);

/// True for the resolutions, in dpi, that a record may hold.
[[nodiscard]] bool IsStorableResolution(int dpi);

/// True for the values that a record may hold as its bits per pixel, and as those of its surface.
[[nodiscard]] bool IsStorableBitsPerPixel(int bits);
[[nodiscard]] bool IsStorableSurfaceBitsPerPixel(int bits);

}  // namespace velmo
