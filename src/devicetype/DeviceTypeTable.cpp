#include "devicetype/DeviceTypeTable.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "devicetype/tables/CompactMfpTypes.h"
#include "devicetype/tables/ControllerTypes.h"
#include "devicetype/tables/HighVolumeMfpTypes.h"
#include "devicetype/tables/OfficeMfpTypes.h"
#include "devicetype/tables/PressTypes.h"
#include "devicetype/tables/PrinterTypes.h"
#include "ids/DeviceTypes.h"

namespace velmo {
namespace {

using Category = DeviceCategory;

// clang-format off
constexpr DeviceTypeTableRow kCategories[] = {
    {{Category::Generic}, text::GenericCategory, text::GenericCategoryAbout, icon::GenericDevice},
    {.id = {Category::Default}, .name = text::BasicCategory, .description = text::BasicCategoryAbout,
     .icon = icon::GenericDevice, .asksDevice = false},
    {{Category::Press}, text::PressCategory, text::PressCategoryAbout, icon::PressDevice},
    {{Category::HighVolumeMfp}, text::HighVolumeMfpCategory, text::HighVolumeMfpCategoryAbout,
     icon::HighVolumeMfpDevice},
    {{Category::OfficeMfp}, text::OfficeMfpCategory, text::OfficeMfpCategoryAbout, icon::OfficeMfpDevice},
    {.id = {Category::LaterOfficeMfp}, .name = text::OfficeMfpCategory, .description = text::OfficeMfpCategoryAbout,
     .icon = icon::OfficeMfpDevice, .listed = false},
    {{Category::Printer}, text::PrinterCategory, text::PrinterCategoryAbout, icon::PrinterDevice},
    {{Category::CompactMfp}, text::CompactMfpCategory, text::CompactMfpCategoryAbout, icon::CompactMfpDevice},
    {{Category::Controller}, text::ControllerCategory, text::ControllerCategoryAbout, icon::ControllerDevice},
};

constexpr DeviceTypeTableRow kTessaroCategories[] = {
    {{Category::TessaroDefault}, text::TessaroCategory, text::TessaroCategoryAbout, icon::TessaroDevice},
};

constexpr DeviceTypeIconRef kIcons[] = {
    {2, icon::PrinterDevice}, {13, icon::CompactMfpDevice}, {4, icon::OfficeMfpDevice}, {3, icon::HighVolumeMfpDevice},
    {5, icon::PressDevice}, {14, icon::ControllerDevice}, {1, icon::GenericDevice}, {6, icon::DesktopDevice},
    {7, icon::TowerDevice}, {8, icon::FinisherDevice}, {9, icon::TessaroDevice}, {10, icon::DeckDevice},
    {11, icon::WideDevice}, {12, icon::StackerDevice}, {15, icon::NetworkDevice},
};
// clang-format on

/// The types of one category, in the order of their indexes.
struct TypeBlock {
    Category category;
    StringId nameFormat;
    StringId description;
    IconId icon;
    std::span<const TypeCapabilities* const> types;
    std::initializer_list<uint32_t> unlistedIndexes;
};

// clang-format off
constexpr TypeBlock kBlocks[] = {
    {Category::Press, text::PressType, text::PressTypeAbout, icon::PressDevice, types::kPressTypes},
    {Category::HighVolumeMfp, text::HighVolumeMfpType, text::HighVolumeMfpTypeAbout, icon::HighVolumeMfpDevice,
     types::kHighVolumeMfpTypes, {12}},
    {Category::OfficeMfp, text::OfficeMfpType, text::OfficeMfpTypeAbout, icon::OfficeMfpDevice,
     types::kOfficeMfpTypes, {43, 44, 45, 51, 57}},
    {Category::LaterOfficeMfp, text::OfficeMfpType, text::OfficeMfpTypeAbout, icon::OfficeMfpDevice,
     types::kLaterOfficeMfpTypes},
    {Category::Printer, text::PrinterType, text::PrinterTypeAbout, icon::PrinterDevice, types::kPrinterTypes, {17}},
    {Category::CompactMfp, text::CompactMfpType, text::CompactMfpTypeAbout, icon::CompactMfpDevice,
     types::kCompactMfpTypes, {48}},
    {Category::Controller, text::ControllerType, text::ControllerTypeAbout, icon::ControllerDevice,
     types::kControllerTypes},
};
// clang-format on

// No model names are on record, so a device's own name never leads to one of these.
constexpr auto kTypes = [] {
    std::array<DeviceTypeTableRow, 208> rows{};
    auto* row = rows.begin();
    for (const TypeBlock& block : kBlocks) {
        for (uint32_t index = 1; index <= block.types.size(); ++index) {
            *row++ = {.id = {block.category, index},
                      .name = block.nameFormat,
                      .description = block.description,
                      .icon = block.icon,
                      .listed = std::ranges::count(block.unlistedIndexes, index) == 0,
                      .capabilities = block.types[index - 1]};
        }
    }
    return rows;
}();
static_assert(kTypes.back().capabilities != nullptr);

/// The later office devices are shown with the numbers between these two, which are not theirs.
struct LaterOfficeNumbers {
    uint32_t after = 0;
    uint32_t before = 0;
};

LaterOfficeNumbers GetLaterOfficeNumbers(ProductClass productClass) {
    switch (productClass) {
    case ProductClass::Krv: return {68, 73};
    case ProductClass::Pcl6: return {65, 70};
    case ProductClass::Zepl: return {47, 51};
    case ProductClass::Ps3: return {64, 69};
    default: return {};
    }
}

}  // namespace

std::span<const DeviceTypeTableRow> GetCategoryTable(ProductClass productClass) {
    if (IsTessaroClass(productClass)) return kTessaroCategories;
    return kCategories;
}

std::span<const DeviceTypeTableRow> GetDeviceTypeTable() {
    return kTypes;
}

const DeviceTypeTableRow* FindDeviceTypeRow(ProductClass productClass, DeviceTypeId id) {
    const auto rows = id.index == 0 ? GetCategoryTable(productClass) : GetDeviceTypeTable();
    const auto found = std::ranges::find(rows, id, &DeviceTypeTableRow::id);
    return found == rows.end() ? nullptr : &*found;
}

DeviceCategory GetDefaultCategory(ProductClass productClass) {
    if (IsTessaroClass(productClass)) return Category::TessaroDefault;
    switch (productClass) {
    case ProductClass::Pcl6:
    case ProductClass::Ps3: return Category::Default;
    case ProductClass::KrvDl: return Category::KrvDlDefault;
    default: return Category::Generic;
    }
}

std::span<const DeviceTypeIconRef> DeviceTypeIconTable() {
    return kIcons;
}

DeviceTypeId ToDisplayedType(ProductClass productClass, DeviceTypeId stored) {
    if (stored.category != Category::LaterOfficeMfp || stored.index == 0) return stored;
    return {Category::OfficeMfp, GetLaterOfficeNumbers(productClass).after + stored.index};
}

DeviceTypeId FromDisplayedType(ProductClass productClass, DeviceTypeId displayed) {
    const auto [after, before] = GetLaterOfficeNumbers(productClass);
    const bool isLater =
        displayed.category == Category::OfficeMfp && displayed.index > after && displayed.index < before;
    return isLater ? DeviceTypeId{Category::LaterOfficeMfp, displayed.index - after} : displayed;
}

std::wstring GetRowDisplayName(const ResourceLoader& resources, ProductClass productClass,
                               const DeviceTypeTableRow& row) {
    std::wstring name(resources.Text(row.name));
    if (row.isCategory()) return name;
    return Format(name.c_str(), ToDisplayedType(productClass, row.id).index);
}

std::wstring_view GetProductFamilyWord(ProductClass productClass) {
    return IsTessaroClass(productClass) ? L"TESPCL6" : L"OMPCL6";
}

}  // namespace velmo
