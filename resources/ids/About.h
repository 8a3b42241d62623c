/*
 * Names the numbers of the About box's controls, strings and icon. Each kind sits in a namespace
 * of its own, so the call shows whether a control or a string is meant.
 */
#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId AboutIcon{27091};
constexpr ControlId AboutName{27092};
constexpr ControlId AboutVersion{27093};
constexpr ControlId AboutNotice{27094};
constexpr ControlId AboutLibraryVersion{27095};
constexpr ControlId AboutLibraryLabel{27096};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId Version{13961};
constexpr StringId DeviceLibraryVersion{13962};
constexpr StringId DeviceLibraryVersionFormat{13963};
constexpr StringId DriverName{18013};
constexpr StringId CopyrightNotice{23681};
}  // namespace velmo::text

namespace velmo::icon {
constexpr IconId Driver{31000};
}  // namespace velmo::icon
