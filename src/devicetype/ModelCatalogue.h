#pragma once

// Finding the device type from the model name that a device reports. Names are compared without regard to case.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/Flags.h"
#include "devicetype/DeviceTypeTable.h"

namespace velmo {

/// The drivers that a rule is for.
enum class RuleClass : uint32_t { Zepl = 0x1, Pcl6 = 0x2, Ps3 = 0x4, Krv = 0x8 };

/// Gives a category to the models of one product line.
struct ModelFamilyRule {
    Flags<RuleClass> classes;  // none for all of them
    std::string_view name;     // how the model's name begins; empty for any model
    DeviceCategory category;
    bool wholeName = false;
};

/// A product line whose models, when their name has a hyphen, are the same engine behind an external controller.
struct ControllerLine {
    std::string_view prefix;
    size_t hyphenFrom = 0;  // the first position at which one counts
};

/// All that is known of model names.
struct ModelCatalogue {
    std::span<const DeviceTypeTableRow> types;
    std::span<const ControllerLine> controllerLines;  // for the PCL6 class only
    std::span<const ModelFamilyRule> families;        // the first that matches counts
};

/// The driver's own. It names no models, so every device gets the general category of the class.
ModelCatalogue GetModelCatalogue(ProductClass productClass);

/// The first listed type that has a model of that name.
std::optional<DeviceTypeId> FindTypeByModelName(const ModelCatalogue& catalogue, std::string_view modelName);

/// The category of a model that no type names.
std::optional<DeviceCategory> FindCategoryByModelFamily(const ModelCatalogue& catalogue, ProductClass productClass,
                                                        std::string_view modelName);

/// The first of these two that gives an answer.
std::optional<DeviceTypeId> FindBuiltInTypeOfModel(const ModelCatalogue& catalogue, ProductClass productClass,
                                                   std::string_view modelName);

}  // namespace velmo
