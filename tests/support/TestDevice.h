#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Bytes.h"
#include "base/Text.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// An A3 colour multifunction device that has nothing else: no flags, sizes, media or options.
inline DeviceRecord BareDevice(ProductClass productClass = ProductClass::Pcl6) {
    DeviceRecord device{.stamp = DeviceRecord::kCurrentStamp, .productClass = productClass};
    for (TrayStatus& tray : device.sourceInfo) tray.media = MediaId::NotLoaded;
    return device;
}

/// A device type as it comes out of a type file.
inline DeviceRecord ImportedType(std::wstring_view name, std::wstring_view model = {}) {
    DeviceRecord type = BareDevice();
    type.category = DeviceCategory::Imported;
    CopyText(type.typeInfo.displayName, name);
    CopyText(type.typeInfo.specificId, model);
    return type;
}

/// What another driver version would find at `offset` of the stored record.
template <PlainData T = uint32_t>
T StoredAt(const DeviceRecord& device, size_t offset) {
    return LoadAt<T>(BytesOf(device), offset).value();
}

}  // namespace velmo
