#pragma once

// Paper abilities that depend on the exact model rather than on its category.

#include <span>

#include "device/DeviceRecord.h"

namespace velmo {

/// The standard sizes that have an ability; the other standard sizes lose it.
struct ModelSizeAbility {
    PaperSizeFlag flag;
    std::span<const PaperCode> papers;
};

struct ModelMediaAbility {
    MediaId media;
    Flags<MediaAbility> abilities;
};

struct ModelPaperRow {
    ProductClass productClass;
    DeviceCategory category;
    uint32_t typeIndex;
    std::span<const ModelSizeAbility> sizes;
    std::span<const ModelMediaAbility> media;  // all others can do nothing
};

enum class ModelRules { Always, WhereAskedFor };

/// The models that differ from their category. This driver knows of none.
std::span<const ModelPaperRow> ModelPaperTable();

/// Writes the abilities of the model's row into `device`; nothing happens for a model without one.
/// ModelRules::WhereAskedFor leaves a device without FlagId::UseSpecificConflict alone.
void ApplyClassPaperSizeFlags(ProductClass productClass, DeviceCategory category, uint32_t typeIndex,
                              DeviceRecord& device, ModelRules rules,
                              std::span<const ModelPaperRow> table = ModelPaperTable());

}  // namespace velmo
