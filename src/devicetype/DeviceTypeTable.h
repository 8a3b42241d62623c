#pragma once

// The built-in device types, and the categories that they are offered under.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/ResourceIds.h"
#include "core/resources/ResourceLoader.h"
#include "device/DeviceRecord.h"

namespace velmo {

struct TypeCapabilities;

/// How a device record names its type.
struct DeviceTypeId {
    DeviceCategory category;
    uint32_t index = 0;  // from 1 within the category; 0 for the category as a whole

    static constexpr DeviceTypeId Of(const DeviceRecord& device) { return {device.category, device.typeIndex}; }
    constexpr void AssignTo(DeviceRecord& device) const {
        device.category = category;
        device.typeIndex = index;
    }

    bool operator==(const DeviceTypeId&) const = default;
};

/// A device type, or a whole category.
struct DeviceTypeTableRow {
    DeviceTypeId id;
    StringId name;  // of a type, a format that takes its displayed number
    StringId description;
    IconId icon;
    bool listed = true;                              // else it is never offered, but still applied where it is stored
    bool asksDevice = true;                          // the default of `DeviceRecord::autoGetDeviceInfo`
    const TypeCapabilities* capabilities = nullptr;  // null for a category
    std::span<const std::string_view> modelNames;    // as the devices report them

    constexpr bool isCategory() const { return id.index == 0; }

    /// `asksDevice` as it is stored.
    constexpr uint32_t autoGetDeviceInfo() const { return asksDevice ? 2 : 0; }
};

/// The categories of a product class, in the order in which they are offered.
std::span<const DeviceTypeTableRow> GetCategoryTable(ProductClass productClass);

/// The types of all classes, in the order in which they are offered.
std::span<const DeviceTypeTableRow> GetDeviceTypeTable();

/// The row of a category or a type, listed or not. Null when there is none, as for an imported type.
const DeviceTypeTableRow* FindDeviceTypeRow(ProductClass productClass, DeviceTypeId id);

/// The category of a device about which nothing is known.
DeviceCategory GetDefaultCategory(ProductClass productClass);

/// A picture that a device type can have. Type files store its number.
struct DeviceTypeIconRef {
    int16_t number;
    IconId icon;
};

/// In the order in which they are offered.
std::span<const DeviceTypeIconRef> DeviceTypeIconTable();

/// How users and calling programs know a type: the later office devices continue the numbering of the earlier ones.
DeviceTypeId ToDisplayedType(ProductClass productClass, DeviceTypeId stored);
DeviceTypeId FromDisplayedType(ProductClass productClass, DeviceTypeId displayed);

/// The row's name in the user's language, with its number.
std::wstring GetRowDisplayName(const ResourceLoader& resources, ProductClass productClass,
                               const DeviceTypeTableRow& row);

/// The word that marks the type files that a driver of this class can exchange.
std::wstring_view GetProductFamilyWord(ProductClass productClass);

}  // namespace velmo
