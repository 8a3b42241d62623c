#include "device/identity/HardwareId.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/Bidi.h"

namespace velmo {
namespace {

constexpr ZStringView kHardwareIdSchema = L"\\Printer.Velmo.Qox.Device:HWID";
constexpr size_t kAnswerSizeLimit = 260;

struct ListedDevice {
    ProductClass productClass;  // ProductClass::Krv stands for KrvDl too
    KrvVariant variant;         // of that class only
    std::wstring_view hardwareId;
};

// No device needs to be known by its hardware id at present; this is where one is entered.
constexpr std::array<ListedDevice, 0> kListedDevices{};

auto ListedOfClass(ProductClass productClass, KrvVariant variant) {
    if (productClass == ProductClass::KrvDl) productClass = ProductClass::Krv;
    return [productClass, variant](const ListedDevice& device) {
        return device.productClass == productClass && (productClass != ProductClass::Krv || device.variant == variant);
    };
}

}  // namespace

bool HasHardwareIdList(ProductClass productClass, KrvVariant variant) {
    return std::ranges::any_of(kListedDevices, ListedOfClass(productClass, variant));
}

std::optional<std::wstring> QueryDeviceHardwareId(ZStringView printerName, ZStringView request) {
    const auto values =
        BidiConnection(printerName).Send(BIDI_ACTION_GET, kHardwareIdSchema, BIDI_STRING, TerminatedBytesOf(request));
    if (!values || values->size() != 1) return std::nullopt;

    const BidiValue& value = values->front();
    if (value.schema != kHardwareIdSchema || value.type != BIDI_STRING) return std::nullopt;
    if (value.data.empty() || value.data.size() >= kAnswerSizeLimit) return std::nullopt;
    return WideTextFromBytes(value.data);
}

bool IsHardwareIdInClassList(ZStringView printerName, ZStringView request, ProductClass productClass,
                             KrvVariant variant) {
    const auto ofClass = ListedOfClass(productClass, variant);
    if (std::ranges::none_of(kListedDevices, ofClass)) return false;

    const auto id = QueryDeviceHardwareId(printerName, request);
    return id && std::ranges::any_of(kListedDevices, [&](const ListedDevice& device) {
               return ofClass(device) && device.hardwareId == *id;
           });
}

}  // namespace velmo
