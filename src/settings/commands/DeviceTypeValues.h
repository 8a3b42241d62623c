#pragma once

#include <cstddef>
#include <cstdint>

namespace velmo {

/// The value of SdkFunctionId::DeviceType, and an entry of its list.
struct DeviceTypeValue {
    /// Takes the configuration from the device.
    static constexpr uint32_t kAutomatic = 0;
    /// A type that was imported from a file, and is known by its name.
    static constexpr uint32_t kImported = 99;

    uint32_t type;
    wchar_t name[32];
    uint32_t reserved;
};
static_assert(sizeof(DeviceTypeValue) == 72);

enum class DeviceTypeFileOperation : uint32_t { Export = 1, Import = 2, StoreUnderName = 3 };

/// The value of SdkFunctionId::DeviceTypeTable.
struct DeviceTypeFileValue {
    DeviceTypeFileOperation operation;
    /// An import leaves the imported type's name here.
    wchar_t name[32];
    wchar_t comment[256];
    uint32_t kindCode;
    wchar_t path[262];
};
static_assert(offsetof(DeviceTypeFileValue, path) == 584 && sizeof(DeviceTypeFileValue) == 1108);

/// The value of SdkFunctionId::FetchDeviceConfiguration.
enum class FetchOccasion : uint32_t { NewConnection = 0, Installation = 1 };

}  // namespace velmo
