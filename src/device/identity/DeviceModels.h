#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "device/DeviceRecord.h"

namespace velmo {

/// The KRV classes come as two drivers, each with devices of its own.
enum class KrvVariant { Standard, ZeplLx };

/// A device model that the driver knows by name.
struct DeviceModelEntry {
    DeviceCategory category;
    uint32_t typeIndex;
    std::string_view name;  // as the device reports it
    std::wstring_view displayName;
};

/// The model that the record describes: by its device type when it has one, else by its model name. Null for none.
const DeviceModelEntry* FindDeviceModel(std::span<const DeviceModelEntry> models, const DeviceRecord& device);

/// The same among the models of the record's product class.
const DeviceModelEntry* FindDeviceModelEntry(const DeviceRecord& device, KrvVariant variant);

/// True for the models on the list that the paper source builders keep.
bool IsModelNameListed(std::string_view modelName);

/// True for the models of the second such list, which this driver's language leaves empty.
bool IsModelNameInSecondList(std::string_view modelName);

/// Compares two driver model names up to the length that tells the models of `productClass` apart.
bool IsSameModelName(ProductClass productClass, std::wstring_view a, std::wstring_view b);

}  // namespace velmo
