#include "devicetype/ModelCatalogue.h"

#include <algorithm>

#include "base/Text.h"

namespace velmo {
namespace {

constexpr ModelFamilyRule kStandardFamilies[] = {
    {.classes = {RuleClass::Pcl6, RuleClass::Ps3}, .category = DeviceCategory::Default},
    {.classes = {RuleClass::Zepl, RuleClass::Krv}, .category = DeviceCategory::Generic},
};

constexpr ModelFamilyRule kKrvDlFamilies[] = {
    {.classes = RuleClass::Krv, .category = DeviceCategory::KrvDlDefault},
};

Flags<RuleClass> RuleClassOf(ProductClass productClass) {
    switch (productClass) {
    case ProductClass::Krv:
    case ProductClass::KrvDl: return RuleClass::Krv;
    case ProductClass::Pcl6: return RuleClass::Pcl6;
    case ProductClass::Zepl: return RuleClass::Zepl;
    case ProductClass::Ps3: return RuleClass::Ps3;
    default: return {};
    }
}

bool BeginsWith(std::string_view modelName, std::string_view prefix) {
    return EqualsIgnoringCase(modelName.substr(0, prefix.size()), prefix);
}

bool HasExternalController(const ModelCatalogue& catalogue, std::string_view modelName) {
    return std::ranges::any_of(catalogue.controllerLines, [modelName](const ControllerLine& line) {
        return BeginsWith(modelName, line.prefix) && modelName.find('-', line.hyphenFrom) != std::string_view::npos;
    });
}

bool Matches(const ModelFamilyRule& rule, ProductClass productClass, std::string_view modelName) {
    if (!rule.classes.empty() && !rule.classes.has(RuleClassOf(productClass))) return false;
    return rule.wholeName ? EqualsIgnoringCase(modelName, rule.name) : BeginsWith(modelName, rule.name);
}

}  // namespace

ModelCatalogue GetModelCatalogue(ProductClass productClass) {
    ModelCatalogue catalogue{.types = GetDeviceTypeTable(), .families = kStandardFamilies};
    if (productClass == ProductClass::KrvDl) catalogue.families = kKrvDlFamilies;
    return catalogue;
}

std::optional<DeviceTypeId> FindTypeByModelName(const ModelCatalogue& catalogue, std::string_view modelName) {
    const auto isModel = [modelName](std::string_view name) { return EqualsIgnoringCase(name, modelName); };
    for (const DeviceTypeTableRow& row : catalogue.types) {
        if (row.listed && std::ranges::any_of(row.modelNames, isModel)) return row.id;
    }
    return std::nullopt;
}

std::optional<DeviceCategory> FindCategoryByModelFamily(const ModelCatalogue& catalogue, ProductClass productClass,
                                                        std::string_view modelName) {
    if (IsTessaroClass(productClass)) return DeviceCategory::TessaroDefault;
    if (productClass == ProductClass::Pcl6 && HasExternalController(catalogue, modelName)) {
        return DeviceCategory::Controller;
    }
    for (const ModelFamilyRule& rule : catalogue.families) {
        if (Matches(rule, productClass, modelName)) return rule.category;
    }
    return std::nullopt;
}

std::optional<DeviceTypeId> FindBuiltInTypeOfModel(const ModelCatalogue& catalogue, ProductClass productClass,
                                                   std::string_view modelName) {
    if (const auto type = FindTypeByModelName(catalogue, modelName)) return type;
    if (const auto category = FindCategoryByModelFamily(catalogue, productClass, modelName)) {
        return DeviceTypeId{*category};
    }
    return std::nullopt;
}

}  // namespace velmo
