#pragma once

// The device types that the conversion of stored records treats specially.

#include <cstdint>
#include <optional>

#include "core/ProductClass.h"
#include "device/DeviceOptions.h"

namespace velmo::conversion {

struct Model {
    ProductClass productClass;
    DeviceCategory category;
    uint32_t index;
};

enum class ModelList {
    Withdrawn,       // no longer offered: the record falls back to its category
    WithoutA6,       // had A6 switched on by mistake
    EnvelopeWizard,  // the rest lack the flag of this name in older records
    ZFoldWithPunch,
    Hide2Or3Holes,
    SelectPaperType,
};

bool IsListed(ModelList list, const Model& model);

/// Whether the model has the simple wizard; nothing for a category where the stored flag is right.
std::optional<bool> HasSimpleWizard(const Model& model);

/// The type index for a code of the time when all types of a class were numbered in one series; 0 for an unknown code.
uint32_t TypeIndexOfCode(ProductClass productClass, uint32_t code);

}  // namespace velmo::conversion
