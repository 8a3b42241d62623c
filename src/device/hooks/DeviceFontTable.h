#pragma once

#include <cstddef>
#include <string_view>

#include "core/fonts/FontSubstitutionTable.h"

namespace velmo {

/// The id of the font that the device knows by exactly that name; DeviceFontId::None when it has none such.
DeviceFontId GetDeviceFontId(std::wstring_view deviceName);

/// Every font of a device family, under each Windows name that it stands in for. The number of resident fonts that the
/// data file declares tells which font sets the family has.
FontSubstitutionTable GetDeviceFontList(size_t residentFontCount);

}  // namespace velmo
