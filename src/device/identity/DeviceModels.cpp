#include "device/identity/DeviceModels.h"

#include <algorithm>
#include <array>

#include "base/Text.h"

namespace velmo {
namespace {

// No model needs to be known by name at present; this is where one is entered.
constexpr std::array<DeviceModelEntry, 0> kKrvModels{};
constexpr std::array<DeviceModelEntry, 0> kZeplLxModels{};
constexpr std::array<DeviceModelEntry, 0> kPcl6Models{};
constexpr std::array<DeviceModelEntry, 0> kZeplModels{};
constexpr std::array<std::string_view, 0> kListedModelNames{};

std::span<const DeviceModelEntry> ModelsOf(ProductClass productClass, KrvVariant variant) {
    switch (productClass) {
    case ProductClass::Krv:
    case ProductClass::KrvDl: return variant == KrvVariant::ZeplLx ? kZeplLxModels : kKrvModels;
    case ProductClass::Pcl6: return kPcl6Models;
    case ProductClass::Zepl: return kZeplModels;
    default: return {};
    }
}

size_t SignificantNameLength(ProductClass productClass) {
    switch (productClass) {
    case ProductClass::Krv: return 25;
    case ProductClass::Zepl:
    case ProductClass::TessaroKrv:
    case ProductClass::KrvDl: return 24;
    case ProductClass::Pcl6: return 23;
    case ProductClass::Ps3:
    case ProductClass::TessaroPcl6: return 22;
    case ProductClass::TessaroPs3: return 21;
    default: return std::wstring_view::npos;
    }
}

}  // namespace

const DeviceModelEntry* FindDeviceModel(std::span<const DeviceModelEntry> models, const DeviceRecord& device) {
    const std::string_view name = FieldText(device.modelName);
    const auto found = std::ranges::find_if(models, [&](const DeviceModelEntry& model) {
        if (device.typeIndex == 0) return model.name == name;
        return model.typeIndex == device.typeIndex && model.category == device.category;
    });
    return found == models.end() ? nullptr : &*found;
}

const DeviceModelEntry* FindDeviceModelEntry(const DeviceRecord& device, KrvVariant variant) {
    return FindDeviceModel(ModelsOf(device.productClass, variant), device);
}

bool IsModelNameListed(std::string_view modelName) {
    return std::ranges::find(kListedModelNames, modelName) != kListedModelNames.end();
}

bool IsModelNameInSecondList(std::string_view) {
    return false;
}

bool IsSameModelName(ProductClass productClass, std::wstring_view a, std::wstring_view b) {
    const size_t length = SignificantNameLength(productClass);
    return a.substr(0, length) == b.substr(0, length);
}

}  // namespace velmo
