#pragma once

#include <string>
#include <string_view>

#include "core/resources/ResourceLoader.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// The name under which this kind of device knows a built-in medium; StringId::None when it has none of its own.
StringId FindMediaNameOfDevice(const DeviceRecord& device, MediaId media);

/// The name of a built-in medium as users see it: the device's own, else that of the media library (`libraryName`,
/// which may be the number of a string), followed by the weights that the device takes it in.
std::wstring GetMediaDisplayName(const ResourceLoader& resources, const DeviceRecord& device, MediaId media,
                                 std::wstring_view libraryName);

}  // namespace velmo
