#pragma once

#include <optional>
#include <string>

#include "base/Text.h"
#include "device/identity/DeviceModels.h"

namespace velmo {

/// Asks the printer's port for the device's hardware id, and waits for it. Nothing unless the port answers with
/// exactly one text, of fewer than 260 bytes.
std::optional<std::wstring> QueryDeviceHardwareId(ZStringView printerName, ZStringView request);

/// Whether the class lists any device by hardware id, for that variant of the driver.
bool HasHardwareIdList(ProductClass productClass, KrvVariant variant);

/// Whether the device is one of those that the class lists by hardware id. A class without any spares the query.
bool IsHardwareIdInClassList(ZStringView printerName, ZStringView request, ProductClass productClass,
                             KrvVariant variant);

}  // namespace velmo
